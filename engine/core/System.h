#pragma once
#include <optional>
#include <ostream>
#include <string>

namespace engine {

class Object;

// What became of a finger tap.
struct TapResult {
    bool taken = false;     // something acted on it
    std::string coveredBy;  // the path of what lies on top of the spot aimed at, when that is something else
};

// An engine service that takes part in the frame (physics, tweens, overlay, widgets, audio ...).
// The App makes each kind once, on first use, and calls them in that order.
class System {
public:
    virtual ~System() = default;
    virtual void frameBegin() {}
    // Integrate, then report contacts and triggers; called once per physics step.
    virtual void physicsStep(float /*step*/) {}
    // After late-frame hooks (tweens run here).
    virtual void afterLateFrame() {}
    virtual void sceneUnloaded() {}
    // A finger aimed at `object`. A system that does not place it leaves the result empty.
    virtual TapResult tap(Object& /*object*/) { return {}; }
    // A finger at a point of the screen, in pixels from the lower-left corner; true when taken.
    virtual bool tapAt(float /*x*/, float /*y*/) { return false; }
    // The text an object shows, if this system knows one.
    virtual std::optional<std::string> textOf(const Object& /*object*/) const { return std::nullopt; }
    // Adds what the screen shows, as lines of text.
    virtual void describe(std::ostream& /*out*/) const {}
};

}  // namespace engine

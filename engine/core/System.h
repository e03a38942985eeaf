#pragma once
#include <optional>
#include <ostream>
#include <string>

namespace engine {

class Object;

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
    // A finger tap on `object`; true when this system handled it.
    virtual bool tap(Object& /*object*/) { return false; }
    // The text an object shows, if this system knows one.
    virtual std::optional<std::string> textOf(const Object& /*object*/) const { return std::nullopt; }
    // Adds what the screen shows, as lines of text.
    virtual void describe(std::ostream& /*out*/) const {}
};

}  // namespace engine

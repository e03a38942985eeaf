#pragma once
#include <ostream>

namespace platform {

// A device service as the platform layer holds it: the layer forwards the frame's start (when
// queued answers are delivered), scene unloads and the screen description to every service.
class Service {
public:
    virtual ~Service() = default;
    virtual void frameBegin() {}
    virtual void sceneUnloaded() {}
    // Adds what this service puts on the screen now, one line each.
    virtual void describe(std::ostream& /*out*/) const {}
};

}  // namespace platform

/*
 * Gives a component its named methods, delayed calls and routines. The tables of names live in the
 * component, while whatever needs time or scheduling is passed to the world with the component as
 * its key. call() runs a registered method directly, without the world.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }

// On a live object the world makes the change. Otherwise just the flag is set, and setting the
// present value again does nothing.
void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    if (object_ && object_->isLive()) {
        world().setComponentEnabled(*this, enabled);
    } else {
        enabled_ = enabled;
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::invoke(std::string_view method, float delay) {
    world().invoke(*this, method, delay, 0.f, false);
}

void Component::invokeRepeating(std::string_view method, float delay, float period) {
    world().invoke(*this, method, delay, period, true);
}

// The last argument means "all of them": with true the empty name is not used as a filter.
void Component::cancelInvoke(std::string_view method) { world().cancelInvoke(*this, method, false); }
void Component::cancelInvoke() { world().cancelInvoke(*this, {}, true); }
bool Component::isInvoking(std::string_view method) const { return world().isInvoking(*this, method, false); }
bool Component::isInvoking() const { return world().isInvoking(*this, {}, true); }

// Registering a name again replaces its function, so a name has one entry at most.
void Component::method(std::string name, std::function<void(const MethodArg&)> fn) {
    auto shared = std::make_shared<const std::function<void(const MethodArg&)>>(std::move(fn));
    for (auto& [n, f] : methods_)
        if (n == name) {
            f = std::move(shared);
            return;
        }
    methods_.emplace_back(std::move(name), std::move(shared));
}

bool Component::hasMethod(std::string_view method) const {
    for (const auto& entry : methods_)
        if (entry.first == method) return true;
    return false;
}

bool Component::call(std::string_view method, const MethodArg& arg) {
    for (std::size_t i = 0; i < methods_.size(); ++i) {
        if (methods_[i].first != method) continue;
        // Holds its own share of the function: the method may register itself anew or grow the
        // table while it runs, and would otherwise be destroyed under its own call.
        const auto fn = methods_[i].second;
        (*fn)(arg);
        return true;
    }
    Log::error("method \"" + std::string(method) + "\" not found on \"" + (object_ ? object_->name() : "?") + "\"");
    return false;
}

void Component::startRoutine(Routine routine, std::string_view name) {
    if (!routine.valid()) return;
    world().startRoutine(*this, std::move(routine), std::string(name));
}

void Component::startRoutine(std::string_view name) {
    // The factory makes a fresh Routine for each start. routine() appends without checking for
    // duplicates, so the first one registered under a name is used.
    for (const auto& [n, factory] : routines_)
        if (n == name) {
            world().startRoutine(*this, factory(), n);
            return;
        }
    Log::error("routine \"" + std::string(name) + "\" not found on \"" + (object_ ? object_->name() : "?") + "\"");
}

void Component::stopRoutine(std::string_view name) { world().stopRoutines(*this, name, false); }
void Component::stopAllRoutines() { world().stopRoutines(*this, {}, true); }
bool Component::isRunningRoutine(std::string_view name) const { return world().isRunningRoutine(*this, name); }

void ComponentAccess::create(Component& c) {
    // Set before the hook, so code reached from onCreate already sees the component as created.
    c.created_ = true;
    c.onCreate();
}

}  // namespace engine

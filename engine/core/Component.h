#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
class Transform;
class Collider;
struct Contact;

// The one argument a named method may take (an animation event's parameter, a send()).
using MethodArg = std::variant<std::monostate, int, float, std::string>;

// A behaviour on an object. The engine calls the hooks; the game overrides the ones it needs.
class Component : public Tracked {
public:
    Component() = default;
    // A copy (made when an object is instantiated) is a fresh component with the same settings.
    Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    // Named methods and delayed calls. Delayed calls run on scaled time, keep running while the
    // component is disabled or its object inactive, and end with the component.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float period);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;
    // Calls a registered method now; false (and a log line) when there is none of that name.
    bool call(std::string_view method, const MethodArg& arg = {});
    bool hasMethod(std::string_view method) const;

    // Routines run at once up to their first wait and stop when the object is deactivated.
    void startRoutine(Routine routine, std::string_view name = {});
    void startRoutine(std::string_view name);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool isRunningRoutine(std::string_view name) const;

    static WaitFor wait(float seconds) { return waitSeconds(seconds); }
    static WaitFor waitRealtime(float seconds) { return waitRealSeconds(seconds); }
    static WaitFor nextFrame() { return waitNextFrame(); }
    static WaitFor nextPhysicsStep() { return waitPhysicsStep(); }
    static WaitFor until(std::function<bool()> predicate) { return waitUntil(std::move(predicate)); }

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // The frame loop keeps a list per hook of the components that override it: a component left
    // with one of these defaults says so the first time it is called, and leaves that list.
    virtual void onFrame() { idleHooks_ |= kFrameHook; }
    virtual void onPhysicsStep() { idleHooks_ |= kPhysicsHook; }
    virtual void onLateFrame() { idleHooks_ |= kLateFrameHook; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onContact(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactExit(const Contact&) {}
    virtual void onPause(bool) {}
    virtual void onQuit() {}

    template <class C>
    void method(std::string name, void (C::*fn)());
    template <class C, class A>
    void method(std::string name, void (C::*fn)(A));
    void method(std::string name, std::function<void(const MethodArg&)> fn);
    template <class C>
    void routine(std::string name, Routine (C::*fn)());

private:
    friend class ComponentAccess;
    static constexpr std::uint8_t kFrameHook = 1, kPhysicsHook = 2, kLateFrameHook = 4;
    Object* object_ = nullptr;
    std::uint8_t idleHooks_ = 0;  // per-frame hooks found not overridden
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableHeard_ = false;  // onEnable ran and its onDisable has not yet
    // Shared so a call can hold its method while the table changes under it.
    std::vector<std::pair<std::string, std::shared_ptr<const std::function<void(const MethodArg&)>>>> methods_;
    std::vector<std::pair<std::string, std::function<Routine()>>> routines_;
};

template <class C>
void Component::method(std::string name, void (C::*fn)()) {
    C* self = static_cast<C*>(this);
    method(std::move(name), [self, fn](const MethodArg&) { (self->*fn)(); });
}

template <class C, class A>
void Component::method(std::string name, void (C::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    C* self = static_cast<C*>(this);
    method(std::move(name), [self, fn](const MethodArg& arg) {
        if (const Arg* value = std::get_if<Arg>(&arg)) (self->*fn)(*value);
        else (self->*fn)(Arg{});
    });
}

template <class C>
void Component::routine(std::string name, Routine (C::*fn)()) {
    C* self = static_cast<C*>(this);
    routines_.emplace_back(std::move(name), [self, fn] { return (self->*fn)(); });
}

}  // namespace engine

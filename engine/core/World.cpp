/*
 * Owns the object trees and drives them through each frame: input, starts, physics steps, frame
 * hooks, delayed calls, routines, late hooks and destruction, with scene switches in endOfFrame.
 * Objects sit in a tree of owning pointers, while flat lists of raw pointers serve the hooks.
 * Because hooks may spawn, destroy or reparent at any point, loops run by index, removals leave
 * null slots that compact() erases later, and destruction goes through queues. Activity flags are
 * settled for a whole tree before its hooks run, so a hook sees the final state.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_set>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Absorbs rounding in summed clock values, so a deadline missed by a hair still counts as reached.
constexpr double kEpsilon = 1e-9;

// The standard heap keeps its greatest element in front, so "later" as the order puts the earliest
// call there. Calls due at the same time run in the order they were queued.
bool callLater(const DelayedCall& a, const DelayedCall& b) {
    if (a.due != b.due) return a.due > b.due;
    return a.sequence > b.sequence;
}

template <class F>
void forEachPreOrder(Object& root, F&& f) {
    f(root);
    // The size is read again each turn, so children that f adds are visited too and a growing
    // vector breaks no iterator.
    for (std::size_t i = 0; i < root.children().size(); ++i) forEachPreOrder(*root.children()[i], f);
}
}  // namespace

// Object internals the world edits.
class ObjectAccessWorld {
public:
    static void setLive(Object& o, bool live) { o.live_ = live; }
    static void setActiveSelf(Object& o, bool a) { o.activeSelf_ = a; }
    static void setActiveInHierarchy(Object& o, bool a) { o.activeInHierarchy_ = a; }
    static bool activeInHierarchyRaw(const Object& o) { return o.activeInHierarchy_; }
    static void setPersistent(Object& o) { o.persistent_ = true; }
    static void setDestroyPending(Object& o) { o.destroyPending_ = true; }
    static void setParent(Object& o, Object* p) { o.parent_ = p; }
    static std::vector<std::unique_ptr<Object>>& children(Object& o) { return o.children_; }
    static std::vector<std::unique_ptr<Component>>& components(Object& o) { return o.components_; }
    static std::vector<Object::Cloner>& cloners(Object& o) { return o.cloners_; }
};
using OA = ObjectAccessWorld;
using CA = ComponentAccess;

World& world() { return App::current().world(); }

namespace {
// onDestroy of every created component; a hook may add components to the list.
void destroyComponents(Object& object) {
    auto& comps = OA::components(object);
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (CA::created(*comps[i])) CA::destroy(*comps[i]);
}

// Skips components not yet created or switched off. Like destroyComponents it goes by index, since
// f may add components to the object.
template <class F>
void forEachCreated(Object& object, F&& f) {
    auto& comps = OA::components(object);
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (CA::created(*comps[i]) && comps[i]->enabled()) f(*comps[i]);
}
}  // namespace

// These six reach the components of the given object alone; parents and children get nothing from
// here.
void dispatchTriggerEnter(Object& o, Collider& other) { forEachCreated(o, [&](Component& c) { CA::triggerEnter(c, other); }); }
void dispatchTriggerStay(Object& o, Collider& other) { forEachCreated(o, [&](Component& c) { CA::triggerStay(c, other); }); }
void dispatchTriggerExit(Object& o, Collider& other) { forEachCreated(o, [&](Component& c) { CA::triggerExit(c, other); }); }
void dispatchContact(Object& o, const Contact& k) { forEachCreated(o, [&](Component& c) { CA::contact(c, k); }); }
void dispatchContactStay(Object& o, const Contact& k) { forEachCreated(o, [&](Component& c) { CA::contactStay(c, k); }); }
void dispatchContactExit(Object& o, const Contact& k) { forEachCreated(o, [&](Component& c) { CA::contactExit(c, k); }); }

World::World(App& app) : app_(app) {}

World::~World() { teardown(); }

// ---------------------------------------------------------------- objects

Object& World::spawn(std::unique_ptr<Object> detached, Transform* parent) {
    // Stays good after the pointer is moved below, since the object itself does not move.
    Object& ref = *detached;
    if (detached->isLive()) {
        Log::error("spawn: \"" + ref.name() + "\" is already in the scene");
        return ref;
    }
    if (parent && !parent->object().isLive()) {
        // Under a tree not yet in the scene (one a scene builder made): it goes live with that tree.
        parent->object().addChild(std::move(detached));
        return ref;
    }
    if (parent) {
        Object& p = parent->object();
        OA::setParent(ref, &p);
        OA::children(p).push_back(std::move(detached));
    } else {
        OA::setParent(ref, nullptr);
        roots_.push_back(std::move(detached));
    }
    // Roots made by a scene builder are held back until the builder returns, so it can finish
    // setting them up before any hook runs. What is put under a live parent goes live at once.
    if (building_ && !ref.parent()) {
        builtRoots_.push_back(&ref);
        return ref;
    }
    goLive(ref);
    return ref;
}

// Inactive objects are registered as well, but their components are created only when the object
// first becomes active.
void World::goLive(Object& root) {
    const bool parentActive = !root.parent() || root.parent()->activeInHierarchy();
    // First register the whole tree, so components can find each other while they are created.
    std::vector<Object*> tree;
    std::function<void(Object&, bool)> mark = [&](Object& o, bool active) {
        // One inactive ancestor is enough to make everything below it inactive.
        const bool a = active && o.activeSelf();
        OA::setActiveInHierarchy(o, a);
        if (!o.isLive()) {  // a live object moved under this tree is registered already
            OA::setLive(o, true);
            objects_.push_back(&o);
            for (auto& c : OA::components(o)) registerComponent(*c);
        }
        tree.push_back(&o);
        for (std::size_t i = 0; i < o.children().size(); ++i) mark(*o.children()[i], a);
    };
    mark(root, parentActive);
    // The list is in pre-order, so a parent's components are created and enabled before those of
    // its children.
    for (Object* o : tree) activateComponents(*o);
}

void World::activateComponents(Object& o) {
    auto& comps = OA::components(o);
    // A hook may deactivate the object; the rest then wait for its next activation.
    for (std::size_t i = 0; i < comps.size() && o.activeInHierarchy(); ++i) {
        Component& c = *comps[i];
        // Creation happens once in a component's life; later activations go straight to enable.
        if (!CA::created(c)) CA::create(c);
        // Tested again because the create hook may have switched off the component or its object.
        if (c.enabled() && o.activeInHierarchy()) {
            CA::enable(c);
            queueStart(c);
        }
    }
}

// The flags are already off when this runs, so a disable hook sees its object as inactive and
// startRoutine refuses to start anything on it.
void World::deactivateComponents(Object& o) {
    auto& comps = OA::components(o);
    for (std::size_t i = 0; i < comps.size(); ++i) CA::disable(*comps[i]);
}

// typeid gives the dynamic type, so what was learned from one copy holds for all of that class. A
// type not seen before has 0 and joins all three hook lists.
void World::registerComponent(Component& c) {
    components_.push_back(&c);
    const auto known = idleHooksByType_.find(typeid(c));
    const std::uint8_t idle = known == idleHooksByType_.end() ? 0 : known->second;
    if (!(idle & CA::kFrameHook)) frameHooks_.push_back(&c);
    if (!(idle & CA::kPhysicsHook)) physicsHooks_.push_back(&c);
    if (!(idle & CA::kLateFrameHook)) lateFrameHooks_.push_back(&c);
}

// Slots are set to null and not erased, because runHook may be walking one of these lists by index
// right now.
void World::forgetComponents(const std::unordered_set<const void*>& dead) {
    for (auto* list : {&components_, &frameHooks_, &physicsHooks_, &lateFrameHooks_})
        for (auto& c : *list)
            if (c && dead.count(c)) c = nullptr;
    needsCompact_ = true;
}

void World::forgetComponent(const Component& component) {
    for (auto* list : {&components_, &frameHooks_, &physicsHooks_, &lateFrameHooks_})
        for (auto& c : *list)
            if (c == &component) c = nullptr;
    needsCompact_ = true;
}

// One per-frame hook over its list. A component that turns out not to override the hook leaves
// the list, and its type is remembered so later copies never join it.
template <void (*Call)(Component&)>
void World::runHook(std::vector<Component*>& list, std::uint8_t hook) {
    // Fixed before the loop: components that a hook adds get their first call in the next run.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !CA::runsFrames(*c)) continue;
        Call(*c);
        // Tested after the call, so the first copy of a type is called before its hook is found
        // idle.
        if (CA::idleHooks(*c) & hook) {
            idleHooksByType_[typeid(*c)] |= hook;
            if (list[i] == c) list[i] = nullptr;
            needsCompact_ = true;
        }
    }
}

void World::componentAdded(Object& object, Component& component) {
    registerComponent(component);
    // On an inactive object creation waits for activateComponents.
    if (!object.activeInHierarchy()) return;
    CA::create(component);
    if (component.enabled() && object.activeInHierarchy()) {
        CA::enable(component);
        queueStart(component);
    }
}

// The two flags keep a component from being queued twice and from starting a second time after it
// is disabled and enabled again.
void World::queueStart(Component& c) {
    if (CA::started(c) || CA::startQueued(c)) return;
    CA::startQueued(c) = true;
    pendingStart_.emplace_back(c);
}

void World::disableTree(Object& object) {
    // Called after activeInHierarchy turned false for these objects.
    forEachPreOrder(object, [&](Object& o) { deactivateComponents(o); });
    stopRoutinesOf(object);
}

void World::setActive(Object& object, bool active) {
    if (object.activeSelf() == active) return;
    OA::setActiveSelf(object, active);
    const bool parentActive = !object.parent() || object.parent()->activeInHierarchy();
    const bool was = OA::activeInHierarchyRaw(object);
    const bool now = active && parentActive;
    // Below an inactive parent only the object's own flag changes; it takes effect when that
    // parent becomes active.
    if (was == now) return;
    // Collect the objects whose state flips, then run the hooks.
    std::vector<Object*> flipped;
    std::function<void(Object&, bool)> refresh = [&](Object& o, bool parentOn) {
        const bool before = OA::activeInHierarchyRaw(o);
        const bool after = parentOn && o.activeSelf();
        // An object whose state stays the same cannot change anything below it, so its subtree is
        // skipped. A child that is itself switched off stays off when its parent comes on.
        if (before == after) return;
        OA::setActiveInHierarchy(o, after);
        flipped.push_back(&o);
        for (std::size_t i = 0; i < o.children().size(); ++i) refresh(*o.children()[i], after);
    };
    // Finishes all flags before the first hook, so hooks that look at other objects in the tree
    // see them as they will be.
    refresh(object, parentActive);
    if (!now) {
        for (Object* o : flipped) deactivateComponents(*o);
        for (Object* o : flipped) stopRoutinesOf(*o);
    } else {
        for (Object* o : flipped) activateComponents(*o);
    }
}

void World::setComponentEnabled(Component& component, bool enabled) {
    CA::setEnabledFlag(component, enabled);
    Object& o = component.object();
    // The stored flag is enough here: activateComponents reads it when the object becomes active.
    if (!o.activeInHierarchy()) return;
    if (enabled) {
        // A component may not have been created yet if a hook switched its object off partway
        // through activation.
        if (!CA::created(component)) CA::create(component);
        CA::enable(component);
        queueStart(component);
    } else if (CA::created(component)) {
        CA::disable(component);
    }
}

void World::reparent(Object& object, Object* newParent, bool keepWorldPose) {
    if (newParent == object.parent()) return;
    // Meeting the object on the way up from its new parent means a cycle, which would cut the tree
    // off from the roots and leave it owning itself.
    for (Object* p = newParent; p; p = p->parent())
        if (p == &object) {
            Log::error("setParent: \"" + object.name() + "\" cannot go under its own child");
            return;
        }
    // Read before the move, since these values are worked out through the old parent.
    const glm::vec3 worldPos = object.transform().position();
    const glm::quat worldRot = object.transform().rotation();
    const glm::vec3 worldScale = object.transform().lossyScale();
    // Take it out of where it is now.
    std::unique_ptr<Object> owned;
    // Ownership moves with the pointer: it leaves the old list and is appended to the new one, so
    // the object becomes the last sibling.
    auto& from = object.parent() ? OA::children(*object.parent()) : roots_;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == &object) {
            owned = std::move(*it);
            from.erase(it);
            break;
        }
    if (!owned) {
        // A detached object: move under the parent's list directly.
        Log::error("setParent: \"" + object.name() + "\" is not owned by the scene");
        return;
    }
    OA::setParent(object, newParent);
    if (newParent) OA::children(*newParent).push_back(std::move(owned));
    else roots_.push_back(std::move(owned));
    if (keepWorldPose) {
        // The setters convert through the new parent, so this has to come after the parent is set.
        // Without keepWorldPose the local values stay and the world pose shifts.
        object.transform().setPosition(worldPos);
        object.transform().setRotation(worldRot);
        const glm::vec3 parentScale = newParent ? newParent->transform().lossyScale() : glm::vec3(1.f);
        // A world scale of 2 under a parent scaled 4 becomes a local scale of 0.5.
        object.transform().setLocalScale(worldScale / parentScale);
    }
    if (!object.isLive()) {
        // A root a scene builder made joins the scene as soon as it is put under a live object.
        if (newParent && newParent->isLive()) goLive(object);
        return;
    }
    // The new parent may change what is active below; run the hooks of what flips.
    const bool parentOn = !newParent || newParent->activeInHierarchy();
    std::vector<Object*> on, off;
    std::function<void(Object&, bool)> refresh = [&](Object& o, bool pOn) {
        const bool before = OA::activeInHierarchyRaw(o);
        const bool after = pOn && o.activeSelf();
        if (before != after) (after ? on : off).push_back(&o);
        // Unlike setActive this goes through the whole subtree, and the hooks still wait until
        // every flag is written.
        OA::setActiveInHierarchy(o, after);
        for (std::size_t i = 0; i < o.children().size(); ++i) refresh(*o.children()[i], after);
    };
    refresh(object, parentOn);
    for (Object* o : off) {
        deactivateComponents(*o);
        stopRoutinesOf(*o);
    }
    for (Object* o : on) activateComponents(*o);
}

void World::markPersistent(Object& root) {
    // Persistence is tested on roots during a scene switch; objects below a persistent root
    // survive with it.
    if (root.parent()) {
        Log::warning("dontDestroyOnLoad works on root objects only: \"" + root.name() + "\"");
        return;
    }
    OA::setPersistent(root);
}

void World::markDestroy(Object& object) {
    if (object.isDestroyPending()) return;
    if (!object.isLive()) {
        Log::error("destroy: \"" + object.name() + "\" is not in the scene");
        return;
    }
    // The flag keeps the object from being queued twice. It stays alive and usable until
    // runDestroys near the end of the frame.
    OA::setDestroyPending(object);
    destroyQueue_.emplace_back(object);
}

// No flag guards against a second entry; runDestroys tests each reference before using it.
void World::markDestroy(Component& component) { componentDestroyQueue_.emplace_back(component); }

void World::scheduleDestroy(Object& object, float delay) {
    // Due on scaled time, so the countdown stands still while the time scale is 0.
    timedDestroys_.emplace_back(clock.time + delay, Ref<Object>(object));
}

// Copies the list so the caller can loop while objects come and go. The pointers keep nothing
// alive.
std::vector<Object*> World::liveObjectsSnapshot() const {
    std::vector<Object*> out;
    out.reserve(objects_.size());
    for (Object* o : objects_)
        if (o) out.push_back(o);
    return out;
}

void World::destroyNow(Object& object) {
    // Disable what is active, then destroy every created component, then free the tree.
    if (object.activeInHierarchy()) {
        std::vector<Object*> tree;
        forEachPreOrder(object, [&](Object& o) {
            if (OA::activeInHierarchyRaw(o)) tree.push_back(&o);
        });
        // All flags go off before the first disable hook, as in setActive.
        for (Object* o : tree) OA::setActiveInHierarchy(*o, false);
        for (Object* o : tree) deactivateComponents(*o);
    }
    // This only marks the routines; their frames are freed at the end of a later runRoutines.
    stopRoutinesOf(object);
    forEachPreOrder(object, [&](Object& o) { destroyComponents(o); });
    // Gathered after the destroy hooks, so components and children they added are forgotten too
    // and leave no dangling pointer in the lists.
    std::unordered_set<const void*> dead;
    forEachPreOrder(object, [&](Object& o) {
        dead.insert(&o);
        for (auto& c : OA::components(o)) dead.insert(c.get());
    });
    for (auto& o : objects_)
        if (dead.count(o)) o = nullptr;
    forgetComponents(dead);
    auto& owner = object.parent() ? OA::children(*object.parent()) : roots_;
    for (auto it = owner.begin(); it != owner.end(); ++it)
        if (it->get() == &object) {
            // Taken out of its owner's list before it is freed, so destructors do not meet a
            // half-erased list.
            std::unique_ptr<Object> doomed = std::move(*it);
            owner.erase(it);
            doomed.reset();
            break;
        }
}

void World::destroyComponentNow(Component& component) {
    Object& o = component.object();
    if (CA::created(component)) {
        // A component already disabled, or on an inactive object, gets no second disable.
        if (component.enabled() && o.activeInHierarchy()) CA::disable(component);
        stopRoutines(component, {}, true);
        CA::destroy(component);
    }
    forgetComponent(component);
    auto& comps = OA::components(o);
    auto& cloners = OA::cloners(o);
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == &component) {
            std::unique_ptr<Component> doomed = std::move(comps[i]);
            comps.erase(comps.begin() + static_cast<std::ptrdiff_t>(i));
            // The cloners run parallel to the components, so both must lose the same index or
            // later entries would no longer match.
            cloners.erase(cloners.begin() + static_cast<std::ptrdiff_t>(i));
            doomed.reset();
            break;
        }
}

void World::runDestroys() {
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        // The object went some other way before its time came, so the entry is dropped.
        if (!it->second) {
            it = timedDestroys_.erase(it);
        } else if (clock.time + kEpsilon >= it->first) {
            // Goes into the queue that the loop below empties, so it is destroyed in this same
            // call.
            markDestroy(*it->second);
            it = timedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // onDestroy hooks may queue more; run until the queue is empty.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        // Worked from a local copy, because a destroy hook may append to the queue and invalidate
        // the loop's iterators. Those entries are handled in the next round.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& c : comps)
            if (c) destroyComponentNow(*c);
        // Components go before whole objects. An object freed earlier in the batch along with its
        // parent is caught by the test on its reference.
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& o : objs)
            if (o) destroyNow(*o);
    }
}

// Shifts the list entries, so it must not run while a hook loop is going by index; frame() and
// endOfFrame() call it last.
void World::compact() {
    if (!needsCompact_) return;
    std::erase(objects_, nullptr);
    for (auto* list : {&components_, &frameHooks_, &physicsHooks_, &lateFrameHooks_}) std::erase(*list, nullptr);
    needsCompact_ = false;
}

// ---------------------------------------------------------------- delayed calls

void World::invoke(Component& target, std::string_view method, float delay, float period, bool repeating) {
    DelayedCall call;
    call.target = Ref<Component>(target);
    call.method = std::string(method);
    // A negative delay counts as 0.
    call.due = clock.time + std::max(0.f, delay);
    call.period = period;
    call.repeating = repeating;
    call.frameQueued = clock.frameCount;
    call.sequence = callSequence_++;
    // Kept apart from the heap, so a call that queues another cannot make it run within the same
    // pass.
    incomingCalls_.push_back(std::move(call));
}

// Only marks the calls; runDelayedCalls drops them when their turn comes. The running call is in
// neither list, so it is checked separately, which lets a repeating call cancel itself.
void World::cancelInvoke(const Component& target, std::string_view method, bool all) {
    auto cancel = [&](DelayedCall& c) {
        if (c.target.is(&target) && (all || c.method == method)) c.cancelled = true;
    };
    for (auto& c : calls_) cancel(c);
    for (auto& c : incomingCalls_) cancel(c);
    if (runningCall_) cancel(*runningCall_);
}

bool World::isInvoking(const Component& target, std::string_view method, bool any) const {
    auto match = [&](const DelayedCall& c) {
        return !c.cancelled && c.target.is(&target) && (any || c.method == method);
    };
    // While a call runs it counts as pending only if it repeats, as a single call will not come
    // again.
    return std::any_of(calls_.begin(), calls_.end(), match) ||
           std::any_of(incomingCalls_.begin(), incomingCalls_.end(), match) ||
           (runningCall_ && runningCall_->repeating && match(*runningCall_));
}

void World::runDelayedCalls() {
    // Calls queued this frame wait for the next one, so a delay of 0 never runs inside its frame.
    for (auto it = incomingCalls_.begin(); it != incomingCalls_.end();) {
        if (it->frameQueued < clock.frameCount) {
            calls_.push_back(std::move(*it));
            std::push_heap(calls_.begin(), calls_.end(), callLater);
            it = incomingCalls_.erase(it);
        } else {
            ++it;
        }
    }
    // A repeating call catches up within one frame: due at 0.1 with period 0.1 and the clock at
    // 0.35, it runs three times and is next due at 0.4.
    while (!calls_.empty() && calls_.front().due <= clock.time + kEpsilon) {
        std::pop_heap(calls_.begin(), calls_.end(), callLater);
        // Taken off the heap before it runs; runningCall_ keeps it within reach of cancelInvoke
        // and isInvoking.
        DelayedCall call = std::move(calls_.back());
        calls_.pop_back();
        if (call.cancelled || !call.target) continue;
        runningCall_ = &call;
        call.target->call(call.method);
        runningCall_ = nullptr;
        // Tested again because the call may have cancelled itself or destroyed its target.
        if (!call.repeating || call.cancelled || !call.target) continue;
        // Without a period the call would be due again at once and this loop would never end.
        // Going back through incomingCalls_ limits it to once a frame.
        if (call.period <= 0.f) {
            call.frameQueued = clock.frameCount;
            call.due = clock.time;
            incomingCalls_.push_back(std::move(call));
        } else {
            // Counted from the old due time and not from the clock, so lateness of a frame does
            // not add up.
            call.due += call.period;
            calls_.push_back(std::move(call));
            std::push_heap(calls_.begin(), calls_.end(), callLater);
        }
    }
}

// ---------------------------------------------------------------- routines

void World::startRoutine(Component& owner, Routine routine, std::string name) {
    // On this return the Routine still owns its frame and frees it.
    if (!owner.object().activeInHierarchy()) {
        Log::error("routine \"" + name + "\" not started: \"" + owner.object().name() + "\" is inactive");
        return;
    }
    auto r = std::make_unique<RunningRoutine>();
    r->handle = routine.release();
    r->owner = Ref<Component>(owner);
    r->name = std::move(name);
    r->done = r->handle.promise().done;
    // Refers to the heap object and not to the vector slot, so it holds even if the routine starts
    // others and the vector grows.
    RunningRoutine& ref = *r;
    routines_.push_back(std::move(r));
    // The routine runs up to its first suspension inside this call.
    resume(ref);
}

void World::startChildRoutine(Routine::Handle handle, RoutineWait& parentWait) {
    // The flag is shared, so the parent can still read it after the child's frame has been freed.
    parentWait = RoutineWait{RoutineWait::Kind::Child, 0.0, {}, handle.promise().done};
    // With no routine running there is no component to own the child. Its frame is freed without
    // being run, and the parent waits a frame.
    if (!currentRoutineOwner) {
        handle.destroy();
        parentWait.kind = RoutineWait::Kind::NextFrame;
        return;
    }
    auto r = std::make_unique<RunningRoutine>();
    r->handle = handle;
    r->owner = Ref<Component>(*currentRoutineOwner);
    // An awaited routine is part of the one awaiting it: stopping that one by name stops it too.
    if (currentRoutine_) r->name = currentRoutine_->name;
    r->done = handle.promise().done;
    RunningRoutine& ref = *r;
    routines_.push_back(std::move(r));
    // Even a child that ends right here holds the parent until a later frame. The child stands
    // behind its parent in routines_, so one that ends in the main pass of frame 10 lets the
    // parent go on in frame 11.
    resume(ref);
}

void World::resume(RunningRoutine& r) {
    // Saved and put back because resumes nest: a running routine can start another, which runs at
    // once.
    Component* previous = currentRoutineOwner;
    RunningRoutine* previousRoutine = currentRoutine_;
    currentRoutineOwner = r.owner.get();
    currentRoutine_ = &r;
    r.running = true;
    // Cleared so an old wait is not read again; kind None counts as ready in the next frame.
    r.handle.promise().wait = RoutineWait{};
    r.handle.resume();
    r.running = false;
    currentRoutineOwner = previous;
    currentRoutine_ = previousRoutine;
    r.frameSuspended = clock.frameCount;
    // A finished routine is only marked here, since a loop over routines_ may be further up the
    // stack.
    if (r.handle.done()) r.stopped = true;
}

bool World::resumeIfReady(RunningRoutine& r, bool physicsPhase) {
    // A routine further up the stack must not be resumed again before it suspends.
    if (r.stopped || r.running) return false;
    if (!r.owner) {
        r.stopped = true;
        return false;
    }
    const RoutineWait& w = r.handle.promise().wait;
    bool ready = false;
    if (w.kind == RoutineWait::Kind::PhysicsStep) {
        // Physics waits end only in the pass that follows a step, once the count has passed the
        // stored one.
        ready = physicsPhase && static_cast<double>(clock.physicsSteps) > w.until;
    } else if (physicsPhase) {
        ready = false;
    } else if (clock.frameCount > r.frameSuspended) {
        // Reached only in a later frame than the one it suspended in, so even a wait of 0 seconds
        // takes a frame.
        switch (w.kind) {
            case RoutineWait::Kind::Seconds: ready = clock.time + kEpsilon >= w.until; break;
            case RoutineWait::Kind::RealSeconds: ready = clock.unscaledTime + kEpsilon >= w.until; break;
            case RoutineWait::Kind::Until: ready = !w.predicate || w.predicate(); break;
            case RoutineWait::Kind::Child: ready = !w.childDone || *w.childDone; break;
            // Covers NextFrame and None, for which the change of frame is all that is needed.
            default: ready = true; break;
        }
    }
    if (!ready) return false;
    resume(r);
    return true;
}

void World::runRoutines(bool physicsPhase) {
    // Routines started during this pass have already run to their first suspension and are left
    // for the next pass.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) resumeIfReady(*routines_[i], physicsPhase);
    // Free what has ended; never a routine that is running right now.
    for (auto it = routines_.begin(); it != routines_.end();) {
        RunningRoutine& r = **it;
        if ((r.stopped || !r.owner) && !r.running) {
            // Destroying the frame also runs the destructors of the routine's local variables.
            if (r.handle) r.handle.destroy();
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

// Marks and frees nothing, so a routine may stop itself while it runs. An empty name matches
// nothing unless all is set.
void World::stopRoutines(const Component& owner, std::string_view name, bool all) {
    for (auto& r : routines_)
        if (r->owner.is(&owner) && (all || (!name.empty() && r->name == name))) r->stopped = true;
}

bool World::isRunningRoutine(const Component& owner, std::string_view name) const {
    for (const auto& r : routines_)
        if (!r->stopped && r->owner.is(&owner) && r->name == name) return true;
    return false;
}

void World::stopRoutinesOf(Object& object) {
    if (routines_.empty()) return;
    forEachPreOrder(object, [&](Object& o) {
        // Goes through the whole subtree, inactive children included.
        for (auto& c : OA::components(o)) stopRoutines(*c, {}, true);
    });
}

// ---------------------------------------------------------------- scenes

void World::requestLoad(std::string_view name) {
    if (!SceneManager::hasScene(name)) {
        Log::error("scene \"" + std::string(name) + "\" is not registered");
        return;
    }
    // The last request of a frame wins over earlier ones.
    pendingScene_ = std::string(name);
    pendingLoad_ = true;
    if (pendingAsync_) superseded_.push_back(std::move(pendingAsync_));
    pendingAsync_.reset();
}

std::shared_ptr<AsyncLoad> World::requestLoadAsync(std::string_view name) {
    // For an unregistered name the load is returned but not kept, so its progress stays 0 and
    // isDone() false.
    auto load = std::make_shared<AsyncLoad>(std::string(name));
    if (!SceneManager::hasScene(name)) {
        Log::error("scene \"" + std::string(name) + "\" is not registered");
        return load;
    }
    if (pendingAsync_) superseded_.push_back(std::move(pendingAsync_));
    pendingAsync_ = load;
    // The asynchronous load takes the place of a plain one asked for earlier.
    pendingLoad_ = false;
    return load;
}

void World::runSceneSwitch() {
    // One switch per frame: a load asked for while a scene is built waits for the next frame's end.
    if (pendingLoad_) {
        // Cleared before the switch, so a load that the builder asks for is not wiped out
        // afterwards.
        pendingLoad_ = false;
        switchTo(pendingScene_);
        finishSuperseded();
        return;
    }
    if (pendingAsync_) {
        // Holds the load alive after pendingAsync_ is reset, and apart from any new load that
        // hooks put there.
        auto load = pendingAsync_;
        // Gains 0.3, 0.6, 0.9, so the third call switches scenes if activation is allowed.
        // Otherwise the load stays at 0.9 and is tested each frame.
        if (load->progress_ < 0.9f) load->progress_ = std::min(0.9f, load->progress_ + SceneManager::kLoadProgressPerFrame);
        if (load->progress_ >= 0.9f && load->allowSceneActivation) {
            pendingAsync_.reset();
            switchTo(load->scene_);
            load->progress_ = 1.f;
            // Set after the switch, so whoever sees isDone() finds the new scene already in place.
            load->done_ = true;
            finishSuperseded();
        }
    }
}

void World::finishSuperseded() {
    // A load that another one replaced ends with that switch, so nobody waits on it for ever.
    for (auto& load : superseded_) {
        load->progress_ = 1.f;
        load->done_ = true;
    }
    superseded_.clear();
}

// Switches within this call and leaves pending requests as they are.
void World::switchNow(const std::string& name) {
    if (!SceneManager::hasScene(name)) {
        Log::error("scene \"" + name + "\" is not registered");
        return;
    }
    switchTo(name);
}

// Returns whether there was anything to destroy, so switchTo can repeat it for objects that hooks
// spawned meanwhile.
bool World::destroySceneObjects() {
    std::vector<Object*> outgoing;
    for (auto& root : roots_)
        if (!root->isPersistent()) outgoing.push_back(root.get());
    if (outgoing.empty()) return false;
    for (Object* o : outgoing) {
        std::vector<Object*> tree;
        forEachPreOrder(*o, [&](Object& x) {
            // A root from a builder may not be live yet and then has no running components to
            // disable.
            if (OA::activeInHierarchyRaw(x) && x.isLive()) tree.push_back(&x);
        });
        for (Object* x : tree) OA::setActiveInHierarchy(*x, false);
        for (Object* x : tree) deactivateComponents(*x);
        stopRoutinesOf(*o);
    }
    // Starts once every outgoing root is disabled, so no destroy hook meets a component of the old
    // scene that is still running.
    for (Object* o : outgoing) forEachPreOrder(*o, [&](Object& x) { destroyComponents(x); });
    // Filled after the hooks. New roots they spawned are not in it and stay for the next round.
    std::unordered_set<const void*> dead;
    for (Object* o : outgoing)
        forEachPreOrder(*o, [&](Object& x) {
            dead.insert(&x);
            for (auto& c : OA::components(x)) dead.insert(c.get());
        });
    std::erase_if(objects_, [&](Object* x) { return x && dead.count(x); });
    for (auto* list : {&components_, &frameHooks_, &physicsHooks_, &lateFrameHooks_})
        std::erase_if(*list, [&](Component* x) { return x && dead.count(x); });
    // The roots leave roots_ before the first is freed, so destructors find a consistent list.
    std::vector<std::unique_ptr<Object>> doomed;
    for (auto it = roots_.begin(); it != roots_.end();) {
        if (dead.count(it->get())) {
            doomed.push_back(std::move(*it));
            it = roots_.erase(it);
        } else {
            ++it;
        }
    }
    doomed.clear();
    return true;
}

// The name is that of a registered scene: callers check it beforehand, as builderOf would give an
// empty scene for any other.
void World::switchTo(const std::string& name) {
    // The whole outgoing scene is disabled and destroyed before anything of the next one exists,
    // with whatever its hooks spawn as it goes.
    for (int round = 0; round < 8 && destroySceneObjects(); ++round) {}
    // Eight rounds are the limit, so hooks that keep spawning cannot hold up the switch for ever.
    if (std::any_of(roots_.begin(), roots_.end(), [](const auto& root) { return !root->isPersistent(); }))
        Log::warning("scene switch: objects spawned while the scene went were kept");
    for (auto& system : app_.systems()) system->sceneUnloaded();

    // Set before building, so the builder and the first hooks read the new scene's name.
    activeScene_ = name;
    building_ = true;
    builtRoots_.clear();
    // A copy, so registering the same name again from inside the builder does not destroy the
    // function that is running.
    const auto builder = SceneManager::builderOf(name);
    builder();
    // Off before the roots go live, so what their hooks spawn goes live at once and is not put in
    // builtRoots_.
    building_ = false;
    auto built = std::move(builtRoots_);
    builtRoots_.clear();
    // A root the builder put under another goes live with that one.
    for (Object* root : built)
        if (!root->parent()) goLive(*root);
}

// ---------------------------------------------------------------- frame

void World::applyInput() {
    InputState& in = input;
    // The down and up sets last for one frame; the held sets carry over.
    in.down.clear();
    in.up.clear();
    in.buttonsDown.clear();
    in.buttonsUp.clear();
    // Only a change counts: a press of a key already held gives no second down, and a release of
    // one not held gives no up.
    for (auto& [key, held] : in.pendingKeys) {
        if (held && !in.held.count(key)) {
            in.held.insert(key);
            in.down.insert(key);
        } else if (!held && in.held.count(key)) {
            in.held.erase(key);
            in.up.insert(key);
        }
    }
    // Releases set aside become the next frame's input, so a press with its release reads as down
    // in one frame and up in the next.
    in.pendingKeys = std::move(in.pendingReleases);
    in.pendingReleases.clear();
    for (auto& [button, held] : in.pendingButtons) {
        if (held && !in.buttonsHeld.count(button)) {
            in.buttonsHeld.insert(button);
            in.buttonsDown.insert(button);
        } else if (!held && in.buttonsHeld.count(button)) {
            in.buttonsHeld.erase(button);
            in.buttonsUp.insert(button);
        }
    }
    in.pendingButtons = std::move(in.pendingButtonReleases);
    in.pendingButtonReleases.clear();
    in.mouseDown.clear();
    in.mouseUp.clear();
    for (auto& [button, held] : in.pendingMouse) {
        // insert().second and erase() tell whether the set really changed, the same rule as for
        // keys above.
        if (held && in.mouseHeld.insert(button).second) in.mouseDown.insert(button);
        else if (!held && in.mouseHeld.erase(button) > 0) in.mouseUp.insert(button);
    }
    in.pendingMouse = std::move(in.pendingMouseReleases);
    in.pendingMouseReleases.clear();
    if (in.pendingMousePosition) in.mousePosition = *std::exchange(in.pendingMousePosition, std::nullopt);
    // Fingers that lifted were shown for one frame and go now.
    std::erase_if(in.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
    for (auto& t : in.touches) t.phase = TouchPhase::Stationary;
    // One phase of a touch a frame: what follows in the same batch (a tap's end) shows next frame;
    // moves of one frame add up to one move.
    std::vector<Touch> later;
    // changed holds the fingers that already had an event this frame, deferred those with events
    // put off until the next.
    std::set<int> changed, deferred;
    for (const Touch& fed : in.pendingTouches) {
        auto it = std::find_if(in.touches.begin(), in.touches.end(), [&](const Touch& t) { return t.id == fed.id; });
        // Began, Moved and Ended of one finger in a single batch are spread over three frames: the
        // first shows now, the others wait in order.
        if (!changed.insert(fed.id).second) {
            if (!deferred.count(fed.id) && fed.phase == TouchPhase::Moved && it != in.touches.end() &&
                it->phase == TouchPhase::Moved) {
                it->position = fed.position;
            } else {
                // Once one event of a finger waits, its later ones must wait too, or they would
                // overtake it.
                deferred.insert(fed.id);
                later.push_back(fed);
            }
            continue;
        }
        // A finger already down is not added a second time, and below, an event of an unknown
        // finger is ignored.
        if (fed.phase == TouchPhase::Began) {
            if (it == in.touches.end()) in.touches.push_back(fed);
        } else if (it != in.touches.end()) {
            it->phase = fed.phase;
            if (fed.phase == TouchPhase::Moved) it->position = fed.position;
        }
    }
    in.pendingTouches = std::move(later);
    // The pointer follows the first finger and stays where it lifted; a finger that lands moves nothing.
    bool landed = false;
    if (!in.touches.empty()) {
        in.mousePosition = in.touches.front().position;
        landed = in.touches.front().phase == TouchPhase::Began;
    }
    const glm::vec2 moved = landed ? glm::vec2(0.f) : in.mousePosition - in.pointerBefore;
    in.axes["Mouse X"] = moved.x;
    in.axes["Mouse Y"] = moved.y;
    in.pointerBefore = in.mousePosition;
}

void World::runStarts() {
    // Starts may make new components; they join this pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || CA::started(*c)) continue;
        // Not active now: the clean-up below takes it off the queue unless it becomes active
        // before that.
        if (!c->isActiveAndEnabled()) continue;
        // Cleared before the start hook runs, so the flag is not left set on a component that has
        // started.
        CA::startQueued(*c) = false;
        CA::start(*c);
    }
    std::erase_if(pendingStart_, [](const Ref<Component>& r) {
        Component* c = r.get();
        if (!c || CA::started(*c)) return true;
        if (!c->isActiveAndEnabled()) {
            CA::startQueued(*c) = false;  // queued again when it is enabled
            return true;
        }
        return false;
    });
}

void World::runPhysicsStep() {
    // While this is set, Time::deltaTime gives the fixed step, so hooks can use the same call in
    // both places.
    clock.inPhysicsStep = true;
    runHook<&CA::physicsStep>(physicsHooks_, CA::kPhysicsHook);
    for (std::size_t i = 0; i < app_.systems().size(); ++i) app_.systems()[i]->physicsStep(clock.fixedDeltaTime);
    // Counted before the routines run, so a wait made during this step's hooks ends in this very
    // step.
    ++clock.physicsSteps;
    runRoutines(true);
    clock.inPhysicsStep = false;
}

void World::frame(float realSeconds) {
    // A negative duration becomes 0, so the clocks never go back.
    realSeconds = std::max(0.f, realSeconds);
    ++clock.frameCount;
    clock.unscaledDeltaTime = realSeconds;
    clock.deltaTime = realSeconds * clock.timeScale;
    clock.unscaledTime += realSeconds;
    clock.time += clock.deltaTime;

    applyInput();
    for (std::size_t i = 0; i < app_.systems().size(); ++i) app_.systems()[i]->frameBegin();
    // Before the physics, so a new component has started by its first physics or frame hook.
    runStarts();

    clock.physicsAccumulator += clock.deltaTime;
    // With 0.05 s saved up and a step of 0.02, two steps run and 0.01 is kept for the next frame.
    // A short frame may run none.
    while (clock.physicsAccumulator + kEpsilon >= clock.fixedDeltaTime && clock.fixedDeltaTime > 0.f) {
        clock.physicsAccumulator -= clock.fixedDeltaTime;
        runPhysicsStep();
    }
    // The tolerance in the loop can leave a value just below zero.
    if (clock.physicsAccumulator < 0.0) clock.physicsAccumulator = 0.0;
    // Starts what the physics hooks made before the frame hooks reach it.
    runStarts();

    runHook<&CA::frame>(frameHooks_, CA::kFrameHook);
    runDelayedCalls();
    runRoutines(false);
    runHook<&CA::lateFrame>(lateFrameHooks_, CA::kLateFrameHook);
    for (std::size_t i = 0; i < app_.systems().size(); ++i) app_.systems()[i]->afterLateFrame();
    // Destruction waits until the hooks and systems are through, so what was marked this frame
    // could still be used.
    runDestroys();
    compact();
}

void World::endOfFrame() {
    runSceneSwitch();
    // The switch may leave null slots behind; here no hook loop is running.
    compact();
}

void World::forEachComponent(const std::function<void(Component&)>& f) {
    // Components that f adds are not visited, and null slots are skipped.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = components_[i]; c && CA::created(*c)) f(*c);
}

void World::teardown() {
    // Routine frames go before the components they may touch; objects turn inactive before their
    // hooks, so no hook starts a routine that would outlive its component.
    const auto freeRoutines = [this] {
        for (auto& r : routines_)
            if (r->handle && !r->running) r->handle.destroy();
        routines_.clear();
    };
    // Destroy hooks may spawn new roots, so the work is repeated, up to four times.
    for (int pass = 0; pass < 4 && !roots_.empty(); ++pass) {
        freeRoutines();
        // Moved to a local list, so roots spawned by the hooks land in the emptied roots_ and are
        // taken in the next pass.
        auto roots = std::move(roots_);
        roots_.clear();
        std::vector<Object*> active;
        for (auto& root : roots)
            forEachPreOrder(*root, [&](Object& o) {
                if (o.isLive() && OA::activeInHierarchyRaw(o)) active.push_back(&o);
            });
        for (Object* o : active) OA::setActiveInHierarchy(*o, false);
        for (Object* o : active) deactivateComponents(*o);
        for (auto& root : roots)
            forEachPreOrder(*root, [&](Object& o) {
                if (o.isLive()) destroyComponents(o);
            });
        // The flat lists are emptied before the objects are freed, so no destructor can reach a
        // dead pointer through them.
        objects_.clear();
        for (auto* list : {&components_, &frameHooks_, &physicsHooks_, &lateFrameHooks_}) list->clear();
        roots.clear();
    }
    // Frees what hooks of the last pass may have started.
    freeRoutines();
    roots_.clear();
    templates.clear();
    calls_.clear();
    incomingCalls_.clear();
    pendingStart_.clear();
}

}  // namespace engine

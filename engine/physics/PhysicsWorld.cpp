/*
 * Holds the world's colliders, bodies and wheels in slot tables, keeps their cached world shapes
 * in line with the transforms, and answers ray casts against them. Components remember their slot
 * index, and freed slots are reused. A collider without a body lives in the broad phase; one with
 * a body is listed on that body and scanned directly, so a query has to visit both places. Changes
 * mark slots or links dirty, and refresh settles them later, so code that reads shapes must run
 * after it. Links between colliders, wheels and bodies are rebuilt as a whole by relink.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RayTest.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

constexpr std::uint64_t kHashStart = 1469598103934665603ull;

// Folds a value into a running hash. The old hash is shifted and added in, so the order of the
// values counts as well as the values themselves.
void mix(std::uint64_t& h, std::uint64_t value) {
    h ^= value + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

// Signatures of an object's chain of transforms: which objects it hangs under, how they are
// posed, and how it is posed relative to `stopAt` (its body's object).
void chainSignatures(const Object& object, const Object* stopAt, std::uint64_t& structure, std::uint64_t& pose,
                     std::uint64_t& rel) {
    structure = pose = rel = kHashStart;
    bool belowStop = true;
    for (const Object* o = &object; o; o = o->parent()) {
        // Switched off at the body's own object, so the body's movement leaves `rel` unchanged and
        // just movement between collider and body shows in it. With a null stopAt, `rel` covers
        // the whole chain.
        if (o == stopAt) belowStop = false;
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(o));
        mix(structure, address);
        mix(pose, address);
        // The version stands in for the pose itself, which avoids comparing matrices up the chain.
        mix(pose, o->transform().version());
        if (belowStop) {
            mix(rel, address);
            mix(rel, o->transform().version());
        }
    }
}

}  // namespace

// Ray casts ask for the world thousands of times a frame: skip the App's lookup once it exists.
PhysicsWorld& PhysicsWorld::current() { return running_ ? *running_ : App::current().system<PhysicsWorld>(); }

// The newest world becomes the one that current() returns.
PhysicsWorld::PhysicsWorld() { running_ = this; }

PhysicsWorld::~PhysicsWorld() {
    // Destroying an older world must not unhook a newer one that has taken its place.
    if (running_ == this) running_ = nullptr;
}

// Returns the index most recently freed, or appends a slot. A reused slot still holds what was
// left in it, so callers assign a fresh one. Appending can move the vector, which invalidates slot
// references taken earlier.
template <class T>
int PhysicsWorld::allocate(std::vector<T>& slots, std::vector<int>& free) {
    if (!free.empty()) {
        const int index = free.back();
        free.pop_back();
        return index;
    }
    slots.emplace_back();
    return static_cast<int>(slots.size()) - 1;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::add(Collider& collider) {
    // A proxy of 0 or more means already registered; adding twice does nothing.
    if (collider.proxy_ >= 0) return;
    const int index = allocate(colliders_, freeColliders_);
    ColliderSlot& slot = colliders_[static_cast<std::size_t>(index)];
    slot = ColliderSlot{};
    slot.collider = &collider;
    slot.object = &collider.object();
    // Ids only count up, while slot indexes are reused. That makes the id the right key for
    // ordering and for matching contacts between steps.
    slot.id = nextId_++;
    collider.proxy_ = index;
    // The count lets collectMoved pass over objects that carry nothing of interest to physics.
    // remove must balance it.
    collider.object().transform().addWatcher();
    // The owning body is not looked up here; the next refresh does that for everything added
    // since.
    linksDirty_ = true;
}

void PhysicsWorld::remove(Collider& collider, bool tellOthers) {
    const int index = collider.proxy_;
    if (index < 0) return;
    // Told first, while the proxy and slot still describe the collider.
    events_.colliderLeft(collider, tellOthers);
    ColliderSlot& slot = colliders_[static_cast<std::size_t>(index)];
    if (slot.body >= 0) {
        auto& list = bodies_[static_cast<std::size_t>(slot.body)].colliders;
        // Taking the index out here avoids a full relink, and it must happen before the slot can
        // be reused by another collider.
        std::erase(list, index);
        bodies_[static_cast<std::size_t>(slot.body)].inertiaDirty = true;
    }
    broadPhase_.remove(index);
    slot.object->transform().removeWatcher();
    // The index may still sit in dirtyColliders_; touchCollider skips it because the slot's
    // collider is now null.
    slot = ColliderSlot{};
    freeColliders_.push_back(index);
    collider.proxy_ = -1;
}

void PhysicsWorld::colliderChanged(const Collider& collider) {
    if (collider.proxy_ < 0) return;
    ColliderSlot& slot = colliders_[static_cast<std::size_t>(collider.proxy_)];
    // The dirty flag keeps a collider from being queued twice between refreshes.
    if (!slot.dirty) dirtyColliders_.push_back(collider.proxy_);
    slot.dirty = true;
    if (slot.body >= 0) bodies_[static_cast<std::size_t>(slot.body)].inertiaDirty = true;
}

void PhysicsWorld::add(Rigidbody& body) {
    if (body.slot_ >= 0) return;
    const int index = allocate(bodies_, freeBodies_);
    BodySlot& slot = bodies_[static_cast<std::size_t>(index)];
    slot = BodySlot{};
    slot.body = &body;
    slot.id = nextId_++;
    body.slot_ = index;
    body.object().transform().addWatcher();
    linksDirty_ = true;
}

// Frees the slot and cuts its colliders and wheels loose. They may belong to a body higher up now,
// or to none, so a relink is requested.
void PhysicsWorld::remove(Rigidbody& body) {
    const int index = body.slot_;
    if (index < 0) return;
    body.object().transform().removeWatcher();
    bodies_[static_cast<std::size_t>(index)] = BodySlot{};
    freeBodies_.push_back(index);
    body.slot_ = -1;
    for (ColliderSlot& c : colliders_)
        if (c.body == index) c.body = -1;
    for (WheelSlot& w : wheels_)
        if (w.body == index) w.body = -1;
    linksDirty_ = true;
}

// Inertia is recomputed lazily at the start of the next step, so several changes in a row cost one
// computation.
void PhysicsWorld::bodyChanged(const Rigidbody& body) {
    if (body.slot_ >= 0) bodies_[static_cast<std::size_t>(body.slot_)].inertiaDirty = true;
}

void PhysicsWorld::add(WheelCollider& wheel) {
    if (wheel.slot_ >= 0) return;
    const int index = allocate(wheels_, freeWheels_);
    WheelSlot& slot = wheels_[static_cast<std::size_t>(index)];
    slot = WheelSlot{};
    slot.wheel = &wheel;
    slot.id = nextId_++;
    wheel.slot_ = index;
    linksDirty_ = true;
}

void PhysicsWorld::remove(WheelCollider& wheel) {
    const int index = wheel.slot_;
    if (index < 0) return;
    WheelSlot& slot = wheels_[static_cast<std::size_t>(index)];
    // Only this body's list mentions the wheel, so no relink is needed.
    if (slot.body >= 0) std::erase(bodies_[static_cast<std::size_t>(slot.body)].wheels, index);
    slot = WheelSlot{};
    freeWheels_.push_back(index);
    wheel.slot_ = -1;
}

// Reads the link set by the last relink and does not refresh. An unregistered or body-less
// collider gives null.
Rigidbody* PhysicsWorld::bodyOf(const Collider& collider) const {
    if (collider.proxy_ < 0) return nullptr;
    const int body = colliders_[static_cast<std::size_t>(collider.proxy_)].body;
    return body >= 0 ? bodies_[static_cast<std::size_t>(body)].body : nullptr;
}

Rigidbody* PhysicsWorld::bodyOf(const WheelCollider& wheel) const {
    if (wheel.slot_ < 0) return nullptr;
    const int body = wheels_[static_cast<std::size_t>(wheel.slot_)].body;
    return body >= 0 ? bodies_[static_cast<std::size_t>(body)].body : nullptr;
}

Bounds PhysicsWorld::boundsOf(const Collider& collider) {
    if (collider.proxy_ < 0) return {};
    // The cached shape may lag behind the transform until this runs.
    refresh();
    return colliders_[static_cast<std::size_t>(collider.proxy_)].shape.bounds;
}

void PhysicsWorld::sceneUnloaded() {
    ground_.reset();
    // Impulses remembered from the old scene must not feed contacts in the next one.
    warm_.clear();
}

// ---------------------------------------------------------------- keeping up with the transforms

int PhysicsWorld::findBody(const Object& object) const {
    // Walks from the object itself upward, so the nearest body wins when bodies are nested. The
    // cost is depth times body slots, paid per component on a relink.
    for (const Object* o = &object; o; o = o->parent())
        for (std::size_t b = 0; b < bodies_.size(); ++b)
            if (bodies_[b].body && &bodies_[b].body->object() == o) return static_cast<int>(b);
    return -1;
}

// Rebuilds the lists of colliders and wheels on every body from the object tree, and marks all
// colliders and inertias dirty because any of them may have changed owner.
void PhysicsWorld::relink() {
    for (BodySlot& b : bodies_) {
        b.colliders.clear();
        b.wheels.clear();
        b.inertiaDirty = true;
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderSlot& slot = colliders_[i];
        if (!slot.collider) continue;
        slot.body = findBody(slot.collider->object());
        slot.dirty = true;
        if (slot.body >= 0) {
            bodies_[static_cast<std::size_t>(slot.body)].colliders.push_back(static_cast<int>(i));
            // A collider that has a body must leave the broad phase, or queries that visit both
            // places would meet it twice.
            broadPhase_.remove(static_cast<int>(i));
        }
    }
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        WheelSlot& slot = wheels_[i];
        if (!slot.wheel) continue;
        slot.body = findBody(slot.wheel->object());
        if (slot.body >= 0) bodies_[static_cast<std::size_t>(slot.body)].wheels.push_back(static_cast<int>(i));
        else slot.wheel->grounded_ = false;  // a wheel without a body touches nothing
    }
    // Creation order, so every run visits them alike.
    for (BodySlot& b : bodies_) {
        // Slot indexes are reused, so index order can differ from creation order; ids cannot.
        std::sort(b.colliders.begin(), b.colliders.end(), [&](int x, int y) {
            return colliders_[static_cast<std::size_t>(x)].id < colliders_[static_cast<std::size_t>(y)].id;
        });
        std::sort(b.wheels.begin(), b.wheels.end(), [&](int x, int y) {
            return wheels_[static_cast<std::size_t>(x)].id < wheels_[static_cast<std::size_t>(y)].id;
        });
    }
    linksDirty_ = false;
}

Pose PhysicsWorld::bodyPoseNow(const BodySlot& body) const { return worldPose(body.body->transform()); }

// Places the colliders from a given body pose and their stored relative poses. The pose is passed
// in because during a step it is ahead of the transform.
void PhysicsWorld::updateBodyShapes(const BodySlot& body, const Pose& pose) {
    for (int proxy : body.colliders) {
        ColliderSlot& slot = colliders_[static_cast<std::size_t>(proxy)];
        slot.shape = slot.collider->worldShape(compose(pose, slot.relPose));
    }
}

void PhysicsWorld::refresh() {
    // The common case of nothing changed costs three checks, which matters because each ray cast
    // comes through here.
    if (!linksDirty_ && dirtyColliders_.empty() && !Transform::anyMoved()) return;
    // Serves as a stamp: a slot or transform marked with the current number has been handled in
    // this refresh, so no marks need clearing.
    ++refreshes_;
    const bool complete = Transform::takeMoved(moved_);
    // An incomplete list of moves cannot tell what stayed still, so everything is rebuilt.
    if (!complete || linksDirty_) {
        refreshAll();
        return;
    }
    touchedColliders_.clear();
    touchedBodies_.clear();
    for (int proxy : dirtyColliders_) touchCollider(proxy);
    dirtyColliders_.clear();
    collectMoved();
    // Stops as soon as a changed parent chain is found, since the full rebuild redoes the rest.
    for (std::size_t i = 0; i < touchedColliders_.size() && !linksDirty_; ++i)
        refreshCollider(static_cast<std::size_t>(touchedColliders_[i]));
    if (linksDirty_) {
        // Something was re-parented under another body (or out from under one).
        refreshAll();
        return;
    }
    // Runs after the colliders, because refreshCollider may change relative poses and add bodies
    // to this list.
    for (std::size_t i = 0; i < touchedBodies_.size(); ++i) {
        const BodySlot& body = bodies_[static_cast<std::size_t>(touchedBodies_[i])];
        if (body.body) updateBodyShapes(body, bodyPoseNow(body));
    }
}

// Queues a collider once per refresh, however many moved ancestors lead to it.
void PhysicsWorld::touchCollider(int proxy) {
    ColliderSlot& slot = colliders_[static_cast<std::size_t>(proxy)];
    if (!slot.collider || slot.touched == refreshes_) return;
    slot.touched = refreshes_;
    touchedColliders_.push_back(proxy);
}

// Same stamp scheme as touchCollider, kept in the slot's `moved` field.
void PhysicsWorld::touchBody(int body) {
    BodySlot& slot = bodies_[static_cast<std::size_t>(body)];
    if (!slot.body || slot.moved == refreshes_) return;
    slot.moved = refreshes_;
    touchedBodies_.push_back(body);
}

// Whatever sits on or below a moved transform may have moved with it.
void PhysicsWorld::collectMoved() {
    for (Transform* moved : moved_) {
        const Object& root = moved->object();
        if (!root.isLive()) continue;  // templates and trees being built take no part
        if (moved->watchers() > 0) {
            // The last step's own write of a body's pose left its shapes right.
            const Rigidbody* rb = root.getComponent<Rigidbody>();
            // Equal versions mean nothing has changed the transform since finishBodies wrote it.
            // The subtree is then skipped, which spares moving bodies a second shape update after
            // each step.
            if (rb && rb->slot_ >= 0 &&
                bodies_[static_cast<std::size_t>(rb->slot_)].writtenVersion == moved->version())
                continue;
        }
        walk_.clear();
        // A stack of pointers instead of recursion; walk_ is a member so its storage is reused.
        walk_.push_back(&root);
        while (!walk_.empty()) {
            const Object& o = *walk_.back();
            walk_.pop_back();
            const Transform& t = o.transform();
            if (t.walkMark == refreshes_) continue;  // walked below another moved transform
            t.walkMark = refreshes_;
            // Avoids the casts below for objects without registered physics components.
            if (t.watchers() > 0) {
                for (const auto& c : o.components()) {
                    if (const auto* collider = dynamic_cast<const Collider*>(c.get())) {
                        if (collider->proxy_ >= 0) touchCollider(collider->proxy_);
                    } else if (const auto* body = dynamic_cast<const Rigidbody*>(c.get())) {
                        if (body->slot_ >= 0) touchBody(body->slot_);
                    }
                }
            }
            for (const auto& child : o.children()) walk_.push_back(child.get());
        }
    }
}

// Compares fresh signatures with the stored ones and does the least work that fits: ask for a
// relink, update a body-less collider's world shape, or update the pose relative to the body.
void PhysicsWorld::refreshCollider(std::size_t i) {
    ColliderSlot& slot = colliders_[i];
    if (!slot.collider) return;
    const Object& object = *slot.object;
    const Object* stop = slot.body >= 0 ? &bodies_[static_cast<std::size_t>(slot.body)].body->object() : nullptr;
    std::uint64_t structure;
    chainSignatures(object, stop, structure, slot.nextPose, slot.nextRel);
    // Another object now stands somewhere in the parent chain, so the collider may belong to
    // another body. The caller sees linksDirty_ and falls back to refreshAll.
    if (structure != slot.structure) {
        slot.structure = structure;
        linksDirty_ = true;
        return;
    }
    if (slot.body < 0) {
        if (!slot.dirty && slot.nextPose == slot.pose) return;
        slot.pose = slot.nextPose;
        slot.dirty = false;
        slot.shape = slot.collider->worldShape(worldPose(object.transform()));
        // Layer and trigger state are copied into the broad phase entry, so this call is what
        // brings a change of either into static queries.
        broadPhase_.set(static_cast<int>(i), slot.shape, slot.id, object.layer(), slot.collider->isTrigger());
    } else if (slot.dirty || slot.nextRel != slot.rel) {
        BodySlot& body = bodies_[static_cast<std::size_t>(slot.body)];
        slot.rel = slot.nextRel;
        slot.dirty = false;
        // Stored once and reused while the body moves; updateBodyShapes combines it with the
        // body's pose.
        slot.relPose = relative(bodyPoseNow(body), worldPose(object.transform()));
        // The box that computeInertia builds depends on where the colliders sit.
        body.inertiaDirty = true;
        touchBody(slot.body);
    }
}

// Everything anew: at the start, after re-parenting across bodies, or when the moved list overflowed.
void PhysicsWorld::refreshAll() {
    dirtyColliders_.clear();
    relink();  // marks every collider dirty
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderSlot& slot = colliders_[i];
        if (!slot.collider) continue;
        const Object* stop = slot.body >= 0 ? &bodies_[static_cast<std::size_t>(slot.body)].body->object() : nullptr;
        // Writes the structure signature straight into the slot, so refreshCollider finds it equal
        // and does not ask for another relink.
        chainSignatures(*slot.object, stop, slot.structure, slot.nextPose, slot.nextRel);
        refreshCollider(i);
    }
    for (BodySlot& body : bodies_)
        if (body.body) updateBodyShapes(body, bodyPoseNow(body));
}

// ---------------------------------------------------------------- ray casts

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                           bool includeTriggers, RaycastHit* hit) {
    const float length = glm::length(direction);
    // Written as a negated comparison so that NaN fails as well as a negative distance.
    if (length < 1e-9f || !(maxDistance >= 0.f)) return false;
    refresh();
    const glm::vec3 dir = direction / length;
    // The default distance is infinity, and infinity times a zero direction component is NaN.
    // Capping it keeps the end point finite.
    const float reach = std::min(maxDistance, 1e7f);
    // Computed once for the bounds tests of the whole cast. An axis the ray does not move along
    // gives infinity.
    const glm::vec3 inverse(1.f / dir.x, 1.f / dir.y, 1.f / dir.z);
    const glm::vec3 end = origin + dir * reach;
    const Bounds query{glm::min(origin, end), glm::max(origin, end)};

    float best = reach;
    int bestProxy = -1;
    RayShapeHit bestHit;
    std::uint64_t bestId = 0;
    // Runs the cheap tests first. `best` shrinks with each hit, so farther shapes soon fail at the
    // bounds test without an exact cast.
    auto consider = [&](int proxy, std::uint64_t id, bool trigger, int layer, const Shape& shape) {
        if (trigger && !includeTriggers) return;
        if (!LayerMask::contains(layerMask, layer)) return;
        if (!rayMeetsBounds(shape.bounds, origin, inverse, best)) return;
        RayShapeHit h;
        if (!raycastShape(shape, origin, dir, best, h)) return;
        // At equal distance the older collider wins: ids 7 and 3 both at 5.0 give 3, whichever is
        // visited first. That keeps results independent of the broad phase's order.
        if (bestProxy >= 0 && (h.distance > best || (h.distance == best && id > bestId))) return;
        best = h.distance;
        bestProxy = proxy;
        bestId = id;
        bestHit = h;
    };
    broadPhase_.forEachOverlap(query, [&](const BroadPhase::Entry& e) { consider(e.proxy, e.id, e.trigger, e.layer, e.shape); });
    // Colliders on bodies are not in the broad phase and have to be tried one by one.
    for (const BodySlot& body : bodies_)
        for (int proxy : body.colliders) {
            const ColliderSlot& slot = colliders_[static_cast<std::size_t>(proxy)];
            consider(proxy, slot.id, slot.collider->isTrigger(), slot.object->layer(), slot.shape);
        }
    if (bestProxy < 0) return false;
    // On a miss the caller's hit is left untouched.
    if (hit) {
        const ColliderSlot& slot = colliders_[static_cast<std::size_t>(bestProxy)];
        hit->collider = slot.collider;
        hit->rigidbody = slot.body >= 0 ? bodies_[static_cast<std::size_t>(slot.body)].body : nullptr;
        hit->distance = bestHit.distance;
        hit->point = origin + dir * bestHit.distance;
        hit->normal = bestHit.normal;
    }
    return true;
}

// Same set-up as raycast, but the reach stays fixed, because a near hit must not hide those behind
// it.
std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, int layerMask, bool includeTriggers) {
    std::vector<RaycastHit> out;
    const float length = glm::length(direction);
    if (length < 1e-9f || !(maxDistance >= 0.f)) return out;
    refresh();
    const glm::vec3 dir = direction / length;
    const float reach = std::min(maxDistance, 1e7f);
    const glm::vec3 inverse(1.f / dir.x, 1.f / dir.y, 1.f / dir.z);
    const glm::vec3 end = origin + dir * reach;
    const Bounds query{glm::min(origin, end), glm::max(origin, end)};
    std::vector<std::pair<std::uint64_t, RaycastHit>> found;
    auto consider = [&](int proxy, bool trigger, int layer, const Shape& shape) {
        if (trigger && !includeTriggers) return;
        if (!LayerMask::contains(layerMask, layer)) return;
        if (!rayMeetsBounds(shape.bounds, origin, inverse, reach)) return;
        const ColliderSlot& slot = colliders_[static_cast<std::size_t>(proxy)];
        RayShapeHit h;
        if (!raycastShape(shape, origin, dir, reach, h)) return;
        RaycastHit hit;
        hit.collider = slot.collider;
        hit.rigidbody = slot.body >= 0 ? bodies_[static_cast<std::size_t>(slot.body)].body : nullptr;
        hit.distance = h.distance;
        hit.point = origin + dir * h.distance;
        hit.normal = h.normal;
        // The id travels beside the hit just to settle ties in the sort.
        found.emplace_back(slot.id, hit);
    };
    broadPhase_.forEachOverlap(query, [&](const BroadPhase::Entry& e) { consider(e.proxy, e.trigger, e.layer, e.shape); });
    for (const BodySlot& body : bodies_)
        for (int proxy : body.colliders) {
            const ColliderSlot& slot = colliders_[static_cast<std::size_t>(proxy)];
            consider(proxy, slot.collider->isTrigger(), slot.object->layer(), slot.shape);
        }
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        // Nearest first, then older first, so equal distances come out in a fixed order.
        return std::tie(x.second.distance, x.first) < std::tie(y.second.distance, y.first);
    });
    out.reserve(found.size());
    for (auto& [id, hit] : found) out.push_back(hit);
    return out;
}

// Finds the nearest solid thing under a wheel: the ground plane, ground boxes or non-trigger
// colliders. out.distance is also the running limit, so each test accepts nothing beyond the best
// so far. It does not refresh; the step has done so before the wheels are driven. dir is expected
// to have unit length, since distances are measured in multiples of it.
bool PhysicsWorld::castGround(const glm::vec3& origin, const glm::vec3& dir, float length, int ignoreBody,
                              GroundRay& out) {
    bool found = false;
    out.distance = length;
    // Only a ray that goes down can meet the plane, and the threshold keeps the division away from
    // zero.
    if (ground_.hasPlane() && dir.y < -1e-6f) {
        // A wheel whose top has sunk below the road still stands on it (at distance 0).
        const float t = (ground_.height() - origin.y) / dir.y;
        if (t <= out.distance) {
            // With the plane at 0, an origin at y = -0.1 and a ray straight down, t is -0.1 and
            // the distance becomes 0.
            out.distance = std::max(0.f, t);
            out.point = origin + dir * out.distance;
            out.normal = glm::vec3(0, 1, 0);
            // Null marks the ground itself, which has no collider.
            out.collider = nullptr;
            found = true;
        }
    }
    for (const Shape& box : ground_.boxes()) {
        RayShapeHit h;
        if (raycastShape(box, origin, dir, out.distance, h)) {
            out.distance = h.distance;
            out.point = origin + dir * h.distance;
            out.normal = h.normal;
            out.collider = nullptr;
            found = true;
        }
    }
    const glm::vec3 inverse(1.f / dir.x, 1.f / dir.y, 1.f / dir.z);
    const glm::vec3 end = origin + dir * length;
    const Bounds query{glm::min(origin, end), glm::max(origin, end)};
    auto consider = [&](int proxy) {
        const ColliderSlot& slot = colliders_[static_cast<std::size_t>(proxy)];
        // Leaves out the wheel's own body, whose colliders the ray may well start in or cross. A
        // negative ignoreBody leaves out none.
        if (slot.collider->isTrigger() || (ignoreBody >= 0 && slot.body == ignoreBody)) return;
        if (!rayMeetsBounds(slot.shape.bounds, origin, inverse, out.distance)) return;
        RayShapeHit h;
        if (!raycastShape(slot.shape, origin, dir, out.distance, h)) return;
        out.distance = h.distance;
        out.point = origin + dir * h.distance;
        out.normal = h.normal;
        out.collider = slot.collider;
        found = true;
    };
    broadPhase_.forEachOverlap(query, [&](const BroadPhase::Entry& e) {
        if (!e.trigger) consider(e.proxy);
    });
    // Free slots have empty collider lists, so they need no check here.
    for (std::size_t b = 0; b < bodies_.size(); ++b) {
        if (static_cast<int>(b) == ignoreBody) continue;
        for (int proxy : bodies_[b].colliders) consider(proxy);
    }
    return found;
}

}  // namespace engine

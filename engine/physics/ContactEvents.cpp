/*
 * Gathers the pairs that touch in a step, compares them with those alive after the last dispatch,
 * and sends enter, stay and exit calls to both sides. Pairs keep the lower id as side a, so one
 * sort order lines up both lists for a merge. Each side has its own heard flag, which picks enter
 * or stay and lets an exit through only after an enter. A collider that leaves ends its live pairs
 * at once, and exits caused while calls are running wait in a queue until those are done.
 */
#include "engine/physics/ContactEvents.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

bool objectPresent(const Object& o) {
    if (!o.activeInHierarchy()) return false;
    // A pending destroy on an ancestor counts too, since the object itself may still read as
    // active.
    for (const Object* p = &o; p; p = p->parent())
        if (p->isDestroyPending()) return false;
    return true;
}

// A collider still in the simulation on an object that is active and not about to be destroyed.
bool colliderPresent(const Collider* c) { return c && c->isSimulated() && objectPresent(c->object()); }

}  // namespace

// The trigger flag is part of the key, so a solid and a trigger pair of the same two ids are
// separate pairs with separate enters and exits.
bool ContactEvents::before(const Pair& x, const Pair& y) {
    return std::tie(x.idA, x.idB, x.trigger) < std::tie(y.idA, y.idB, y.trigger);
}

void ContactEvents::addTrigger(Collider& a, std::uint64_t idA, Collider& b, std::uint64_t idB) {
    Pair p;
    p.trigger = true;
    if (idA < idB) {
        p.idA = idA, p.idB = idB, p.a = Ref<Collider>(a), p.b = Ref<Collider>(b);
    } else {
        p.idA = idB, p.idB = idA, p.a = Ref<Collider>(b), p.b = Ref<Collider>(a);
    }
    current_.push_back(std::move(p));
}

void ContactEvents::addContact(Collider& a, std::uint64_t idA, Collider& b, std::uint64_t idB, const glm::vec3& point,
                               const glm::vec3& normal, const glm::vec3& relativeVelocity, float impulse) {
    Pair p;
    p.point = point;
    p.impulse = impulse;
    if (idA < idB) {
        p.idA = idA, p.idB = idB, p.a = Ref<Collider>(a), p.b = Ref<Collider>(b);
        p.normal = normal;
        p.relativeVelocity = relativeVelocity;
    } else {
        // Swapping the sides reverses both vectors, so the stored normal still points from side b
        // toward side a.
        p.idA = idB, p.idB = idA, p.a = Ref<Collider>(b), p.b = Ref<Collider>(a);
        p.normal = -normal;
        p.relativeVelocity = -relativeVelocity;
    }
    current_.push_back(std::move(p));
}

void ContactEvents::dispatch() {
    std::sort(current_.begin(), current_.end(), before);
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Pair& x, const Pair& y) { return !before(x, y) && !before(y, x); }),
                   current_.end());
    // colliderLeft has already dealt with these. Kept, they could send the other side a second
    // exit, or make a collider that came back start with a stay.
    std::erase_if(live_, [](const Pair& p) { return p.ended; });

    std::vector<Pair> next;
    next.reserve(current_.size());
    ended_.clear();
    calls_.clear();
    std::size_t i = 0, j = 0;
    // Merge of two sorted lists. With (1,2) and (1,5) live and (1,5) and (3,4) current, (1,2)
    // ends, (1,5) keeps its heard flags and will stay, and (3,4) will enter.
    while (i < live_.size() || j < current_.size()) {
        if (j == current_.size() || (i < live_.size() && before(live_[i], current_[j]))) {
            ended_.push_back(std::move(live_[i++]));
            continue;
        }
        Pair& pair = current_[j++];
        if (i < live_.size() && !before(current_[j - 1], live_[i])) {
            pair.heardA = live_[i].heardA;
            pair.heardB = live_[i].heardB;
            ++i;
        }
        next.push_back(std::move(pair));
    }
    live_ = std::move(next);
    current_.clear();

    // Exits first, then the pairs that go on, in a fixed order.
    for (std::size_t k = 0; k < ended_.size(); ++k) {
        calls_.push_back({k, true, Kind::Exit});
        calls_.push_back({k, false, Kind::Exit});
    }
    // Calls below this index refer to positions in ended_, the rest to positions in live_.
    const std::size_t exits = calls_.size();
    for (std::size_t k = 0; k < live_.size(); ++k) {
        calls_.push_back({k, true, live_[k].heardA ? Kind::Stay : Kind::Enter});
        calls_.push_back({k, false, live_[k].heardB ? Kind::Stay : Kind::Enter});
    }
    // Handlers may switch colliders off (which ends their pairs at once) but never add pairs here.
    ++depth_;
    for (std::size_t c = 0; c < calls_.size(); ++c) {
        const Call callNow = calls_[c];
        Pair& pair = c < exits ? ended_[callNow.pair] : live_[callNow.pair];
        call(pair, callNow.sideA, callNow.kind);
    }
    // The depth must drop before flushExits, which returns at once while it is above zero.
    --depth_;
    ended_.clear();
    flushExits();
}

void ContactEvents::flushExits() {
    if (depth_ > 0) return;
    ++depth_;
    for (std::size_t i = 0; i < pendingExits_.size(); ++i) {
        // Copied because a handler can switch off another collider, which appends to this vector
        // and may move its elements. The loop rereads the size, so those exits go out in the same
        // pass.
        Pair pair = pendingExits_[i].first;
        call(pair, pendingExits_[i].second, Kind::Exit);
    }
    pendingExits_.clear();
    --depth_;
}

void ContactEvents::call(Pair& pair, bool sideA, Kind kind) {
    Collider* self = sideA ? pair.a.get() : pair.b.get();
    Collider* other = sideA ? pair.b.get() : pair.a.get();
    if (!self || !other) return;
    bool& heard = sideA ? pair.heardA : pair.heardB;
    if (kind == Kind::Exit) {
        // An exit needs only the receiver to be present; the other collider may already be
        // switched off.
        if (!heard || !colliderPresent(self)) return;
        heard = false;
    } else {
        if (pair.ended || !colliderPresent(self) || !colliderPresent(other)) return;
        heard = true;
    }
    Object& object = self->object();
    Rigidbody* body = self->attachedRigidbody();
    // The body's object hears the call as well, unless it is the collider's own object, which
    // would then hear it twice.
    Object* bodyObject = body && &body->object() != &object && objectPresent(body->object()) ? &body->object() : nullptr;
    if (pair.trigger) {
        auto send = kind == Kind::Enter ? dispatchTriggerEnter : kind == Kind::Stay ? dispatchTriggerStay : dispatchTriggerExit;
        send(object, *other);
        if (bodyObject) send(*bodyObject, *other);
        return;
    }
    Contact contact;
    contact.collider = other;
    contact.thisCollider = self;
    contact.rigidbody = other->attachedRigidbody();
    contact.point = pair.point;
    contact.normal = sideA ? pair.normal : -pair.normal;
    contact.relativeVelocity = sideA ? pair.relativeVelocity : -pair.relativeVelocity;
    contact.impulse = pair.impulse;
    auto send = kind == Kind::Enter ? dispatchContact : kind == Kind::Stay ? dispatchContactStay : dispatchContactExit;
    send(object, contact);
    if (bodyObject) send(*bodyObject, contact);
}

void ContactEvents::colliderLeft(const Collider& collider, bool tellOthers) {
    for (Pair& pair : live_) {
        if (pair.ended) continue;
        const bool isA = pair.a.is(&collider), isB = pair.b.is(&collider);
        if (!isA && !isB) continue;
        pair.ended = true;
        // The leaving side hears nothing more; the other side is told it left.
        if (isA) pair.heardA = false;
        else pair.heardB = false;
        if (tellOthers) pendingExits_.emplace_back(pair, !isA);
    }
    // Pairs gathered but not yet dispatched go too, so the collider cannot enter anything after
    // leaving.
    std::erase_if(current_, [&](const Pair& p) { return p.a.is(&collider) || p.b.is(&collider); });
    flushExits();
}

void ContactEvents::clear() {
    pendingExits_.clear();
    live_.clear();
    current_.clear();
    ended_.clear();
    calls_.clear();
}

}  // namespace engine

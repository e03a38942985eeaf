// One physics step of the PhysicsWorld: forces, wheels, motion, contacts, triggers, calls.
#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

// A gap of up to 1 cm already yields a contact. Its depth is then negative, and findContacts turns
// it into a limit on closing speed rather than a push.
constexpr float kContactMargin = 0.01f;  // touching within this counts as a contact
constexpr float kSlop = 0.001f;          // resting depth left in place, so contacts persist
// In metres per second along the contact normal. Without a threshold, a resting body with some
// bounciness would keep hopping on the small speed that gravity adds in a step.
constexpr float kBounceThreshold = 1.f;  // slower approaches do not bounce
constexpr float kPi = 3.14159265f;

// Gives 0 for a frozen world axis and 1 for a free one. Multiplied into the inverse mass, a 0
// makes the body act as infinitely heavy along that axis, so no impulse can move it there.
glm::vec3 positionMask(int constraints) {
    return {constraints & Rigidbody::FreezePositionX ? 0.f : 1.f, constraints & Rigidbody::FreezePositionY ? 0.f : 1.f,
            constraints & Rigidbody::FreezePositionZ ? 0.f : 1.f};
}

// The same idea for turning, again about world axes rather than the body's own.
glm::vec3 rotationMask(int constraints) {
    return {constraints & Rigidbody::FreezeRotationX ? 0.f : 1.f, constraints & Rigidbody::FreezeRotationY ? 0.f : 1.f,
            constraints & Rigidbody::FreezeRotationZ ? 0.f : 1.f};
}

// First-order step q + 0.5 * dt * (0, w) * q. The spin stands on the left because w is in world
// space. The sum is slightly longer than a unit quaternion, so it is normalized before use.
glm::quat integrate(const glm::quat& q, const glm::vec3& w, float dt) {
    const glm::quat spin(0.f, w.x, w.y, w.z);
    return glm::normalize(q + spin * q * (0.5f * dt));
}

// The constant spin that turns `from` into `to` within dt. A quarter turn about y in 0.5 s gives
// delta.w = 0.707, an angle of 1.571 and so about 3.14 rad/s.
glm::vec3 angularVelocityBetween(const glm::quat& from, const glm::quat& to, float dt) {
    glm::quat delta = to * glm::inverse(from);
    // q and -q are the same rotation; a non-negative w picks the shorter way round.
    if (delta.w < 0.f) delta = -delta;
    // Rounding can lift w slightly above 1, where acos would return NaN.
    const float angle = 2.f * std::acos(std::min(1.f, delta.w));
    const glm::vec3 axis(delta.x, delta.y, delta.z);
    const float len = glm::length(axis);
    if (len < 1e-7f || dt <= 0.f) return glm::vec3(0.f);
    return axis / len * (angle / dt);
}

// Builds two unit directions perpendicular to the unit normal n. The test on n.x picks a cross
// direction that cannot vanish: if |n.x| is at most 0.57, then y and z hold the rest of the
// length. For n = (0, 1, 0) this gives t1 = (0, 0, -1) and t2 = (-1, 0, 0). The result depends on
// n alone, so an unchanged normal keeps its friction axes from step to step, as warm starting
// needs.
void tangents(const glm::vec3& n, glm::vec3& t1, glm::vec3& t2) {
    t1 = std::abs(n.x) > 0.57f ? glm::vec3(n.y, -n.x, 0.f) : glm::vec3(0.f, n.z, -n.y);
    t1 = glm::normalize(t1);
    t2 = glm::cross(n, t1);
}

}  // namespace

// The order matters. refresh brings slots up to date with the transforms, beginBodies fills
// solverBodies_, and the wheels change speeds before the bodies move. Contacts are then found at
// the moved poses: their impulses shape the speed used by the next step, while correctPositions
// removes overlap now. Triggers look at the corrected poses. Events are dispatched last, after
// transforms and velocities are written and the loops over the slots have ended.
void PhysicsWorld::physicsStep(float dt) {
    ++steps_;
    // Later stages divide by dt, so a zero or negative step only counts in steps_.
    if (dt <= 0.f) return;
    refresh();
    beginBodies(dt);
    driveWheels(dt);
    moveBodies(dt);
    findContacts(dt);
    solveContacts();
    correctPositions();
    findTriggers();
    finishBodies();
    reportContacts();
    events_.dispatch();
}

// Approximates the body as one solid box around its colliders and stores the inverse inertia about
// the body's own axes. A 1 m cube of mass 12 centred on the centre of mass has inertia 12 / 12 *
// (1 + 1) = 2 on each axis, stored as 0.5.
void PhysicsWorld::computeInertia(BodySlot& body) {
    const Rigidbody& rb = *body.body;
    // Position and rotation are left out but scale is kept, so the bounds come out in body axes at
    // real size and stay valid however the body later turns.
    const Pose scaleOnly{glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), bodyPoseNow(body).scale};
    Bounds extent;
    bool any = false;
    for (int proxy : body.colliders) {
        const ColliderSlot& slot = colliders_[static_cast<std::size_t>(proxy)];
        const Bounds b = slot.collider->worldShape(compose(scaleOnly, slot.relPose)).bounds;
        if (!any) extent = b;
        else extent.encapsulate(b);
        any = true;
    }
    // A solid block filling the colliders' bounds, about the centre of mass.
    glm::vec3 size = any ? extent.size() : glm::vec3(1.f);
    // Thin or flat bodies get at least 5 cm per side; otherwise a rod would have almost no inertia
    // about its length and spin wildly.
    size = glm::max(size, glm::vec3(0.05f));
    const glm::vec3 offset = (any ? extent.center() : glm::vec3(0.f)) - scaleOnly.scale * rb.centerOfMass();
    const float m = rb.mass();
    glm::vec3 inertia(m / 12.f * (size.y * size.y + size.z * size.z), m / 12.f * (size.x * size.x + size.z * size.z),
                      m / 12.f * (size.x * size.x + size.y * size.y));
    // Parallel axis theorem: the box turns about the centre of mass, which need not be its middle.
    // With mass 12 and an offset of 1 along y, the x and z inertias grow by 12 and y stays as it
    // was.
    inertia += m * glm::vec3(offset.y * offset.y + offset.z * offset.z, offset.x * offset.x + offset.z * offset.z,
                             offset.x * offset.x + offset.y * offset.y);
    // The floor keeps the division finite for a tiny mass.
    body.invInertia = 1.f / glm::max(inertia, glm::vec3(1e-6f));
    body.inertiaDirty = false;
}

// Turns the pending forces, impulses and targets of each body into the start velocity, mass centre
// and inverse masses that the solver works with. The pose is read afresh from the transform.
void PhysicsWorld::beginBodies(float dt) {
    // solverBodies_ runs parallel to bodies_, index for index. Free slots get a blank entry, so a
    // body index is valid in both arrays.
    solverBodies_.assign(bodies_.size(), SolverBody{});
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodySlot& body = bodies_[i];
        if (!body.body) continue;
        Rigidbody& rb = *body.body;
        if (body.inertiaDirty) computeInertia(body);
        SolverBody& sb = solverBodies_[i];
        body.pose = bodyPoseNow(body);
        body.kinematic = rb.isKinematic();
        body.correction = glm::vec3(0.f);
        const int constraints = rb.constraints();
        const glm::vec3 linearMask = positionMask(constraints);
        const glm::vec3 angularMask = rotationMask(constraints);

        if (body.kinematic) {
            // Swept to where it was asked to go; its speed pushes the dynamic bodies it meets.
            body.endPose = body.pose;
            if (rb.hasMoveTarget_) body.endPose.position = rb.moveTarget_;
            if (rb.hasRotateTarget_) body.endPose.rotation = glm::normalize(rb.rotateTarget_);
            // Speed that covers the way to the target in exactly this step: 0.1 m in 0.02 s gives
            // 5 m/s. Without a target the end equals the start and the speed is zero, even if the
            // transform was changed directly.
            sb.v = (body.endPose.position - body.pose.position) / dt;
            sb.w = angularVelocityBetween(body.pose.rotation, body.endPose.rotation, dt);
            sb.com = body.pose.transformPoint(rb.centerOfMass());
            rb.clearPending();
            // Leaves the inverse mass and inertia at SolverBody's defaults; forces, gravity and
            // drag below concern dynamic bodies.
            continue;
        }
        // A dynamic body is put at its target at once, and the jump adds no velocity. This must
        // come before the mass centre is computed from the pose.
        if (rb.hasMoveTarget_) body.pose.position = rb.moveTarget_;
        if (rb.hasRotateTarget_) body.pose.rotation = glm::normalize(rb.rotateTarget_);
        sb.com = body.pose.transformPoint(rb.centerOfMass());

        const glm::mat3 r = glm::mat3_cast(body.pose.rotation);
        // Rotates the body-axis inverse inertia into world space as R * D * transpose(R), because
        // torques and contact arms are given in world axes.
        glm::mat3 invInertia = r * glm::mat3(glm::vec3(body.invInertia.x, 0, 0), glm::vec3(0, body.invInertia.y, 0),
                                             glm::vec3(0, 0, body.invInertia.z)) *
                               glm::transpose(r);
        // Clears both the row and the column of a frozen axis. Clearing just one would let a
        // torque about a free axis still turn the body about the frozen one, or the reverse.
        for (int axis = 0; axis < 3; ++axis)
            if (angularMask[axis] == 0.f)
                for (int k = 0; k < 3; ++k) invInertia[axis][k] = invInertia[k][axis] = 0.f;
        sb.invInertia = invInertia;
        // Inverse mass is a vector here, with 0 on frozen axes.
        sb.invMass = linearMask / rb.mass();

        glm::vec3 v = rb.velocity_;
        glm::vec3 w = rb.angularVelocity_;
        if (rb.useGravity()) v += gravity_ * dt;
        // Force and acceleration act over time and are scaled by dt; impulse and velocity change
        // act at once. For mass 2 and dt 0.02, a force of 10 adds 0.1 m/s while an impulse of 10
        // adds 5 m/s.
        v += (rb.force_ / rb.mass() + rb.acceleration_) * dt + rb.impulse_ / rb.mass() + rb.velocityChange_;
        // The torque terms pass through invInertia, which already blocks frozen axes. The
        // mass-independent terms bypass it and need the mask.
        w += invInertia * (rb.torque_ * dt + rb.angularImpulse_) + (rb.angularAcceleration_ * dt + rb.angularVelocityChange_) * angularMask;
        // Drag 2 at dt 0.02 keeps 96% of the speed. The clamp makes a huge drag stop the body
        // instead of reversing it.
        v *= std::max(0.f, 1.f - rb.drag() * dt);
        w *= std::max(0.f, 1.f - rb.angularDrag() * dt);
        sb.v = v * linearMask;
        sb.w = w * angularMask;
        rb.clearPending();
    }
}

// Casts a ray down from each wheel's top and turns ground hits into solver rows for spring, side
// grip and brake. These are solved on their own before the bodies move. A second pass then reads
// back spring force and wheel speed, which must happen before findContacts clears the solver.
void PhysicsWorld::driveWheels(float dt) {
    solver_.clear();
    bool any = false;
    for (std::size_t b = 0; b < bodies_.size(); ++b) {
        BodySlot& body = bodies_[b];
        if (!body.body) continue;
        SolverBody& sb = solverBodies_[b];
        const glm::vec3 up = body.pose.rotation * glm::vec3(0, 1, 0);
        const glm::vec3 bodyForward = body.pose.rotation * glm::vec3(0, 0, 1);
        float bottomedOut = 0.f;
        for (int index : body.wheels) {
            WheelSlot& slot = wheels_[static_cast<std::size_t>(index)];
            WheelCollider& wheel = *slot.wheel;
            // -1 tells the second pass that this wheel has no spring row; an index left from an
            // earlier step would point at some other row.
            slot.suspensionRow = -1;
            const glm::vec3 top = worldPose(wheel.transform()).transformPoint(wheel.center());
            // From the wheel's top, at full extension, the ray reaches the tread. Anything farther
            // away means the wheel hangs in the air.
            const float length = wheel.suspensionDistance() + wheel.radius();
            GroundRay ray;
            if (!castGround(top, -up, length, static_cast<int>(b), ray)) {
                wheel.grounded_ = false;
                // In the air the wheel spins up under its motor and slows under its brake.
                const float inertia = std::max(1e-4f, 0.5f * wheel.mass() * wheel.radius() * wheel.radius());
                // rpm becomes rad/s, then gains torque / inertia * dt, with the wheel taken as a
                // solid disc. Mass 20 and radius 0.3 give inertia 0.9, so a torque of 90 adds 2
                // rad/s in 0.02 s.
                float spin = wheel.rpm_ * 2.f * kPi / 60.f + wheel.motorTorque() / inertia * dt;
                const float slow = wheel.brakeTorque() / inertia * dt;
                // Braking pulls the spin toward zero from either side and stops there, so it
                // cannot start the wheel turning backwards.
                spin = spin > 0.f ? std::max(0.f, spin - slow) : std::min(0.f, spin + slow);
                wheel.rpm_ = spin * 60.f / (2.f * kPi);
                continue;
            }
            wheel.grounded_ = true;
            const glm::vec3 contact = ray.point;
            wheel.hit_.point = contact;
            wheel.hit_.normal = ray.normal;
            wheel.hit_.collider = ray.collider;
            if (body.kinematic) {
                // It knows the ground it stands on, but nothing pushes it.
                wheel.hit_.force = 0.f;
                wheel.hit_.forwardDir = bodyForward;
                // Zero length means the normal is parallel to the body's forward direction, hence
                // the fixed fallback axis.
                const glm::vec3 side = glm::cross(ray.normal, bodyForward);
                wheel.hit_.sidewaysDir = glm::length(side) > 1e-5f ? glm::normalize(side) : glm::vec3(1, 0, 0);
                continue;
            }
            any = true;
            // The spring carries the body toward full extension.
            const int spring = solver_.add(static_cast<int>(b), -1, up, contact, contact);
            // The error is the spring's compression, negative when squeezed. With suspension 0.3
            // and radius 0.35 the ray is 0.65 long; a hit at 0.55 gives -0.1.
            solver_.soften(spring, ray.distance - length, wheel.suspensionFrequency(), wheel.suspensionDamping(), dt);
            slot.suspensionRow = spring;
            if (ray.distance < wheel.radius()) {
                // Bottomed out: the rim stands on the road like a solid.
                const int stop = solver_.add(static_cast<int>(b), -1, up, contact, contact);
                // The row stops further sinking, but a velocity row does not lift the rim back
                // out. bottomedOut carries that depth to correctPositions.
                solver_.row(stop).target = 0.f;
                // The deepest wheel counts, not the sum: 0.02 and 0.05 lift the body by 0.05.
                bottomedOut = std::max(bottomedOut, wheel.radius() - ray.distance);
            }
            // Grip acts at the height of the centre of mass, so pulling never flips the body.
            const glm::vec3 n = ray.normal;
            const glm::quat steer = glm::angleAxis(glm::radians(wheel.steerAngle()), up);
            glm::vec3 forward = steer * bodyForward;
            // Removes the part pointing into or out of the road, so drive and braking act along
            // the surface on a slope.
            forward -= n * glm::dot(forward, n);
            if (glm::length(forward) < 1e-5f) forward = steer * (body.pose.rotation * glm::vec3(0, 0, 1));
            forward = glm::normalize(forward);
            const glm::vec3 sideways = glm::normalize(glm::cross(n, forward));
            const glm::vec3 at = contact + up * glm::dot(sb.com - contact, up);
            // Kept for the pass after the solve, which measures rolling speed at this same point
            // and direction.
            slot.forcePoint = at;
            slot.rollDir = forward;
            wheel.hit_.forwardDir = forward;
            wheel.hit_.sidewaysDir = sideways;

            // Torque / radius is the force at the tread, and times dt its impulse: 300 / 0.3 *
            // 0.02 = 20.
            if (wheel.motorTorque() != 0.f) solver_.push(static_cast<int>(b), forward, at, wheel.motorTorque() / wheel.radius() * dt);
            const int side = solver_.add(static_cast<int>(b), -1, sideways, at, at);
            solver_.row(side).target = 0.f;
            // Ties side grip to the load on the spring row, with mu as the friction factor, so a
            // lightly loaded wheel slides sooner.
            solver_.row(side).limitRow = spring;
            solver_.row(side).mu = wheel.sidewaysFriction();
            if (wheel.brakeTorque() > 0.f) {
                const int brake = solver_.add(static_cast<int>(b), -1, forward, at, at);
                // The largest impulse the brake can give in this step. With target 0 and limits on
                // both signs it resists rolling either way, yet does not push past standstill.
                const float limit = wheel.brakeTorque() / wheel.radius() * dt;
                solver_.row(brake).target = 0.f;
                solver_.row(brake).lo = -limit;
                solver_.row(brake).hi = limit;
            }
        }
        // Keeps the lift off frozen axes, which have zero inverse mass.
        const glm::vec3 free(sb.invMass.x > 0.f ? 1.f : 0.f, sb.invMass.y > 0.f ? 1.f : 0.f, sb.invMass.z > 0.f ? 1.f : 0.f);
        body.correction += up * bottomedOut * free;
    }
    if (any) solver_.solve(iterations_);
    for (BodySlot& body : bodies_) {
        if (!body.body || body.kinematic) continue;
        const SolverBody& sb = solverBodies_[static_cast<std::size_t>(&body - bodies_.data())];
        for (int index : body.wheels) {
            WheelSlot& slot = wheels_[static_cast<std::size_t>(index)];
            WheelCollider& wheel = *slot.wheel;
            if (slot.suspensionRow < 0) continue;
            // The row holds the impulse summed over the step; dividing by dt gives the force. An
            // impulse of 60 in 0.02 s is 3000 N.
            wheel.hit_.force = solver_.row(slot.suspensionRow).accum / dt;
            const glm::vec3 v = sb.v + glm::cross(sb.w, slot.forcePoint - sb.com);
            // A grounded wheel is taken to roll without slipping: 10 m/s at radius 0.3 is about
            // 318 rpm.
            wheel.rpm_ = glm::dot(v, slot.rollDir) / (2.f * kPi * std::max(1e-4f, wheel.radius())) * 60.f;
        }
    }
}

// Advances poses by the solved velocities and rebuilds the shapes, so findContacts sees the bodies
// where they now are. Dynamic bodies move by their centre of mass, and the object's position is
// derived from it.
void PhysicsWorld::moveBodies(float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodySlot& body = bodies_[i];
        if (!body.body) continue;
        SolverBody& sb = solverBodies_[i];
        const Rigidbody& rb = *body.body;
        const glm::vec3 before = sb.com;
        if (body.kinematic) {
            body.pose = body.endPose;
            sb.com = body.pose.transformPoint(rb.centerOfMass());
        } else {
            const float maxSpin = rb.maxAngularVelocity();
            const float spin = glm::length(sb.w);
            // Shortens the spin to the limit but keeps its axis.
            if (spin > maxSpin && spin > 0.f) sb.w *= maxSpin / spin;
            sb.com += sb.v * dt;
            body.pose.rotation = integrate(body.pose.rotation, sb.w, dt);
            // Solves com = position + rotation * (scale * localCom) for the position. Moving the
            // position directly instead would make the body turn about its origin.
            body.pose.position = sb.com - body.pose.rotation * (body.pose.scale * rb.centerOfMass());
        }
        // Later used by findTriggers to look back along the path.
        body.displacement = sb.com - before;
        updateBodyShapes(body, body.pose);
    }
}

// Records contacts of one solid collider with the ground, the body-less colliders in the broad
// phase and the bodies that come later. This collider is side A of each record, so the normal
// points toward it.
void PhysicsWorld::collideBodyCollider(int proxy, const BodySlot& body, int bodyIndex) {
    const ColliderSlot& mine = colliders_[static_cast<std::size_t>(proxy)];
    const Collider& collider = *mine.collider;
    const Shape& shape = mine.shape;
    const PhysicsMaterial& material = collider.material();
    auto record = [&](int other, int otherBody, const Manifold& m, const PhysicsMaterial& otherMaterial,
                      std::uint64_t groundPart = 0) {
        ContactRecord c;
        c.keyA = mine.id;
        // Ground has no collider id, so its key is the top bit plus a part number: 0 for the
        // plane, then 1, 2 and so on for the boxes. Ids count upward and stay far below that bit,
        // which keeps the two kinds of key apart.
        c.keyB = other >= 0 ? colliders_[static_cast<std::size_t>(other)].id : (1ull << 63) | groundPart;
        c.proxyA = proxy;
        c.proxyB = other;
        c.bodyA = bodyIndex;
        c.bodyB = otherBody;
        c.manifold = m;
        c.friction = 0.5f * (material.friction + otherMaterial.friction);
        c.bounciness = std::max(material.bounciness, otherMaterial.bounciness);
        contacts_.push_back(c);
    };
    Manifold m;
    // A kinematic body is not pushed back, so contacts with immovable things would have no effect.
    if (!body.kinematic) {
        const PhysicsMaterial road;
        if (ground_.hasPlane() && collideWithPlane(shape, ground_.height(), kContactMargin, m)) record(-1, -1, m, road);
        std::uint64_t part = 0;
        for (const Shape& box : ground_.boxes()) {
            // Counted before the test, so a box keeps its number whether or not its neighbours are
            // touched, and the warm-start key stays the same between steps.
            ++part;
            if (box.bounds.intersects(shape.bounds.expanded(kContactMargin)) && collide(shape, box, kContactMargin, m))
                record(-1, -1, m, road, part);
        }
        broadPhase_.forEachOverlap(shape.bounds.expanded(kContactMargin), [&](const BroadPhase::Entry& e) {
            if (e.trigger) return;
            if (collide(shape, e.shape, kContactMargin, m))
                record(e.proxy, -1, m, colliders_[static_cast<std::size_t>(e.proxy)].collider->material());
        });
    }
    // Other bodies after this one, so each pair is met once.
    for (std::size_t ob = static_cast<std::size_t>(bodyIndex) + 1; ob < bodies_.size(); ++ob) {
        const BodySlot& other = bodies_[ob];
        // Neither of two kinematic bodies could give way.
        if (!other.body || (body.kinematic && other.kinematic)) continue;
        for (int otherProxy : other.colliders) {
            const ColliderSlot& slot = colliders_[static_cast<std::size_t>(otherProxy)];
            if (slot.collider->isTrigger()) continue;
            // Colliders on bodies are not in the broad phase, so this bounds check is what spares
            // most pairs the exact test.
            if (!slot.shape.bounds.intersects(shape.bounds.expanded(kContactMargin))) continue;
            if (collide(shape, slot.shape, kContactMargin, m))
                record(otherProxy, static_cast<int>(ob), m, slot.collider->material());
        }
    }
}

// First gathers the contacts, then adds solver rows for them. Each point gets three rows in a
// fixed order: normal, first tangent, second tangent. solveContacts and the warm start rely on
// that layout.
void PhysicsWorld::findContacts(float dt) {
    contacts_.clear();
    for (std::size_t b = 0; b < bodies_.size(); ++b) {
        const BodySlot& body = bodies_[b];
        if (!body.body) continue;
        for (int proxy : body.colliders)
            if (!colliders_[static_cast<std::size_t>(proxy)].collider->isTrigger())
                collideBodyCollider(proxy, body, static_cast<int>(b));
    }
    // The same solver served the wheels; their results have been copied out by now.
    solver_.clear();
    nextWarm_.clear();
    for (ContactRecord& c : contacts_) {
        const glm::vec3 n = c.manifold.normal;
        // Binary search, which works because solveContacts leaves warm_ sorted by the key pair.
        const auto warm = std::lower_bound(warm_.begin(), warm_.end(), std::make_pair(c.keyA, c.keyB),
                                           [](const WarmStart& w, const std::pair<std::uint64_t, std::uint64_t>& k) {
                                               return std::make_pair(w.keyA, w.keyB) < k;
                                           });
        // Stored impulses are matched to points by index, so a different number of points makes
        // them unusable.
        const bool haveWarm = warm != warm_.end() && warm->keyA == c.keyA && warm->keyB == c.keyB &&
                              warm->count == c.manifold.count;
        glm::vec3 t1, t2;
        tangents(n, t1, t2);
        c.firstRow = static_cast<int>(solver_.size());
        const glm::vec3 point = c.manifold.averagePoint();
        auto pointVelocity = [&](int body, const glm::vec3& p) {
            if (body < 0) return glm::vec3(0.f);
            const SolverBody& sb = solverBodies_[static_cast<std::size_t>(body)];
            return sb.v + glm::cross(sb.w, p - sb.com);
        };
        // Velocity of A as seen from B at the mean contact point, taken before this contact's rows
        // act, so events report the speed of the hit itself.
        c.relativeVelocity = pointVelocity(c.bodyA, point) - pointVelocity(c.bodyB, point);
        for (int i = 0; i < c.manifold.count; ++i) {
            const ManifoldPoint& mp = c.manifold.points[static_cast<std::size_t>(i)];
            const int normalRow = solver_.add(c.bodyA, c.bodyB, n, mp.point, mp.point);
            SolverRow& row = solver_.row(normalRow);
            // Negative while the two sides close in. It is read before the stored impulse of this
            // point is applied, as that would hide the real impact speed.
            const float approach = solver_.velocity(row);
            // A gap may close within the step; beyond that the bodies must not come closer.
            row.target = mp.depth < 0.f ? mp.depth / dt : 0.f;
            // Closing at 3 m/s with bounciness 0.5 asks for a separating speed of 1.5. The max
            // keeps whichever demand is stronger, the bounce or the gap limit.
            if (approach < -kBounceThreshold && c.bounciness > 0.f) row.target = std::max(row.target, -c.bounciness * approach);
            // A contact may push but not pull.
            row.lo = 0.f;
            for (const glm::vec3& t : {t1, t2}) {
                const int f = solver_.add(c.bodyA, c.bodyB, t, mp.point, mp.point);
                // Friction is limited by what the normal row of the same point carries.
                solver_.row(f).limitRow = normalRow;
                solver_.row(f).mu = c.friction;
            }
            // The same point as last step starts from last step's push.
            const auto pi = static_cast<std::size_t>(i);
            if (haveWarm && glm::length(warm->points[pi] - mp.point) < 0.05f) {
                for (int k = 0; k < 3; ++k) {
                    SolverRow& r = solver_.row(normalRow + k);
                    r.accum = warm->impulses[pi * 3 + static_cast<std::size_t>(k)];
                    // accum alone is bookkeeping. The impulse must also reach the body velocities,
                    // or the solver would count a push that the bodies did not feel.
                    solver_.applyImpulse(r, r.accum);
                }
            }
        }
        c.rowCount = static_cast<int>(solver_.size()) - c.firstRow;
    }
}

// Solves the rows, then saves each contact's points and impulses as the starting guess for the
// next step.
void PhysicsWorld::solveContacts() {
    if (solver_.size() == 0) {
        // With nothing touching, old impulses must go; a later contact with the same keys would
        // otherwise start from a push long over.
        warm_.clear();
        return;
    }
    solver_.solve(iterations_);
    nextWarm_.clear();
    for (ContactRecord& c : contacts_) {
        c.impulse = 0.f;
        // Every third row is a normal row: four points read offsets 0, 3, 6 and 9. Friction is
        // left out of the reported impulse.
        for (int r = c.firstRow; r < c.firstRow + c.rowCount; r += 3) c.impulse += solver_.row(r).accum;
        WarmStart w;
        w.keyA = c.keyA;
        w.keyB = c.keyB;
        w.count = c.manifold.count;
        for (int i = 0; i < c.manifold.count; ++i) {
            const auto pi = static_cast<std::size_t>(i);
            w.points[pi] = c.manifold.points[pi].point;
            for (int k = 0; k < 3; ++k)
                w.impulses[pi * 3 + static_cast<std::size_t>(k)] = solver_.row(c.firstRow + i * 3 + k).accum;
        }
        nextWarm_.push_back(w);
    }
    // The lookup in findContacts needs this order.
    std::sort(nextWarm_.begin(), nextWarm_.end(), [](const WarmStart& x, const WarmStart& y) {
        return std::make_pair(x.keyA, x.keyB) < std::make_pair(y.keyA, y.keyB);
    });
    warm_.swap(nextWarm_);
}

// Moves overlapping bodies apart without giving them speed. Corrections add up in body.correction,
// which may already hold the lift from bottomed-out wheels, and are applied once at the end.
void PhysicsWorld::correctPositions() {
    for (const ContactRecord& c : contacts_) {
        const glm::vec3 n = c.manifold.normal;
        const glm::vec3 invA = c.bodyA >= 0 ? solverBodies_[static_cast<std::size_t>(c.bodyA)].invMass : glm::vec3(0.f);
        const glm::vec3 invB = c.bodyB >= 0 ? solverBodies_[static_cast<std::size_t>(c.bodyB)].invMass : glm::vec3(0.f);
        const glm::vec3 moveA = c.bodyA >= 0 ? bodies_[static_cast<std::size_t>(c.bodyA)].correction : glm::vec3(0.f);
        const glm::vec3 moveB = c.bodyB >= 0 ? bodies_[static_cast<std::size_t>(c.bodyB)].correction : glm::vec3(0.f);
        // Depth still left after what earlier contacts have moved, minus the slop. Depth 0.011
        // leaves 0.010 to push; if A has already moved 0.004 along the normal, 0.006 remains.
        // Without this, four contacts on one face would lift a body four times.
        const float push = c.manifold.depth() - glm::dot(moveA - moveB, n) - kSlop;
        if (push <= 0.f) continue;
        // Mobility of both sides along the normal. Two free bodies of mass 1 give 2, so a push of
        // 0.010 moves each by 0.005; unequal masses share it in proportion to their inverse mass.
        const float total = glm::dot(n, invA * n) + glm::dot(n, invB * n);
        // Neither side can move along the normal, and dividing would blow up.
        if (total <= 1e-12f) continue;
        if (c.bodyA >= 0) bodies_[static_cast<std::size_t>(c.bodyA)].correction += invA * n * (push / total);
        if (c.bodyB >= 0) bodies_[static_cast<std::size_t>(c.bodyB)].correction -= invB * n * (push / total);
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodySlot& body = bodies_[i];
        if (!body.body || body.kinematic || body.correction == glm::vec3(0.f)) continue;
        body.pose.position += body.correction;
        solverBodies_[i].com += body.correction;
        // The mass centre and displacement follow the pose, so the trigger sweep still reaches
        // back to where the step began.
        body.displacement += body.correction;
        updateBodyShapes(body, body.pose);
    }
}

// Pairs each body collider with body-less colliders and with those of later bodies, and reports an
// overlap when at least one of the two is a trigger. Two body-less colliders are not tested
// against each other.
void PhysicsWorld::findTriggers() {
    for (std::size_t b = 0; b < bodies_.size(); ++b) {
        const BodySlot& body = bodies_[b];
        if (!body.body) continue;
        for (int proxy : body.colliders) {
            ColliderSlot& mine = colliders_[static_cast<std::size_t>(proxy)];
            const Shape& shape = mine.shape;
            // A fast, thin shape is also tried where it passed during the step.
            const float travel = glm::length(body.displacement);
            // One sample per thickness travelled, from 1 to 8. Moving 1.0 with thickness 0.3 gives
            // ceil(3.33) = 4 samples, at 0, 1/4, 1/2 and 3/4 of the way back.
            const int samples = std::clamp(static_cast<int>(std::ceil(travel / std::max(0.02f, shape.thickness()))), 1, 8);
            // Covers both ends of the path, so the broad phase returns candidates for all samples.
            Bounds swept = shape.bounds;
            swept.encapsulate(shape.translated(-body.displacement).bounds);
            auto touches = [&](const Shape& other) {
                for (int k = 0; k < samples; ++k) {
                    const float back = static_cast<float>(k) / static_cast<float>(samples);
                    // Starts at the final pose and slides the shape backwards without turning it.
                    // The start of the path itself is not sampled.
                    if (overlaps(k == 0 ? shape : shape.translated(-body.displacement * back), other)) return true;
                }
                return false;
            };
            const bool trigger = mine.collider->isTrigger();
            broadPhase_.forEachOverlap(swept, [&](const BroadPhase::Entry& e) {
                if (!trigger && !e.trigger) return;
                if (!touches(e.shape)) return;
                const ColliderSlot& slot = colliders_[static_cast<std::size_t>(e.proxy)];
                events_.addTrigger(*mine.collider, mine.id, *slot.collider, slot.id);
            });
            for (std::size_t ob = b + 1; ob < bodies_.size(); ++ob) {
                if (!bodies_[ob].body) continue;
                for (int otherProxy : bodies_[ob].colliders) {
                    ColliderSlot& slot = colliders_[static_cast<std::size_t>(otherProxy)];
                    if (!trigger && !slot.collider->isTrigger()) continue;
                    // Between two bodies just the final poses are compared.
                    if (overlaps(shape, slot.shape)) events_.addTrigger(*mine.collider, mine.id, *slot.collider, slot.id);
                }
            }
        }
    }
}

// Writes poses and velocities back to the components. A kinematic transform is touched only where
// a target was set, so other changes to it stay.
void PhysicsWorld::finishBodies() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodySlot& body = bodies_[i];
        if (!body.body) continue;
        Rigidbody& rb = *body.body;
        const SolverBody& sb = solverBodies_[i];
        Transform& t = rb.transform();
        if (body.kinematic) {
            if (rb.hasMoveTarget_) t.setPosition(body.pose.position);
            if (rb.hasRotateTarget_) t.setRotation(body.pose.rotation);
            rb.velocity_ = sb.v;
            rb.angularVelocity_ = sb.w;
        } else {
            t.setPosition(body.pose.position);
            t.setRotation(body.pose.rotation);
            const int constraints = rb.constraints();
            rb.velocity_ = sb.v * positionMask(constraints);
            rb.angularVelocity_ = sb.w * rotationMask(constraints);
        }
        // Cleared at the end because the kinematic branch above still reads these flags.
        rb.hasMoveTarget_ = rb.hasRotateTarget_ = false;
        // Our own write leaves the cached shapes right; the next refresh passes over it.
        body.writtenVersion = t.version();
    }
}

// Queues an event for each contact between two colliders, with or without a second body. Nothing
// is called here; dispatch follows at the end of the step.
void PhysicsWorld::reportContacts() {
    for (const ContactRecord& c : contacts_) {
        if (c.proxyB < 0) continue;  // the road raises no calls
        const ColliderSlot& a = colliders_[static_cast<std::size_t>(c.proxyA)];
        const ColliderSlot& b = colliders_[static_cast<std::size_t>(c.proxyB)];
        events_.addContact(*a.collider, a.id, *b.collider, b.id, c.manifold.averagePoint(), c.manifold.normal,
                           c.relativeVelocity, c.impulse);
    }
}

}  // namespace engine

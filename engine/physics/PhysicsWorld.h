#pragma once
// The arcade physics of the game: one engine system, stepped by the frame loop.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/System.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Ground.h"
#include "engine/physics/Narrowphase.h"
#include "engine/physics/Pose.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Solver.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;
class Transform;
class WheelCollider;

// Each step: forces and gravity, wheels, motion, contacts (pushed apart, friction), triggers, then
// the enter / stay / exit calls. Transforms are the truth between steps: game code may move any
// object, and the next step or ray cast sees it.
class PhysicsWorld : public System {
public:
    // The running App's (made on first use).
    static PhysicsWorld& current();
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(const glm::vec3& gravity) { gravity_ = gravity; }
    Ground& ground() { return ground_; }
    int solverIterations() const { return iterations_; }
    void setSolverIterations(int iterations) { iterations_ = iterations < 1 ? 1 : iterations; }
    std::int64_t stepCount() const { return steps_; }

    // Nearest hit along the ray (direction need not be unit length).
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                 bool includeTriggers, RaycastHit* hit);
    // Every hit, nearest first.
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       int layerMask, bool includeTriggers);

    void physicsStep(float step) override;
    void sceneUnloaded() override;

    // The components report themselves here.
    void add(Collider& collider);
    void remove(Collider& collider, bool tellOthers);
    void colliderChanged(const Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void bodyChanged(const Rigidbody& body);
    void add(WheelCollider& wheel);
    void remove(WheelCollider& wheel);
    Rigidbody* bodyOf(const Collider& collider) const;
    Rigidbody* bodyOf(const WheelCollider& wheel) const;
    Bounds boundsOf(const Collider& collider);

private:
    struct ColliderSlot {
        Collider* collider = nullptr;
        const Object* object = nullptr;  // the collider's, cached
        int body = -1;
        bool dirty = true;
        std::uint64_t touched = 0;  // the refresh that last looked at it
        std::uint64_t structure = 0, pose = 0, rel = 0;  // signatures of the transform chain
        std::uint64_t nextPose = 0, nextRel = 0;
        std::uint64_t id = 0;
        Pose relPose;  // relative to the body's object
        Shape shape;   // in world space, current
    };
    struct BodySlot {
        Rigidbody* body = nullptr;
        std::uint64_t id = 0;
        std::vector<int> colliders, wheels;
        glm::vec3 invInertia{1.f};
        bool inertiaDirty = true;
        std::uint64_t moved = 0;           // the refresh that found it moved
        std::uint64_t writtenVersion = ~0ull;  // its transform's version after the step wrote it
        // During a step.
        Pose pose;
        Pose endPose;  // kinematic bodies: where they go
        glm::vec3 displacement{0.f};
        glm::vec3 correction{0.f};
        bool kinematic = false;
    };
    struct WheelSlot {
        WheelCollider* wheel = nullptr;
        std::uint64_t id = 0;
        int body = -1;
        int suspensionRow = -1;
        glm::vec3 forcePoint{0.f};
        glm::vec3 rollDir{0.f};
    };
    struct ContactRecord {
        int proxyA = -1, proxyB = -1;  // proxyB −1: the ground
        int bodyA = -1, bodyB = -1;
        Manifold manifold;
        float friction = 0.f, bounciness = 0.f;
        int firstRow = 0, rowCount = 0;
        glm::vec3 relativeVelocity{0.f};
        float impulse = 0.f;
        std::uint64_t keyA = 0, keyB = 0;  // collider ids; the road's parts have the top bit set
    };
    // Impulses of last step's contacts, to start this step's solve from (resting stays at rest).
    struct WarmStart {
        std::uint64_t keyA = 0, keyB = 0;
        int count = 0;
        std::array<glm::vec3, Manifold::kMaxPoints> points{};
        std::array<float, Manifold::kMaxPoints * 3> impulses{};
    };
    struct GroundRay {
        float distance = 0.f;
        glm::vec3 point{0.f}, normal{0.f, 1.f, 0.f};
        Collider* collider = nullptr;
    };

    template <class T>
    static int allocate(std::vector<T>& slots, std::vector<int>& free);
    // Brings the cached shapes up to what the transforms say, visiting only what moved.
    void refresh();
    void collectMoved();
    void touchCollider(int proxy);
    void touchBody(int body);
    void refreshCollider(std::size_t index);
    void refreshAll();
    void relink();
    int findBody(const Object& object) const;
    void computeInertia(BodySlot& body);
    Pose bodyPoseNow(const BodySlot& body) const;
    void updateBodyShapes(const BodySlot& body, const Pose& pose);

    void beginBodies(float dt);
    void driveWheels(float dt);
    void moveBodies(float dt);
    void findContacts(float dt);
    void solveContacts();
    void correctPositions();
    void findTriggers();
    void finishBodies();
    void reportContacts();
    bool castGround(const glm::vec3& origin, const glm::vec3& dir, float length, int ignoreBody, GroundRay& out);
    void collideBodyCollider(int proxy, const BodySlot& body, int bodyIndex);

    static inline PhysicsWorld* running_ = nullptr;  // one App, so one world, at a time

    glm::vec3 gravity_{0.f, -9.81f, 0.f};
    Ground ground_;
    int iterations_ = 8;
    std::int64_t steps_ = 0;
    std::uint64_t nextId_ = 1;
    bool linksDirty_ = true;
    std::uint64_t refreshes_ = 0;
    std::vector<int> dirtyColliders_;    // changed settings since the last refresh
    std::vector<int> touchedColliders_;  // this refresh's work
    std::vector<int> touchedBodies_;
    std::vector<Transform*> moved_;
    std::vector<const Object*> walk_;

    std::vector<ColliderSlot> colliders_;
    std::vector<int> freeColliders_;
    std::vector<BodySlot> bodies_;
    std::vector<int> freeBodies_;
    std::vector<WheelSlot> wheels_;
    std::vector<int> freeWheels_;
    BroadPhase broadPhase_;
    ContactEvents events_;

    // Step scratch.
    std::vector<SolverBody> solverBodies_;
    Solver solver_{solverBodies_};
    std::vector<ContactRecord> contacts_;
    std::vector<WarmStart> warm_, nextWarm_;
};

}  // namespace engine

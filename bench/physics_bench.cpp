// The physics on a ride-sized road: 500 colliders over 2 km, six bikes on wheels, and ray casts.
// The "...ByCount" cases keep the road's density (one collider per 4 m) and lengthen it, so their
// cost shows what grows with the number of colliders rather than with what lies near a query; their
// rays start where a bike would be, half a metre further each time (a frame at 30 m/s).
// Goals: a ray after an unrelated move under 0.2 µs and a step after a game move under 20 µs, at
// 500 and at 10,000 colliders.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace {

using namespace engine;

constexpr float kRoad = 2000.f;
constexpr float kMetresPerCollider = kRoad / 500.f;

// Obstacles, cars, pickups and trigger markers along the road, as a level lays them out.
void buildRoad(int count = 500) {
    const float road = kMetresPerCollider * static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        auto o = Object::create("Hurdle" + std::to_string(i));
        o->transform().setLocalPosition({Random::Range(1.f, 4.5f), 0.5f, Random::Range(0.f, road)});
        switch (i % 4) {
            case 0: o->addComponent<BoxCollider>().setSize({1.f, 1.f, 2.f}); break;
            case 1: o->addComponent<SphereCollider>().setRadius(0.4f); break;
            case 2: {
                auto& c = o->addComponent<CapsuleCollider>();
                c.setRadius(0.3f);
                c.setHeight(1.8f);
                break;
            }
            default: {
                auto& t = o->addComponent<BoxCollider>();
                t.setSize({3.f, 2.f, 0.5f});
                t.setTrigger(true);
                break;
            }
        }
        o->setLayer(i % 2 ? 11 : 14);
        spawn(std::move(o));
    }
}

std::vector<Rigidbody*> buildBikes() {
    std::vector<Rigidbody*> bikes;
    for (int i = 0; i < 6; ++i) {
        auto root = Object::create("Bike" + std::to_string(i));
        root->transform().setLocalPosition({1.2f + 0.6f * static_cast<float>(i), 0.7f, 20.f * static_cast<float>(i)});
        root->addComponent<BoxCollider>().setSize({0.4f, 0.4f, 1.6f});
        auto& body = root->addComponent<Rigidbody>();
        body.setMass(100.f);
        body.setConstraints(Rigidbody::FreezeRotationZ | Rigidbody::FreezePositionX);
        body.setVelocity({0, 0, 20});
        for (float z : {0.6f, -0.6f}) {
            auto& w = root->createChild(z > 0 ? "wheel_F" : "wheel_r");
            w.transform().setLocalPosition({0, -0.2f, z});
            auto& wheel = w.addComponent<WheelCollider>();
            wheel.setRadius(0.3f);
            wheel.setSuspensionDistance(0.2f);
            if (z < 0) wheel.setMotorTorque(150.f);
        }
        bikes.push_back(&body);
        spawn(std::move(root));
    }
    return bikes;
}

void keepOnTheRoad(const std::vector<Rigidbody*>& bikes) {
    for (Rigidbody* b : bikes)
        if (b->position().z > kRoad - 50.f) b->transform().setPosition({b->position().x, 0.7f, 50.f});
}

void BM_PhysicsStep(benchmark::State& state) {
    App app;
    buildRoad();
    const auto bikes = buildBikes();
    PhysicsWorld& world = PhysicsWorld::current();
    for (int i = 0; i < 50; ++i) world.physicsStep(0.02f);
    for (auto _ : state) {
        world.physicsStep(0.02f);
        keepOnTheRoad(bikes);
    }
}
BENCHMARK(BM_PhysicsStep);

// As a frame does it: game code moves one obstacle between steps.
void BM_PhysicsStepAfterGameMoves(benchmark::State& state) {
    App app;
    buildRoad();
    const auto bikes = buildBikes();
    PhysicsWorld& world = PhysicsWorld::current();
    Object* mover = find("Hurdle7");
    for (int i = 0; i < 50; ++i) world.physicsStep(0.02f);
    float x = 1.f;
    for (auto _ : state) {
        x = x > 4.f ? 1.f : x + 0.01f;
        mover->transform().setPosition({x, 0.5f, mover->transform().position().z});
        world.physicsStep(0.02f);
        keepOnTheRoad(bikes);
    }
}
BENCHMARK(BM_PhysicsStepAfterGameMoves);

// 10,000 rays like the ride's: short ones ahead and to the side, longer ones forward and down.
void BM_Raycasts(benchmark::State& state) {
    App app;
    buildRoad();
    buildBikes();
    PhysicsWorld::current().physicsStep(0.02f);
    struct Ray {
        glm::vec3 origin, direction;
        float length;
        int mask;
    };
    std::vector<Ray> rays;
    for (int i = 0; i < 10000; ++i) {
        const glm::vec3 origin(Random::Range(1.f, 4.5f), Random::Range(0.2f, 1.f), Random::Range(0.f, kRoad));
        switch (i % 4) {
            case 0: rays.push_back({origin, {0, 0, 1}, 1.f, 2304}); break;
            case 1: rays.push_back({origin, {1, 0, 0}, 0.5f, 512}); break;
            case 2: rays.push_back({origin, {0, 0, 1}, 30.f, LayerMask::kAll}); break;
            default: rays.push_back({origin + glm::vec3(0, 5, 0), {0, -1, 0}, 10.f, LayerMask::kAll}); break;
        }
    }
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (const Ray& r : rays) hits += Physics::raycast(r.origin, r.direction, r.length, r.mask, hit) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rays.size()));
    // Seconds per ray (shown with its unit prefix, "n" for nanoseconds).
    state.counters["per_ray"] = benchmark::Counter(static_cast<double>(rays.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Raycasts);

// Something without a collider moves (the chase camera, a widget), then the ride casts a 30 m ray.
void BM_RayAfterUnrelatedMoveByCount(benchmark::State& state) {
    App app;
    const int count = static_cast<int>(state.range(0));
    buildRoad(count);
    buildBikes();
    Object& camera = spawn(Object::create("Main Camera"));
    PhysicsWorld::current().physicsStep(0.02f);
    const float road = kMetresPerCollider * static_cast<float>(count);
    float z = 0.f;
    int hits = 0;
    for (auto _ : state) {
        z = z > road - 40.f ? 0.f : z + 0.5f;
        camera.transform().setPosition({2.5f, 1.f, z - 2.f});
        hits += Physics::raycast({2.5f, 0.5f, z}, {0, 0, 1}, 30.f, LayerMask::kAll) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RayAfterUnrelatedMoveByCount)->Arg(500)->Arg(10000);

// The same ray with nothing moved before it: the ray's own share of the line above.
void BM_RayAloneByCount(benchmark::State& state) {
    App app;
    const int count = static_cast<int>(state.range(0));
    buildRoad(count);
    buildBikes();
    PhysicsWorld::current().physicsStep(0.02f);
    const float road = kMetresPerCollider * static_cast<float>(count);
    float z = 0.f;
    int hits = 0;
    for (auto _ : state) {
        z = z > road - 40.f ? 0.f : z + 0.5f;
        hits += Physics::raycast({2.5f, 0.5f, z}, {0, 0, 1}, 30.f, LayerMask::kAll) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RayAloneByCount)->Arg(500)->Arg(10000);

// Game code moves one obstacle and steers one bike between steps, as a ride frame does.
void BM_StepAfterGameMoveByCount(benchmark::State& state) {
    App app;
    const int count = static_cast<int>(state.range(0));
    buildRoad(count);
    const auto bikes = buildBikes();
    PhysicsWorld& world = PhysicsWorld::current();
    Object* mover = find("Hurdle7");
    for (int i = 0; i < 50; ++i) world.physicsStep(0.02f);
    float x = 1.f;
    for (auto _ : state) {
        x = x > 4.f ? 1.f : x + 0.01f;
        mover->transform().setPosition({x, 0.5f, mover->transform().position().z});
        Transform& steered = bikes[0]->transform();
        steered.setPosition({1.2f + x * 0.1f, steered.position().y, steered.position().z});
        world.physicsStep(0.02f);
        keepOnTheRoad(bikes);
    }
}
BENCHMARK(BM_StepAfterGameMoveByCount)->Arg(500)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();

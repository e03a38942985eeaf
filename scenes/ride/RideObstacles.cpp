/*
 * Builds the two obstacles placed by distance from the ride's start, a barrel and a ramp, both in
 * line with the bike's starting x. Each is returned as a root owned by the caller, with its
 * children already in place. This ramp takes no position, unlike the one of the same name that
 * takes x and z, so the argument list decides which is built.
 */
#include "scenes/ride/RideObstacles.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ride/bike/position_ramp.h"
#include "scenes/ride/BikeRig.h"

namespace scenes {
namespace {
int obstacleLayer() { return engine::LayerMask::NameToLayer("Obstacle"); }

// The road's width, from the left verge to the right one.
constexpr float kRoadMiddle = 2.825f;
// Gives a road from x 0.925 to 4.725.
constexpr float kRoadWidth = 3.8f;
}  // namespace

// The box is a trigger, so the bike rides through it. Its centre at half of 0.9 rests it on the
// road.
std::unique_ptr<engine::Object> makeBarrel() {
    auto root = engine::Object::create("Barrel");
    root->setTag("barrel");
    root->setLayer(obstacleLayer());
    root->transform().setLocalPosition({kRideStartX, 0.f, kRideStartZ + kBarrelDistance});
    auto& box = root->addComponent<engine::BoxCollider>();
    box.setCenter({0.f, 0.45f, 0.f});
    box.setSize({0.6f, 0.9f, 0.6f});
    box.setTrigger(true);
    root->addComponent<engine::Renderer>(std::make_shared<engine::Material>("barrel"));
    return root;
}

std::unique_ptr<engine::Object> makeRamp() {
    auto root = engine::Object::create("Ramp");
    root->setLayer(obstacleLayer());
    root->transform().setLocalPosition({kRideStartX, 0.f, kRideStartZ + kRampDistance});

    // A low deck the wheels roll onto; the bike's frame rides above it.
    engine::Object& deck = root->createChild("rampDeck");
    deck.setLayer(obstacleLayer());
    auto& surface = deck.addComponent<engine::BoxCollider>();
    // Half the length forward and half the height up, so the deck begins at the root and lies on
    // the road.
    surface.setCenter({0.f, 0.06f, 1.5f});
    surface.setSize({1.2f, 0.12f, 3.f});
    deck.addComponent<engine::Renderer>(std::make_shared<engine::Material>("ramp"));

    engine::Object& start = root->createChild("rampStart");
    start.setTag("rampStart");
    // Undoes the root's sideways offset to centre the trigger on the road and not on the ramp;
    // moving the root in x later would carry the trigger off centre.
    start.transform().setLocalPosition({kRoadMiddle - kRideStartX, 0.f, -2.f});
    auto& trigger = start.addComponent<engine::BoxCollider>();
    trigger.setCenter({0.f, 1.f, 0.f});
    trigger.setSize({kRoadWidth, 2.f, 0.5f});
    trigger.setTrigger(true);

    engine::Object& marker = root->createChild("rampMarker");
    // Stands 1 m before the deck, after the start trigger at 2 m.
    marker.transform().setLocalPosition({0.f, 0.f, -1.f});
    marker.addComponent<position_ramp>();
    return root;
}

}  // namespace scenes

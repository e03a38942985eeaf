// The stand showroom on a scene of its own: the camera that glides between stands looking at
// each stand's target, and the rider that loops its punch, wheelie and kick.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "frontend/garage/animate.h"
#include "frontend/garage/cameraMove.h"
#include "frontend/garage/storeBtnHandlers.h"
#include "support/Sim.h"

namespace {

// The scene keeps the object and the caller gets only a reference, so the simulation must exist
// before and outlive its use.
engine::Object& spawnAt(const std::string& name, glm::vec3 at) {
    engine::Object& o = engine::spawn(engine::Object::create(name));
    o.transform().setPosition(at);
    return o;
}

// How far the camera's forward is from pointing at `target`, in degrees.
float offAim(const engine::Transform& camera, glm::vec3 target) {
    // An angle, so the distance to the target does not count; 0 means looking straight at it.
    return engine::math::angle(camera.forward(), target - camera.position());
}

TEST(Showroom, TheCameraGlidesToItsStandLookingAtItsTargetAndSwitchesStands) {
    sim::Sim sim;
    const glm::vec3 stands[] = {{0, 2, -6}, {10, 3, -4}};
    const glm::vec3 targets[] = {{0, 1, 0}, {12, 1, 2}};
    // Kept out of the scene until its stands and targets are filled in, so the component has them
    // when it starts.
    auto camera = engine::Object::create("ShowroomCamera");
    auto& move = camera->addComponent<cameraMove>();
    move.RotationSpeed = 3.f;
    for (int i = 0; i < 2; ++i) {
        // Stand and target are matched by their index, so both lists must be filled in the same
        // order.
        move.cameras.emplace_back(&spawnAt("Stand" + std::to_string(i), stands[i]));
        move.carsTar.emplace_back(&spawnAt("Car" + std::to_string(i), targets[i]));
    }
    // The pointer is given away here; from now on the camera is reached through cam, while move
    // still refers to its component.
    engine::Object& cam = engine::spawn(std::move(camera));
    EXPECT_TRUE(cameraMove::instance.is(&move));
    EXPECT_TRUE(move.move);

    sim.seconds(3.f);
    EXPECT_LT(glm::distance(cam.transform().position(), stands[0]), 0.01f);
    EXPECT_LT(offAim(cam.transform(), targets[0]), 1.f);

    // The tabs' camera move goes to the second stand; a stand that is not there changes nothing.
    storeBtnHandlers& tabs = sim::spawnWith<storeBtnHandlers>("StoreTabs");
    tabs.Move_Camera();
    // There are two stands, so 7 names none, and the glide to the second stand just asked for must
    // go on.
    move.cameraSwitchFtn(7);
    sim.frames(6);
    // The stands are about 10.2 apart, and after six frames some of that way must be left.
    const float early = glm::distance(cam.transform().position(), stands[1]);
    EXPECT_GT(early, 0.5f) << "smoothed, not a jump";
    sim.seconds(3.f);
    EXPECT_LT(glm::distance(cam.transform().position(), stands[1]), 0.01f);
    EXPECT_LT(offAim(cam.transform(), targets[1]), 1.f);
}

// A rider under a root with its model and two shadows. The members are set in the order declared,
// so loop has to stay last: addLoop uses the model and both shadows.
struct LoopingRider {
    engine::Object& root;
    engine::Object& rider;
    engine::Object& model;
    engine::Object& shadow;
    engine::Object& realShadow;
    animate& loop;

    // Plays once and ends, so a further clip can only come from the loop starting it.
    static engine::AnimationClip clip(const char* name, float length) {
        return engine::AnimationClip{name, length, engine::WrapMode::Once, {}};
    }

    explicit LoopingRider(const char* modelName, bool flip = false)
        : root(spawnAt("Showroom", {0, 0, 0})),
          rider(root.createChild("Rider")),
          model(rider.createChild(modelName)),
          shadow(rider.createChild("shadow")),
          realShadow(rider.createChild("realShadow")),
          loop(addLoop(rider, flip)) {}

    animate& addLoop(engine::Object& o, bool flip) {
        auto& clips = model.addComponent<engine::Animation>();
        // Off, so that whatever plays was started by the loop or by the test.
        clips.setPlayAutomatically(false);
        // The model needs every clip under the name the loop plays it by. The fourth, "stunt2", is
        // not handed to the loop; a test plays it itself.
        for (const auto& c : {clip("punch", 0.5f), clip("onewheeling", 0.8f), clip("kick", 0.6f), clip("stunt2", 2.f)})
            clips.addClip(c);
        auto& a = o.addComponent<animate>();
        a.punch = clip("punch", 0.5f);
        a.onewheeling = clip("onewheeling", 0.8f);
        a.kick = clip("kick", 0.6f);
        a.player = &model;
        a.shadow = &shadow;
        a.realShadow = &realShadow;
        a.flip = flip;
        return a;
    }

    std::string playing() const {
        auto* clips = model.getComponent<engine::Animation>();
        for (const char* name : {"punch", "onewheeling", "kick", "stunt2"})
            if (clips->isPlaying(name)) return name;
        // Also the answer during the second of rest between two clips.
        return "";
    }
};

TEST(Showroom, TheRiderLoopsPunchWheelieAndKickASecondApart) {
    sim::Sim sim;
    LoopingRider showroom("rider");
    sim.frames(1);
    EXPECT_EQ(showroom.playing(), "punch");
    // Each clip's length and a second later, the next.
    struct Step {
        float after;
        const char* clip;
    };
    // Punch, wheelie and kick take 1.5, 1.8 and 1.6 seconds with their rest, so changes fall at
    // 1.5, 3.3 and 4.9. The steps stop just before and just after each: 1.45 and 1.55, 3.25 and
    // 3.35, 4.85 and 4.95.
    const Step steps[] = {{1.45f, "punch"}, {0.1f, "onewheeling"}, {1.7f, "onewheeling"}, {0.1f, "kick"},
                          {1.5f, "kick"},   {0.1f, "punch"}};
    for (const Step& s : steps) {
        sim.seconds(s.after);
        const std::string now = showroom.playing();
        // A clip that has ended plays nothing until the next step starts.
        EXPECT_TRUE(now == s.clip || now.empty()) << s.clip << " after " << s.after << ": " << now;
    }
    // The steps above also accept silence, so this one insists that the loop has really come round
    // to the punch.
    EXPECT_EQ(showroom.playing(), "punch");
}

TEST(Showroom, TheRiderStaysUprightFlipsOnAskAndGoesBackToItsStartAtARespawn) {
    sim::Sim sim;
    LoopingRider showroom("rider", true);
    showroom.rider.addComponent<engine::SphereCollider>().setRadius(0.5f);
    showroom.rider.addComponent<engine::Rigidbody>().setKinematic(true);
    engine::Object& respawn = spawnAt("respawnPoint", {50, 0, 0});
    // Centred on x 50 and 4 wide, the trigger reaches from 48 to 52, well away from the rider's
    // start.
    respawn.addComponent<engine::BoxCollider>().setSize({4, 4, 4});
    respawn.getComponent<engine::BoxCollider>()->setTrigger(true);
    sim.frames(1);
    // The flip mirrors the model by a negative x scale.
    EXPECT_LT(showroom.model.transform().localScale().x, 0.f);

    // Only the roll of 25 degrees may be taken away; the heading of 40 must survive, or the rider
    // would turn on the stand.
    showroom.root.transform().setEulerAngles({0.f, 40.f, 25.f});
    sim.frames(1);
    EXPECT_NEAR(showroom.root.transform().eulerAngles().z, 0.f, 1e-3f);
    EXPECT_NEAR(showroom.root.transform().eulerAngles().y, 40.f, 1e-3f);

    // Moving the root carries the rider's collider into the trigger, and the root is what must
    // return to the origin, where it was spawned.
    showroom.root.transform().setPosition({50, 0, 0});
    sim.frames(3);
    EXPECT_LT(glm::length(showroom.root.transform().position()), 1e-4f);
}

TEST(Showroom, TheMenuRiderSwapsItsShadowsWhileItsStuntPlays) {
    struct Case {
        const char* model;
        bool shadow, realShadow, shadowInStunt, realShadowInStunt;
    };
    // Only a menu model swaps them; another leaves both as the scene has them.
    const Case cases[] = {{"menuRider", true, false, false, true}, {"rider", true, true, true, true}};
    for (const Case& c : cases) {
        sim::Sim sim;
        LoopingRider showroom(c.model);
        sim.frames(1);
        EXPECT_EQ(showroom.shadow.activeSelf(), c.shadow) << c.model;
        EXPECT_EQ(showroom.realShadow.activeSelf(), c.realShadow) << c.model;
        showroom.model.getComponent<engine::Animation>()->play("stunt2");
        // The swap follows the playing clip, which the loop gets to see on its next frame.
        sim.frames(1);
        EXPECT_EQ(showroom.shadow.activeSelf(), c.shadowInStunt) << c.model;
        EXPECT_EQ(showroom.realShadow.activeSelf(), c.realShadowInStunt) << c.model;
    }
}

}  // namespace

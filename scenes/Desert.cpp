/*
 * Assembles the ride scene from its framework objects, toast canvas and the ride itself.
 * `registerDesertScene` registers the ride templates and hands `buildDesert` to the scene manager
 * as the scene's builder. Objects made here are handed over by `engine::spawn`, while
 * `addFrameworkToRide` and `buildRide` are called for their own parts.
 */
#include "scenes/Desert.h"

#include "engine/media/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/loading/GameController.h"
#include "framework/loading/GameManager.h"
#include "framework/util/GameUtility.h"
#include "framework/toasts/MessagePlane.h"
#include "scenes/AdSources.h"
#include "scenes/RideFramework.h"
#include "scenes/WindowsWidgets.h"
#include "scenes/ride/RideScene.h"

namespace scenes {
namespace {
using namespace widgets;

// How long the toasts' closing animations play.
constexpr float kMessageFadeSeconds = 0.5f;
constexpr float kRewardFlySeconds = 0.6f;

// The clip receives only a name and a length, so it supplies timing and no motion of its own. It
// does not play automatically; something has to start it.
engine::Animation& clip(engine::Object& o, const char* name, float length) {
    auto& animation = o.addComponent<engine::Animation>();
    animation.setPlayAutomatically(false);
    engine::AnimationClip closing;
    closing.name = name;
    closing.length = length;
    animation.addClip(closing);
    return animation;
}

// Both planes start hidden. They and their texts are named by the constants of `MessagePlane`, so
// a rename there carries over to here. The message's clip sits on its text, the reward's on the
// whole plane.
std::unique_ptr<engine::Object> messagePanel() {
    auto root = canvas("MessageCanvas", 2);
    engine::Object& message = root->createChild(MessagePlane::kMessagePlane);
    rect(message, {0.f, 200.f}, {800.f, 80.f});
    message.addComponent<engine::Image>().setSprite("MessageBackground");
    clip(text(message, MessagePlane::kMessageText, "", {0.f, 0.f}, 32).object(), "tooSlow", kMessageFadeSeconds);
    message.setActive(false);

    engine::Object& reward = root->createChild(MessagePlane::kRewardPlane);
    rect(reward, {0.f, 100.f}, {300.f, 80.f});
    reward.addComponent<engine::CanvasGroup>();
    clip(reward, "rewardFly", kRewardFlySeconds);
    image(reward, "Image_Coin", "Coin", {-100.f, 0.f}, {60.f, 60.f});
    text(reward, MessagePlane::kRewardText, "0", {40.f, 0.f}, 32);
    reward.setActive(false);

    root->addComponent<MessagePlane>();
    return root;
}

void buildDesert() {
    // Goes first so that the screens built later find the ad objects when they are enabled.
    engine::spawn(adSources());
    addFrameworkToRide();
    auto controller = engine::Object::create("GameController");
    controller->addComponent<GameController>();
    engine::spawn(std::move(controller));
    auto manager = engine::Object::create("GameManager");
    manager->addComponent<GameManager>();
    engine::spawn(std::move(manager));

    engine::spawn(messagePanel());
    auto utility = canvas("UIUtility", 3);
    utility->addComponent<GameUtility>();
    engine::spawn(std::move(utility));
    buildRide();
}
}  // namespace

void registerDesertScene() {
    // Done at registration and not in `buildDesert`, so building the scene again does not register
    // the templates again.
    registerRideTemplates();
    engine::SceneManager::registerScene(kDesertScene, buildDesert);
}

}  // namespace scenes

#include "scenes/LobbyKillRace.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ride/killrace/TimeChallengeController.h"

namespace scenes {
namespace {
class NoKillRace : public TimeChallengeController {
    void onCreate() override { Instance = this; }
    void onDestroy() override { engine::clearIfSelf<TimeChallengeController>(Instance, this); }
};
}  // namespace

std::unique_ptr<engine::Object> lobbyKillRace() {
    auto root = engine::Object::create("TimeChallengeController");
    root->addComponent<NoKillRace>();
    return root;
}

}  // namespace scenes

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/windows/GameUIRoot.h"
#include "framework/util/GameUtility.h"
#include "framework/loading/LoadingGame.h"
#include "framework/windows/UIMainController.h"
#include "framework/windows/UIWindowManager.h"
#include "scenes/FrameworkObjects.h"
#include "scenes/Windows.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

// The lobby's buttons that open its windows, standing in for the lobby window until its own
// screen is built: each pushes its window, home clears the stack, play goes to the ride.
class LobbyButtons : public engine::Component {
    void onCreate() override {
        const std::vector<std::pair<const char*, UIType>> pushes = {
            {"Button_Shop", UIType::ShopPlane},       {"Button_Setting", UIType::Setting},
            {"Button_Rank", UIType::LeaderBoard},     {"Button_Profile", UIType::SelfProfile},
            {"Button_Map", UIType::MapChoosePlane},   {"Button_MoreGame", UIType::MoreGame},
        };
        for (const auto& [name, type] : pushes)
            EventTriggerListener::OnClickAddListener(buttonNamed(name), [type] {
                if (UIMainController::instance) UIMainController::instance->Push(type);
            });
        EventTriggerListener::OnClickAddListener(buttonNamed("Button_Home"), [] {
            if (UIMainController::instance) UIMainController::instance->Clear();
        });
        EventTriggerListener::OnClickAddListener(buttonNamed("Button_Play"), [this] { play(); });
    }

    engine::Button* buttonNamed(const char* name) const {
        return GameUtility::FindDeepChild<engine::Button>(object(), name);
    }

    void play() {
        if (!UIMainController::instance) return;
        UIMainController::instance->Push(UIType::Loading);
        auto* loading = dynamic_cast<LoadingGame*>(UIWindowManager::GetInstance().GetWindow(UIType::Loading));
        if (loading) startRoutine(loading->LoadScene("desert"));
    }
};

std::unique_ptr<engine::Object> lobbyButtons() {
    auto root = canvas("LobbyButtons", -1);
    adaptToScreen(*root);
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"Button_Play", "Play"},         {"Button_Shop", "Bikes"},       {"Button_Setting", "Settings"},
        {"Button_Rank", "Leaderboard"}, {"Button_Profile", "Profile"},  {"Button_Map", "Tracks"},
        {"Button_MoreGame", "More"},    {"Button_Home", "Home"},
    };
    float x = -560.f;
    for (const auto& [name, label] : buttons) {
        button(*root, name, label, {x, -320.f}, {150.f, 70.f});
        x += 160.f;
    }
    root->addComponent<LobbyButtons>();
    return root;
}
}  // namespace

void addLobbyWindowStack(engine::Object& back, engine::Object& front, engine::Object& help) {
    for (engine::Object* canvasObject : {&back, &front, &help})
        if (!canvasObject->getComponent<GameUIRoot>()) canvasObject->addComponent<GameUIRoot>();
    auto controller = engine::Object::create("UIMainController");
    controller->addComponent<UIMainController>();
    engine::spawn(std::move(controller));

    // Toasts go on top of every window.
    auto utility = canvas("UIUtility", 3);
    adaptToScreen(*utility);
    utility->addComponent<GameUtility>();
    engine::spawn(std::move(utility));

    engine::spawn(lobbyButtons());
}

}  // namespace scenes

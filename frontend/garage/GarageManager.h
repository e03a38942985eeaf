#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The garage showcase: one model per bike and rider on the stand, the equipped one shown, with its
// idle and weapon show-off clips. `show` names the model shown with its paint, shirt and weapons.
class GarageManager : public engine::Component {
public:
    static engine::Ref<GarageManager> instance;
    // The layout of the bike-and-rider model grids, in the lobby and in a ride (2 each).
    static int bikeNum;
    static int riderNum;
    // Whether the showcase model is visible (at start it is).
    static bool shouldShowBike;

    // Bike b (0-based) with rider r is entry r + b * bikeNum.
    std::vector<engine::Ref<engine::Object>> _3dWeaponList;
    int _currentIndex = 0;
    int _currentRider = 0;
    // Where every model stands.
    glm::vec3 defaultPos{1.99f, 16.302f, 102.62f};
    std::vector<std::string> idleAnims{"drive-kick1",     "drive-kick2",      "atk_cold_R_axe",
                                       "atk_cold_L_axe",  "atk_cold_R_stick", "atk_cold_L_stick"};

    // Shows exactly the model of bike `id` (0-based) and `rider` on the stand.
    void Show3DModel(int id, int rider);
    void ShowBike();
    void HideBike();
    // The equipped bike and rider, shown or hidden by shouldShowBike.
    void ShowCurrent3DModel();
    static void SetShouldShowBike(bool show) { shouldShowBike = show; }
    void PlayIdleAnim();
    void PlayShowColdWeaponAnim();
    void PlayShowThermalWeaponAnim();

    static constexpr const char* kShowColdWeaponClip = "atk_show_01";
    static constexpr const char* kShowThermalWeaponClip = "atk_show_02";

private:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

    // The model of the bike and rider shown; nullptr when the grid has none there.
    engine::Object* currentModel() const;
    void playAlone(const std::string& clip) const;
    void describe(std::ostream& out) const;
};

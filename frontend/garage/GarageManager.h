#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The garage showcase: the equipped bike and rider on their stand. Only its shared settings and
// the show and hide of its bike are here so far; the models and their animations come with the
// garage itself.
class GarageManager : public engine::Component {
public:
    static engine::Ref<GarageManager> instance;
    // The layout of the bike-and-rider model grids, in the lobby and in a ride (2 each).
    static int bikeNum;
    static int riderNum;
    // Whether the showcase model is visible (at start it is); the lobby window writes it while no
    // showcase is there.
    static bool shouldShowBike;

    static void SetShouldShowBike(bool show) { shouldShowBike = show; }
    void ShowBike() { shouldShowBike = true; }
    void HideBike() { shouldShowBike = false; }

private:
    void onCreate() override;
    void onDestroy() override;
};

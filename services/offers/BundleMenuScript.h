#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The free buttons of the ride's bundle panels: usable only while a rewarded video is ready,
// checked again every 5 s of real time while a panel is open (the game is paused then). It sits
// on an object of the level canvas that stays active, so its check is not ended by a hidden panel.
class BundleMenuScript : public engine::Component {
public:
    static inline engine::Ref<BundleMenuScript> Instance;

    std::vector<engine::Ref<engine::Button>> freeItemBtns;
    // The coin buttons; kept for the panels, not touched here.
    std::vector<engine::Ref<engine::Button>> coinItemBtns;

    static constexpr const char* kCheckRoutine = "CheckIfItemAvail";
    static constexpr float kCheckSeconds = 5.f;

    // Starts the check unless it runs already.
    virtual void StartCheckItemAvail();
    virtual void StopCheckItemAvail();
    void DisableFreeItems();
    void UpdateFreeItemsAvail();
    bool checking() const { return checkAdsCoroutine; }

protected:
    void onCreate() override { Instance = this; }
    void onDestroy() override { engine::clearIfSelf(Instance, this); }

private:
    engine::Routine CheckIfItemAvail();
    bool checkAdsCoroutine = false;
};

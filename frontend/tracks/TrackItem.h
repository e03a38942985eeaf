#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

// One track button of the level panel: selects its track, or offers it for coins while locked.
// Its button is on its own object.
class TrackItem : public engine::Component {
public:
    std::string trackName;
    int unlockPrice = 0;
    bool isUnlocked = false;
    bool inUse = false;
    engine::Ref<engine::Object> price;
    engine::Ref<engine::Object> locked;
    engine::Ref<engine::Text> priceText;
    int startLevel = 1;
    int endLevel = 16;
    engine::Ref<engine::Object> mapSelectImg;

    void UpdateTrackStatus();
    // The highest unlocked level of the track; its first level, unlocked now, when none is.
    int GetLastUnlockedLevel();
    void OnTrackClicked();

private:
    void onCreate() override;
    void onStart() override;
    void select();
};

#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
class Toggle;
}  // namespace engine
class MapLevelToggle;

// The level-selection screen. Its level-numbering rules are static so that every ride component
// derives the level within its track, and the rivals' distance, the same way.
class levelScript : public engine::Component {
public:
    // The level within its track (1..16) of a global level number, as stored under "levels":
    // multiples of 16 (0 included) give 16; otherwise the remainder keeps the number's sign.
    static int GetRealLevel(int level);
    // Metres behind the player at which a rival is put back when it is reset: 100 at global level
    // 1, one less every second level, never below 50. Reads "levels" itself.
    static int GetLevelEnemyDistance();

    // The live level panel of the lobby: a grid of the selected track's sixteen levels, a tip
    // line, the notice of the two bonus levels and the random-weather switch. It owns the key
    // "RandomWeather" (1, the default: the ride picks its weather at random).
    static inline engine::Ref<levelScript> Instance;

    // One tip per real level.
    std::vector<std::string> levelObjs;
    engine::Ref<engine::Text> levelObjText;
    int levelNumber = 0;
    int realLevel = 0;
    engine::Ref<engine::Object> indicationBox;
    engine::Ref<engine::Toggle> weatherToggle;
    std::vector<engine::Ref<MapLevelToggle>> levelItems;
    engine::Ref<engine::Text> indicationBoxTxt;

    // The bonus a real level 15 or 16 pays on top, 0 for any other level.
    static int BonusOfLevel(int level);
    // The notice of a bonus level: "COMPLETE  THE  LEVEL TO WIN EXTRA 34,000 COINS!".
    static std::string BonusNotice(int amount);

    // Every cell from the keys, then the stored level selected again.
    void RefreshLevels();
    void levelSelection(int level);
    // The level of that index (1..16) within the selected track.
    void levelSelectionByTrack(int levelOfTrack);
    // The play button: a bonus level shows its notice first; any other level plays at once.
    void LetsGo();
    // Starts the selected level when it is unlocked; a locked one does nothing.
    void PlayClicked();
    void CloseIndicationBox();
    void OnWeatherToggleChanged(bool isOn);
    void UpdateLevelItems();

private:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;
};

#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The track builder: when a ride starts it lays the road of the selected scenery from tiles,
// keeps the obstacle set of the real level and destroys the others, then scatters that set's
// obstacles and the level's pickups over a grid of positions along the road (world z).
class hurdleManagement : public engine::Component {
public:
    static constexpr int kSceneries = 6;
    static constexpr int kSets = 12;
    static constexpr int kPickups = 5;

    std::array<int, kSceneries> tracksLength{};
    std::array<int, kSceneries> tracksCount{};
    std::array<engine::Ref<engine::Object>, kSceneries> tracks;  // tile templates, by scenery
    std::vector<engine::Ref<engine::Object>> TotalHurdles;        // the obstacle sets
    std::vector<float> Zpos;                                       // free grid positions
    std::vector<engine::Ref<engine::Object>> levelHurdles;
    std::array<engine::Ref<engine::Object>, kPickups> hurdles;    // the level's pickups
    engine::Ref<engine::Object> currentHurdle;
    float zPosition = 0.f;
    float distance = 0.f;
    int totalPosition = 0;
    int level = 0;
    engine::Ref<engine::Object> player, opponent1, opponent2, coins1, coins2;

    // The scenery of a "SelectedTrack" value: "beach" 0 ... "canyon" 5; any other name is the beach.
    static int sceneryIndex(const std::string& track);

    struct Layout {
        int set;
        float spacing;  // 0: the fixed pickup layout, no grid
        int positions;
    };
    // The obstacle set and grid of a real level (1 to 16).
    static Layout layoutOf(int realLevel);

private:
    void onCreate() override;
    void onStart() override;

    void buildRoad();
    void keepLevelSet(int set);
    void placeOnGrid(const Layout& layout);
    void placeFixedPickups();
};

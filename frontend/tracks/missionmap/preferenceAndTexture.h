#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace engine {
class Text;
}

// One level node of the 3D level map, named with five letters and its index within the track
// ("Level3"). It shows its global level and, from the unlock keys, its lock or its ring: green
// when the next level is open too, orange while it is the furthest one.
class preferenceAndTexture : public engine::Component {
public:
    engine::Color orange{1.f, 0.55f, 0.f, 1.f};
    engine::Color green{0.2f, 0.85f, 0.2f, 1.f};
    engine::Ref<engine::Text> levelTxt;
    std::string levelUnlocked;
    std::string preferenceName;
    std::string levelNumber;
    int levelNumberINT = 0;

private:
    void onStart() override;
};

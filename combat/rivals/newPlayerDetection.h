#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}  // namespace engine

class newLevelHarley;

// Beside a rival's driver: tells it every frame on which side of the rival the player rides, and
// the rival's kick which way to kick. A rival that finds the player on its own home side drops
// back onto its edge of the road.
class newPlayerDetection : public engine::Component {
public:
    // Half the width, in the rival's own frame, within which the player counts as in line.
    static constexpr float kInLine = 0.35f;

    engine::Ref<engine::Object> otherTransform;  // the player's bike
    engine::Ref<newLevelHarley> script1;
    std::string childName = "opponentFatguy";
    bool leftBike = false;  // this rival's home is the road's left edge

private:
    void onStart() override;
    void onFrame() override;
};

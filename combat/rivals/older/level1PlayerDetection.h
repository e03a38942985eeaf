#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}  // namespace engine

class level1Harley;

// Beside the first rival driver: tells it every frame on which side of the rival the player rides
// (two and a quarter units out counts as that side), and the rival's kick which way to kick.
class level1PlayerDetection : public engine::Component {
public:
    static constexpr float kSide = 2.25f;

    engine::Ref<engine::Object> otherTransform;  // the player's bike
    engine::Ref<level1Harley> script1;
    std::string childName = "opponentFatguy";

private:
    void onStart() override;
    void onFrame() override;
};

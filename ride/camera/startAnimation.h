#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The intro sweep on "AnimationCamera": a 5.95 s camera flight around the bike while the main
// camera is off and the health bar hidden; successive rides of a run take the three sweeps in
// turn. At its end the main camera takes over and the controls come live.
class startAnimation : public engine::Component {
public:
    static constexpr float kSweepSeconds = 5.95f;
    // The sweep of the current ride, 1 to 3; 0 when the application starts.
    static inline int counter = 0;

    engine::Ref<engine::Object> MainCamera;
    engine::Ref<engine::Object> healthbar;
    bool startCounter = true;

    void startanimating();
    // The clip of a sweep number ("" for none).
    static const char* clipOf(int sweep);

private:
    void onCreate() override;
    void onStart() override;
    void AnimationCompleted();
    void turnThisOff();
};

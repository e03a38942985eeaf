#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// A breakable obstacle (a crate, a fence): it breaks as the bike comes close on its line, or
// anywhere near while boosting, or when the bike touches it. It costs the rider nothing.
class Hit : public engine::Component {
public:
    static constexpr float kBoostReach = 7.f;
    static constexpr float kReach = 5.f;
    static constexpr float kSideways = 0.3f;

    engine::Ref<engine::Object> player;  // the rider model
    bool once = true;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onContact(const engine::Contact& contact) override;
    void breakOff();
    void hide();
};

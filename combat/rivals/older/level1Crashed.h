#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/render/Texture.h"

namespace engine {
class Object;
}  // namespace engine

class knockOutControl;
class level1Harley;

// The first rival's hit points: every counted hit is one point, shown on its health bar; at three
// it is knocked out (counted among the ride's knock-outs, with no pay), its shadow shows for a
// while, it is parked far behind and later brought back behind the player. Nothing of the ride
// calls it; a scene's own attack wiring may.
class level1Crashed : public engine::Component {
public:
    static constexpr int kKnockOutPoints = 3;

    std::string survive = "survive";
    engine::Texture new9, new1, new0, new13;  // after 1, 2 and 3 points, and full
    engine::Ref<engine::Object> healthBar;
    std::string race = "race", unstable = "unstable";
    bool playOnce = true;
    engine::Ref<engine::Object> itself;  // the rival rider model with the kick component
    int count = 0;
    engine::Ref<engine::Object> Player;  // the player's rider model
    engine::AudioClip crashSound, kickSound, punchSOund;
    int OppobikeNo = 0;  // 0 for the first rival, 1 for the second
    engine::Ref<engine::Object> opponent;
    bool countonce = true;
    engine::Ref<engine::Object> shadow;  // shown while the rival is down

    // True when this call knocked the rival out.
    bool opponentAttacked();
    bool IsCrashed() const;
    void showHealth(const engine::Texture& look) const;

private:
    void onCreate() override;
    void onStart() override;

    void unstableBike();
    void attacked();
    void reset();
    void shadowsOn();
    void shadowsOff();

    knockOutControl* kick() const;
    level1Harley* driver() const;
    void findPlayer();
    void playOnPlayer(const engine::AudioClip& clip) const;
    float playerZ() const;
};

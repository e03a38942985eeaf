#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/render/Texture.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

class knockOutControl;
class newLevelHarley;

// A rival's hit points, on the rival's root: every blow of the player reaches it through
// `opponentAttacked`. A counted hit staggers the rival and shows on its health bar; at three
// points the rival is knocked out, counted and paid for, parked far behind after a pause and
// brought back behind the player.
class newLevelCrashed : public engine::Component {
public:
    static constexpr int kKnockOutPoints = 3;

    std::string survive = "survive";
    engine::Texture new9, new1, new0, new13;  // after 1, 2 and 3 points, and full
    engine::Ref<engine::Object> healthBar;    // its material shows the bar
    std::string race = "race", unstable = "unstable";
    bool playOnce = true;                     // the next knock-out is still to be counted
    engine::Ref<engine::Object> itself;       // the rival rider model with the kick component
    int count = 0;                            // points since the last knock-out
    engine::Ref<engine::Object> Player;       // the player's rider model
    engine::AudioClip crashSound, kickSound, punchSOund;
    int OppobikeNo = 0;                       // 0 for the first rival, 1 for the second
    engine::Ref<engine::Object> opponent;     // the other rival
    engine::Ref<engine::Object> explosionPrefab;
    engine::AudioClip batHit, AxeHit;
    bool countonce = true;                    // a hit may count (not while staggering)

    // The one way a player's blow hurts this rival: true when this call knocked it out.
    bool opponentAttacked(const std::string& weaponName, int currBat, bool doubleDamageReward, int currPistol);
    bool IsCrashed() const;
    // The health bar's look.
    void showHealth(const engine::Texture& look) const;

private:
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;

    void unstableBike();
    void attacked();
    void reset();

    knockOutControl* kick() const;
    newLevelHarley* driver() const;
    void findPlayer();
    // Points a counted hit scores beyond the first.
    int bonus(const std::string& weaponName, int currBat, int currPistol) const;
    void playOnPlayer(const engine::AudioClip& clip) const;
    void knockOut(const std::string& weaponName, bool doubleDamageReward);
    float playerZ() const;
};

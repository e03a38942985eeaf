#pragma once
// A ride with its two rivals, some of them held at a place beside the bike while the ride goes on.
#include <gtest/gtest.h>

#include <map>

#include "combat/rivals/knockOutControl.h"
#include "combat/rivals/newLevelCrashed.h"
#include "combat/rivals/newLevelHarley.h"
#include "combat/rivals/newPlayerDetection.h"
#include "combat/weapons/weaponAI.h"
#include "engine/media/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "tests/ride/RideKit.h"

namespace combatkit {

class Fight : public ridekit::Ride {
public:
    explicit Fight(const ridekit::Save& save = ridekit::plainLevel()) : Ride(save) {}

    weaponAI& combat() { return *weaponAI::Instance; }
    static newLevelHarley& driver(engine::Object& rival) { return *rival.getComponent<newLevelHarley>(); }
    static newLevelCrashed& knockOut(engine::Object& rival) { return *rival.getComponent<newLevelCrashed>(); }
    static knockOutControl& kick(engine::Object& rival) { return *model(rival).getComponent<knockOutControl>(); }
    static engine::Object& model(engine::Object& rival) { return *rival.findChild("opponentFatguy"); }
    static engine::Animation& clips(engine::Object& rival) { return *model(rival).getComponent<engine::Animation>(); }
    engine::Animation& riderClips() { return *bike().player->getComponent<engine::Animation>(); }

    // The rival rides `dx` across from the bike and `dz` along the road from now on, at the bike's
    // speed; its driver stands down (its kick and knock-out go on).
    void hold(engine::Object& rival, float dx, float dz = 0.f) {
        if (auto* own = rival.getComponent<newLevelHarley>()) {
            own->setEnabled(false);
            own->FollowPlayer = false;
        }
        held_[&rival] = {dx, dz};
        place();
    }
    void release(engine::Object& rival) { held_.erase(&rival); }
    // Out of the way for good: far behind and still.
    void park(engine::Object& rival) { hold(rival, 0.f, -500.f); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            place();
            sim().frames(1);
        }
    }
    void seconds(float s) {
        const double end = engine::Time::timeExact() + s - 1e-6;
        while (engine::Time::timeExact() < end) frames(1);
    }
    template <class F>
    bool until(F&& done, float maxSeconds) {
        const double end = engine::Time::timeExact() + maxSeconds;
        while (!done() && engine::Time::timeExact() < end) frames(1);
        return done();
    }

    // Both rivals held: `left` dx to the left, `right` dx to the right.
    void alongside(float left, float right) {
        hold(leftRival(), -left);
        hold(rightRival(), right);
    }

private:
    void place() {
        const glm::vec3 at = bikeObject().transform().position();
        const auto* own = bikeObject().getComponent<engine::Rigidbody>();
        for (const auto& [rival, offset] : held_) {
            rival->transform().setPosition({at.x + offset.first, rival->transform().position().y, at.z + offset.second});
            if (auto* body = rival->getComponent<engine::Rigidbody>()) body->setVelocity(own ? own->velocity() : glm::vec3(0.f));
        }
    }
    std::map<engine::Object*, std::pair<float, float>> held_;
};

}  // namespace combatkit

#pragma once
// What the rivals' hit-point components share: the player they hear blows from, the stagger of a
// counted hit, the health bar and the fall at a knock-out. Both keep these fields by the same
// names, so the steps take the component itself.
#include "combat/rivals/knockOutControl.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/level/RideKeys.h"

namespace rivalhits {

inline engine::Animation* clipsOf(const engine::Ref<engine::Object>& o) {
    return o ? o->getComponent<engine::Animation>() : nullptr;
}

// The player's rider model into `rider`; left as it was before the ride has a bike.
inline void findPlayerRider(engine::Ref<engine::Object>& rider) {
    engine::Object* bike = engine::findWithTag("Player");
    const heavyBikeTurns* body = bike ? bike->getComponent<heavyBikeTurns>() : nullptr;
    if (body) rider = body->player;
}

inline void playOn(const engine::Ref<engine::Object>& at, const engine::AudioClip& clip) {
    auto* source = at ? at->getComponent<engine::AudioSource>() : nullptr;
    if (source && source->isActiveAndEnabled()) source->playOneShot(clip);
}

// The health bar's look.
inline void showLook(const engine::Ref<engine::Object>& bar, const engine::Texture& look) {
    if (!bar) return;
    if (auto* renderer = bar->getComponent<engine::Renderer>()) renderer->material().setMainTexture(look);
}

// A counted hit: the player's kick or punch is heard, the rival staggers for the length of its
// clip and scores a point.
template <class Hits>
void stagger(Hits& h, knockOutControl* k) {
    const auto* playerSource = h.Player ? h.Player->template getComponent<engine::AudioSource>() : nullptr;
    if (playerSource && playerSource->isActiveAndEnabled())
        if (const engine::Animation* clips = clipsOf(h.Player)) {
            if (clips->isPlaying("drive-kick2")) playOn(h.Player, h.kickSound);
            else if (clips->isPlaying("drive-kick1")) playOn(h.Player, h.punchSOund);
        }
    if (k) k->unstability = true;
    engine::Animation* clips = clipsOf(h.itself);
    float staggerSeconds = 0.f;
    if (clips && clips->hasClip(h.unstable)) {
        clips->play(h.unstable);
        staggerSeconds = clips->state(h.unstable)->length();
    }
    h.invoke("unstableBike", staggerSeconds);
    ++h.count;
}

// The stagger over: hits count again and the rival may kick.
template <class Hits>
void steady(Hits& h, knockOutControl* k) {
    if (k) k->unstability = false;
    h.countonce = true;
    if (engine::Object* model = h.object().findChild("opponentFatguy"))
        if (auto* rivalKick = model->template getComponent<knockOutControl>()) rivalKick->attackOn();
}

// The health bar after `count` points.
template <class Hits>
void showPoints(const Hits& h) {
    if (h.count >= 1) h.showHealth(h.count == 1 ? h.new9 : h.count == 2 ? h.new1 : h.new0);
}

// The rival's fall at a knock-out's points; the points start again.
template <class Hits>
void fall(Hits& h) {
    if (engine::Animation* clips = clipsOf(h.itself)) clips->play(h.survive);
    if (!ridekeys::soundOff())
        if (auto* source = h.template getComponent<engine::AudioSource>(); source && source->isActiveAndEnabled())
            source->playOneShot(h.crashSound);
    h.playOnce = false;
    h.count = 0;
}

}  // namespace rivalhits

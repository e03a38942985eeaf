/*
 * Handles the stock, sound and spin of a gun, with the ammunition kept in the store rather than in
 * the object. Shoot reads the counter, then takes a unit and schedules a sound for each bullet;
 * those sounds read soundId when they run. onFrame turns the part and lets the spin given by Shoot
 * die away.
 */
#include "combat/weapons/WeaponLauncher.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Math.h"
#include "engine/media/AudioSource.h"
#include "ride/level/RideKeys.h"

namespace {
// Indexed by gun: guns 3 and 4 share sound 3, guns 5 and 6 share sound 2.
constexpr std::array<int, 9> kSoundIds{0, 0, 1, 3, 3, 2, 2, 4, 5};
constexpr int kMissileLauncher = 8;
// Bullets of one pull sound this far apart.
constexpr float kBulletGap = 0.09f;

engine::KeyValueStore& store() { return engine::App::current().store(); }
}  // namespace

int WeaponLauncher::soundOf(int gunIndex) {
    return gunIndex >= 0 && gunIndex < static_cast<int>(kSoundIds.size()) ? kSoundIds[static_cast<std::size_t>(gunIndex)] : 0;
}

const char* WeaponLauncher::counterOf(int gunIndex) { return gunIndex == kMissileLauncher ? "missile" : "ammos"; }

void WeaponLauncher::onCreate() {
    method("PlayGunSoundOneShot", &WeaponLauncher::PlayGunSoundOneShot);
    soundId = 0;
    Ammo = store().getInt("ammos", 0);
    if (!Owner) {
        engine::Object* root = &object();
        while (root->parent()) root = root->parent();
        Owner = root;
    }
    audio = getComponent<engine::AudioSource>();
    if (!audio) audio = &object().addComponent<engine::AudioSource>();
}

void WeaponLauncher::Shoot(int gunIndex, bool infinite) {
    const char* counter = counterOf(gunIndex);
    Ammo = store().getInt(counter, 0);
    // Checked once a pull: with one unit left and NumBullet 3, all three bullets still sound, and
    // the test on `left` below holds the counter at 0.
    if (Ammo <= 0 && !infinite) return;
    torqueTemp = TorqueSpeedAxis;
    // An index outside the table keeps the sound of the shot before.
    if (gunIndex >= 0 && gunIndex < static_cast<int>(kSoundIds.size())) soundId = soundOf(gunIndex);
    for (int i = 0; i < NumBullet; ++i) {
        // Written to memory only: the ride saves the store at its own moments.
        if (!infinite) {
            const int left = store().getInt(counter, 0);
            if (left >= 1) store().setInt(counter, left - 1);
        }
        // Three bullets sound at 0, 0.09 and 0.18 s.
        invoke("PlayGunSoundOneShot", static_cast<float>(i) * kBulletGap);
    }
}

void WeaponLauncher::PlayGunSoundOneShot() {
    if (SoundGun.empty() || !audio || ridekeys::soundOff()) return;
    if (soundId < 0 || soundId >= static_cast<int>(SoundGun.size())) {
        engine::Log::warning(object().name() + ": no shot sound " + std::to_string(soundId));
        return;
    }
    audio->playOneShot(SoundGun[static_cast<std::size_t>(soundId)]);
}

void WeaponLauncher::onFrame() {
    if (!TorqueObject) return;
    const float dt = engine::Time::deltaTime();
    TorqueObject->transform().rotate(torqueTemp * dt);
    // A frame of 0.02 s takes off 2% of the spin; the cap at 1 keeps a frame longer than a second
    // from reversing it.
    torqueTemp = engine::math::lerp(torqueTemp, glm::vec3(0.f), std::min(dt, 1.f));
}

#pragma once
#include <vector>

#include "combat/weapons/WeaponBase.h"
#include "engine/media/AudioClip.h"

namespace engine {
class AudioSource;
}

// A gun on the bike: a trigger pull spends the shot's ammunition, sounds each bullet and spins the
// gun's rotating part. What the shot hits is the combat controller's business.
class WeaponLauncher : public WeaponBase {
public:
    int NumBullet = 1;  // bullets a trigger pull, each spending one unit and sounding once
    int Ammo = 10;      // the counter as last read; never written back
    std::vector<engine::AudioClip> SoundGun;  // by sound id
    glm::vec3 torqueTemp{0.f};
    engine::Ref<engine::AudioSource> audio;
    int soundId = 0;

    // The sound a gun's shot makes, by its index; 0 for an index out of the table.
    static int soundOf(int gunIndex);
    // The counter a gun spends: "missile" for the launcher, "ammos" for the rest.
    static const char* counterOf(int gunIndex);

    void Shoot(int gunIndex, bool infinite);

private:
    void onCreate() override;
    void onFrame() override;
    void PlayGunSoundOneShot();
};

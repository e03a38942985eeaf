/*
 * Gives junction cars shared helpers for sound, wheels and player distance.
 */
#include "ride/traffic/JunctionWheels.h"

#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"

namespace junction {

void silence(engine::Object& car) {
    if (auto* sound = car.getComponent<engine::AudioSource>()) {
        sound->pause();
        sound->setEnabled(false);
    }
}

void spin(const engine::Ref<engine::Object>* wheels[4], bool aboutZ, float degrees) {
    // The four pointers must be valid, but the refs they point to may be empty.
    for (int i = 0; i < 4; ++i)
        if (*wheels[i]) (*wheels[i])->transform().rotate(aboutZ ? glm::vec3(0.f, 0.f, degrees) : glm::vec3(degrees, 0.f, 0.f));
}

// A caller passing its own z gets a distance of 0 when there is no player.
float playerZ(const engine::Ref<engine::Object>& player, float fallback) {
    return player ? player->transform().position().z : fallback;
}

}  // namespace junction

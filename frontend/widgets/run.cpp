/*
 * Starts the clip race1 on the object's own animation, or does nothing without one.
 */
#include "frontend/widgets/run.h"

#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "frontend/widgets/Rotate1.h"

void run::onStart() {
    if (auto* animation = getComponent<engine::Animation>()) animation->play(race1, engine::Animation::PlayMode::StopAll);
}

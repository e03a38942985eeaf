/*
 * Flies an intro camera around the bike and then hands over to the main camera. onStart picks the
 * sweep and its starting pose, startanimating plays the matching clip and schedules the end, and
 * AnimationCompleted switches cameras and enables the controls. onStart has to come first, since
 * the clip is chosen from the counter it advances.
 */
#include "ride/camera/startAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/media/Animation.h"
#include "ride/bike/tiltControl.h"

namespace {
const engine::StaticReset resetIntro{[] { startAnimation::counter = 0; }};

struct Pose {
    glm::vec3 position;
    glm::vec3 degrees;
};
// Where each sweep starts, relative to the bike.
constexpr Pose kStarts[] = {
    {{0.997f, 0.518f, 0.081f}, {0.f, 0.f, 0.f}},
    {{-1.43f, 0.56f, 0.79f}, {0.f, 49.81442f, 0.f}},
    {{0.4299995f, 0.5140793f, 0.7049575f}, {5.000153f, -1.525879e-05f, -1.525879e-05f}},
};
}  // namespace

const char* startAnimation::clipOf(int sweep) {
    switch (sweep) {
        case 1: return "cam3start1";
        case 2: return "cam17start1";
        case 3: return "cam10start1";
        default: return "";
    }
}

void startAnimation::onCreate() {
    method("AnimationCompleted", &startAnimation::AnimationCompleted);
    method("turnThisOff", &startAnimation::turnThisOff);
}

void startAnimation::onStart() {
    if (!startCounter) return;
    // Cycles 1, 2, 3, 1: from 3 the next value would be 4 and wraps to 1. The pose index is one
    // less, so kStarts and clipOf must list the sweeps in the same order.
    counter = counter + 1 == 4 ? 1 : counter + 1;
    const Pose& start = kStarts[counter - 1];
    transform().setLocalPosition(start.position);
    transform().setLocalEulerAngles(start.degrees);
    startCounter = false;
}

void startAnimation::startanimating() {
    if (healthbar) healthbar->setActive(false);
    const std::string clip = clipOf(counter);
    if (auto* clips = getComponent<engine::Animation>(); clips && !clip.empty()) clips->play(clip);
    // Scheduled even when no clip can be played, so the ride still gets its main camera and
    // controls.
    invoke("AnimationCompleted", kSweepSeconds);
}

void startAnimation::AnimationCompleted() {
    if (MainCamera) {
        MainCamera->setActive(true);
        engine::Transform& cam = MainCamera->transform();
        const glm::vec3 here = transform().position();
        // Only X and Y come from the intro camera; the main camera keeps its own Z. The pitch set
        // next equals that of views 1 and 2 in PhycamViews.
        cam.setPosition({here.x, here.y, cam.position().z});
        cam.setEulerAngles({20.3678f, 0.f, 0.f});
    }
    if (healthbar) healthbar->setActive(true);
    tiltControl::startTiltAfterCam = true;
    invoke("turnThisOff", 0.f);
}

void startAnimation::turnThisOff() {
    startCounter = true;
    if (healthbar) healthbar->setActive(true);
    tiltControl::startTiltAfterCam = true;
    object().setActive(false);
}

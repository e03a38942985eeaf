/*
 * Steers the chase camera through a shared view number: code sets counter, and changeCamView
 * copies the matching table row into camFollow, which does the actual moving. The late-frame step
 * can override that choice, going to view 2 on a crash or when a boost finds another view than 1
 * or 2, and it eases the camera back afterwards. Slow motion works through shared flags:
 * SlowMotion spends a stored charge and lowers the time scale, the late-frame step tints the
 * screen while slowingDown holds, and adjustCam restores normal speed. A finish view latches
 * levelClear, after which changeCamView does nothing until onStart clears the flag.
 */
#include "ride/camera/PhycamViews.h"

#include <algorithm>

#include "combat/rivals/newLevelHarley.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Image.h"
#include "framework/startup/bikeSelection.h"
#include "ride/bike/CombatPresence.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/camera/camFollow.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"

namespace {
// These repeat the initial values in the header, so a start value changed there has to be changed
// here too.
const engine::StaticReset resetCameraViews{[] {
    PhycamViews::instance.reset();
    PhycamViews::counter = 2;
    PhycamViews::slowBundleOpened = false;
    PhycamViews::slowingDown = false;
    PhycamViews::startedValue = 0.f;
    PhycamViews::updatedValue = 0.f;
}};

// One preset view of the chase camera; a field left out keeps the camera's value.
struct View {
    int counter;
    float height, distance, backAngle, xOffset, pitch;
    float smooth = -1.f;
};
// A number without a row, such as 11 or 12, leaves height, distance, offset and pitch as the
// previous view set them. Smoothing also carries over: the 1.3 from views 17, 18 and 25 stays
// through view 5 and lasts until a row with its own value, such as view 2, puts 0.3 back.
constexpr View kViews[] = {
    {1, 0.35f, 1.1f, 0.f, 0.f, 20.3678f, 0.3f},
    {2, 0.35f, 1.1f, 0.f, 0.f, 20.3678f, 0.3f},
    {5, 1.25f, 1.75f, 0.f, 0.f, 31.f},
    {6, 0.3f, 0.7f, 0.f, 0.f, 20.f},
    {9, 2.f, 1.5f, 0.f, 0.5f, 45.f},
    {14, -1.f, 1.f, 90.f, 0.f, 30.f},
    {15, -0.07f, 1.25f, 180.f, 0.f, 20.f},
    {17, 0.05f, 0.4f, -20.f, 0.25f, 10.f, 1.3f},
    {18, 0.03f, 0.4f, -40.f, 0.25f, 10.f, 1.3f},
    {19, -0.1f, 1.5f, 150.f, 0.f, 15.f},
    {20, -0.15f, 1.5f, 220.f, 0.f, 20.f},
    {25, 0.02f, 0.4f, 30.f, -0.25f, 10.f, 1.3f},
};

bool isFinishView(int c) { return c == 15 || c == 19 || c == 20; }

engine::KeyValueStore& store() { return engine::App::current().store(); }

void show(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

bool bikeInTheAir() {
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    return bike && (bike->flyoverStart || bike->isJumping);
}

bool riderCrashed() {
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    return bike && bike->heavyBikeScript && bike->heavyBikeScript->crash;
}
}  // namespace

// The result is null when there is neither a bike camera nor a live controller, so callers must
// test it. The instance is published in onStart, not onCreate, and is therefore missing until this
// component has started.
PhycamViews* PhycamViews::applying() {
    if (const heavyBikeTurns* bike = heavyBikeTurns::Instance.get(); bike && bike->mainCamera) return bike->mainCamera.get();
    return instance.get();
}

void PhycamViews::onCreate() {
    // startRoutine and invoke find these by text, so the strings must match the ones used in
    // changeBack and slowDownCamera.
    method("adjustCam", &PhycamViews::adjustCam);
    routine("cam11View", &PhycamViews::cam11View);
}

void PhycamViews::onDestroy() { engine::clearIfSelf(instance, this); }

camFollow* PhycamViews::chase() {
    if (!script) script = getComponent<camFollow>();
    return script.get();
}

bool PhycamViews::riderDown() const { return heavyBikeTurnControls::isdead; }

void PhycamViews::onStart() {
    instance = this;
    startedValue = static_cast<float>(store().getInt("timers", 0));
    if (startedValue == 0.f && timerFG) timerFG->setFillAmount(0.f);
    updatedValue = 0.f;
    slowBundleOpened = slowingDown = false;
    levelClear = boostOn = false;
    cameraSwitchTime = ridekeys::realLevel() == 6 ? 2.f : 6.f;
    counter = 2;
    chase();
    t = engine::Texture{"slowTint", 1, 1};
}

// ---------------------------------------------------------------- views

void PhycamViews::changeCamView() {
    if (levelClear) return;  // a finish view stays
    camFollow* cam = chase();
    if (cam) {
        // Views outside 14 to 17 start from angle 0. This matters for 11 and 12, which have no row
        // to replace an angle left by an earlier view.
        if (counter < 14 || counter > 17) cam->intendedBackAngle = 0.f;
        // Once the rider is down the target is left alone, so a camera already following a thrown
        // body is not pulled back to player.
        if (counter != 14 && !riderDown()) cam->target = player;
    }
    show(healthBar, counter != 11 && counter != 12);
    if (!cam) return;
    for (const View& v : kViews) {
        if (v.counter != counter) continue;
        cam->intendedHaight = v.height;
        cam->intendedDistance = v.distance;
        cam->intendedBackAngle = v.backAngle;
        cam->intendedxPosition = v.xOffset;
        cam->Angle = v.pitch;
        if (v.smooth >= 0.f) cam->smooth = v.smooth;
    }
    if (counter == 1) cam->lerpTime = 0.25f;
    if (counter == 14) cam->target = camTarget;
    // Latched last, so the finish view itself is applied and only later calls stop at the check on
    // top.
    if (isFinishView(counter)) levelClear = true;
}

void PhycamViews::startCameras() {
    counter = 1;
    changeCamView();
}

void PhycamViews::changeBack() {
    if (parentBike) parentBike->cancelInvoke("adjustCam");
    startRoutine("cam11View");
}

void PhycamViews::showCockpitView() {
    if (bikeSelection::bikeCount == 1) {
        show(tiltPanel, true);
        show(heavyPanel, true);
    } else {
        show(harleyPanel, true);
    }
}

void PhycamViews::oppoCrashCam() {}

// Restores normal speed, then holds view 11 or 12 for cameraSwitchTime, provided no rival is
// following and the bike's flyoverStart is off. Otherwise that hold is skipped and view 2 returns
// right after the short first wait.
engine::Routine PhycamViews::cam11View() {
    engine::Time::setTimeScale(1.f);
    engine::Time::setFixedDeltaTime(0.02f);
    co_await wait(0.1f);
    heavyBikeTurns::jumpAnim = false;
    // An absent rival follows no one.
    const auto away = [](const engine::Ref<newLevelHarley>& r) { return !r || r->itselfCrashed || !r->FollowPlayer; };
    if (away(leftbike) && away(rightbike) && !(parentBike && parentBike->flyoverStart)) {
        if (counter != 11 && counter != 12) {
            randomCameras = engine::Random::Range(0, 10);
            // An odd draw gives 12 and an even one 11, so 7 leads to view 12. The draw stays in
            // randomCameras because onLateFrame uses its parity again when slow motion ends.
            counter = randomCameras % 2 == 1 ? 12 : 11;
            changeCamView();
        }
        co_await wait(cameraSwitchTime);
    }
    if (parentBike) parentBike->isJumping = false;
    counter = 2;
    changeCamView();
}

// ---------------------------------------------------------------- every frame

void PhycamViews::easeBack(float height, float distanceTo, float distanceLow, float distanceHigh, float heightLow,
                           float heightHigh) {
    camFollow* cam = chase();
    if (!cam) return;
    // The share of the gap closed grows with the frame's length: 0.02 s closes 3% of it. The cap
    // at 1 makes a very long frame land on the goal instead of overshooting it.
    const float step = std::min(1.f, 1.5f * engine::Time::deltaTime());
    cam->intendedHaight += (height - cam->intendedHaight) * step;
    cam->intendedDistance += (distanceTo - cam->intendedDistance) * step;
    // Easing approaches its goal without quite reaching it, so arrival is judged by a window. Each
    // window must contain its goal, or boostOn would stay set and the easing would go on.
    if (cam->intendedDistance >= distanceLow && cam->intendedDistance <= distanceHigh &&
        cam->intendedHaight >= heightLow && cam->intendedHaight <= heightHigh) {
        boostOn = false;
        cam->lerpTime = 0.25f;
    }
}

void PhycamViews::onLateFrame() {
    isdead = heavyBikeTurnControls::isdead;
    crash = riderCrashed();
    // A latch: once either source reports the level clear, this stays true for the ride even if
    // the other flag drops.
    levelClear = levelClear || heavyBikeTurnControls::levelClear;
    show(timerBG, !isdead && !crash && handleArrow::start && !levelClear && tiltControl::startTiltAfterCam);
    // Runs on every frame of a crash or death, so a view chosen elsewhere in the meantime is
    // replaced by view 2, unless levelClear already blocks changes.
    if (crash || isdead) {
        counter = 2;
        changeCamView();
    }
    const bool boosting = heavyBikeTurns::boostbool;
    if (slowingDown) {
        currentBlendColor = blueColor;
        boostOn = isSlowed = true;
        show(healthBar, false);
    }
    if (boosting) {
        // A boost runs at full speed; it never restarts a stopped game.
        if (endlessmodeGraphics::gameMode == "Idle" && engine::Time::timeScale() > 0.f) {
            engine::Time::setTimeScale(1.f);
            engine::Time::setFixedDeltaTime(0.02f);
        }
        // Coming after the slow-motion block, this lets orange win over blue when both states
        // hold.
        currentBlendColor = orangeColor;
        boostOn = true;
        if (counter != 1 && counter != 2) {
            counter = 2;
            changeCamView();
        }
    }
    if (!slowingDown && !boosting) {
        currentBlendColor = engine::colors::clear;
        show(healthBar, true);
        if (boostOn) {
            // Slow motion ends with a direct switch to view 1 or 2. A plain boost leaves isSlowed
            // false and takes the gradual path below, where boostOn stays set over many frames
            // until easeBack sees the camera settled.
            if (isSlowed) {
                counter = randomCameras % 2 == 1 ? 2 : 1;
                changeCamView();
                boostOn = isSlowed = false;
            }
            if (counter == 2) easeBack(0.35f, 1.1f, 1.f, 1.2f, 0.34f, 0.36f);
            else if (counter == 1) easeBack(0.6f, 1.3f, 1.29f, 1.31f, 0.59f, 0.61f);
        }
    }
    // The tint over the whole screen; a clear one shows nothing.
    if (handleArrow::start && !isdead && !crash && tiltControl::startTiltAfterCam && !levelClear &&
        currentBlendColor.a > 0.f)
        engine::Overlay::tint(currentBlendColor);
}

// ---------------------------------------------------------------- slow motion

void PhycamViews::SlowMotion() {
    // Refused while another effect or state owns the camera or the clock: a crash, a finish, a
    // jump, a boost or slow motion already running.
    if (endlessmodeGraphics::gameMode != "Idle" || !handleArrow::start || riderDown() || riderCrashed() ||
        heavyBikeTurnControls::levelClear || levelClear || bikeInTheAir() || slowingDown || heavyBikeTurns::boostbool)
        return;
    if (!tiltControl::startTiltAfterCam) return;  // dead during the intro, like the other controls
    const int timers = store().getInt("timers", 0);
    if (timers <= 0) {
        // With no charge left the game is frozen behind the bundle panel, and closeTimerBundle is
        // what sets time and sound going again.
        engine::Time::setTimeScale(0.f);
        if (!ridekeys::soundOff()) engine::AudioListener::volume = 0.f;
        slowBundleOpened = true;
        show(timeSlowPanel, true);
        combatpresence::cashBgStatus(true);
        return;
    }
    // A charge is spent only when slow motion can start: not while the game runs slower already.
    if (engine::Time::timeScale() != 1.f) return;
    // One charge's share of the full gauge: starting with 4 charges, each use removes 0.25. A
    // start count of zero would divide by zero, so the whole gauge is taken instead.
    updatedValue = startedValue > 0.f ? 1.f / startedValue : 1.f;
    if (timerFG) timerFG->setFillAmount(timerFG->fillAmount() - updatedValue);
    store().setInt("timers", timers - 1);
    // A failed save is only logged: the count in the store is already lowered, and slow motion
    // starts all the same.
    try {
        store().save();
    } catch (const engine::StoreError& e) {
        engine::Log::error(std::string("slow-motion charge not saved: ") + e.what());
    }
    counter = 9;
    slowDownCamera();
}

void PhycamViews::slowDownCamera() {
    // Both values shrink by the same factor, 0.02 × 0.2 = 0.004, so the physics step keeps its
    // proportion to the slowed clock. Change them together, here and in adjustCam.
    engine::Time::setTimeScale(0.2f);
    engine::Time::setFixedDeltaTime(0.004f);
    slowingDown = true;
    invoke("adjustCam", 2.f);
}

void PhycamViews::adjustCam() {
    slowingDown = false;
    currentBlendColor = engine::colors::clear;
    engine::Time::setTimeScale(1.f);
    engine::Time::setFixedDeltaTime(0.02f);
}

void PhycamViews::closeTimerBundle() {
    combatpresence::cashBgStatus(false);
    show(timeSlowPanel, false);
    slowBundleOpened = false;
    engine::Time::setTimeScale(1.f);
    // Read again because the count may have changed while the panel was open; SlowMotion divides
    // the gauge by this new figure.
    startedValue = static_cast<float>(store().getInt("timers", 0));
    if (timerFG) timerFG->setFillAmount(startedValue);
    if (!ridekeys::soundOff()) engine::AudioListener::volume = 1.f;
}

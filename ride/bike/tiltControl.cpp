/*
 * Turns tilt or joystick input into sideways steps of parentPlayer and a lean of this object's own
 * transform. Each frame first handles requests to park the rivals, then holds the bike within the
 * road's edges, and only then, if the ride is live, picks a step. rightStep and leftStep ask
 * rival() how close each opponent is and move through moveRight or moveLeft, which store the new x
 * in z_position. recentre later puts the bike back on that value, so other code can steer it by
 * writing z_position, as position_ramp does. onStart clears startTiltAfterCam, and no steering
 * happens until it is set again.
 */
#include "ride/bike/tiltControl.h"

#include <algorithm>

#include "combat/rivals/newLevelCrashed.h"
#include "combat/rivals/newLevelHarley.h"
#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Slider.h"
#include "framework/save/ArchiveData.h"
#include "ride/bike/OutsideControl.h"
#include "ride/bike/global_var.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/level/endlessmodeGraphics.h"

namespace {
const engine::StaticReset resetSteering{[] {
    tiltControl::startTiltAfterCam = false;
    tiltControl::playerCrashed = false;
    tiltControl::totalOppo = 10;
    tiltControl::twoBiker = false;
}};

// A reading within 0.06 of zero counts as no input: 0.05 recentres the bike, 0.07 steers right.
constexpr float kDeadZone = 0.06f;
constexpr float kLean = 20.f;

engine::KeyValueStore& store() { return engine::App::current().store(); }

void saveStore() {
    // A failed save is logged and the ride goes on; the callers still set tiltSpeed for this
    // session.
    try {
        store().save();
    } catch (const engine::StoreError& e) {
        engine::Log::error(std::string("steering speed not saved: ") + e.what());
    }
}
}  // namespace

// Binds the name that onFrame passes to invoke and cancelInvoke; the strings must stay the same.
void tiltControl::onCreate() { method("resetFollowing", &tiltControl::resetFollowing); }

void tiltControl::onStart() {
    _ControlMode = ArchiveData::GetInstance().GetControlMode() == 0 ? ControlMode::JoyStick : ControlMode::Acceleration;
    if (!store().hasKey("tiltSpeed")) {
        store().setFloat("tiltSpeed", 0.005f);
        saveStore();
    }
    tiltSpeed = store().getFloat("tiltSpeed", 0.005f);
    if (sal) sal->setValueWithoutNotify(tiltSpeed);
    startTiltAfterCam = false;
    setOnce = false;
    totalOppo = 10;
    flyoverStart = false;
    // Starting from the bike's present x keeps the first recentre from throwing it to the default
    // of 0.
    z_position = x();
    playerCrashed = false;
    twoBiker = true;
}

void tiltControl::changeSliderFtn() {
    if (!sal) return;
    store().setFloat("tiltSpeed", sal->value());
    saveStore();
    tiltSpeed = sal->value();
}

// ---------------------------------------------------------------- rivals

tiltControl::Rival tiltControl::rival(const engine::Ref<engine::Object>& bike,
                                      const engine::Ref<newLevelHarley>& driver) const {
    // Measures from the rival's topmost parent. dz is positive when the rival is behind: with the
    // bike at z 100, a rival at 95 gives 5 and is alongside, while one at 103 gives -3 and is not.
    // A negative dx means the rival is to the right.
    Rival r;
    if (!bike) return r;  // an absent rival is never alongside
    engine::Object* rivalRoot = bike.get();
    while (rivalRoot->parent()) rivalRoot = rivalRoot->parent();
    const glm::vec3 own = transform().position();
    const glm::vec3 theirs = rivalRoot->transform().position();
    const float dz = own.z - theirs.z;
    r.alongside = dz > -2.f && dz < 7.5f;
    r.crashed = driver && driver->itselfCrashed;
    r.dx = own.x - theirs.x;
    return r;
}

// Clearing FollowPlayer goes with the move: both bikes are put 200 behind and told not to follow
// until resetFollowing sets the flag again.
void tiltControl::parkRivals(float leftX, float rightX) {
    const float behind = transform().position().z - 200.f;
    const std::pair<const engine::Ref<engine::Object>*, float> sides[] = {{&leftBike, leftX}, {&rightBike, rightX}};
    for (const auto& [bike, x] : sides)
        if (*bike) {
            engine::Transform& t = (*bike)->transform();
            t.setPosition({x, t.position().y, behind});
        }
    for (const auto* driver : {&leftbikeScript, &rightbikeScript})
        if (*driver) (*driver)->FollowPlayer = false;
}

void tiltControl::resetFollowing() {
    for (const auto* bike : {&leftBike, &rightBike})
        if (*bike)
            if (auto* knockOut = (*bike)->getComponentInParent<newLevelCrashed>()) {
                knockOut->count = 0;
                knockOut->showHealth(full);
            }
    // Count and health are restored above in either case; only the return to the road, 20 ahead of
    // the bike, depends on twoBiker.
    if (!twoBiker) return;
    const float ahead = transform().position().z + 20.f;
    const std::pair<const engine::Ref<engine::Object>*, float> sides[] = {{&leftBike, 1.f}, {&rightBike, 4.5f}};
    for (const auto& [bike, x] : sides)
        if (*bike) {
            engine::Transform& t = (*bike)->transform();
            t.setPosition({x, t.position().y, ahead});
        }
    for (const auto* driver : {&leftbikeScript, &rightbikeScript})
        if (*driver) (*driver)->FollowPlayer = true;
}

// ---------------------------------------------------------------- every frame

float tiltControl::speed() const { return heavyBikeTurns::speed_now; }
float tiltControl::x() const { return parentPlayer ? parentPlayer->transform().position().x : 0.f; }

void tiltControl::setX(float value) {
    if (!parentPlayer) return;
    engine::Transform& t = parentPlayer->transform();
    const glm::vec3 p = t.position();
    // Only x changes here; y and z are written back as read, so forward motion is left to other
    // code.
    if (p.x != value) t.setPosition({value, p.y, p.z});
}

void tiltControl::onFrame() {
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    playerdead = heavyBikeTurnControls::isdead;
    crash = bike && bike->heavyBikeScript && bike->heavyBikeScript->crash;

    if (playerCrashed) {
        parkRivals(-3.8f, 8.4f);
        invoke("resetFollowing", 5.f);
        // Clearing the request makes it act once; left set, it would park the rivals again each
        // frame.
        playerCrashed = false;
    }
    if (heavyBikeTurns::boostbool) {
        // setOnce remembers that a boost was running, so the branch below fires on the first frame
        // after it ends.
        setOnce = true;
    } else if (setOnce) {
        parkRivals(-5.f, 9.f);
        // A return still pending from a crash, up to 5 seconds away, is dropped so that the rivals
        // come back once, 1.5 seconds from now.
        cancelInvoke("resetFollowing");
        invoke("resetFollowing", 1.5f);
        setOnce = false;
    }

    // The edges are enforced before the early return, so they hold even while steering is off.
    // z_position is clamped as well, or recentre would put the bike back outside: an x of 4.6
    // becomes 4.5 in both.
    if (x() <= kLeftEdge) {
        setX(kLeftEdge);
        z_position = kLeftEdge;
    } else if (x() >= kRightEdge) {
        setX(kRightEdge);
        z_position = kRightEdge;
    }

    // Leaving here skips recentre too, so the current lean stays as it is while steering is off.
    if (global_var::player_death || !heavyBikeTurns::startRace || crash || playerdead ||
        endlessmodeGraphics::gameMode != "Idle" || !startTiltAfterCam || engine::Time::timeScale() <= 0.f)
        return;

    bool right = false, left = false;
    if (_ControlMode == ControlMode::Acceleration) {
        const float h = engine::Input::acceleration().x;
        right = h > kDeadZone;
        left = h < -kDeadZone;
    } else if (const OutsideControl* stick = OutsideControl::instance.get()) {
        right = stick->turning > 0.f;
        left = stick->turning < 0.f;
    }

    if (flyoverStart) {
        // During a flyover the input is ignored and the bike goes to z_position.
        recentre();
    } else if (right && z_position != kRightEdge) {
        rightStep();
        // A right step may end in moveLeft when a rival pushes back, which is why the left edge is
        // checked here; the left step below mirrors this.
        if (x() <= kLeftEdge) setX(kLeftEdge);
    } else if (left && z_position != kLeftEdge) {
        leftStep();
        if (x() >= kRightEdge) setX(kRightEdge);
    } else {
        recentre();
    }
}

// ---------------------------------------------------------------- steps

void tiltControl::lean(float degrees, float rate) {
    glm::vec3 e = transform().localEulerAngles();
    // The share is capped at 1 so a long frame can't overshoot the angle. At rate 3 and 0.02
    // seconds it is 0.06, so a lean from 0 towards -20 begins with -1.2.
    const float t = std::min(1.f, rate * engine::Time::deltaTime());
    e.y = engine::math::lerpAngle(e.y, 0.f, t);
    e.z = engine::math::lerpAngle(e.z, degrees, t);
    transform().setLocalEulerAngles(e);
}

// Only the angles are eased; x is set to z_position at once. It returns to the held position, not
// to the middle of the road.
void tiltControl::recentre() {
    glm::vec3 e = transform().localEulerAngles();
    const float dt = engine::Time::deltaTime();
    e.y = engine::math::lerpAngle(e.y, 0.f, std::min(1.f, 8.f * dt));
    e.z = engine::math::lerpAngle(e.z, 0.f, std::min(1.f, 5.f * dt));
    transform().setLocalEulerAngles(e);
    setX(z_position);
}

// Once a frame, not scaled by the frame's length: the pace follows the frame rate.
void tiltControl::moveRight(float k) {
    if (x() < kRightEdge) {
        lean(-kLean, 3.f);
        // With k 0.005 and a speed of 40 the step is 0.2. A step from 4.4 ends at 4.6 and is
        // brought back to 4.5 by the edge check in the next onFrame.
        setX(x() + k * speed());
    } else {
        setX(kRightEdge);
    }
    z_position = x();
}

void tiltControl::moveLeft(float k) {
    if (x() > kLeftEdge) {
        lean(kLean, 3.f);
        setX(x() - k * speed());
    } else {
        setX(kLeftEdge);
    }
    z_position = x();
}

void tiltControl::rightStep() {
    const float t = tiltSpeed;
    const Rival r = rival(rightBike, rightbikeScript);
    // The rival on the side being steered to decides first. A dx of -0.5 leaves room and the bike
    // moves; -0.3 is too close and it holds its place; -0.1 pushes it left. The left rival isn't
    // consulted in any of these cases.
    if (r.alongside) {
        if (r.crashed || r.dx <= -0.45f || r.dx > 0.f) moveRight(t);
        else if (r.dx > -0.2f && r.dx < 0.f) moveLeft(t + 0.0005f);  // pushed back
        return;
    }
    const Rival l = rival(leftBike, leftbikeScript);
    // The left rival matters here because it can have drifted across: a negative dx puts it on the
    // bike's right. One that has crashed no longer blocks the way.
    if (l.alongside && !l.crashed) {
        if (l.dx > -0.3f && l.dx < 0.f) moveLeft(t);
        else if (l.dx < -0.44f || l.dx > 0.185f) moveRight(t);
        return;
    }
    moveRight(t);
}

void tiltControl::leftStep() {
    const float t = tiltSpeed;
    const Rival l = rival(leftBike, leftbikeScript);
    // The gaps between the branches are deliberate stops: dx 0.5 moves left, 0.3 does nothing and
    // 0.1 pushes the bike right.
    if (l.alongside) {
        if (l.crashed) moveLeft(t);
        else if (l.dx > 0.55f || l.dx < 0.f) moveLeft(t + 0.0001f);
        else if (l.dx > 0.45f) moveLeft(t);
        else if (l.dx > 0.f && l.dx < 0.25f) moveRight(t + 0.0005f);  // pushed back
        return;
    }
    const Rival r = rival(rightBike, rightbikeScript);
    if (r.alongside) {
        if (r.crashed || r.dx > 0.44f || r.dx < 0.f) moveLeft(t);
        else if (r.dx > 0.f && r.dx < 0.35f) moveRight(t - 0.001f);  // pushed back
        return;
    }
    moveLeft(t);
}

// One step for buttons the scene may bind; they know no crashed rivals.
void tiltControl::TurnLeft() {
    const float t = tiltSpeed;
    const Rival l = rival(leftBike, leftbikeScript);
    const Rival r = rival(rightBike, rightbikeScript);
    // A left rival alongside settles the matter even when no branch moves: at dx 0.3 the bike
    // stays put and the right rival isn't considered.
    if (l.alongside) {
        if (l.dx > 0.55f || l.dx < 0.f) moveLeft(t);
        else if (l.dx > 0.45f) moveLeft(t - 0.0005f);
        else if (l.dx > 0.f && l.dx < 0.2f) moveRight(t + 0.0005f);
    } else if (r.alongside && r.dx >= 0.f && r.dx <= 0.44f) {
        if (r.dx > 0.f && r.dx < 0.35f) moveRight(t - 0.0005f);
    } else {
        moveLeft(t);
    }
    if (x() >= kRightEdge) setX(kRightEdge);
}

void tiltControl::TurnRight() {
    const float t = tiltSpeed;
    const Rival r = rival(rightBike, rightbikeScript);
    const Rival l = rival(leftBike, leftbikeScript);
    // Near the right rival the step gets smaller before it stops: dx -0.6 gives the full step,
    // -0.5 one reduced by 0.0005, and -0.3 none.
    if (r.alongside) {
        if (r.dx < -0.55f || r.dx > 0.f) moveRight(t);
        else if (r.dx < -0.45f) moveRight(t - 0.0005f);
        else if (r.dx > -0.2f && r.dx < 0.f) moveLeft(t + 0.0005f);
    } else if (l.alongside && l.dx >= -0.44f && l.dx <= 0.185f) {
        if (l.dx > -0.3f && l.dx < 0.f) moveLeft(t);
    } else {
        moveRight(t);
    }
    if (x() <= kLeftEdge) setX(kLeftEdge);
}

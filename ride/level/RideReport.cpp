/*
 * Prints a short text snapshot of the running ride to a stream and changes nothing in it.
 * describeRide takes the bike from its static instance and reads the clocks, the bike's parts and
 * a handful of static flags at the moment of the call. The camera and slow-motion phrases come
 * from two helpers, which return the first state that applies, so the order of their checks
 * decides what is reported.
 */
#include "ride/level/RideReport.h"

#include <cstdio>

#include "combat/enemies/EnemyReport.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Describe.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/camera/PhycamViews.h"
#include "ride/camera/startAnimation.h"
#include "ride/level/endlessmodeGraphics.h"

namespace {
using engine::describeNumber;

// The ride starts at z = -900.
constexpr float kStartZ = -900.f;

// Physics steps are a few thousandths of a second: four decimals, no trailing zeros.
std::string stepText(float seconds) {
    // The zero loop stops at the decimal point, so whole digits survive: 0.02 prints as "0.0200"
    // and becomes "0.02", while 10 prints as "10.0000", shrinks to "10." and then loses the point.
    char buffer[32];
    int length = std::snprintf(buffer, sizeof buffer, "%.4f", static_cast<double>(seconds));
    while (length > 1 && buffer[length - 1] == '0') --length;
    if (length > 1 && buffer[length - 1] == '.') --length;
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string cameraLine(const heavyBikeTurns& bike) {
    // The sweep camera is asked first: while that object is found, the main camera is not
    // mentioned, even when the clip is not playing.
    if (engine::Object* sweep = engine::find("AnimationCamera")) {
        const char* clip = startAnimation::clipOf(startAnimation::counter);
        const auto* clips = sweep->getComponent<engine::Animation>();
        if (clips && *clip && clips->isPlaying(clip))
            return std::string("intro sweep \"") + clip + "\" at " + describeNumber(clips->state(clip)->time()) + " of " +
                   describeNumber(startAnimation::kSweepSeconds) + " s";
        return "intro sweep waiting";
    }
    if (bike.mainCamera && bike.mainCamera->object().activeInHierarchy())
        return "main camera view " + std::to_string(PhycamViews::counter);
    return "no camera";
}

std::string slowMotionLine() {
    // The dead state outranks a running one; timers are counted from the store, with 0 for a key
    // never written.
    if (!tiltControl::startTiltAfterCam) return "slow motion dead";
    if (PhycamViews::slowingDown) return "slow motion running";
    return "slow motion ready (" + std::to_string(engine::App::current().store().getInt("timers", 0)) + " timers)";
}
}  // namespace

void describeRide(std::ostream& out) {
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    // Without a bike not even the heading is written.
    if (!bike) return;
    out << "ride:\n";
    out << "  level state " << engine::describeQuoted(endlessmodeGraphics::gameMode) << ", game time "
        << describeNumber(engine::Time::time()) << " s, time scale " << describeNumber(engine::Time::timeScale())
        << ", physics step " << stepText(engine::Time::fixedDeltaTime()) << "\n";
    out << "  " << cameraLine(*bike) << ", steering " << (tiltControl::startTiltAfterCam ? "live" : "dead") << ", "
        << slowMotionLine() << "\n";
    const glm::vec3 at = bike->transform().position();
    const float torque = bike->wheel_r ? bike->wheel_r->motorTorque() : 0.f;
    // Distance is measured from the start line, so a bike at z = -280 has ridden 620 m.
    out << "  bike x " << describeNumber(at.x) << ", distance " << describeNumber(at.z - kStartZ) << " m, speed "
        << describeNumber(heavyBikeTurns::speed_now) << ", rear torque " << describeNumber(torque)
        << (bike->flyoverStart ? ", flyover" : "") << "\n";
    const heavyBikeTurnControls* rider = bike->heavyBikeScript.get();
    out << "  shield " << (heavyBikeTurns::shieldOn ? "on, " + std::to_string(bike->shieldCounter) + " charges" : "off")
        << ", hits " << (rider ? rider->attackCount : 0) << " of " << (rider ? rider->crashAttackCount : 0)
        << (heavyBikeTurnControls::isdead ? ", rider down" : "") << "\n";
    out << "  " << describeEnemies() << "\n";
}

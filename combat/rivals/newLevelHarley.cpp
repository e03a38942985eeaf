/*
 * Rides one rival through the race by turning the player's position, the level and the obstacles
 * ahead into a sideways target, xPosition, toward which the bike is eased. Each frame refreshes
 * the ride state, eases, guards the height, looks for something to dodge and then hands over to
 * the shared race rule. The flag avoidCar links these steps: while it is up, the ordinary easing
 * and the in-line placement wait until the dodge has nearly reached its target. Contacts and
 * triggers cut in beside the frame and start a crash, which the delayed setPos call ends.
 */
#include "combat/rivals/newLevelHarley.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "combat/rivals/RivalDrive.h"
#include "combat/rivals/RivalRiding.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "frontend/tracks/levelScript.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"

using namespace rivalriding;

namespace {
// How it keeps the player's pace once level or ahead.
constexpr rivalriding::PaceRule kPace{0.32f, 1.01f, true};
constexpr const char* kModel = "opponentFatguy";
// Meshes that take the costumes, by `oppoBikeID`: rider, then bike.
constexpr const char* kMeshes[2][2] = {{"biker_fat-01", "bike_body"}, {"biker-v3", "bike_crb"}};

// The root's name is tried as well as the tag, so a ray that strikes an untagged part of the
// player's bike still counts as the player.
bool isPlayer(const engine::Object& o) {
    return contains(o.tag(), "Player") || contains(rootOf(o).name(), "bikeParent");
}

bool idle() { return endlessmodeGraphics::gameMode == "Idle"; }
}  // namespace

// ---------------------------------------------------------------- helpers

engine::Rigidbody* newLevelHarley::body() const { return getComponent<engine::Rigidbody>(); }
engine::Object* newLevelHarley::model() const { return object().findChild(kModel); }
glm::vec3 newLevelHarley::position() const { return transform().position(); }
void newLevelHarley::setPosition(const glm::vec3& at) { transform().setPosition(at); }
// The player's bike as the scene gives it; the tagged bike when it gives none.
float newLevelHarley::playerX() const { return PlayerView{playerTransform.get(), player.get()}.x(); }

float newLevelHarley::playerZ() const { return PlayerView{playerTransform.get(), player.get()}.z(); }

float newLevelHarley::playerRootZ() const { return PlayerView{playerTransform.get(), player.get()}.rootZ(); }

engine::Rigidbody* newLevelHarley::playerBody() const { return PlayerView{playerTransform.get(), player.get()}.rootBody(); }

// The id picks a row of the two-row mesh table, so any other id has to leave before the lookup.
void newLevelHarley::applyCostumes() {
    if (oppoBikeID != 0 && oppoBikeID != 1) return;
    const engine::Object* rider = model();
    if (!rider) return;
    const auto dress = [rider](const char* mesh, const std::vector<engine::Texture>& looks, int costume) {
        engine::Object* part = rider->findDeep(mesh);
        auto* renderer = part ? part->getComponent<engine::Renderer>() : nullptr;
        // Costume numbers come from kCostumes and not from the length of the lists, so a number
        // past the end leaves the mesh as it is: costume 3 with three textures changes nothing.
        if (renderer && costume >= 0 && costume < static_cast<int>(looks.size()))
            renderer->material().setMainTexture(looks[static_cast<std::size_t>(costume)]);
    };
    dress(kMeshes[oppoBikeID][0], biker, bikerCostume);
    dress(kMeshes[oppoBikeID][1], bike, bikeCostume);
}

// ---------------------------------------------------------------- start

void newLevelHarley::onCreate() {
    // The delayed calls below find their method by these strings, so a name changed here must
    // change in invoke and cancelInvoke too.
    method("resetPosition", &newLevelHarley::resetPosition);
    method("setPos", &newLevelHarley::setPos);
    method("resetXonce", &newLevelHarley::resetXonce);
    method("resetConstraints", &newLevelHarley::resetConstraints);
}

void newLevelHarley::onStart() {
    levelID = ridekeys::realLevel();
    bikeCostume = engine::Random::Range(0, kCostumes);
    bikerCostume = engine::Random::Range(0, kCostumes);
    clearRace();
    xPosition = intendedxPosition;
    player = engine::findWithTag("Player");
    // Without this component on the tagged bike, playerBikeID keeps its earlier value. With it, a
    // missing or differently named rider model gives 1.
    if (const heavyBikeTurns* bikeBody = player ? player->getComponent<heavyBikeTurns>() : nullptr) {
        childPlayer = bikeBody->player;
        playerBikeID = childPlayer && contains(childPlayer->name(), "Fatguy") ? 0 : 1;
    }
    applyCostumes();
    if (engine::Rigidbody* b = body(); b && com) b->setCenterOfMass(com->transform().localPosition());
    flag = skipClick = false;
    player_patchup_speed = 0.75f;
    startRoutine(startFollow());
}

// Both rivals start thirty ahead of the player once the first two seconds have passed.
engine::Routine newLevelHarley::startFollow() {
    co_await wait(2.f);
    FollowPlayer = true;
    const glm::vec3 at = position();
    // The tagged bike's own z comes first, with playerZ() as the fallback. A player at 100 puts
    // the rival at 130, in its home lane and at its present height.
    setPosition({intendedxPosition, at.y, (player ? player->transform().position().z : playerZ()) + 30.f});
}

// ---------------------------------------------------------------- every frame

void newLevelHarley::onFrame() {
    // This is written again every frame, so while the flag is up, a target left over from the
    // previous frame does not last.
    if (attackedThroughGun) xPosition = extendedxPosition;
    readRide();
    if (!avoidCar) {
        // Only a player at least three units away on the z axis gets the in-line rule; closer than
        // that, the target stays as the other steps left it.
        if (playerAhead && std::abs(playerZ() - position().z) >= 3.f) inLinePlacement(playerX());
        easeToward(object(), xPosition, 0.01f);
    }
    heightGuard();
    obstacleSteering();
    // A dodge eases with 0.025 instead of 0.01 and ends within 0.1 of its target: heading for 3.5,
    // it is released at 3.45. Until then no second dodge can choose another target.
    if (avoidCar) {
        if (std::abs(easeToward(object(), xPosition, 0.025f) - xPosition) < 0.1f) avoidCar = false;
    }
    if (handleArrow::start && death && !itselfCrashed && !heavyBikeTurns::boostbool && wheel_r) wheel_r->setMotorTorque(30.f);
    // The flag is used up at once, so the move happens a single time per crash. The target moves
    // to the same edge, or the easing would pull the bike back to its old one.
    if (isCrashed) {
        isCrashed = false;
        setPosition({extendedxPosition, 0.2f, position().z});
        xPosition = extendedxPosition;
    }
    drive();
}

// Chooses the target from the player's x and the rival's own. With isleft 1 and the player at 3, a
// rival at 2 aims for 3.5 and one at 0.5 aims for 2.5. Exactly at 1 or 4.5 neither rule applies
// and the old target stands.
void newLevelHarley::inLinePlacement(float px) {
    const float x = position().x;
    if (isleft == 1) {
        if (px > 4.5f) xPosition = 4.7f;
        else if (px >= 4.45f) xPosition = extendedxPosition;
        else if (x > 4.5f) xPosition = 4.75f;
        else if (x > 1.f && x < 4.5f) xPosition = px + 0.5f;
        else if (x < 1.f) xPosition = px - 0.5f;
    } else if (isleft == 0) {
        // The mirrored rule: with the player at 3, a rival at 2 aims for 2.5 and one at 0.5 for
        // 3.5. Between 4.5 and 4.75 the target is kept.
        if (px <= 1.2f) xPosition = extendedxPosition;
        else if (x > 4.75f || (x > 1.f && x < 4.5f)) xPosition = px - 0.5f;
        else if (x < 1.f) xPosition = px + 0.5f;
    }
}

// Off the road's height (fallen through, or thrown up): back on the road at the target.
void newLevelHarley::heightGuard() { keepOnRoad(object(), xPosition, levelID == 5 ? 7.f : 2.f, 0.08f); }

// Every object of the scene that carries the tag, shown or not, gathered again whenever objects
// come or go; only the shown ones that still carry it count.
engine::Object* newLevelHarley::nearestAhead(const char* tag) {
    const std::size_t objects = engine::App::current().world().liveObjects().size();
    // The tag is compared by address, which suits the literals that the callers pass; equal text
    // at another address would only cost one more gathering. The gathering itself compares the
    // text.
    if (candidatesTag_ != tag || candidatesSeen_ != objects) {
        candidates_.clear();
        for (engine::Object* o : engine::allLiveObjects())
            if (o->tag() == tag) candidates_.emplace_back(o);
        candidatesTag_ = tag;
        candidatesSeen_ = objects;
    }
    const glm::vec3 at = position();
    engine::Object* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : candidates_) {
        engine::Object* o = ref.get();
        // The list outlives the moment it was gathered, so an entry may since have gone, been
        // hidden or been given another tag.
        if (!o || !o->activeInHierarchy() || o->tag() != tag) continue;
        const glm::vec3 there = o->transform().position();
        if (there.z <= at.z) continue;
        const glm::vec3 d = there - at;
        // Being ahead is judged on z alone, but nearness on all three axes: an obstacle 4 ahead
        // and 3 to the side is 5 away. Squares are enough to compare, so the root is taken once,
        // for the winner.
        const float squared = glm::dot(d, d);
        if (squared < best) {
            best = squared;
            nearest = o;
        }
    }
    // Both fields are overwritten by each search, whether for an obstacle or a ramp, so read them
    // before searching again. Finding nothing gives a null target and a distance of 0.
    targetObj = nearest;
    dist = nearest ? std::sqrt(best) : 0.f;
    return nearest;
}

engine::Object* newLevelHarley::GetTarget() {
    return nearestAhead(levelID == 12 ? "Mine" : levelID == 11 ? "smallMine" : "newLevelHurdle");
}

engine::Object* newLevelHarley::GetRamp() { return nearestAhead("rampStart"); }

bool newLevelHarley::rayFindsPlayer(glm::vec3 direction, float length, float fromX, float fromY) {
    const glm::vec3 at = position();
    return engine::Physics::raycast({at.x + fromX, at.y + fromY, at.z}, direction, length, layerMask, hit) &&
           isPlayer(hit.collider->object());
}

void newLevelHarley::obstacleSteering() {
    if (levelID == 6) return;
    if (levelID == 5) {
        if (!FollowPlayer || itselfCrashed) return;
        // GetRamp has to run before dist is tested, since it is what sets it.
        if (const engine::Object* ramp = GetRamp(); ramp && dist > 0.f && dist <= 30.f && !playerAhead) steerPastRamp(*ramp);
        return;
    }
    const engine::Object* obstacle = GetTarget();
    if (!obstacle || dist <= 0.f || dist > 25.f) return;
    const float ox = obstacle->transform().position().x;
    const float d = position().x - ox;
    // Only an obstacle within half a unit of the rival's line is dodged. At 2.8 with an obstacle
    // at 2.5, d is 0.3: the rival passes on the right at 3.0, or on the left at 2.0 when the ray
    // finds the player on its right.
    if (d >= 0.f && d <= 0.5f) {
        if (avoidCar) return;
        avoidCar = true;
        passObstacle(ox, !rayFindsPlayer({1.f, 0.f, 0.f}, 0.4f, 0.1f, 0.2f));
    } else if (d >= -0.5f && d < 0.f) {
        if (avoidCar) return;
        // The latch goes up before the side is chosen, so later frames keep this choice instead of
        // deciding anew as d changes. Here the rival is left of the obstacle and goes right only
        // if the player is found on its left.
        avoidCar = true;
        passObstacle(ox, rayFindsPlayer({-1.f, 0.f, 0.f}, 0.4f, 0.1f, 0.2f));
    }
}

// Toward the ramp's side of the road, unless the player rides just there.
void newLevelHarley::steerPastRamp(const engine::Object& ramp) {
    const float d = position().x - ramp.transform().position().x;
    // Within 0.1 of the ramp's line nothing changes. Farther off, each dodge shifts the target by
    // 0.15; if the player blocks that side the target stays, but the latch is still raised.
    if (d >= 0.1f) {
        if (avoidCar) return;
        avoidCar = true;
        if (!rayFindsPlayer({-1.f, 0.f, 0.f}, 0.5f, 0.1f, 0.2f)) xPosition -= 0.15f;
    } else if (d < -0.1f) {
        if (avoidCar) return;
        avoidCar = true;
        if (!rayFindsPlayer({1.f, 0.f, 0.f}, 0.5f, 0.1f, 0.2f)) xPosition += 0.15f;
    }
}

// Past an obstacle on its right or left; with no room on that side the rival drops back instead.
void newLevelHarley::passObstacle(float ox, bool right) {
    if (right) {
        // Half a unit of clearance is tried first, then 0.4. An obstacle at 4.2 gives 4.7, beyond
        // 4.5, so 4.6 is taken; one at 4.6 gives 5.0 at best, and the rival falls 5 back. The
        // second limit is compared as a double, so the float nearest to 4.9, which lies just above
        // it, is refused.
        const float wide = ox + 0.5f, near = ox + 0.4f;
        if (wide <= 4.5f) xPosition = wide;
        else if (static_cast<double>(near) <= 4.9) xPosition = near;
        else {
            const glm::vec3 at = position();
            setPosition({at.x - extendedxPosition, at.y, at.z - 5.f});
        }
        return;
    }
    // The same two tries toward the left edge: an obstacle at 1.5 gives 1.0, under 1.1, so 1.1 is
    // taken. One at 1.1 leaves only 0.7 and the rival drops back.
    const float wide = ox - 0.5f, near = ox - 0.4f;
    if (wide >= 1.1f) xPosition = wide;
    else if (near >= 0.8f) xPosition = near;
    else {
        const glm::vec3 at = position();
        setPosition({at.x - extendedxPosition, at.y, at.z - 5.f});
    }
}

void newLevelHarley::drive() {
    const rivalriding::DriveRule rule{4.f, levelID == 6 ? 0.5f : 4.f, 5.f, 5.f};
    const float taggedZ = PlayerView{playerTransform.get(), player.get()}.taggedZ();
    // When race returns true, the target goes back to the home lane, dropping any offset left by a
    // dodge or by side keeping.
    if (race(*this, rule, body(), playerBody(), playerZ(), taggedZ)) xPosition = intendedxPosition;
}

void newLevelHarley::speed_up() {
    if (wheel_r) wheel_r->setMotorTorque(wheel_r->motorTorque() + 2.f);
}

// ---------------------------------------------------------------- keeping pace and side

void newLevelHarley::adopt_player_speed() {
    Pace{object(), body(), playerBody(), wheel_r.get(), wheel_r_player.get(), own_vel_magnitude, player_vel_magnitude, flag,
         player_patchup_speed}
        .match(playerZ(), playerRootZ(), kPace);
    sideKeeping(playerZ() - position().z);
}

// The bike eases slowly, so the gap that asked for a step is still there on the next frame.
// Closing xOnce until the delayed call keeps that one gap from adding a step every frame.
void newLevelHarley::sideStep(float by, float reopenAfter) {
    xPosition += by;
    xOnce = false;
    invoke("resetXonce", reopenAfter);
}

// Alongside the player the rival closes to about half a unit beside it, one step a second at
// most, and backs off when it comes closer than 0.3.
void newLevelHarley::sideKeeping(float dz) {
    // The gap is positive when the player is ahead. This test comes before the one for a dodge, so
    // a rival far from the player takes its home lane even while avoidCar is up.
    if (dz < -3.f || dz >= 3.f) {
        xPosition = intendedxPosition;
    } else if (avoidCar) {
        heightGuard();
        return;
    } else {
        // e is negative when the player is to the left. With the player at 2 and the rival at 3, e
        // is -1 and the target moves 0.4 left. From -0.49 to -0.3 no step is taken, which is the
        // resting distance.
        const float px = playerX(), x = position().x, e = px - x;
        if (playerLeftSide) {
            // Near the edge the target jumps straight to the player's side. Closing xOnce here
            // also keeps the chain below from adding a step in the same call.
            if (x >= 4.8f && xOnce) {
                xPosition = px - 0.4f;
                xOnce = false;
                invoke("resetXonce", 1.5f);
            }
            if (e <= -1.f) {
                if (xOnce) sideStep(-0.4f, 1.5f);
            } else if (e <= -0.6f) {
                if (xOnce) sideStep(-0.15f, 1.f);
            } else if (e <= -0.53f) {
                if (xOnce) sideStep(-0.1f, 1.f);
            } else if (e > -0.54f && e < -0.49f) {
                if (xOnce) sideStep(-0.05f, 1.f);
            } else if (e > -0.3f && e < -0.01f && xOnce) {
                // Backing off must not push the target beyond 4.75: from 4.7 the step would give
                // 4.8, so it is left out.
                if (xPosition + 0.1f <= 4.75f) sideStep(0.1f, 1.f);
            }
        } else if (playerRightSide) {
            if (x >= 4.5f && xOnce) {
                xPosition = px - 0.4f;
                xOnce = false;
                invoke("resetXonce", 1.5f);
            }
            if (e >= 1.f) {
                if (xOnce) sideStep(0.4f, 1.5f);
            } else if (e >= 0.6f) {
                if (xOnce) sideStep(0.15f, 1.f);
            } else if (e >= 0.53f) {
                if (xOnce) sideStep(0.1f, 1.f);
            } else if (e > 0.47f && e < 0.53f) {
                if (xOnce) sideStep(0.05f, 1.f);
            } else if (e > 0.01f && e < 0.3f && xOnce) {
                // From a target of 1.0 the step would give 0.9, below the limit, so the rival
                // takes extendedxPosition instead, without closing xOnce.
                if (xPosition - 0.1f >= 0.95f) sideStep(-0.1f, 1.f);
                else xPosition = extendedxPosition;
            }
        }
    }
    easeToward(object(), xPosition, 0.01f);
    heightGuard();
}

void newLevelHarley::resetXonce() { xOnce = true; }

// ---------------------------------------------------------------- resets

void newLevelHarley::onPhysicsStep() {
    if (skipped(*this, skipClick)) resetPosition();
}

// Behind the player by the level's enemy distance, standing, in the next costume.
void newLevelHarley::resetPosition() {
    setPosition({extendedxPosition, 0.2f, playerRootZ() - static_cast<float>(levelScript::GetLevelEnemyDistance())});
    standStill(body(), wheel_r.get());
    // The look is put on before the numbers advance, so they already hold the costume for the next
    // return.
    applyCostumes();
    advanceCostumes();
}

// Back on the bike after its own crash, a little ahead and fast.
void newLevelHarley::setPos() {
    // Leaving here keeps itselfCrashed up and schedules no further call.
    if (crash || death) return;
    itselfCrashed = false;
    resetOnce = true;
    if (engine::Object* m = model())
        if (auto* clips = m->getComponent<engine::Animation>()) clips->play("drive-loop");
    moveAhead(1.5f);
    xPosition = extendedxPosition;
    // The 50 is added to whatever speed is left; a full crash has zeroed the velocity beforehand,
    // a light one has not.
    if (engine::Rigidbody* b = body()) b->setVelocity(b->velocity() + glm::vec3(0.f, 0.f, 50.f));
    applyCostumes();
    advanceCostumes();
}

void newLevelHarley::resetConstraints() {
    if (engine::Rigidbody* b = body()) b->setConstraints(engine::Rigidbody::FreezePositionX | engine::Rigidbody::FreezeRotation);
    // The ramp leaves the pitch free, so the rotation is set level here; freezing alone would hold
    // whatever tilt the bike had.
    transform().setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

// ---------------------------------------------------------------- crashes

void newLevelHarley::moveAhead(float metres) {
    const glm::vec3 at = position();
    setPosition({at.x, at.y, at.z + metres});
}

// With the player at 100, the rival is in range from just above 93 up to and including 101.5, and
// only once it has begun to follow.
bool newLevelHarley::inRange() const {
    const float dz = playerZ() - transform().position().z;
    return FollowPlayer && dz >= -1.5f && dz < 7.f;
}

void newLevelHarley::crashItself(bool full) {
    if (engine::Object* m = model())
        if (auto* clips = m->getComponent<engine::Animation>()) clips->play("crash");
    // A further hit within the half second restarts the wait, so a single return is pending and
    // not one for each contact.
    cancelInvoke("setPos");
    invoke("setPos", 0.5f);
    itselfCrashed = true;
    if (!full) return;
    resetOnce = false;
    if (engine::Rigidbody* b = body()) {
        b->setVelocity({0.f, 0.f, 0.f});
        b->setAngularVelocity({0.f, 0.f, 0.f});
    }
}

void newLevelHarley::onContact(const engine::Contact& contact) {
    const std::string& tag = contact.tag();
    const int level = levelID;
    // Out of range the rival is set 3 units on, past what it struck, instead of crashing.
    const auto crashOrPass = [this] {
        if (inRange()) crashItself(true);
        else moveAhead(3.f);
    };
    // These checks are separate and not a chain: a car gives the light crash on every level, and
    // in idle mode a later check also treats it as an obstacle.
    if (tag == "car") crashItself(false);
    const bool hardLevel = level == 5 || level == 6 || level == 8 || level == 9 || level == 10;
    if (hardLevel && idle() &&
        (tag == "newLevelHurdle" || tag == "car" || tag == "chowkCar" || tag == "rocket" || tag == "barrel"))
        crashOrPass();
    if ((level == 11 || level == 12) && idle() && (tag == "Mine" || tag == "smallMine")) {
        if (inRange()) {
            // The order of the holder's children matters: the first is shown and the second
            // hidden. A holder with fewer than two only logs a warning, and the crash goes on.
            engine::Object* holder = contact.object().parent();
            if (holder && holder->children().size() >= 2) {
                holder->children()[0]->setActive(true);
                holder->children()[1]->setActive(false);
            } else {
                engine::Log::warning("mine \"" + contact.object().name() + "\" has no wreck to show");
            }
            if (!ridekeys::soundOff())
                if (auto* source = getComponent<engine::AudioSource>(); source && source->isActiveAndEnabled())
                    source->playOneShot(explosionSound);
            crashItself(true);
        } else {
            moveAhead(3.f);
        }
    }
    if (level != 5 && level != 6 && idle() && (tag == "newLevelHurdle" || tag == "car" || tag == "barrel")) crashOrPass();
}

void newLevelHarley::onTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.object().tag();
    if ((levelID == 5 || levelID == 6) && idle() && (tag == "newLevelHurdle" || tag == "car" || tag == "barrel")) {
        if (inRange()) crashItself(true);
        else moveAhead(3.f);
    }
    if (tag == "rampStart") {
        // Rotation about x stays free so that the bike can pitch on the ramp; resetConstraints
        // locks it again a second later.
        if (engine::Rigidbody* b = body())
            b->setConstraints(engine::Rigidbody::FreezePositionX | engine::Rigidbody::FreezeRotationY |
                              engine::Rigidbody::FreezeRotationZ);
        invoke("resetConstraints", 1.f);
    }
}

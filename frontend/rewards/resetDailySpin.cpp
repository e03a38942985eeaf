/*
 * Runs a prize spin from ticket to payout as a chain of steps, each starting the next.
 * startSpinner() takes the ticket and throws the strip, slowDown() brakes it, and onFrame()
 * notices the stop and calls pick(), which pays the tile under the pointer. The tile's flight out
 * and back is display; the prize is already booked by then. MainMenuScript::bonusGiven is the busy
 * flag for the whole chain: raised at the start and cleared by giveBonusbool() at the end, it
 * turns away further spins in between.
 */
#include "frontend/rewards/resetDailySpin.h"

#include <charconv>
#include <cstdint>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "framework/save/MoneyMath.h"
#include "frontend/lobby/MainMenuScript.h"
#include "frontend/rewards/spinChild.h"
#include "frontend/widgets/SaveStore.h"

namespace {
engine::KeyValueStore& store() { return engine::App::current().store(); }

void setActive(const engine::Ref<engine::Object>& o, bool active) {
    if (o) o->setActive(active);
}

// The whole of `text` as a 32-bit whole number.
bool wholeNumber(const std::string& text, int& value) {
    // Parsing into a local leaves value untouched on failure. Trailing characters, as in "50x",
    // and numbers too large for 32 bits are refused.
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    value = parsed;
    return true;
}

void addToCounter(const char* key, int amount) {
    store().setInt(key, money_math::clamped(static_cast<long long>(store().getInt(key, 0)) + amount));
    SaveStore();
}

// Moves by at most this distance and lands exactly on the goal when it is nearer: with a step of
// 1, a gap of 3 becomes 2 and a gap of 0.4 becomes 0. The first branch also keeps a zero gap from
// being divided by its own length.
void moveToward(engine::Transform& t, const glm::vec3& goal, float most) {
    const glm::vec3 gap = goal - t.position();
    const float length = glm::length(gap);
    t.setPosition(length <= most ? goal : t.position() + gap / length * most);
}
}  // namespace

engine::Rigidbody* resetDailySpin::body() const { return getComponent<engine::Rigidbody>(); }

void resetDailySpin::onCreate() {
    // invoke() calls these two by name later, so the strings here and there must stay the same.
    method("resetParent", &resetDailySpin::resetParent);
    method("giveBonusbool", &resetDailySpin::giveBonusbool);
    if (auto* sound = getComponent<engine::AudioSource>()) sound->setEnabled(store().getInt("SoundOff", 0) == 0);
    swipeValue = 1.f;
    childs.clear();
    if (parent)
        for (const auto& tile : parent->children()) childs.emplace_back(tile.get());
}

void resetDailySpin::startSpinner() {
    if (MainMenuScript::bonusGiven) return;
    if (store().getInt("Tickets", 0) <= 0) {
        if (mainmenu) mainmenu->insufficientTicketFtn();
        return;
    }
    // The flag goes up and the ticket is taken and saved before the strip moves, so leaving in the
    // middle of a spin does not give the ticket back.
    MainMenuScript::bonusGiven = true;
    store().setInt("Tickets", store().getInt("Tickets", 0) - 1);
    SaveStore();
    // A draw of 13, for example, gives preset 13 % 8 = 5, the slow one with velocity -10.
    const Preset& preset = PresetOfDraw(engine::Random::Range(0, kDraws));
    force = preset.force;
    velocity = preset.velocity;
    dragWaitTime = preset.dragWaitTime;
    if (engine::Rigidbody* strip = body()) {
        // A third of swipeValue goes into both the speed and the push. With the first preset and a
        // swipe of -300, the speed is -40 - 100 = -140 and the force is -(500 - 100) = -400.
        strip->setVelocity({velocity + swipeValue / 3.f, 0.f, 0.f});
        strip->addForce({-(force + swipeValue / 3.f), 0.f, 0.f}, engine::ForceMode::Force);
    }
    startRoutine(slowDown(), "slowDown");
    // Raised once the strip has its speed, because onFrame() takes a started strip at rest as one
    // that has finished.
    start = true;
}

engine::Routine resetDailySpin::slowDown() {
    // Adds 0.25 of drag per dragWaitTime, so a preset with 0.1 seconds brakes faster than one with
    // 0.4. The loop ends at a speed of exactly zero, which onFrame() sets once the strip is slow
    // enough.
    while (body() && glm::length(body()->velocity()) > 0.f) {
        body()->setDrag(body()->drag() + kDragStep);
        co_await wait(dragWaitTime);
    }
}

void resetDailySpin::onFrame() {
    engine::Rigidbody* strip = body();
    // Drag shrinks the speed little by little, so 0.05 or less counts as stopped. Lowering start
    // makes pick() run once per spin, and clearing the drag keeps this spin's braking out of the
    // next.
    if (start && strip && glm::length(strip->velocity()) <= kStoppedSpeed) {
        start = false;
        strip->setVelocity(glm::vec3(0.f));
        strip->setDrag(0.f);
        pick();
    }
    followSwipe();
}

void resetDailySpin::pick() {
    const glm::vec3 from = pointer ? pointer->transform().position() : transform().position();
    // The ray reaches one unit along +z, so the tiles must lie within that distance in front of
    // the pointer.
    if (!engine::Physics::raycast(from, {0.f, 0.f, 1.f}, 1.f, engine::LayerMask::kAll, hit)) {
        // Between two tiles: no prize, and the reel is given back.
        invoke("resetParent", 0.5f);
        return;
    }
    engine::Object& tile = hit.object();
    setActive(ticketImage, false);
    // The flag must be up before rescaleReward() starts, as its loop tests it, and the tile's
    // place must be noted before it flies, as originalPos() brings it back there.
    moveTowardTarget = true;
    startingPosOfChild = tile.transform().position();
    startRoutine(rescaleReward(&tile));
    const std::string amount = tile.transform().childCount() > 0 ? tile.transform().child(0).object().name() : "";
    if (giveBonus(tile.name(), amount))
        if (auto* sound = getComponent<engine::AudioSource>(); sound && sound->isActiveAndEnabled())
            sound->playOneShot(rewardSound);
}

bool resetDailySpin::giveBonus(const std::string& name, const std::string& childName) {
    amountOfBonus = 0;
    if (!wholeNumber(childName, amountOfBonus)) {
        engine::Log::error("prize reel: the amount of \"" + name + "\" is not a whole number: \"" + childName + "\"");
        return false;
    }
    const std::pair<const char*, const char*> counters[] = {
        {"boost", "boosts"}, {"bullet", "ammos"}, {"timer", "timers"}, {"helmet", "helmets"}};
    // The first kind found anywhere in the tile's name wins, and case matters: a tile named
    // "helmet" with the amount "2" adds 2 to "helmets".
    for (const auto& [kind, key] : counters)
        if (name.find(kind) != std::string::npos) {
            addToCounter(key, amountOfBonus);
            return true;
        }
    // The sign is turned for UseMoney(): a prize of 50 is passed as -50.
    if (name.find("cash") != std::string::npos) ArchiveData::GetInstance().UseMoney(-amountOfBonus);
    else if (name.find("shield") != std::string::npos) addToCounter("shields", amountOfBonus);
    // True says that the amount could be read, not that the name matched a kind.
    return true;
}

engine::Routine resetDailySpin::rescaleReward(engine::Ref<engine::Object> tile) {
    // Both references are tested again after every wait, since either object may be gone by then.
    while (moveTowardTarget && tile && target) {
        engine::Transform& t = tile->transform();
        if (glm::distance(t.position(), target->transform().position()) <= kNear) {
            setActive(firework, true);
            // Swapping the two flags hands the tile from this flight to originalPos().
            moveTowardTarget = false;
            moveTowardOriginal = true;
            const std::string amount = std::to_string(amountOfBonus);
            bonusWonText = tile->name().find("cash") != std::string::npos
                               ? "You have won " + amount + " Coins !!"
                               : "You have won " + amount + " " + tile->name() + "!!";
            if (bonusText) bonusText->setText("");
            startRoutine(TypeText(), "TypeText");
            startRoutine(originalPos(tile));
            break;
        }
        // One unit per 0.025 seconds is at most about 40 units a second; the way back waits twice
        // as long per step.
        moveToward(t, target->transform().position(), kFlyStep);
        co_await wait(0.025f);
    }
}

engine::Routine resetDailySpin::TypeText() {
    textAdded.clear();
    // The loop walks bonusWonText itself across the waits, so that string must not change while it
    // is being typed. "You have won 50 Coins !!" has 24 letters and takes about 1.2 seconds, well
    // within the 2.5 that originalPos() waits.
    for (const char letter : bonusWonText) {
        textAdded += letter;
        if (bonusText) bonusText->setText(textAdded);
        co_await wait(0.05f);
    }
}

engine::Routine resetDailySpin::originalPos(engine::Ref<engine::Object> tile) {
    co_await wait(2.5f);
    while (moveTowardOriginal && tile) {
        setActive(firework, false);
        engine::Transform& t = tile->transform();
        // The flight may end up to half a unit off; the reset of the tiles in resetParent() puts
        // them exactly in place.
        if (glm::distance(t.position(), startingPosOfChild) <= kNear) {
            moveTowardOriginal = false;
            if (bonusText) bonusText->setText("");
            invoke("resetParent", 0.5f);
            break;
        }
        moveToward(t, startingPosOfChild, kFlyStep);
        co_await wait(0.05f);
    }
}

void resetDailySpin::resetParent() {
    setActive(ticketImage, true);
    // Both levels need resetting: the strip goes home within its parent, then the tiles, which may
    // have wrapped during the spin, go back to their own places within the strip.
    transform().setLocalPosition(kStripHome);
    if (engine::Rigidbody* strip = body()) strip->setVelocity(glm::vec3(0.f));
    for (const engine::Ref<engine::Object>& tile : childs)
        if (tile)
            if (auto* each = tile->getComponent<spinChild>()) each->reset();
    if (auto* clips = getComponent<engine::Animation>()) clips->play(kReturnClip, engine::Animation::PlayMode::StopAll);
    // The busy flag falls a second later, so no new spin throws the strip as soon as the return
    // clip starts.
    invoke("giveBonusbool", 1.f);
}

void resetDailySpin::giveBonusbool() { MainMenuScript::bonusGiven = false; }

void resetDailySpin::followSwipe() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::touch(i);
        const glm::vec3 at{touch.position, 0.f};
        if (touch.phase == engine::TouchPhase::Began) {
            fp = lp = at;
        } else if (touch.phase == engine::TouchPhase::Moved) {
            lp = at;
        } else if (touch.phase == engine::TouchPhase::Ended) {
            // Just the sideways distance counts, and exactly 30 pixels is not enough. From x 500
            // to 200 gives 300 and a swipeValue of -300; the opposite swipe gives the same, so the
            // strip is thrown the same way for both.
            const float across = fp.x - lp.x;
            if (across > kSwipePixels || across < -kSwipePixels) {
                swipeValue = -std::abs(across);
                startSpinner();
            }
        }
    }
}

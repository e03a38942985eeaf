/*
 * Queues toasts and shows them one after another from a single endless routine. ShowWarning and
 * ShowInformation drop empty requests and append the rest under a lock. The display routine polls
 * takeNext and awaits showCurrent for each entry, which sets the text, counts up a reward through
 * countReward, waits out the entry's time and plays the closing clips. Since that one routine
 * fills `current` and waits for each showing to end, an entry is not replaced while it is on
 * screen.
 */
#include "framework/toasts/MessagePlane.h"

#include "engine/media/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "framework/util/GameUtility.h"

namespace {
const engine::StaticReset resetMessagePlane{[] { MessagePlane::Instance.reset(); }};

const engine::Color kWarningColor{1.f, 0.92156863f, 0.015686275f, 1.f};
const engine::Color kInformationColor{1.f, 1.f, 1.f, 1.f};

engine::Object* childNamed(const engine::Object& root, const char* name) {
    engine::Transform* t = GameUtility::FindDeepChild(root, name);
    return t ? &t->object() : nullptr;
}

engine::Text* textNamed(const engine::Object& root, const char* name) {
    return GameUtility::FindDeepChild<engine::Text>(root, name);
}

// Plays `clip` on `object` when it has it; false when there is nothing to wait for.
bool playClip(engine::Object* object, const char* clip) {
    auto* animation = object ? object->getComponent<engine::Animation>() : nullptr;
    return animation && animation->play(clip);
}

bool clipPlaying(const engine::Object* object, const char* clip) {
    auto* animation = object ? object->getComponent<engine::Animation>() : nullptr;
    return animation && animation->isPlaying(clip);
}
}  // namespace

void MessagePlane::onCreate() {
    Instance = this;
    _messagePlane = childNamed(object(), kMessagePlane);
    _messageText = textNamed(object(), kMessageText);
    _rewardPlane = childNamed(object(), kRewardPlane);
    _rewardText = textNamed(object(), kRewardText);
}

void MessagePlane::onStart() { startRoutine(display(), "display"); }

void MessagePlane::onDestroy() { engine::clearIfSelf(Instance, this); }

void MessagePlane::ShowWarning(const std::string& message, int reward, float time) {
    // A warning needs text: one with a reward but no message is dropped, and its reward is not
    // paid.
    if (time <= 0.f || message.empty()) return;
    std::lock_guard lock(warningLock);
    warningQueue.push_back({reward, message, time});
}

void MessagePlane::ShowInformation(const std::string& message, int reward, float time) {
    if (time <= 0.f || (message.empty() && reward == 0)) return;
    std::lock_guard lock(informationLock);
    informationQueue.push_back({reward, message, time});
}

bool MessagePlane::takeNext(Information& entry, bool& isWarning) {
    {
        // The inner scope releases this lock before the information lock is taken, so the two are
        // never held together.
        std::lock_guard lock(warningLock);
        if (!warningQueue.empty()) {
            // Copied before the pop, which destroys the element that front() refers to.
            entry = warningQueue.front();
            warningQueue.pop_front();
            isWarning = true;
            return true;
        }
    }
    std::lock_guard lock(informationLock);
    if (informationQueue.empty()) return false;
    entry = informationQueue.front();
    informationQueue.pop_front();
    isWarning = false;
    return true;
}

engine::Routine MessagePlane::display() {
    for (;;) {
        // A warning that arrives during a showing goes ahead of waiting information but does not
        // interrupt the current toast. Empty queues are checked again every 0.1 s.
        if (takeNext(current, currentIsWarning)) co_await showCurrent();
        else co_await wait(0.1f);
    }
}

engine::Routine MessagePlane::showCurrent() {
    const bool hasMessage = !current.message.empty();
    const bool hasReward = current.reward != 0;
    if (hasMessage && _messagePlane && _messageText) {
        _messagePlane->setActive(true);
        _messageText->setText(current.message);
        _messageText->setColor(currentIsWarning ? kWarningColor : kInformationColor);
    }
    // The deadline is fixed before the reward count, so counting uses up the toast's own time. A 2
    // s toast whose count takes 3 s goes straight to its closing clips.
    const double end = engine::Time::timeExact() + current.time;
    if (hasReward) co_await countReward(current.reward);
    if (engine::Time::timeExact() < end) co_await until([end] { return engine::Time::timeExact() >= end; });

    // Both clips are started before either is awaited, so they run side by side and the toast
    // closes when the longer one ends.
    const bool messageFades = hasMessage && _messageText && playClip(&_messageText->object(), "tooSlow");
    const bool rewardFlies = hasReward && _rewardPlane && playClip(_rewardPlane.get(), "rewardFly");
    // The text is checked again on each poll because it can be destroyed during the wait; its loss
    // ends the wait.
    if (messageFades) co_await until([this] { return !_messageText || !clipPlaying(&_messageText->object(), "tooSlow"); });
    if (rewardFlies) co_await until([this] { return !clipPlaying(_rewardPlane.get(), "rewardFly"); });

    if (_messagePlane) _messagePlane->setActive(false);
    if (_rewardPlane) _rewardPlane->setActive(false);
}

engine::Routine MessagePlane::countReward(int reward) {
    if (_rewardPlane) {
        // Puts position, scale and opacity back to their resting values, so that each count starts
        // alike whatever the last closing clip left behind.
        _rewardPlane->setActive(true);
        _rewardPlane->transform().setLocalPosition(glm::vec3(0.f));
        _rewardPlane->transform().setLocalScale(glm::vec3(1.f));
        if (auto* group = _rewardPlane->getComponent<engine::CanvasGroup>()) group->setAlpha(1.f);
    }
    const int sign = reward < 0 ? -1 : 1;
    // Counting runs on the absolute value and the sign returns for display: -30 shows -10, -20,
    // then -21 to -30.
    const long long target = static_cast<long long>(reward) * sign;
    long long shown = 0;
    while (shown < target) {
        const long long left = target - shown;
        // Steps shrink near the end and cannot overshoot. For 250 the text shows 100, 200, then
        // 210 to 240 by tens, then 241 to 250 by ones, 16 frames in all.
        shown += left >= 100 ? 100 : left > 10 ? 10 : 1;
        if (_rewardText) _rewardText->setText(std::to_string(shown * sign));
        co_await nextFrame();
    }
    // The wallet changes once, after the count has finished. UseMoney takes the amount to spend,
    // so a reward of 50 is passed as -50.
    ArchiveData::GetInstance().UseMoney(-reward);
}

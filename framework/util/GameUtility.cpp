/*
 * Gives the interface delayed calls, child search, toasts, screenshots and time formatting.
 * Real-time delays run as routines with unique names, kept in a list so that stopAllDelayTime can
 * end them together; game-time delays are unnamed and that call leaves them running. Searching,
 * deleting children and converting times are static, while delays and toasts need a live component
 * to run on or to sit under.
 */
#include "framework/util/GameUtility.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "framework/loading/GameManager.h"
#include "framework/audio/ResourceManager.h"
#include "framework/util/ScreenshotFile.h"
#include "framework/toasts/Tips.h"

namespace {
const engine::StaticReset resetGameUtility{[] { GameUtility::ist.reset(); }};

std::string twoDigits(int value) {
    // Appended, not chained with +: that form trips an optimiser's false alarm.
    std::string text = value < 10 ? "0" : "";
    text += std::to_string(value);
    return text;
}
}  // namespace

void GameUtility::onCreate() { ist = this; }

void GameUtility::onDestroy() { ist.reset(); }

std::string GameUtility::DelayTime(float time, Action callBack, bool isInGame) {
    // The counter makes each name unique within this component, so stopping one delay by name
    // leaves the others running.
    std::string name = "DelayTime#" + std::to_string(++delaysStarted_);
    // Names of delays that have fired or stopped are dropped as new ones start.
    std::erase_if(realTimeDelays_, [this](const std::string& n) { return !isRunningRoutine(n); });
    // Added after the pruning above, which would drop this name because its routine is not running
    // yet.
    realTimeDelays_.push_back(name);
    startRoutine(realTimeDelay(time, std::move(callBack), isInGame), name);
    return name;
}

engine::Routine GameUtility::realTimeDelay(float time, Action callBack, bool isInGame) {
    co_await waitRealtime(time);
    // Tested after the wait, not when the delay is requested, so a ride that ended in the meantime
    // cancels the call.
    if (isInGame && !GameManager::Instance) co_return;
    if (callBack) callBack();
}

void GameUtility::DelayTimeChangeSkin(float time, Action callBack) {
    // The explicit <int> selects the game-time overload, so a stopped time scale holds this delay,
    // unlike the real-time one. The 0 only fills the argument that overload requires.
    DelayTime<int>(time, [callBack = std::move(callBack)](int) { if (callBack) callBack(); }, 0);
}

void GameUtility::stopAllDelayTime() {
    for (const std::string& name : realTimeDelays_) stopRoutine(name);
    realTimeDelays_.clear();
}

engine::Transform* GameUtility::FindDeepChild(const engine::Object& parent, std::string_view childName) {
    // A direct child wins over a deeper match in any branch. Below that, order decides: a deep
    // match under the first child is found before a shallower one under the second.
    if (engine::Object* direct = parent.findChild(childName)) return &direct->transform();
    for (const auto& child : parent.children())
        if (engine::Transform* found = FindDeepChild(*child, childName)) return found;
    return nullptr;
}

void GameUtility::DeleteAll(engine::Transform& tf) {
    std::vector<engine::Object*> children;
    // The pointers are gathered first because destroying a child may change the list being walked.
    for (const auto& child : tf.object().children()) children.push_back(child.get());
    for (engine::Object* child : children) engine::destroy(*child);
}

void GameUtility::CreateDoMoveTips(const std::string& content) {
    const engine::Object* tipsTemplate = ResourceManager::GetInstance().GetTips();
    if (!tipsTemplate) return;  // the resource layer has logged the path
    // The toast is placed under this object, so it goes away with it if that happens before its
    // time is up.
    engine::Object& toast = engine::instantiate(*tipsTemplate, &transform());
    if (auto* tips = toast.getComponent<Tips>()) tips->ShowTips(content);
}

engine::Texture GameUtility::CaptureScreenshot2(const engine::Rect& rect) {
    engine::Texture shot{"Screenshot", static_cast<int>(rect.width), static_cast<int>(rect.height)};
    if (const auto file = underDataFolder("Screenshot.png"))
        if (writeScreenPng(*file, shot.width, shot.height, false))
            engine::Log::info("截屏了一张图片: " + file->string());
    return shot;
}

int GameUtility::ConvertDateTimeInt(LocalTime time) {
    // Whole-number division drops the remainder: 1999 ms gives 1 s.
    return static_cast<int>(ConvertDateTimeInt_MillSeconds(time) / 1000);
}

std::int64_t GameUtility::ConvertDateTimeInt_MillSeconds(LocalTime time) {
    return time.time_since_epoch().count();
}

std::string GameUtility::SecondToMinute(int time) {
    int seconds = time;
    int minutes = 0;
    // 125 splits into 2 and 5 and gives "02:05"; below 60 the minutes stay 0, so 45 gives "00:45".
    if (seconds >= 60) {
        minutes = seconds / 60;
        seconds = seconds % 60;
    }
    return twoDigits(minutes) + ":" + twoDigits(seconds);
}

#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

// Shared timing and search helpers of the interface. Scenes that delay calls carry one.
class GameUtility : public engine::Component {
public:
    using Action = std::function<void()>;
    // A moment of local time as the device shows it.
    using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

    // Cleared when any utility component is destroyed, not only the stored one.
    static inline engine::Ref<GameUtility> ist;
    static GameUtility* GetInstance() { return ist.get(); }
    void Init() { ist = this; }

    // Calls back after `time` seconds of real time, so a pause does not hold it; with `isInGame`
    // the call is dropped once the ride is gone. Gives the routine's name, for stopRoutine.
    std::string DelayTime(float time, Action callBack, bool isInGame = false);
    // Calls back with `arg1` after `time` seconds of game time.
    template <class T>
    void DelayTime(float time, std::function<void(T)> callBack, T arg1);
    void DelayTimeChangeSkin(float time, Action callBack);
    // Stops every real-time delay of this component that has not fired yet.
    void stopAllDelayTime();

    // Below `parent`: each level's direct children (or an "a/b" path) are checked by name before
    // descending, branch by branch in order. Inactive objects count.
    static engine::Transform* FindDeepChild(const engine::Object& parent, std::string_view childName);
    template <class T>
    static T* FindDeepChild(const engine::Object& parent, std::string_view childName);
    // Destroys every direct child of `tf`.
    static void DeleteAll(engine::Transform& tf);

    // A toast from "UIInterface/Common/Tips" under this object, showing `content` for 2 s.
    void CreateDoMoveTips(const std::string& content);

    // Seconds (or milliseconds) from 1970-01-01 00:00 local time, truncated.
    static int ConvertDateTimeInt(LocalTime time);
    static std::int64_t ConvertDateTimeInt_MillSeconds(LocalTime time);
    // "mm:ss"; the minutes grow past two digits (6000 gives 100:00).
    static std::string SecondToMinute(int time);
    // Saves the screen's `rect` as "Screenshot.png" in the data folder and gives it as a texture.
    engine::Texture CaptureScreenshot2(const engine::Rect& rect);
    // A texture shown whole as a sprite: the sprite carries the texture's name.
    static std::string TextureToSprite(const std::string& texture) { return texture; }

private:
    void onCreate() override;
    void onDestroy() override;

    engine::Routine realTimeDelay(float time, Action callBack, bool isInGame);
    template <class T>
    engine::Routine gameTimeDelay(float time, std::function<void(T)> callBack, T arg1);

    std::vector<std::string> realTimeDelays_;
    int delaysStarted_ = 0;
};

template <class T>
void GameUtility::DelayTime(float time, std::function<void(T)> callBack, T arg1) {
    startRoutine(gameTimeDelay<T>(time, std::move(callBack), std::move(arg1)));
}

template <class T>
engine::Routine GameUtility::gameTimeDelay(float time, std::function<void(T)> callBack, T arg1) {
    co_await wait(time);
    if (callBack) callBack(arg1);
}

template <class T>
T* GameUtility::FindDeepChild(const engine::Object& parent, std::string_view childName) {
    engine::Transform* found = FindDeepChild(parent, childName);
    return found ? found->object().getComponent<T>() : nullptr;
}

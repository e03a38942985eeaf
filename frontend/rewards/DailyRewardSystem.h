#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "platform/DateTime.h"

namespace engine {
class AudioSource;
class Button;
class Object;
class Text;
}  // namespace engine

// The four-day login calendar. Day 1 can be claimed at once, days 2 to 4 one, two and three days
// after the cycle started, each with a live countdown; day n pays n tickets and its coins, twice
// that for a rewarded video. The cycle starts again, the next time the calendar is made, once all
// four days are claimed, or after more than 48 hours without it being made. It sits on an object
// that is active from the load, so its countdown runs while its panel is hidden.
class DailyRewardSystem : public engine::Component {
public:
    // Set when created; cleared when destroyed only if it is still this one.
    static inline engine::Ref<DailyRewardSystem> Instance;

    engine::AudioClip getSound;
    engine::Ref<engine::AudioSource> _audioSource;
    // The countdowns; each sits in a parent object that hides when its day is ready or claimed.
    engine::Ref<engine::Text> day2TimerText, day3TimerText, day4TimerText;
    engine::Ref<engine::Object> day1Get, day2Get, day3Get, day4Get;
    engine::Ref<engine::Object> done1, done2, done3, done4;
    engine::Ref<engine::Button> day1Double, day2Double, day3Double, day4Double;
    // The clock as last read, and when each day becomes claimable (none when the store's text
    // does not read as a date).
    static inline platform::LocalTime currentTime{};
    static inline std::optional<platform::LocalTime> day2Time, day3Time, day4Time;
    static inline platform::TimeSpan day2TimeSpan, day3TimeSpan, day4TimeSpan;
    bool isReward2Collected = false, isReward3Collected = false, isReward4Collected = false;
    bool isReward2Ready = false, isReward3Ready = false, isReward4Ready = false;
    engine::Ref<engine::Text> day1RewardText, day2RewardText, day3RewardText, day4RewardText;
    // The day whose video is running; -1 when none.
    int doubleBonusNum = -1;

    static constexpr double kAbsenceHours = 48.0;

    // Day 1 unclaimed, or the claim button of day 2, 3 or 4 shown: the lobby then opens the calendar.
    virtual bool HasDailyReward();
    // The claim and video buttons of day `day`, 1 to 4.
    void GetBonus(int day);
    void OnClickDoubleBonus(int day);
    void GetDoubleBonus(int day);
    void OnRewardVideoComplete(bool completed);
    // The claim texts back; with `forceReset`, or once all four days are claimed, a new cycle from now.
    void ResetDailyBonus(bool forceReset);
    // Reads the three days' times from the store.
    void GetDaysTime();
    void PlaySound();
    engine::Routine BonusTimeCounter();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    struct Day {
        engine::Ref<engine::Object>* get;
        engine::Ref<engine::Object>* done;
        engine::Ref<engine::Button>* video;
        engine::Ref<engine::Text>* rewardText;
        engine::Ref<engine::Text>* timerText;       // none for day 1
        bool* collected;                            // none for day 1
        bool* ready;                                // none for day 1
        std::optional<platform::LocalTime>* time;  // none for day 1
        platform::TimeSpan* span;                   // none for day 1
    };
    std::array<Day, 4> days();
    // Pays day `day` `times` over (1, or 2 for a video), unless it is already claimed.
    void claim(int day, int times);
    static void showClaimed(const Day& day, bool claimed);
    void countDown(const Day& day, platform::LocalTime now);
};

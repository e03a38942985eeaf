#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/loading/AdBanner.h"
#include "framework/startup/GameConfig.h"
#include "platform/Signal.h"

namespace platform {
struct AdEvent;
}

// The game's one way to the ad network: a top banner kept loaded and shown on request, rewarded
// videos reported to their asker exactly once, interstitials kept requested (none is ever shown),
// and the time scale and landscape screen put back when the application returns from the
// background, as it does when a full-screen video closes. One lives in every scene that asks for
// ads; it goes with its scene.
class AdSourcesManager : public engine::Component, public AdBanner {
public:
    // Set when created and never cleared: callers test it, and it reads as absent once its scene
    // has gone. Without a facade no video is ready.
    static inline engine::Ref<AdSourcesManager> instance;

    // Calls `callBack` exactly once: with true when the network reports the reward, with false when
    // the video closes or fails to show first, and with false at once when no video is ready. A
    // newer request replaces a pending one, which is then never called. A callback that may outlive
    // its asker holds the asker by Ref (platform::whileAlive). Grant rewards only on true.
    void ShowRewardVedio(std::function<void(bool)> callBack);
    bool IsRewardVideoReady() const { return rewardVideoLoaded; }

    // A loaded banner is displayed; otherwise a new one is requested, and it stays hidden.
    void ShowBanner() override;
    void HideBanner() override;
    void LoadBanner();
    bool IsBannerLoaded() override { return isBannerLoaded; }

    // Asks for an interstitial when none is ready; returns whether one was.
    bool IsInterstitialVideoReady();
    void LoadInterstitial();
    void CheckInterstitial() { IsInterstitialVideoReady(); }
    // No interstitial is ever shown: `callBack`, when given, runs at once.
    void ShowInterstitial(const std::function<void()>& callBack, bool forceShow);

    // The network's application key; scene data may give another before the start.
    std::string appKey = GameConfig::adAppKey;
    // The network's advertiser id from the start on.
    std::string userId = "unknown";
    bool isNeedBanner = true;
    bool isBannerLoaded = false;
    std::function<void(bool)> rewardVideoCallBack;
    bool rewardVideoLoaded = false;

    // After a resume, how long the screen may settle before a portrait screen is turned back.
    static constexpr float kOrientationSettleSeconds = 0.5f;
    static constexpr float kInterstitialCheckSeconds = 30.f;

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onPause(bool paused) override;

    void onAdEvent(const platform::AdEvent& event);
    // Hands the pending callback its outcome once; later events of the same video find none.
    void reportVideo(bool rewarded);
    void restoreTimeScale() const;
    engine::Routine keepLandscape();

    platform::Connection adEvents;
    // The scale in force when the application went to the background; none until it has.
    std::optional<float> timeScaleBeforePause;
};

#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/startup/GameLanguage.h"

// The persistent root: made once by the first scene, kept across every scene load, carrying the
// flags by which a ride tells the lobby how it ended.
class LoadingOnces : public engine::Component {
public:
    static inline engine::Ref<LoadingOnces> Instance;

    // Picks the interface language from the device's, then lets the splash load the lobby.
    void DealSystemLangugae();

    bool isLoaded = false;
    // Keeps the games service from signing in at start.
    bool DontLogGooglePlay = false;
    int playTimes = 0;
    // The localisation package's language source; scene data, read by nothing.
    std::string languageManager;
    bool isRatedUsBad = false;
    bool isLogEnabled = true;
    bool isToNextLevel = false;
    bool isRetryCurrentLevel = false;
    float screenWidth = 0.f;
    float screenHeight = 0.f;
    int currentLevel = 0;
    bool isShowAdsFromSettlement = false;
    GameLanguage currentGameLanguage = GameLanguage::English;
    bool isFirstAppShowHighRecommented = false;
    int alreadyPlayTimes = 0;
    bool isShowAppOpenAd = false;

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};

#pragma once
#include <string>

// Compiled-in settings.
struct GameConfig {
    static inline const float standard_aspect = 16.f / 9.f;
    static inline const bool isDebuged = true;
    static inline const bool isShowFps = false;
    static inline const int targetFrameRate = 60;
    static inline const std::string s_iOSId = "1000000001";
    static inline const std::string MoreGameAndroidUrl = "market://search?q=pub:BikeGame";
    static inline const std::string MoreGameIOSUrl = "itms-apps://itunes.apple.com/developer/id1000000000";
    // This app's own package id: the rate link opens its store page, and the promotion never
    // offers it to the player.
    static inline const std::string appPackageId = "com.bikegame.rider";
    static inline const std::string RateGameAndroidUrl = "market://details?id=" + appPackageId;
    static inline const std::string RateGameIosUrl = "itms-apps://itunes.apple.com/app/id" + s_iOSId;
    // The remote more-games page. The web view loads https addresses only; anything else ends on
    // the offline page.
    static inline const std::string MoreGamesPageUrl = "https://moregames.bikegame.example/";
    // The ad network's application key for this game; handed to the network, never logged.
    static inline const std::string adAppKey = "5c1e7a93";
    // The games service's kill leaderboard, as the service issued it for this game.
    static inline const std::string killLeaderboardId = "CgkI8bikegameEAIQAQ";
    // Coins paid for a rewarded video watched from the lobby.
    static inline const int watchVideoRewardNum = 1000;
    static inline const int totalMapNum = 2;
    static inline const int eachMapLevelCount = 20;
    static inline const int interAdsToVideoAdsPer = 3;
    // The ride HUD's promotion corner icon stays off.
    static inline const bool isShowCornerMark = false;
    // The lobby overwrites it with the width of its bottom bar.
    static inline float realScreenWidth = 1334.f;
};

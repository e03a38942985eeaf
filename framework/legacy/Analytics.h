/*
 * Holds event names as compile-time strings, usable without an instance. Member names and strings
 * differ in places, shopBuyCostMoney being "Event_Buy_Shop", so search for an event by its string
 * as well as by its member name.
 */
#pragma once

// Analytics event names of the older flow; nothing reports them.
struct Analytics {
    static constexpr const char* watchRewardVideoAds = "Event_WatchRewardVideoAds";
    static constexpr const char* watchVideoAdsSuccess = "Event_WatchVideoAdsSuccess";
    static constexpr const char* playMapLevel = "Event_PlayMapLevel";
    static constexpr const char* playMapLevelSuccess = "Event_PlayMapLevelSuccess";
    static constexpr const char* shopBuyCostMoney = "Event_Buy_Shop";
    static constexpr const char* buyPackageWeapon = "Event_Buy_PackageWeapon";
    static constexpr const char* unlockMapLevelPlane = "Event_Unlock_MapLevelPlane";
    static constexpr const char* startPlayMapEvent = "Event_Start_Play_Map_";
    static constexpr const char* endPlayMapEvent = "Event_GameEnd_Play_Map_";
};

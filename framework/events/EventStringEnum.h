#pragma once
#include <string_view>
#include <tuple>
#include <type_traits>

#include "framework/events/EventDispatcher.h"

// One event of the bus with its argument types fixed, so a call site cannot pick another
// signature by accident (0.5 becomes the float the event takes, "x" the string).
template <class... Args>
struct BusEvent {
    const char* name;

    constexpr operator std::string_view() const { return name; }

    template <class C, class... P>
        requires std::is_same_v<std::tuple<std::decay_t<P>...>, std::tuple<Args...>>
    void add(C& owner, void (C::*listener)(P...)) const {
        bus().AddEventListener(name, owner, listener);
    }
    template <class C, class... P>
        requires std::is_same_v<std::tuple<std::decay_t<P>...>, std::tuple<Args...>>
    void remove(C& owner, void (C::*listener)(P...)) const {
        bus().RemoveEventListener(name, owner, listener);
    }
    void raise(Args... args) const { bus().TriggerEvent<Args...>(name, args...); }

private:
    static EventManager& bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }
};

// The events of the game.
struct EventStringEnum {
    static constexpr BusEvent<float> OnSensitivityValueChanged{"ON_SENSITIVITY_VALUE_CHANGED_EVENT"};
    static constexpr BusEvent<std::string, int, bool> OnChooseMap{"ON_CHOOSE_MAP_EVENT"};
    static constexpr BusEvent<> OnVolumeChanged{"ON_VOLUME_CHANGED"};
    static constexpr BusEvent<> OnMusicChanged{"ON_MUSIC_CHANGED"};
    // The balance before the change (0 after a cloud restore).
    static constexpr BusEvent<int> OnMoneyNumChanged{"ON_MONEYNUM_CHANGED"};
    static constexpr BusEvent<> OnPickUpWeaponItem{"ON_PICK_UP_WEAPON_ITEM"};
    // Whether the promotion icon is ready.
    static constexpr BusEvent<bool> OnPromotionAdsOn{"ON_Promotion_Ads_On"};
    static constexpr BusEvent<> OnLeaderboardPlayerInfoChanged{"On_OnLeaderboardPlayerInfoChanged"};
    static constexpr BusEvent<> OnSelfInfoChanged{"On_OnSelfInfoChanged"};
    static constexpr BusEvent<> OnUnlockMapByMoney{"On_OnUnlockMapByCost"};
    // The map's name.
    static constexpr BusEvent<std::string> OnSelectedMapChanged{"On_OnSelectedMapChanged"};
    static constexpr BusEvent<> OnHighlyRecommentedDataDownload{"On_HighlyRecommented_DataDownload"};
    static constexpr BusEvent<> OnCommonRecommentedIconChanged{"On_CommonRecommented_IconChanged"};
    static constexpr BusEvent<> OnGameFinish{"On_Game_Finish"};
    static constexpr BusEvent<> OnUnlockWeaponChanged{"On_Unlock_Num_Changed"};
};

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "framework/loading/PromotedGames.h"
#include "services/promotion/PromotionCache.h"
#include "services/promotion/PromotionTypes.h"

struct PromotionFile;

// The promoted games: the highly recommended ones of the pop-up and the common ones of the
// rotating icon and the more-games window, read from the JSON cache (seeded once from the
// resources) with icons from the resources or the cache. Made once by the first scene and kept
// for the whole run; a second copy removes itself.
class PromotionGameManager : public engine::Component, public PromotedGames {
public:
    static inline engine::Ref<PromotionGameManager> instance;

    static constexpr const char* _highlyJsonTxtName = "HighlyPromotionLocalJson.txt";
    static constexpr const char* _commonJsonTxtName = "CommmonPromotionLocalJson.txt";
    static constexpr const char* kIconFolder = "HighlyPromotionIcon/";

    // "ShowInterval" of the file loaded last.
    int showInterval = 0;
    std::vector<engine::Texture> _commonLocalTexture2d;
    std::vector<engine::Texture> _highlyLocalTexture2d;
    std::vector<CommonPromotionGameInfo> _commonPromotionGameList;
    std::vector<HighlyPromotionGameInfo> _highlyPromotionGameList;
    // Entries whose icon was found nowhere, and the one of them last shown without it.
    std::vector<CommonPromotionGameInfo> needUpdateCommonPromotionInfo;
    std::vector<HighlyPromotionGameInfo> needUpdateHighlyPromotionInfo;
    std::optional<CommonPromotionGameInfo> _currentUpdateCommonPromotionInfo;
    std::optional<HighlyPromotionGameInfo> _currentUpdateHighlyPromotionInfo;
    std::string targetFilePath;
    bool _isHighlyPromotionDataDownLoad = false;
    bool _isCommonPromotionDataDownLoad = false;
    bool isFirstInstallApk = true;
    // The next place of the rotating icon.
    int adsIconIndex = 0;

    void LoadAndCheckLocalJsonTxt(bool isHighly);
    // The highly list, then the common list.
    void LoadFromLocalJsonData();
    void LocalLoadJsonData();
    // The common games but this app itself, in list order.
    std::vector<CommonPromotionGameInfo> GetMoreGameIconListWithOutSelf() const;
    // The rotating icon's next game; says on the bus whether there is one.
    std::optional<CommonPromotionGameInfo> GetIconAdsMessageItem();
    const std::vector<CommonPromotionGameInfo>& CommonPromotionGameInfoList() const { return _commonPromotionGameList; }
    const std::vector<HighlyPromotionGameInfo>& HighlyPromotionGameInfoList() const { return _highlyPromotionGameList; }
    // Stores `text` as the cache file of one list and reloads that list 0.2 s later. A text that
    // fails the file check is not stored.
    void ApplyJsonData(const std::string& text, bool isHighly);
    void DelayTimeCallBack(float time, std::function<void()> callBack);
    // Moves the first pending entry into the visible list, without an icon.
    void DonwLoadHighlyPromotionInfos();
    void DonwLoadCommonPromotionInfos();

    std::vector<PromotedGame> HighlyPromotedGames() const override;

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void apply(const PromotionFile& file, bool isHighly);
    // The icon of "GameTextureName": a resource texture named without its extension, else the
    // cached picture of that list.
    std::optional<engine::Texture> findIcon(PromotionType type, const std::string& gameTextureName) const;
    engine::Routine delayed(float time, std::function<void()> callBack);

    PromotionCache _cache;
};

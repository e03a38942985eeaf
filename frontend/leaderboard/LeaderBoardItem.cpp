/*
 * Draws one player into widgets that are reused for others. Init stores the profile, rank and
 * value, and UpdateProfileInfo draws from those fields. The signed-in player's avatar comes from
 * the saved choice, another player's from the id, so the latter stays the same as long as the
 * number of avatars does.
 */
#include "frontend/leaderboard/LeaderBoardItem.h"

#include <cctype>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/ResourceManager.h"
#include "framework/save/ArchiveData.h"
#include "framework/util/GameUtility.h"
#include "platform/Platform.h"

void LeaderBoardItem::onCreate() {
    _rankNumTxt = GameUtility::FindDeepChild<engine::Text>(object(), kRankText);
    _playerNameTxt = GameUtility::FindDeepChild<engine::Text>(object(), kNameText);
    _rankItemCountTxt = GameUtility::FindDeepChild<engine::Text>(object(), kKillNumText);
    _rankImg = GameUtility::FindDeepChild<engine::Image>(object(), kRankImage);
    _headImg = GameUtility::FindDeepChild<engine::Image>(object(), kHeadImage);
}

void LeaderBoardItem::Init(const platform::PlayerProfile& profile, int rank, std::int64_t value) {
    _playerProfileInfo = profile;
    _itemRank = rank;
    _rankValue = value;
    UpdateProfileInfo();
}

// Blanks the texts alone; the images and the stored profile stay until the next Init.
void LeaderBoardItem::Clear() {
    for (const auto& text : {_rankNumTxt, _playerNameTxt, _rankItemCountTxt})
        if (text) text->setText("");
}

void LeaderBoardItem::UpdateProfileInfo() {
    const ResourceManager& resources = ResourceManager::GetInstance();
    if (_rankImg) {
        const bool medal = _itemRank >= 1 && _itemRank <= 3;
        // Set in both directions, because a reused row may still show the medal of an earlier
        // rank.
        _rankImg->setEnabled(medal);
        if (medal) _rankImg->setSprite(resources.GetLeaderBoardRankIMg(_itemRank));
    }
    if (_rankNumTxt) _rankNumTxt->setText(std::to_string(_itemRank));
    if (_playerNameTxt) _playerNameTxt->setText(_playerProfileInfo.userName);
    if (_rankItemCountTxt) _rankItemCountTxt->setText(std::to_string(_rankValue));
    const std::string self = platform::games().userId();
    if (!self.empty() && _playerProfileInfo.id == self) {
        if (_headImg) _headImg->setSprite(resources.GetHeadSprite(ArchiveData::GetInstance().GetSelfHeadSpriteIndex()));
    } else {
        UpdateHeadSprite(_playerProfileInfo.id);
    }
}

// With 5 avatars, an id ending in 7 gives 7 % 5 = 2, one ending in 5 gives 0 and so 1, and one
// ending in the letter a gives 97 % 5 = 2.
int LeaderBoardItem::HeadSpriteNumber(const std::string& playerId, int avatars) {
    // Keeps back() from an empty string and the modulo from a zero divisor.
    if (playerId.empty() || avatars <= 0) return 1;
    // Unsigned, because isdigit is undefined for most negative values and a negative byte could
    // give a negative remainder.
    const unsigned char last = static_cast<unsigned char>(playerId.back());
    const int n = std::isdigit(last) ? last - '0' : last;
    const int i = n % avatars;
    return i == 0 ? 1 : i;
}

void LeaderBoardItem::UpdateHeadSprite(const std::string& playerId) {
    const ResourceManager& resources = ResourceManager::GetInstance();
    const int avatars = static_cast<int>(resources.GetHeadSprites().size());
    if (_headImg) _headImg->setSprite(resources.GetHeadSprite(HeadSpriteNumber(playerId, avatars)));
}

#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/GamesService.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of the leaderboard: rank, name, kill count, a medal for the first three and an avatar.
// Its widgets are found when the row is created, so a row made from the template finds its own.
class LeaderBoardItem : public engine::Component {
public:
    static constexpr const char* kRankText = "Text_Rank";
    static constexpr const char* kNameText = "Text_Name";
    static constexpr const char* kKillNumText = "Text_KillNum";
    static constexpr const char* kRankImage = "Image_Rank";
    static constexpr const char* kHeadImage = "Image_Head";

    engine::Ref<engine::Text> _rankNumTxt;
    engine::Ref<engine::Text> _playerNameTxt;
    engine::Ref<engine::Text> _rankItemCountTxt;
    engine::Ref<engine::Image> _rankImg;
    engine::Ref<engine::Image> _headImg;
    int _itemRank = 1;
    std::int64_t _rankValue = 0;
    platform::PlayerProfile _playerProfileInfo;

    void Init(const platform::PlayerProfile& profile, int rank, std::int64_t value);
    void Clear();
    void UpdateProfileInfo();
    // Another player's avatar, picked from the last character of the id.
    void UpdateHeadSprite(const std::string& playerId);
    // The avatar number of an id: the last character's digit value, or its byte value 0..255,
    // modulo the number of avatars; 0 (and an empty id) gives avatar 1.
    static int HeadSpriteNumber(const std::string& playerId, int avatars);

private:
    void onCreate() override;
};

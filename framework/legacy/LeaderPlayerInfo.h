#pragma once
#include <string>

// A leaderboard entry of the older flow; nothing makes one.
struct LeaderPlayerInfo {
    int _rank = -1;
    int _maxRankItemCount = 0;
    std::string playerId;
    std::string countryCode = "CN";
    std::string displayName = "Guest";
    std::string textureUrl;
    std::string playerHeadSprite;  // a sprite name; none when empty
    int displayHeadIndex = -1;
};

#pragma once
#include <string>

#include "engine/render/Texture.h"

enum class PromotionTextureFrom { Local = 0, Server = 1, Internet = 2 };
enum class PromotionType { Common, Highly };

// One game of the promoted-game pop-up. An icon with an empty name is no icon.
struct HighlyPromotionGameInfo {
    engine::Texture highlyGameIconTexture;
    std::string gameName;
    std::string highlyGamePackageId;
    PromotionTextureFrom iconTexturefrom = PromotionTextureFrom::Local;
    std::string textureName;
    int showWeight = 0;  // "DisplayWeight"
};

// One game of the rotating icon and the more-games window.
struct CommonPromotionGameInfo {
    engine::Texture commonGameIconTexture;
    std::string gameName;
    std::string commonGamePackageId;
    PromotionTextureFrom iconTexturefrom = PromotionTextureFrom::Local;
    std::string textureName;
    int showWeight = 0;  // its position in the file
};

// Store page prefixes of the two phone platforms.
struct PromotionGameConfig {
    static inline const std::string gameStore = "market://details?id=";
    static inline const std::string appStore = "https://apps.bikegame.example/app/";
};

#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

enum class PromotionTextureFrom { Local = 0, Server = 1, Internet = 2 };

// One highly recommended game of the promoted-game pop-up.
struct HighlyPromotionGameInfo {
    engine::Texture highlyGameIconTexture;
    std::string gameName;
    std::string highlyGamePackageId;
    PromotionTextureFrom iconTexturefrom = PromotionTextureFrom::Local;
    std::string textureName;
    int showWeight = 0;
};

// The promoted games. Only the list the lobby reads is here so far; reading it from the cache
// comes with the cross-promotion, and no scene carries the manager yet.
class PromotionGameManager : public engine::Component {
public:
    static inline engine::Ref<PromotionGameManager> instance;

    const std::vector<HighlyPromotionGameInfo>& HighlyPromotionGameInfoList() const { return _highlyPromotionGameList; }

    std::vector<HighlyPromotionGameInfo> _highlyPromotionGameList;

private:
    void onCreate() override { instance = this; }
    void onDestroy() override { engine::clearIfSelf(instance, this); }
};

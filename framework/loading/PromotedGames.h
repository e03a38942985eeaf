#pragma once
#include <vector>

#include "engine/render/Texture.h"

namespace engine {
class Component;
}

// A highly recommended game as the framework's screens show it: its icon (an empty name when it
// has none) and its weight in the pick.
struct PromotedGame {
    engine::Texture highlyGameIconTexture;
    int showWeight = 0;
};

// The cross-promotion's highly recommended games as the loading window reads them. The live
// promotion manager puts itself here when it is made; without one there are no promoted games.
class PromotedGames {
public:
    virtual ~PromotedGames() = default;
    virtual std::vector<PromotedGame> HighlyPromotedGames() const = 0;

    // The list of the live manager, or null.
    static const PromotedGames* current();

protected:
    // `owner` is the component that is `games`; the seam holds it by Ref.
    static void install(engine::Component& owner, const PromotedGames& games);
};

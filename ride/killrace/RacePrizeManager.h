#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

// The badge of a won kill-race prize: the prize gun's picture and the time it has left, refreshed
// every real second. When the time is up it takes the prize away. It sits on an object that stays
// active, the badge itself being a child it shows and hides.
class RacePrizeManager : public engine::Component {
public:
    engine::Ref<engine::Object> prizeObj;
    // One picture per prize gun, each named after the gun's ownership key.
    std::vector<engine::Ref<engine::Object>> prizeImgs;
    engine::Ref<engine::Text> remainTimeTxt;

private:
    void onStart() override;
    void refresh();
    engine::Routine tick();
};

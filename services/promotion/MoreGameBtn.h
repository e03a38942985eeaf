#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A more-games button: a press opens the more-games page.
class MoreGameBtn : public engine::Component {
public:
    engine::Ref<engine::Button> _moreGameBtn;
    engine::Ref<engine::Text> _moreGameText;

private:
    void onCreate() override;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Listeners.h"

namespace engine {
class Button;
struct AudioClip;
}  // namespace engine

// A button that raises an integer event of the tween package's channel and plays its own click.
class ButtonClick : public engine::Component {
public:
    // The event id; 0 raises nothing.
    int EventId = 0;
    static constexpr int NONE = 0;
    const engine::AudioClip* clickClip = nullptr;

    void OnButtonClick();

private:
    void onEnable() override;
    void onDisable() override;

    engine::Ref<engine::Button> btn;
    engine::ListenerId listener_ = 0;
};

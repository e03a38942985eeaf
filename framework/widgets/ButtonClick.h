#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Listeners.h"
#include "framework/legacy/Events.h"

namespace engine {
class Button;
struct AudioClip;
}  // namespace engine

// A button that raises an integer event of the tween package's channel and plays its own click.
class ButtonClick : public engine::Component {
public:
    // NONE raises nothing.
    Events EventId = Events::NONE;
    const engine::AudioClip* clickClip = nullptr;

    void OnButtonClick();

private:
    void onEnable() override;
    void onDisable() override;

    engine::Ref<engine::Button> btn;
    engine::ListenerId listener_ = 0;
};

/*
 * Ties a button's click to a tween event and a sound while the component is enabled. The listener
 * id taken on enabling is the one used to remove the listener on disabling.
 */
#include "framework/widgets/ButtonClick.h"

#include "engine/media/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenEvents.h"
#include "engine/ui/Button.h"

void ButtonClick::onEnable() {
    btn = getComponent<engine::Button>();
    if (btn) listener_ = btn->onClick.addListener(*this, [this] { OnButtonClick(); });
}

void ButtonClick::onDisable() {
    if (btn) btn->onClick.removeListener(listener_);
}

void ButtonClick::OnButtonClick() {
    if (EventId != Events::NONE) engine::TweenEvents::dispatch(eventId(EventId));
    if (clickClip) {
        auto* source = getComponent<engine::AudioSource>();
        // Made on the first click that needs a source, then found again on later clicks.
        if (!source) source = &object().addComponent<engine::AudioSource>();
        source->playOneShot(*clickClip);
    }
    engine::Log::info("button Clicked");
}

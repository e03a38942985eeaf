/*
 * Wires controls in two ways. The static helpers add a closure to a button's or toggle's own
 * event, while the component form forwards pointer events to delegates that other code fills in.
 * Forwarding goes through one method that skips an empty delegate, so an event nobody set is
 * simply dropped.
 */
#include "framework/widgets/EventTriggerListener.h"

#include "engine/core/Object.h"
#include "framework/audio/AudioManager.h"

void EventTriggerListener::OnClickAddListener(engine::Button* button, Action listener, bool isNeedClickAudio) {
    if (!button) return;
    button->onClick.addListener([listener = std::move(listener), isNeedClickAudio] {
        // The audio manager is looked up at click time, so a button wired before the manager
        // exists can still get its sound.
        if (isNeedClickAudio && AudioManager::instance) AudioManager::instance->PlayEffect(SoundType::Sound_Button);
        if (listener) listener();
    });
}

void EventTriggerListener::OnToggleValueChangedListener(engine::Toggle* toggle, std::function<void(bool)> listener,
                                                        bool /*isNeedClickAudio*/) {
    // An empty std::function is not registered, since calling one throws std::bad_function_call.
    if (toggle && listener) toggle->onValueChanged.addListener(std::move(listener));
}

EventTriggerListener& EventTriggerListener::Get(engine::Object& go) {
    // Returning the component already there keeps the delegates and `pos` set on it earlier.
    if (auto* listener = go.getComponent<EventTriggerListener>()) return *listener;
    return go.addComponent<EventTriggerListener>();
}

void EventTriggerListener::call(const Delegate& delegate) {
    if (delegate) delegate(object(), pos);
}

void EventTriggerListener::onPointerClick(const engine::PointerEventData&) { call(onClick); }
void EventTriggerListener::onPointerEnter(const engine::PointerEventData&) { call(onEnter); }
void EventTriggerListener::onPointerDown(const engine::PointerEventData&) { call(onPointDown); }
void EventTriggerListener::onPointerExit(const engine::PointerEventData&) { call(onExit); }
void EventTriggerListener::onPointerUp(const engine::PointerEventData&) { call(onUp); }

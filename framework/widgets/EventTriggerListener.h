#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Toggle.h"

namespace engine {
class Object;
}

// How the windows wire their buttons: a click plays the button sound first, then the handler.
// As a component it passes the object's pointer events on to its delegates with `pos`.
class EventTriggerListener : public engine::Component,
                             public engine::PointerClickHandler,
                             public engine::PointerEnterHandler,
                             public engine::PointerDownHandler,
                             public engine::PointerExitHandler,
                             public engine::PointerUpHandler {
public:
    using Action = std::function<void()>;
    using Delegate = std::function<void(engine::Object&, int)>;

    int pos = 0;
    Delegate onClick, onEnter, onPointDown, onExit, onUp;

    // A missing button is ignored; the sound is skipped when asked or when no audio manager is there.
    static void OnClickAddListener(engine::Button* button, Action listener, bool isNeedClickAudio = true);
    // The same with arguments bound now, and no sound.
    template <class F, class... P>
        requires(sizeof...(P) >= 1 && sizeof...(P) <= 3 && std::is_invocable_v<F&, P&...>)
    static void OnClickAddListener(engine::Button* button, F listener, P... p) {
        if (!button) return;
        button->onClick.addListener([listener = std::move(listener), ... p = std::move(p)] { listener(p...); });
    }

    // The listener hears each new value; toggles play no sound.
    static void OnToggleValueChangedListener(engine::Toggle* toggle, std::function<void(bool)> listener,
                                             bool isNeedClickAudio = true);

    // The listener of `go`, added when missing.
    static EventTriggerListener& Get(engine::Object& go);

    void onPointerClick(const engine::PointerEventData& data) override;
    void onPointerEnter(const engine::PointerEventData& data) override;
    void onPointerDown(const engine::PointerEventData& data) override;
    void onPointerExit(const engine::PointerEventData& data) override;
    void onPointerUp(const engine::PointerEventData& data) override;

private:
    void call(const Delegate& delegate);
};

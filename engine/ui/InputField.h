#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/LocalRef.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// A one-line text entry. A tap gives it the focus; typing changes the text one character at a
// time; leaving it (a tap elsewhere, or deactivate()) ends the edit.
class InputField : public Selectable, public PointerClickHandler {
public:
    Listeners<std::string> onValueChanged;
    Listeners<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; listeners hear it when it changes.
    void setText(std::string text) { set(std::move(text), true); }
    void setTextWithoutNotify(std::string text) { set(std::move(text), false); }
    // In characters (not bytes); 0 means no limit.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);

    // The label that shows the text, and the hint shown while it is empty.
    Text* textComponent() const { return textComponent_.get(object()); }
    void setTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(object()); }
    void setPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    void activate();
    void deactivate();
    // What a person does with the keyboard: focus the field and type `text` over what it held,
    // one character at a time, up to the limit. False when the field takes no typing now.
    bool type(std::string_view text);

    void onPointerClick(const PointerEventData& data) override;

protected:
    void onDisable() override;

private:
    void set(std::string text, bool notify);
    void show();

    std::string text_;
    int characterLimit_ = 0;
    LocalRef<Text> textComponent_;
    LocalRef<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace engine

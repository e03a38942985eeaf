/*
 * Holds a field's text, focus and character limit, and keeps the label and hint in step. Every
 * text change goes through set, which cuts, compares, stores and shows before it notifies, so
 * listeners find the label already updated. Focus is shared with UiSystem: activate registers the
 * field there, and deactivate withdraws it if it is still the holder.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
// In UTF-8 the later bytes of a character have the top bits 10; a byte with other top bits starts
// a character.
bool isLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// `text` cut after `limit` characters, never inside one.
std::string cutToCharacters(std::string text, int limit) {
    if (limit <= 0) return text;
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isLeadByte(text[i])) continue;
        // The cut falls where the first character too many begins: with limit 2, "aéb" is cut at
        // byte 3, after both bytes of the é.
        if (characters == limit) {
            text.resize(i);
            break;
        }
        ++characters;
    }
    return text;
}
}  // namespace

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    set(text_, true);
}

void InputField::setTextComponent(Text* text) {
    textComponent_.set(object(), text);
    show();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    placeholder_.set(object(), placeholder);
    show();
}

void InputField::set(std::string text, bool notify) {
    text = cutToCharacters(std::move(text), characterLimit_);
    // Compared after the cut, so text that differs only beyond the limit causes no event.
    if (text == text_) return;
    text_ = std::move(text);
    show();
    if (notify) onValueChanged.invoke(text_);
}

void InputField::show() {
    if (Text* label = textComponent()) label->setText(text_);
    if (Graphic* hint = placeholder()) hint->setEnabled(text_.empty());
}

void InputField::activate() {
    if (focused_ || !isInteractable()) return;
    if (UiSystem* ui = UiSystem::ensure()) ui->setFocus(this);
    focused_ = true;
}

void InputField::deactivate() {
    if (!focused_) return;
    // Cleared before the calls below, so a call that comes back into deactivate returns early and
    // onEndEdit is told once.
    focused_ = false;
    if (UiSystem* ui = UiSystem::ensure(); ui && ui->focused() == this) ui->setFocus(nullptr);
    onEndEdit.invoke(text_);
}

bool InputField::type(std::string_view typed) {
    activate();
    if (!focused_) return false;
    std::string entered;
    // The loop doesn't run for empty input, so typing nothing clears the field here.
    if (typed.empty()) set(entered, true);
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t end = i + 1;
        while (end < typed.size() && !isLeadByte(typed[end])) ++end;
        // entered starts out empty, so the first character replaces the old text: typing "ab" over
        // "xyz" gives "a", then "ab".
        entered.append(typed.substr(i, end - i));
        if (cutToCharacters(entered, characterLimit_).size() < entered.size()) break;  // the field is full
        set(entered, true);
        i = end;
    }
    return true;
}

void InputField::onPointerClick(const PointerEventData&) {
    if (isInteractable()) activate();
}

void InputField::onDisable() { deactivate(); }

}  // namespace engine

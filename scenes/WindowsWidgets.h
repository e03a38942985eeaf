#pragma once
// Small builders for the interface objects of the window templates and scenes.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/widgets/EventTriggerListener.h"

namespace scenes::widgets {

inline engine::RectTransform& rect(engine::Object& o, glm::vec2 position, glm::vec2 size) {
    auto& r = o.addComponent<engine::RectTransform>();
    r.setSizeDelta(size);
    r.setAnchoredPosition(position);
    return r;
}

// A rectangle that fills its parent.
inline engine::RectTransform& stretch(engine::Object& o) {
    auto& r = o.addComponent<engine::RectTransform>();
    r.setAnchors({0.f, 0.f}, {1.f, 1.f});
    r.setSizeDelta({0.f, 0.f});
    return r;
}

inline engine::Image& image(engine::Object& parent, const std::string& name, const std::string& sprite,
                            glm::vec2 position, glm::vec2 size) {
    engine::Object& o = parent.createChild(name);
    rect(o, position, size);
    auto& img = o.addComponent<engine::Image>();
    img.setSprite(sprite);
    return img;
}

inline engine::Text& label(engine::Object& o, const std::string& content, int fontSize) {
    auto& t = o.addComponent<engine::Text>();
    t.setText(content);
    t.setFontSize(fontSize);
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    // Words let a finger through to what they are written on.
    t.setRaycastTarget(false);
    return t;
}

inline engine::Text& text(engine::Object& parent, const std::string& name, const std::string& content,
                          glm::vec2 position, int fontSize = 28) {
    engine::Object& o = parent.createChild(name);
    rect(o, position, {600.f, 60.f});
    return label(o, content, fontSize);
}

// A button with its label as a child, filling it.
inline engine::Object& button(engine::Object& parent, const std::string& name, const std::string& caption,
                              glm::vec2 position, glm::vec2 size = {200.f, 70.f}) {
    engine::Object& o = parent.createChild(name);
    rect(o, position, size);
    o.addComponent<engine::Image>().setSprite("Button");
    o.addComponent<engine::Button>();
    engine::Object& captionObject = o.createChild("Label");
    stretch(captionObject);
    label(captionObject, caption, 24);
    return o;
}

// A switch with its caption beside the box, the box and caption taking the finger.
inline engine::Toggle& toggle(engine::Object& parent, const std::string& name, const std::string& caption,
                              glm::vec2 position, glm::vec2 size = {260.f, 50.f}) {
    engine::Object& o = parent.createChild(name);
    rect(o, position, size);
    o.addComponent<engine::Image>().setSprite("ToggleBackground");
    engine::Toggle& t = o.addComponent<engine::Toggle>();
    engine::Object& captionObject = o.createChild("Label");
    stretch(captionObject);
    label(captionObject, caption, 22);
    return t;
}

// What a press of the button does (after the click sound), bound in the scene data.
inline void onClick(engine::Object& button, std::function<void()> action) {
    EventTriggerListener::OnClickAddListener(button.getComponent<engine::Button>(), std::move(action));
}

// An object of the interface that draws nothing itself.
inline engine::Object& group(engine::Object& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    engine::Object& o = parent.createChild(name);
    rect(o, position, size);
    return o;
}

inline void backdrop(engine::Object& o, engine::Color color) {
    auto& background = o.addComponent<engine::Image>();
    background.setSprite("PanelBackground");
    background.setColor(color);
}

// A plain panel: its background takes the fingers that miss its buttons.
inline engine::Object& panel(engine::Object& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                             engine::Color color = {0.f, 0.f, 0.f, 0.75f}) {
    engine::Object& o = parent.createChild(name);
    rect(o, position, size);
    backdrop(o, color);
    return o;
}

// The same filling its parent.
inline engine::Object& screenPanel(engine::Object& parent, const std::string& name,
                                   engine::Color color = {0.f, 0.f, 0.f, 0.75f}) {
    engine::Object& o = parent.createChild(name);
    stretch(o);
    backdrop(o, color);
    return o;
}

inline std::unique_ptr<engine::Object> canvas(const std::string& name, int sortingOrder) {
    auto root = engine::Object::create(name);
    root->addComponent<engine::RectTransform>();
    root->addComponent<engine::Canvas>().setSortingOrder(sortingOrder);
    return root;
}

}  // namespace scenes::widgets

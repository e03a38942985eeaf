#pragma once
// Small builders for widget trees in the running scene.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace uitest {

inline engine::Object& canvas(const std::string& name, int order = 0) {
    auto root = engine::Object::create(name);
    root->addComponent<engine::RectTransform>();
    root->addComponent<engine::Canvas>().setSortingOrder(order);
    return engine::spawn(std::move(root));
}

// A 100 × 100 rectangle at `at` from its parent's centre.
inline engine::Object& widget(engine::Object& parent, const std::string& name, glm::vec2 at = {0.f, 0.f}) {
    engine::Object& o = parent.createChild(name);
    o.addComponent<engine::RectTransform>().setAnchoredPosition(at);
    return o;
}

// The image a finger lands on, as every widget a finger works carries one.
inline engine::Image& face(engine::Object& o) { return o.addComponent<engine::Image>(); }

inline engine::Text& text(engine::Object& parent, const std::string& name, const std::string& value) {
    auto& t = widget(parent, name).addComponent<engine::Text>();
    t.setText(value);
    return t;
}

// A button with its image and a label child, as the scenes build them.
inline engine::Button& button(engine::Object& parent, const std::string& name, const std::string& label = "",
                              glm::vec2 at = {0.f, 0.f}) {
    engine::Object& o = widget(parent, name, at);
    face(o);
    auto& b = o.addComponent<engine::Button>();
    if (!label.empty()) text(o, "Text", label);
    return b;
}

}  // namespace uitest

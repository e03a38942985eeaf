#pragma once
// Small builders for widget trees in the running scene.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace uitest {

inline engine::Object& canvas(const std::string& name, int order = 0) {
    auto root = engine::Object::create(name);
    root->addComponent<engine::RectTransform>();
    root->addComponent<engine::Canvas>().setSortingOrder(order);
    return engine::spawn(std::move(root));
}

inline engine::Object& widget(engine::Object& parent, const std::string& name) {
    engine::Object& o = parent.createChild(name);
    o.addComponent<engine::RectTransform>();
    return o;
}

inline engine::Text& text(engine::Object& parent, const std::string& name, const std::string& value) {
    auto& t = widget(parent, name).addComponent<engine::Text>();
    t.setText(value);
    return t;
}

// A button with a label child, as the scenes build them.
inline engine::Button& button(engine::Object& parent, const std::string& name, const std::string& label = "") {
    engine::Object& o = widget(parent, name);
    auto& b = o.addComponent<engine::Button>();
    if (!label.empty()) text(o, "Text", label);
    return b;
}

}  // namespace uitest

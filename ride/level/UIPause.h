#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// An older pause window template: shown and hidden, with no behaviour of its own.
class UIPause : public engine::Component {
public:
    engine::Ref<engine::Object> background;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> buttons;
};

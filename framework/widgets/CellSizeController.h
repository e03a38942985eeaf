#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine

// Makes a grid's cells as wide as the viewport that shows it.
class CellSizeController : public engine::Component {
public:
    engine::Ref<engine::GridLayoutGroup> layout;
    engine::Ref<engine::RectTransform> viewpoint;

private:
    void onStart() override;
};

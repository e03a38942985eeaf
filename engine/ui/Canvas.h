#pragma once
#include "engine/core/Component.h"

namespace engine {

class Object;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of widgets. Root canvases are drawn (and described) by sort order, lowest
// first; a canvas inside another draws with it.
class Canvas : public Component {
public:
    Canvas();
    Canvas(const Canvas&) = default;

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode) { renderMode_ = mode; }
    // A canvas scaler on the same object decides the factor when it is enabled.
    float scaleFactor() const;
    void setScaleFactor(float factor) { scaleFactor_ = factor; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    bool isRootCanvas() const;
    const Canvas* rootCanvas() const;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1.f;
    int sortingOrder_ = 0;
};

// True when `object` lies under a canvas and no canvas from it up to the root is disabled.
bool shownByCanvas(const Object& object);

}  // namespace engine

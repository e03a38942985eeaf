#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
};

// Places its active children from its top-left corner. The UI system arranges every active group
// after each frame's late updates; arrange() does it at once.
class LayoutGroup : public Component {
public:
    LayoutGroup();
    LayoutGroup(const LayoutGroup& other);

    const Padding& padding() const { return padding_; }
    void setPadding(const Padding& padding) { padding_ = padding; }
    // When set, the group takes the width or height its children need (a scroll view's content).
    bool fitsWidth() const { return fitsWidth_; }
    void setFitsWidth(bool fit) { fitsWidth_ = fit; }
    bool fitsHeight() const { return fitsHeight_; }
    void setFitsHeight(bool fit) { fitsHeight_ = fit; }

    void arrange();
    // The width and height the children need, padding included.
    virtual glm::vec2 preferredSize() const = 0;

protected:
    std::vector<RectTransform*> layoutChildren() const;
    // Puts `child` with its top-left corner at `topLeft` (x right, y down from the group's top-left).
    static void place(RectTransform& child, const glm::vec2& topLeft);
    virtual void arrangeChildren() = 0;

private:
    Padding padding_;
    bool fitsWidth_ = false;
    bool fitsHeight_ = false;
};

// A line of children with a gap between neighbours.
class SpacedLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { spacing_ = spacing; }

private:
    float spacing_ = 0.f;
};

// A row, left to right, each child keeping its own size.
class HorizontalLayoutGroup : public SpacedLayoutGroup {
public:
    glm::vec2 preferredSize() const override;

protected:
    void arrangeChildren() override;
};

// A column, top to bottom, each child keeping its own size.
class VerticalLayoutGroup : public SpacedLayoutGroup {
public:
    glm::vec2 preferredSize() const override;

protected:
    void arrangeChildren() override;
};

}  // namespace engine

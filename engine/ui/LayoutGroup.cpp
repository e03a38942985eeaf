/*
 * Lays out rows and columns of children. A group registers with the UI system on construction;
 * arrange() then fits the group's own size delta to preferredSize() where asked, and lets the
 * subclass walk layoutChildren() and pass the children to place(). Both passes read the children's
 * size deltas and never change them.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

LayoutGroup::LayoutGroup() {
    if (UiSystem* ui = UiSystem::ensure()) ui->addLayout(*this);
}

// The copy registers itself, because registration belongs to the instance and does not come with
// the copied members.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other), padding_(other.padding_), fitsWidth_(other.fitsWidth_), fitsHeight_(other.fitsHeight_) {
    if (UiSystem* ui = UiSystem::ensure()) ui->addLayout(*this);
}

// Children that are inactive or have no RectTransform are left out, so they take up neither room
// nor a gap.
std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : object().children())
        if (child->activeSelf())
            if (auto* rect = child->getComponent<RectTransform>()) out.push_back(rect);
    return out;
}

void LayoutGroup::place(RectTransform& child, const glm::vec2& topLeft) {
    // With both anchors on one point nothing stretches, so the child's size is exactly its size
    // delta.
    child.setAnchors({0.f, 1.f}, {0.f, 1.f});
    const glm::vec2 size = child.sizeDelta();
    const glm::vec2 pivot = child.pivot();
    // The anchored position runs up while topLeft.y runs down, hence the minus. A 100 by 40 child
    // with a centered pivot at {10, 20} gets {60, -40}.
    child.setAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1.f - pivot.y) * size.y)});
}

void LayoutGroup::arrange() {
    auto* own = object().getComponent<RectTransform>();
    if (own && (fitsWidth_ || fitsHeight_)) {
        const glm::vec2 need = preferredSize();
        // size() adds this stretch back, so it is taken off here: needing 200 across a 300 wide
        // parent gives a delta of -100.
        const glm::vec2 stretch =
            (own->anchorMax() - own->anchorMin()) * (own->parentRect() ? own->parentRect()->size() : glm::vec2(0.f));
        glm::vec2 delta = own->sizeDelta();
        if (fitsWidth_) delta.x = need.x - stretch.x;
        if (fitsHeight_) delta.y = need.y - stretch.y;
        own->setSizeDelta(delta);
    }
    // Runs after the resize, since a child's local position is worked out from this group's
    // current size.
    arrangeChildren();
}

glm::vec2 HorizontalLayoutGroup::preferredSize() const {
    glm::vec2 size(padding().left + padding().right, 0.f);
    const auto children = layoutChildren();
    for (const RectTransform* child : children) {
        size.x += child->sizeDelta().x;
        size.y = std::max(size.y, child->sizeDelta().y);
    }
    // Three children have two gaps. The check keeps the unsigned size() - 1 from wrapping around
    // when there are no children.
    if (!children.empty()) size.x += spacing() * static_cast<float>(children.size() - 1);
    size.y += padding().top + padding().bottom;
    return size;
}

void HorizontalLayoutGroup::arrangeChildren() {
    float x = padding().left;
    for (RectTransform* child : layoutChildren()) {
        place(*child, {x, padding().top});
        x += child->sizeDelta().x + spacing();
    }
}

glm::vec2 VerticalLayoutGroup::preferredSize() const {
    glm::vec2 size(0.f, padding().top + padding().bottom);
    const auto children = layoutChildren();
    for (const RectTransform* child : children) {
        size.y += child->sizeDelta().y;
        size.x = std::max(size.x, child->sizeDelta().x);
    }
    if (!children.empty()) size.y += spacing() * static_cast<float>(children.size() - 1);
    size.x += padding().left + padding().right;
    return size;
}

void VerticalLayoutGroup::arrangeChildren() {
    float y = padding().top;
    for (RectTransform* child : layoutChildren()) {
        place(*child, {padding().left, y});
        y += child->sizeDelta().y + spacing();
    }
}

}  // namespace engine

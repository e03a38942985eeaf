#pragma once
#include "engine/core/Component.h"

namespace engine {

class Object;

// Fades and locks a whole subtree of widgets. Groups multiply down the tree until one ignores
// its parents' groups; a disabled group has no effect.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // The combined effect of the groups on `object` and above it.
    static float alphaAt(const Object& object);
    static bool interactableAt(const Object& object);
    static bool blocksRaycastsAt(const Object& object);

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine

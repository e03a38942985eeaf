#pragma once
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Object;

// Where a finger lands on the interface. Points are screen pixels from the lower-left corner.
//
// The finger goes to the top-most raycast target under it: root canvases by sort order (equal
// orders in scene order), then hierarchy order, later drawn over earlier. A raycast target is an
// active, enabled graphic with its raycast flag on, under canvases that are all enabled and
// canvas groups that all block raycasts; nothing lies off the screen.

// The object of the top-most raycast target at `point`; nullptr when nothing there takes a finger.
Object* hitAt(glm::vec2 point);

// Where a finger aimed at `widget` lands: the centre of its rectangle on the screen. Nothing for an
// object outside every canvas, which has no place on the screen.
std::optional<glm::vec2> aimPoint(const Object& widget);

// True when `o` is `root` or lies inside it.
bool isWithin(const Object& o, const Object& root);

// The object's place in the scene, from its root: "UIRootFront/SettingPanel".
std::string scenePath(const Object& o);

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

namespace engine {

// What a pointer event carries: where the finger is, in screen pixels, and which finger it is.
struct PointerEventData {
    glm::vec2 position{0.f};
    int pointerId = 0;
};

// Pointer handlers a component can implement beside engine::Component; a tap sends the object
// enter, down, up, click and exit, in that order, to the components that implement them.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& data) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& data) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& data) = 0;
};

}  // namespace engine

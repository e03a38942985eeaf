#pragma once
#include <glm/glm.hpp>

namespace engine {

// What a pointer event carries: where the finger is, in screen pixels, and which finger it is.
struct PointerEventData {
    glm::vec2 position{0.f};
    int pointerId = 0;
};

namespace detail {
// Makes sure the running App has the system that delivers taps, even on a scene whose only
// handlers sit on plain objects without widgets.
void ensurePointerDispatch();
}  // namespace detail

// Pointer handlers a component can implement beside engine::Component; a tap sends the object
// enter, down, up, click and exit, in that order, to the components that implement them.
class PointerClickHandler {
public:
    PointerClickHandler() { detail::ensurePointerDispatch(); }
    PointerClickHandler(const PointerClickHandler&) = default;
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& data) = 0;
};

class PointerEnterHandler {
public:
    PointerEnterHandler() { detail::ensurePointerDispatch(); }
    PointerEnterHandler(const PointerEnterHandler&) = default;
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& data) = 0;
};

class PointerDownHandler {
public:
    PointerDownHandler() { detail::ensurePointerDispatch(); }
    PointerDownHandler(const PointerDownHandler&) = default;
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    PointerUpHandler() { detail::ensurePointerDispatch(); }
    PointerUpHandler(const PointerUpHandler&) = default;
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    PointerExitHandler() { detail::ensurePointerDispatch(); }
    PointerExitHandler(const PointerExitHandler&) = default;
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& data) = 0;
};

}  // namespace engine

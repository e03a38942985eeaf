#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Key { Back, Space, Return, Left, Right, Up, Down, A, D, S, W, P, L, F, K, T };

// Cancelled: the system took the touch away (a call, too many fingers); it is gone the next frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;
    glm::vec2 position{0.f};
    TouchPhase phase = TouchPhase::Began;
};

// Device input as the game reads it. Tests and the runner feed it; what they feed shows from the
// next frame on, and "down"/"up" states last one frame.
class Input {
public:
    static bool getKeyDown(Key key);
    static bool getKey(Key key);
    static bool getKeyUp(Key key);
    static bool getButtonDown(std::string_view button);
    static bool getButton(std::string_view button);
    static bool getButtonUp(std::string_view button);
    static float getAxis(std::string_view axis);
    static glm::vec3 acceleration();
    static int touchCount();
    static Touch touch(int index);

    // The pointer: mouse buttons 0 (primary), 1 (secondary) and 2 (middle), its place in screen
    // pixels from the lower-left corner, and its movement since the last frame as the axes
    // "Mouse X" and "Mouse Y" (pixels). As on a phone, the first touch also stands for button 0
    // and the pointer's place.
    static bool getMouseButtonDown(int button);
    static bool getMouseButton(int button);
    static bool getMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    // The game runs on a desktop (a mouse, no touch screen). The headless platform is a device.
    static bool isDesktop();

    // Feeding.
    static void pressKey(Key key);              // down and up again: one frame of "down"
    static void holdKey(Key key, bool held);
    static void pressButton(const std::string& button);
    static void holdButton(const std::string& button, bool held);
    static void setAxis(const std::string& axis, float value);
    static void setAcceleration(const glm::vec3& a);
    static void setTilt(float x);               // sideways tilt, -1..1
    static void touchBegin(int id, glm::vec2 position);
    static void touchMove(int id, glm::vec2 position);
    static void touchEnd(int id);
    static void touchCancel(int id);
    static void pressMouseButton(int button);   // down and up again: one frame of "down"
    static void holdMouseButton(int button, bool held);
    static void moveMouse(glm::vec2 position);
    static void setDesktop(bool desktop);
};

const char* toString(Key key);
bool parseKey(std::string_view text, Key& key);

}  // namespace engine

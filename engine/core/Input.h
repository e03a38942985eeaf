#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Key { Back, Space, Return, Left, Right, Up, Down, A, D, S, W, P, L, F, K };

enum class TouchPhase { Began, Moved, Stationary, Ended };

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
};

const char* toString(Key key);
bool parseKey(std::string_view text, Key& key);

}  // namespace engine

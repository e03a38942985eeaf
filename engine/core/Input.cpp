/*
 * Answers the game's input questions from the world's InputState and takes in fed input. Key,
 * button, touch and mouse feeds go into pending fields that no read here looks at, so they stay
 * unseen until moved into the current state. Axes, acceleration and the desktop flag are written
 * directly and can be read back at once. The first touch doubles as mouse button 0.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/World.h"

namespace engine {
namespace {
// Fetched anew on each call, so no reference is kept beyond the life of its world.
InputState& in() { return world().input; }

// Serves both toString and parseKey. The size must match the entries: a missing one would leave a
// null name for parseKey to compare with.
constexpr std::array<std::pair<Key, const char*>, 16> kKeyNames{{
    {Key::Back, "back"}, {Key::Space, "space"}, {Key::Return, "return"}, {Key::Left, "left"},
    {Key::Right, "right"}, {Key::Up, "up"}, {Key::Down, "down"}, {Key::A, "a"}, {Key::D, "d"},
    {Key::S, "s"}, {Key::W, "w"}, {Key::P, "p"}, {Key::L, "l"}, {Key::F, "f"}, {Key::K, "k"},
    {Key::T, "t"},
}};
}  // namespace

const char* toString(Key key) {
    for (const auto& [k, name] : kKeyNames)
        if (k == key) return name;
    return "?";
}

// Matches exact lower-case names and leaves key untouched on failure. "escape" is a second name
// for Back, which toString writes as "back".
bool parseKey(std::string_view text, Key& key) {
    for (const auto& [k, name] : kKeyNames)
        if (text == name) {
            key = k;
            return true;
        }
    if (text == "escape") {
        key = Key::Back;
        return true;
    }
    return false;
}

bool Input::getKeyDown(Key key) { return in().down.count(key) > 0; }
bool Input::getKey(Key key) { return in().held.count(key) > 0; }
bool Input::getKeyUp(Key key) { return in().up.count(key) > 0; }
bool Input::getButtonDown(std::string_view b) { return in().buttonsDown.find(b) != in().buttonsDown.end(); }
bool Input::getButton(std::string_view b) { return in().buttonsHeld.find(b) != in().buttonsHeld.end(); }
bool Input::getButtonUp(std::string_view b) { return in().buttonsUp.find(b) != in().buttonsUp.end(); }
// Looks up with find rather than [], so asking for an unknown axis gives 0 without adding it.
float Input::getAxis(std::string_view axis) {
    auto it = in().axes.find(axis);
    return it == in().axes.end() ? 0.f : it->second;
}
glm::vec3 Input::acceleration() { return in().acceleration; }
int Input::touchCount() { return static_cast<int>(in().touches.size()); }
Touch Input::touch(int index) {
    const auto& t = in().touches;
    // An index out of range gives a default Touch, whose phase is Began, so check touchCount()
    // first to tell it from a real one.
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<std::size_t>(index)];
}

namespace {
// Looks at the front touch alone; a second finger does not affect the button. With no touches it
// is false.
bool firstTouchIn(std::initializer_list<TouchPhase> phases) {
    const auto& t = in().touches;
    return !t.empty() && std::find(phases.begin(), phases.end(), t.front().phase) != phases.end();
}
}  // namespace

bool Input::getMouseButtonDown(int button) {
    return in().mouseDown.count(button) > 0 || (button == 0 && firstTouchIn({TouchPhase::Began}));
}
// Began counts as held, so in the frame a touch starts both "down" and "held" are true. Ended and
// Cancelled count as "up" only.
bool Input::getMouseButton(int button) {
    return in().mouseHeld.count(button) > 0 ||
           (button == 0 && firstTouchIn({TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary}));
}
bool Input::getMouseButtonUp(int button) {
    return in().mouseUp.count(button) > 0 || (button == 0 && firstTouchIn({TouchPhase::Ended, TouchPhase::Cancelled}));
}
glm::vec2 Input::mousePosition() { return in().mousePosition; }
bool Input::isDesktop() { return in().desktop; }

// The release goes into a list of its own, apart from the changes holdKey queues, so that it can
// be applied later than the press. Buttons and the mouse work the same way.
void Input::pressKey(Key key) {
    in().pendingKeys.emplace_back(key, true);
    in().pendingReleases.emplace_back(key, false);
}
void Input::holdKey(Key key, bool held) { in().pendingKeys.emplace_back(key, held); }
void Input::pressButton(const std::string& button) {
    in().pendingButtons.emplace_back(button, true);
    in().pendingButtonReleases.emplace_back(button, false);
}
void Input::holdButton(const std::string& button, bool held) { in().pendingButtons.emplace_back(button, held); }
void Input::setAxis(const std::string& axis, float value) { in().axes[axis] = value; }
void Input::setAcceleration(const glm::vec3& a) { in().acceleration = a; }
// Replaces the sideways part only: a tilt of 1.5 becomes 1, and y and z stay as they were.
void Input::setTilt(float x) {
    in().acceleration = glm::vec3(std::clamp(x, -1.f, 1.f), in().acceleration.y, in().acceleration.z);
}
void Input::touchBegin(int id, glm::vec2 position) { in().pendingTouches.push_back({id, position, TouchPhase::Began}); }
void Input::touchMove(int id, glm::vec2 position) { in().pendingTouches.push_back({id, position, TouchPhase::Moved}); }
// The end and cancel feeds carry no place of their own; the id tells which touch is meant.
void Input::touchEnd(int id) { in().pendingTouches.push_back({id, {}, TouchPhase::Ended}); }
void Input::touchCancel(int id) { in().pendingTouches.push_back({id, {}, TouchPhase::Cancelled}); }
void Input::pressMouseButton(int button) {
    in().pendingMouse.emplace_back(button, true);
    in().pendingMouseReleases.emplace_back(button, false);
}
void Input::holdMouseButton(int button, bool held) { in().pendingMouse.emplace_back(button, held); }
// Holds one value, not a queue, so a later move replaces an earlier one still pending.
void Input::moveMouse(glm::vec2 position) { in().pendingMousePosition = position; }
void Input::setDesktop(bool desktop) { in().desktop = desktop; }

}  // namespace engine

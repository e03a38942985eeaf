#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/Color.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

// A handle on a tween: a value moving from where it is to an end value over a duration.
//   Tween::scale(layer, 0.97f, 0.5f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
// Tweens advance after every frame's late updates, on scaled time unless set to real time, and
// start counting on the frame after the one that made them. The start value is taken when the
// tween starts (after its delay). A tween whose target is destroyed ends silently; kill() ends it
// at once. The default easing is OutQuad.
class Tween {
public:
    Tween() = default;

    // Any value (float, vec2, vec3, colour) read by `get` and written by `set`.
    template <class T, class Get, class Set>
    static Tween to(Get get, Set set, const T& end, float duration) {
        return make<T>(nullptr, {}, std::function<T()>(std::move(get)), std::function<void(const T&)>(std::move(set)),
                       end, duration);
    }
    // The same, ending silently with `target`, and killed with it by kill(target).
    template <class T, class Get, class Set>
    static Tween to(const Tracked& target, Get get, Set set, const T& end, float duration) {
        return make<T>(&target, target.lifeToken(), std::function<T()>(std::move(get)),
                       std::function<void(const T&)>(std::move(set)), end, duration);
    }
    // A value from `from` to `to`, handed to `onValue` at every step (a counter, a gauge).
    template <class T, class OnValue>
    static Tween value(const T& from, const T& to, float duration, OnValue onValue) {
        return make<T>(nullptr, {}, [from] { return from; },
                       std::function<void(const T&)>(std::move(onValue)), to, duration);
    }

    // Positions.
    static Tween move(Transform& transform, const glm::vec3& world, float duration);
    static Tween localMove(Transform& transform, const glm::vec3& local, float duration);
    static Tween localMoveX(Transform& transform, float x, float duration);
    static Tween localMoveY(Transform& transform, float y, float duration);
    static Tween anchorPos(RectTransform& rect, const glm::vec2& position, float duration);
    static Tween anchorPosX(RectTransform& rect, float x, float duration);
    static Tween anchorPosY(RectTransform& rect, float y, float duration);
    // Scale (local).
    static Tween scale(Transform& transform, const glm::vec3& scale, float duration);
    static Tween scale(Transform& transform, float scale, float duration);
    // Rotations: to Euler angles in degrees by the shortest way, or by adding angles to the local
    // rotation (a full turn of 360 really turns).
    static Tween rotate(Transform& transform, const glm::vec3& worldDegrees, float duration);
    static Tween localRotate(Transform& transform, const glm::vec3& localDegrees, float duration);
    static Tween localRotateBy(Transform& transform, const glm::vec3& degrees, float duration);
    // Colours and alpha.
    static Tween color(Graphic& graphic, const Color& color, float duration);
    static Tween fade(Graphic& graphic, float alpha, float duration);
    static Tween fade(CanvasGroup& group, float alpha, float duration);

    // Settings; each returns the handle so calls chain. They apply before the tween starts.
    Tween& setEase(Ease curve);
    Tween& setDelay(float seconds);
    // `count` runs in all (-1: for ever); a yoyo runs back on every second one.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled time: it runs on while the game is paused.
    Tween& setRealTime(bool real = true);
    Tween& setId(std::string id);
    Tween& onComplete(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);

    bool isActive() const { return core_ && !core_->killed; }
    const std::string& id() const;
    // Ends it now; with `complete` it first jumps to its end and tells onComplete.
    void kill(bool complete = false);
    void complete() { kill(true); }

    // Every tween of `target` (for a transform: of its object); how many were killed.
    static int kill(const Tracked& target, bool complete = false);
    static int kill(const Transform& transform, bool complete = false);
    static int killById(std::string_view id, bool complete = false);
    static bool isTweening(const Tracked& target);
    static int activeCount();

private:
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    static Tween start(std::shared_ptr<TweenCore> core);

    template <class T>
    static T mix(const T& a, const T& b, float p) {
        if constexpr (std::is_same_v<T, glm::quat>) return glm::slerp(a, b, p);
        else return a * (1.f - p) + b * p;
    }

    template <class T>
    static Tween make(const Tracked* target, std::weak_ptr<char> life, std::function<T()> get,
                      std::function<void(const T&)> set, const T& end, float duration) {
        auto core = std::make_shared<TweenCore>();
        core->targetKey = target;
        core->targetLife = std::move(life);
        core->duration = duration;
        auto from = std::make_shared<T>();
        core->begin = [from, get = std::move(get)] { *from = get(); };
        core->apply = [from, set = std::move(set), end](float p) {
            // The ends are exact: a tween lands on its end value, and a yoyo back on its start.
            set(p == 1.f ? end : p == 0.f ? *from : mix(*from, end, p));
        };
        return start(std::move(core));
    }

    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine

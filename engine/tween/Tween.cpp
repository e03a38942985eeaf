/*
 * Builds ready-made tweens for transforms, rects, graphics and canvas groups, and forwards
 * settings and kills. Each factory hands a getter, a setter and an end value to the header's
 * templates, which pack them into a shared core that start() registers with the tween system. The
 * setters write into that same core after registration. The lambdas capture their target by
 * reference, so the target is passed along too, and its life token tells when they may no longer
 * run.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween Tween::start(std::shared_ptr<TweenCore> core) {
    TweenSystem::get().add(core);
    return Tween(std::move(core));
}

Tween Tween::move(Transform& t, const glm::vec3& world, float duration) {
    return to(t.object(), [&t] { return t.position(); }, [&t](const glm::vec3& p) { t.setPosition(p); }, world,
              duration);
}

Tween Tween::localMove(Transform& t, const glm::vec3& local, float duration) {
    return to(t.object(), [&t] { return t.localPosition(); }, [&t](const glm::vec3& p) { t.setLocalPosition(p); },
              local, duration);
}

Tween Tween::localMoveX(Transform& t, float x, float duration) {
    return to(t.object(), [&t] { return t.localPosition().x; },
              [&t](float v) {
                  // Reads the whole position at every step and replaces x alone, so y and z keep
                  // whatever another tween or game code gave them meanwhile.
                  glm::vec3 p = t.localPosition();
                  p.x = v;
                  t.setLocalPosition(p);
              },
              x, duration);
}

Tween Tween::localMoveY(Transform& t, float y, float duration) {
    return to(t.object(), [&t] { return t.localPosition().y; },
              [&t](float v) {
                  glm::vec3 p = t.localPosition();
                  p.y = v;
                  t.setLocalPosition(p);
              },
              y, duration);
}

Tween Tween::anchorPos(RectTransform& r, const glm::vec2& position, float duration) {
    // Keyed by the rect itself, while the transform tweens are keyed by their object; kill matches
    // on that key.
    return to(r, [&r] { return r.anchoredPosition(); }, [&r](const glm::vec2& p) { r.setAnchoredPosition(p); },
              position, duration);
}

Tween Tween::anchorPosX(RectTransform& r, float x, float duration) {
    return to(r, [&r] { return r.anchoredPosition().x; },
              [&r](float v) { r.setAnchoredPosition({v, r.anchoredPosition().y}); }, x, duration);
}

Tween Tween::anchorPosY(RectTransform& r, float y, float duration) {
    return to(r, [&r] { return r.anchoredPosition().y; },
              [&r](float v) { r.setAnchoredPosition({r.anchoredPosition().x, v}); }, y, duration);
}

Tween Tween::scale(Transform& t, const glm::vec3& s, float duration) {
    return to(t.object(), [&t] { return t.localScale(); }, [&t](const glm::vec3& v) { t.setLocalScale(v); }, s,
              duration);
}

Tween Tween::scale(Transform& t, float s, float duration) { return scale(t, glm::vec3(s), duration); }

Tween Tween::rotate(Transform& t, const glm::vec3& worldDegrees, float duration) {
    // The end value is a quaternion, so mix uses slerp, which takes the shorter arc: from 0 to 270
    // degrees about one axis it turns 90 the other way.
    return to(t.object(), [&t] { return t.rotation(); }, [&t](const glm::quat& q) { t.setRotation(q); },
              eulerToQuat(worldDegrees), duration);
}

Tween Tween::localRotate(Transform& t, const glm::vec3& localDegrees, float duration) {
    return to(t.object(), [&t] { return t.localRotation(); }, [&t](const glm::quat& q) { t.setLocalRotation(q); },
              eulerToQuat(localDegrees), duration);
}

Tween Tween::localRotateBy(Transform& t, const glm::vec3& degrees, float duration) {
    // The tweened value is the angle added so far; the rotation it started from is kept aside.
    auto from = std::make_shared<glm::quat>(1.f, 0.f, 0.f, 0.f);
    // Tweening angles keeps full turns: with 360 about one axis, p = 0.5 adds 180, where slerp
    // would see the same rotation at both ends and not turn.
    return to(t.object(),
              [&t, from] {
                  *from = t.localRotation();
                  // Reading the start value also stores the base rotation, so both are taken when
                  // the tween starts, after any delay.
                  return glm::vec3(0.f);
              },
              [&t, from](const glm::vec3& added) { t.setLocalRotation(*from * eulerToQuat(added)); }, degrees,
              duration);
}

Tween Tween::color(Graphic& g, const Color& c, float duration) {
    return to(g, [&g] { return g.color(); }, [&g](const Color& v) { g.setColor(v); }, c, duration);
}

Tween Tween::fade(Graphic& g, float alpha, float duration) {
    return to(g, [&g] { return g.alpha(); }, [&g](float a) { g.setAlpha(a); }, alpha, duration);
}

Tween Tween::fade(CanvasGroup& group, float alpha, float duration) {
    return to(group, [&group] { return group.alpha(); }, [&group](float a) { group.setAlpha(a); }, alpha, duration);
}

Tween& Tween::setEase(Ease curve) {
    // A default-made handle has no core; on it the setters do nothing but return the handle.
    if (core_) core_->ease = curve;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    // A negative or NaN delay fails the comparison and becomes 0.
    if (core_) core_->delay = seconds > 0.f ? seconds : 0.f;
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    if (core_) {
        // Negative counts all mean for ever and 0 is raised to one run: -5 gives -1, 0 gives 1, 3
        // stays 3.
        core_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::setRealTime(bool real) {
    if (core_) core_->realTime = real;
    return *this;
}

Tween& Tween::setId(std::string id) {
    if (core_) core_->id = std::move(id);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

const std::string& Tween::id() const {
    // Static because a reference is returned, and a handle without a core has no string to lend.
    static const std::string none;
    return core_ ? core_->id : none;
}

void Tween::kill(bool complete) {
    if (core_) TweenSystem::finish(*core_, complete);
}

// The key is the address of the Tracked part, taken through the same pointer type as the one make
// stored, so the two compare equal.
int Tween::kill(const Tracked& target, bool complete) { return TweenSystem::get().killTarget(&target, complete); }

int Tween::kill(const Transform& transform, bool complete) { return kill(transform.object(), complete); }

int Tween::killById(std::string_view id, bool complete) { return TweenSystem::get().killById(id, complete); }

bool Tween::isTweening(const Tracked& target) { return TweenSystem::get().isTweening(&target); }

int Tween::activeCount() { return TweenSystem::get().activeCount(); }

}  // namespace engine

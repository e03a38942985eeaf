/*
 * Computes world poses from local ones by walking up the parents on each call, and turns
 * world-space setters back into local values. Nothing is cached, so the cost grows with depth. The
 * setters end in changed(), which raises the counters and enters the transform once per epoch in
 * the static moved list; takeMoved hands that list over and opens a new epoch.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Brings an angle into 0 up to but not including 360: -90 becomes 270, 725 becomes 5.
float wrapDegrees(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0.f) a += 360.f;
    // Rounding noise just below a full turn reads as 0 instead of 359.9999.
    if (a >= 360.f - 1e-4f) a = 0.f;
    return a;
}
}  // namespace

glm::quat eulerToQuat(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    // The rightmost factor acts first, which gives the order z, x, y. quatToEuler depends on this
    // same order.
    return qy * qx * qz;
}

glm::vec3 quatToEuler(const glm::quat& q) {
    // A quaternion that is not of unit length would distort the matrix terms read below.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; R = Ry * Rx * Rz.
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    // The clamp above matters here: a sine rounded just past 1 would make asin return NaN.
    float x = std::asin(sinX);
    float y, z;
    // True up to a pitch of about 89.7 degrees; nearer the pole the terms for y and z shrink to
    // noise.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put everything into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

// Blanks its own entry so takeMoved never hands out a dead pointer. The stored index counts only
// while the mark equals the current epoch; after that the list has been emptied and refilled.
Transform::~Transform() {
    if (movedMark_ == movedEpoch_ && movedIndex_ < moved_.size() && moved_[movedIndex_] == this)
        moved_[movedIndex_] = nullptr;
}

void Transform::noteMoved() {
    if (moved_.size() >= kMovedLimit) {
        // Nobody reads it (no physics in this scene) or too much moved: start again, reporting all.
        moved_.clear();
        // A new epoch makes every older mark stale at once, so no transform has to be visited to
        // clear it.
        ++movedEpoch_;
        movedOverflow_ = true;
    }
    movedMark_ = movedEpoch_;
    movedIndex_ = moved_.size();
    moved_.push_back(this);
}

bool Transform::takeMoved(std::vector<Transform*>& out) {
    out.clear();
    const bool complete = !movedOverflow_;
    for (Transform* t : moved_)
        if (t) out.push_back(t);
    moved_.clear();
    // From here the next change of any transform enters it in the list again.
    ++movedEpoch_;
    movedOverflow_ = false;
    return complete;
}

glm::vec3 Transform::localEulerAngles() const { return quatToEuler(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(eulerToQuat(degrees)); }

Transform* Transform::parent() const {
    Object* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

glm::mat4 Transform::localToWorld() const {
    // Read from the right: scale, then rotate, then translate, and after that the parents.
    glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.f), localScale_);
    if (const Transform* p = parent()) return p->localToWorld() * local;
    return local;
}

glm::vec3 Transform::position() const {
    if (const Transform* p = parent()) return p->transformPoint(localPosition_);
    return localPosition_;
}

void Transform::setPosition(const glm::vec3& world) {
    if (const Transform* p = parent()) setLocalPosition(p->inverseTransformPoint(world));
    else setLocalPosition(world);
}

glm::quat Transform::rotation() const {
    if (const Transform* p = parent()) return p->rotation() * localRotation_;
    return localRotation_;
}

void Transform::setRotation(const glm::quat& world) {
    // Undoes the parent's rotation first: a world yaw of 90 under a parent yawed 90 gives a local
    // yaw of 0.
    if (const Transform* p = parent()) setLocalRotation(glm::inverse(p->rotation()) * world);
    else setLocalRotation(world);
}

glm::vec3 Transform::eulerAngles() const { return quatToEuler(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(eulerToQuat(degrees)); }

glm::vec3 Transform::lossyScale() const {
    // Multiplied axis by axis without regard to rotation, so skew from a turned child under an
    // unevenly scaled parent does not show.
    if (const Transform* p = parent()) return p->lossyScale() * localScale_;
    return localScale_;
}

void Transform::rotate(const glm::vec3& localDegrees) {
    // Multiplying on the right turns about the object's own axes; normalizing stops rounding from
    // building up over many calls.
    setLocalRotation(glm::normalize(localRotation_ * eulerToQuat(localDegrees)));
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const float length = glm::length(axis);
    if (length < 1e-6f) return;
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), axis / length);
    // With the point at the origin, axis y and 90 degrees, position (1,0,0) goes to (0,0,-1).
    setPosition(point + turn * (position() - point));
    setRotation(glm::normalize(turn * rotation()));
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    if (glm::length(dir) < 1e-6f) return;
    const glm::vec3 forward = glm::normalize(dir);
    // Looking along the up axis leaves no "up" to keep: turn from the current facing instead.
    if (glm::length(glm::cross(worldUp, forward)) < 1e-4f) {
        const glm::vec3 from = this->forward();
        const float d = glm::dot(from, forward);
        const glm::vec3 axis = glm::cross(from, forward);
        // For opposite directions both 1 + d and the cross product vanish, so a half turn about
        // the right axis stands in. Otherwise the quaternion (1 + d, cross), normalized, is the
        // shortest turn between the two.
        const glm::quat turn = d < -0.9999f ? glm::angleAxis(glm::pi<float>(), right())
                                            : glm::normalize(glm::quat(1.f + d, axis.x, axis.y, axis.z));
        setRotation(glm::normalize(turn * rotation()));
        return;
    }
    setRotation(glm::quatLookAtLH(forward, worldUp));
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.f));
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    engine::world().reparent(*owner_, parent ? &parent->object() : nullptr, keepWorldPose);
    changed();  // the world pose below may have moved without a local change
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }
// at() throws std::out_of_range for a bad index; a negative one becomes a huge unsigned value and
// throws as well.
Transform& Transform::child(int index) const { return owner_->children().at(static_cast<std::size_t>(index))->transform(); }

Transform* Transform::find(std::string_view path) const {
    Object* o = owner_->findChild(path);
    return o ? &o->transform() : nullptr;
}

int Transform::siblingIndex() const {
    const Object* p = owner_->parent();
    if (!p) return 0;
    const auto& siblings = p->children();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::setSiblingIndex(int index) {
    Object* p = owner_->parent();
    if (!p) return;
    auto& siblings = p->children_;
    const auto from = static_cast<std::size_t>(siblingIndex());
    const auto last = siblings.size() - 1;
    const auto to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(last)));
    if (from == to) return;
    // Moved out first, so erasing the slot destroys an empty pointer and not the object.
    std::unique_ptr<Object> moving = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(moving));
}

void Transform::setAsLastSibling() {
    if (const Object* p = owner_->parent()) setSiblingIndex(static_cast<int>(p->children().size()) - 1);
}

}  // namespace engine

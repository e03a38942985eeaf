#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Position, rotation and scale of an object, relative to its parent. The game's frame is
// left-handed with y up and +z forward; Euler angles are degrees, applied z, then x, then y.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        changed();
    }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q) {
        localRotation_ = q;
        changed();
    }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        changed();
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
    void rotate(const glm::vec3& localDegrees);
    // Turns the object by `degrees` about the world `axis` through the world `point`: its position
    // goes round the point and its rotation turns with it.
    void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 inverseTransformDirection(const glm::vec3& world) const {
        return glm::inverse(rotation()) * world;
    }

    Transform* parent() const;
    // Moves this object under `parent` (nullptr: to the scene root). Keeps the world pose when asked.
    void setParent(Transform* parent, bool keepWorldPose = true);
    int childCount() const;
    Transform& child(int index) const;
    // "a/b" path below this transform; inactive children count.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    // Moves this object to `index` among its parent's children (clamped); drawing follows that order.
    // Root objects keep their place.
    void setSiblingIndex(int index);
    void setAsLastSibling();

    // Change counters, so engine services (physics) can cache world poses: this transform's own
    // count rises with every change of its local pose; the global one with any transform change
    // or re-parenting anywhere.
    std::uint64_t version() const { return version_; }
    static std::uint64_t globalVersion() { return globalVersion_; }
    // Something a cache keeps about the object besides its pose changed (its layer): it counts
    // as a change of this transform.
    void markChanged() { changed(); }

    // What moved, for the one cache that follows it (the physics): every transform changed or
    // re-parented since the last take, once each. Moving a transform moves its subtree, so the
    // reader walks below each entry; `watchers` marks the objects worth stopping at. takeMoved
    // returns false when the list overflowed unread: then anything may have moved.
    static bool anyMoved() { return !moved_.empty() || movedOverflow_; }
    static bool takeMoved(std::vector<Transform*>& out);
    // Watching changes nothing about the transform itself, so a const one can be watched.
    int watchers() const { return watchers_; }
    void addWatcher() const { ++watchers_; }
    void removeWatcher() const {
        if (watchers_ > 0) --watchers_;
    }
    // A stamp for the reader's walk, so a subtree below several moved entries is walked once.
    mutable std::uint64_t walkMark = 0;

private:
    void changed() {
        ++version_;
        ++globalVersion_;
        if (movedMark_ != movedEpoch_) noteMoved();
    }
    void noteMoved();

    static constexpr std::size_t kMovedLimit = 1u << 14;

    Object* owner_;
    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    std::uint64_t version_ = 0;
    std::uint64_t movedMark_ = 0;   // the epoch in which it joined the moved list
    std::size_t movedIndex_ = 0;    // its place there
    mutable int watchers_ = 0;
    static inline std::uint64_t globalVersion_ = 0;
    static inline std::vector<Transform*> moved_;
    static inline std::uint64_t movedEpoch_ = 1;
    static inline bool movedOverflow_ = false;
};

// Euler angles in degrees, the engine's convention: z, then x, then y.
glm::quat eulerToQuat(const glm::vec3& degrees);
glm::vec3 quatToEuler(const glm::quat& q);

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// A scene object: name, tag, layer, active flag, a transform with ordered children, components.
// Objects made with create() are detached (a template or a tree being built) and get no hooks
// until spawned or instantiated into the running scene.
class Object : public Tracked {
public:
    static std::unique_ptr<Object> create(std::string name);
    explicit Object(std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        layer_ = layer;
        transform_.markChanged();  // the physics keeps colliders' layers
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return live_ && activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }

    // Adds a child; under a live object it joins the scene at once (hooks run inside the call).
    Object& addChild(std::unique_ptr<Object> child);
    // Shorthand for addChild(create(name)).
    Object& createChild(std::string name);

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named method on every component that has it; logs when none does.
    void send(std::string_view method, const MethodArg& arg = {});

    // Depth-first search of the whole subtree (inactive objects too), this object excluded.
    Object* findDeep(std::string_view name) const;
    // "a/b" path below this object (inactive objects too).
    Object* findChild(std::string_view path) const;

    bool isLive() const { return live_; }
    bool isPersistent() const { return persistent_; }
    bool isDestroyPending() const { return destroyPending_; }

private:
    friend class ObjectAccess;
    friend class ObjectAccessWorld;
    friend class Transform;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    void attachComponent(std::unique_ptr<Component> component, Cloner cloner);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;
    bool persistent_ = false;
    bool destroyPending_ = false;
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Cloner> cloners_;
};

// Puts a detached tree into the running scene (under `parent` when given) and runs its hooks.
Object& spawn(std::unique_ptr<Object> detached, Transform* parent = nullptr);
// A deep copy of `original` with fresh components, in the running scene.
Object& instantiate(const Object& original, Transform* parent = nullptr);
Object& instantiate(const Object& original, const glm::vec3& position, const glm::quat& rotation,
                    Transform* parent = nullptr);
// Destroys at the end of this frame (or after `delay` seconds of scaled time).
void destroy(Object& object, float delay = 0.f);
void destroy(Component& component);
// Keeps a root object through scene loads.
void dontDestroyOnLoad(Object& object);

// Scene-wide searches see active objects only.
Object* find(std::string_view name);
Object* findWithTag(std::string_view tag);
std::vector<Object*> findAllWithTag(std::string_view tag);
std::vector<Object*> allLiveObjects();
template <class T>
T* findObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false);

// ---- templates ----

template <class T, class... Args>
T& Object::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    attachComponent(std::move(component), cloner);
    return ref;
}

template <class T>
T* Object::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && live_ && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf()) continue;
        if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !(live_ ? activeInHierarchy() : activeSelf_)) return out;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (const auto& child : children_)
        for (auto* t : child->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* Object::getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

template <class T>
T* findObjectOfType(bool includeInactive) {
    for (Object* o : allLiveObjects()) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (auto* t = o->getComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Object* o : allLiveObjects()) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        for (auto* t : o->getComponents<T>()) out.push_back(t);
    }
    return out;
}

}  // namespace engine

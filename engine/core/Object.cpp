/*
 * Builds, copies, searches and removes trees of scene objects. A detached tree is changed in place
 * by writing its flags and child lists; once an object is live, activation, new children and new
 * components go through the World instead. Copies are built detached, components before children,
 * and then enter the scene in one spawn. Scene-wide searches walk the World's list of live
 * objects, and destroying only marks or schedules there.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

std::unique_ptr<Object> Object::create(std::string name) { return std::make_unique<Object>(std::move(name)); }

Object::Object(std::string name) : name_(std::move(name)), transform_(*this) {}

// The body runs before the members are destroyed, so child objects and components torn down
// afterwards already see Refs to this object as empty.
Object::~Object() {
    // Refs to this object and its components end before their memory does.
    endLife();
}

void Object::setActive(bool active) {
    if (live_) {
        world().setActive(*this, active);
        return;
    }
    activeSelf_ = active;
    // Under a parent whose activeInHierarchy_ is false, setActive(true) gives activeSelf_ true but
    // activeInHierarchy_ false.
    activeInHierarchy_ = active && (!parent_ || parent_->activeInHierarchy_);
}

Object& Object::addChild(std::unique_ptr<Object> child) {
    Object& ref = *child;
    if (live_) {
        world().spawn(std::move(child), &transform_);
        return ref;
    }
    child->parent_ = this;
    child->activeInHierarchy_ = child->activeSelf_ && activeInHierarchy_;
    children_.push_back(std::move(child));
    return ref;
}

Object& Object::createChild(std::string name) { return addChild(create(std::move(name))); }

void Object::attachComponent(std::unique_ptr<Component> component, Cloner cloner) {
    Component& ref = *component;
    // The owner is set first, so the component can reach its object by the time the World hears of
    // it.
    ComponentAccess::setObject(ref, this);
    components_.push_back(std::move(component));
    // Pushed even when null, because clone() pairs components_[i] with cloners_[i].
    cloners_.push_back(cloner);
    if (live_) world().componentAdded(*this, ref);
}

void Object::send(std::string_view method, const MethodArg& arg) {
    bool any = false;
    // Indexed, with the size read afresh, since a called method may add components and reallocate
    // the vector; such additions are visited too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.hasMethod(method)) {
            any = true;
            c.call(method, arg);
        }
    }
    if (!any) Log::warning("send: no method \"" + std::string(method) + "\" on \"" + name_ + "\"");
}

// Preorder: with children A (holding an X) and X, the X under A is found before the direct child.
Object* Object::findDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Object* found = child->findDeep(name)) return found;
    }
    return nullptr;
}

Object* Object::findChild(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        // For "a/b" the slash is at 1, so two characters go and "b" is left; after a trailing
        // slash the path is empty and the last match stands.
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<Object*>(at);
}

// ---- free functions ----

Object& spawn(std::unique_ptr<Object> detached, Transform* parent) {
    return world().spawn(std::move(detached), parent);
}

namespace {
std::unique_ptr<Object> cloneTree(const Object& original);
}

class ObjectAccess {
public:
    static std::unique_ptr<Object> clone(const Object& original) {
        auto copy = Object::create(original.name_);
        copy->tag_ = original.tag_;
        copy->layer_ = original.layer_;
        copy->activeSelf_ = original.activeSelf_;
        // The copy has no parent yet, so its own flag decides; addChild recomputes it when the
        // copy is hung under one.
        copy->activeInHierarchy_ = original.activeSelf_;
        copy->transform_.setLocalPosition(original.transform_.localPosition());
        copy->transform_.setLocalRotation(original.transform_.localRotation());
        copy->transform_.setLocalScale(original.transform_.localScale());
        for (std::size_t i = 0; i < original.components_.size(); ++i) {
            const auto cloner = original.cloners_[i];
            // addComponent stores a null cloner for types that cannot be copy-constructed; these
            // are left out and the rest is still copied.
            if (!cloner) {
                Log::error("instantiate: a component of \"" + original.name_ + "\" cannot be copied");
                continue;
            }
            copy->attachComponent(cloner(*original.components_[i]), cloner);
        }
        for (const auto& child : original.children_) copy->addChild(cloneTree(*child));
        return copy;
    }
};

namespace {
std::unique_ptr<Object> cloneTree(const Object& original) { return ObjectAccess::clone(original); }
}  // namespace

Object& instantiate(const Object& original, Transform* parent) {
    return world().spawn(cloneTree(original), parent);
}

Object& instantiate(const Object& original, const glm::vec3& position, const glm::quat& rotation,
                    Transform* parent) {
    auto copy = cloneTree(original);
    if (parent) {
        // The pose is set before spawn because hooks run inside it. With the parent turned 90
        // degrees about y and 120 wanted about the same axis, the local rotation is 30.
        copy->transform().setLocalPosition(parent->inverseTransformPoint(position));
        copy->transform().setLocalRotation(glm::inverse(parent->rotation()) * rotation);
    } else {
        copy->transform().setLocalPosition(position);
        copy->transform().setLocalRotation(rotation);
    }
    return world().spawn(std::move(copy), parent);
}

void destroy(Object& object, float delay) {
    if (delay > 0.f) world().scheduleDestroy(object, delay);
    else world().markDestroy(object);
}

void destroy(Component& component) { world().markDestroy(component); }

void dontDestroyOnLoad(Object& object) {
    Object* root = &object;
    while (root->parent()) root = root->parent();
    world().markPersistent(*root);
}

Object* find(std::string_view name) {
    // Null entries are skipped, and so are objects marked for destruction that are still in the
    // list.
    for (Object* o : world().liveObjects())
        if (o && o->activeInHierarchy() && !o->isDestroyPending() && o->name() == name) return o;
    return nullptr;
}

Object* findWithTag(std::string_view tag) {
    for (Object* o : world().liveObjects())
        if (o && o->activeInHierarchy() && !o->isDestroyPending() && o->tag() == tag) return o;
    return nullptr;
}

std::vector<Object*> findAllWithTag(std::string_view tag) {
    std::vector<Object*> out;
    for (Object* o : world().liveObjects())
        if (o && o->activeInHierarchy() && !o->isDestroyPending() && o->tag() == tag) out.push_back(o);
    return out;
}

// Nothing is filtered by activity here; the findObjectOfType templates test that themselves and
// dereference each entry without a null check.
std::vector<Object*> allLiveObjects() { return world().liveObjectsSnapshot(); }

}  // namespace engine

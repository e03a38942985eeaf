#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// A widget's reference to a component in its own subtree (an input field's label, a scroll
// view's content). A copy made by instantiate finds the matching component in the copy's subtree;
// a reference outside the subtree is kept as it is.
template <class T>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(const LocalRef& other)
        : ref_(other.inSubtree_ ? Ref<T>() : other.ref_),
          path_(other.path_),
          componentIndex_(other.componentIndex_),
          inSubtree_(other.inSubtree_) {}
    LocalRef& operator=(const LocalRef&) = delete;

    void set(const Object& owner, T* target) {
        ref_ = target;
        path_.clear();
        inSubtree_ = false;
        if (!target) return;
        const Object& targetObject = target->object();
        const auto same = targetObject.template getComponents<T>();
        for (std::size_t i = 0; i < same.size(); ++i)
            if (same[i] == target) componentIndex_ = i;
        std::vector<int> upward;
        for (const Object* o = &targetObject; o; o = o->parent()) {
            if (o == &owner) {
                path_.assign(upward.rbegin(), upward.rend());
                inSubtree_ = true;
                return;
            }
            upward.push_back(o->transform().siblingIndex());
        }
    }

    T* get(const Object& owner) const {
        if (T* target = ref_.get()) return target;
        if (!inSubtree_) return nullptr;
        const Object* o = &owner;
        for (const int index : path_) {
            if (index < 0 || static_cast<std::size_t>(index) >= o->children().size()) return nullptr;
            o = o->children()[static_cast<std::size_t>(index)].get();
        }
        const auto found = o->template getComponents<T>();
        if (componentIndex_ >= found.size()) return nullptr;
        ref_ = found[componentIndex_];
        return ref_.get();
    }

private:
    mutable Ref<T> ref_;
    std::vector<int> path_;  // sibling indices from the owner down to the target
    std::size_t componentIndex_ = 0;
    bool inSubtree_ = false;
};

}  // namespace engine

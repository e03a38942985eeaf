#pragma once
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a Ref may point at: the token dies with the target, so stale Refs read as absent.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) : token_(std::make_shared<char>()) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

    std::weak_ptr<char> lifeToken() const { return token_; }

protected:
    // Ends every Ref to this target now, before the memory goes.
    void endLife() { token_.reset(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

// A non-owning reference to an object or component that tests false once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = static_cast<const Tracked*>(target)->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), token_(other.token()) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    // True when this Ref points at `target` (and it is still alive).
    bool is(const T* target) const { return target && get() == target; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

    const std::weak_ptr<char>& token() const { return token_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

// Clears a static instance on destroy only if it still points at `self`.
template <class T>
void clearIfSelf(Ref<T>& instance, const T* self) {
    if (instance.is(self) || !instance) instance.reset();
}

}  // namespace engine

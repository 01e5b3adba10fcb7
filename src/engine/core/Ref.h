/// Reference counting for nodes, actions and textures. Main thread only.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class RefCounted {
public:
    RefCounted() = default;
    /// A copy is a new object that nobody holds yet.
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    void retain() { ++count_; }
    void release();
    int getReferenceCount() const { return count_; }

    /// Expires when the object's destruction begins.
    std::weak_ptr<void> lifeToken();

private:
    int count_ = 0;
    std::shared_ptr<void> life_;
};

/// A counted reference. It converts to and from the plain pointer, and may name a type that is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }
    ~Ref() {
        if (counted_) counted_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    void retain() {
        if (counted_) counted_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    RefCounted* counted_ = nullptr;
};

/// A reference that keeps nothing alive and turns null when its object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), life_(object ? object->lifeToken() : std::weak_ptr<void>()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

/// Holds `object` until the end of the frame.
void keepForThisFrame(RefCounted* object);
void releaseFrameObjects();

/// Makes an object that lives to the end of the frame unless something adopts it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepForThisFrame(object);
    return object;
}

/// Calls a copy of `callback`, if it is set, so that it may replace itself or destroy its owner.
template <class Function, class... Args>
void notify(Function callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace engine

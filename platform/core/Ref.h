// Safe references to nodes and components. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

class Object;

namespace detail {

/// Outlives its object for as long as any `Ref` holds it.
struct Lifeline {
    Object* object = nullptr;
    int holders = 1;
    /// Set while the object is being cloned. A `Ref` copied meanwhile takes it, and so points at the clone.
    Lifeline* twin = nullptr;
};

inline void Release(Lifeline* line) {
    if (line && --line->holders == 0) delete line;
}

std::string NameOfType(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

}  // namespace detail

/// Anything that a `Ref` can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    /// False once destroyed. The memory of a node or component stays valid to the end of that frame.
    bool IsAlive() const { return isAlive_; }

private:
    template <class>
    friend class Ref;
    friend class Node;
    friend class Component;

    /// Null once destroyed.
    detail::Lifeline* Line() const;
    void Expire();

    mutable detail::Lifeline* line_ = nullptr;
    bool isAlive_ = true;
};

/// Reads as empty once its target is destroyed; using it then throws `NullReference`.
/// Keep a `Ref` in fields, callbacks and across waits. A plain reference is good until the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(Hold{}, target ? static_cast<const Object*>(target)->Line() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : Ref(Hold{}, other.line_ && other.line_->twin ? other.line_->twin : other.line_) {}
    Ref(Ref&& other) noexcept : line_(std::exchange(other.line_, nullptr)) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(line_, other.line_);
        return *this;
    }
    ~Ref() { detail::Release(line_); }

    explicit operator bool() const { return line_ && line_->object; }
    T* Get() const { return line_ ? static_cast<T*>(line_->object) : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) detail::ThrowEmptyRef(typeid(T));
        return *Get();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    struct Hold {};
    Ref(Hold, detail::Lifeline* line) : line_(line) {
        if (line_) ++line_->holders;
    }

    detail::Lifeline* line_ = nullptr;
};

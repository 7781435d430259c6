// The base of everything that lives on a node: widgets, screens, effects.
//
// A constructor only sets fields; work begins in the hooks. Cloning a node copies its components with their copy
// constructors, so state that must not be shared needs one of its own; a class that cannot be copied starts blank.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/core/Scope.h"

template <class T>
class Binder;

namespace detail {

struct ComponentType {
    std::size_t index;
    std::unique_ptr<Component> (*copy)(const Component&);
};

std::size_t NextTypeIndex();
/// Keeps what `Component::As` found for a type of component. Gives `isMatch`.
bool NoteMatch(std::vector<signed char>*& matches, std::size_t index, bool isMatch);

}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), type_(other.type_), isEnabled_(other.isEnabled_) {}

    /// Names what layouts and clips may set and call; see Binder.h.
    static void Describe(Binder<Component>& bind);

    Node& GetNode() const { return *node_; }
    /// Shows or hides the node.
    void SetActive(bool active) const { node_->SetActive(active); }

    /// A disabled component gets no start, update or draw; its tasks go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled_; }
    bool IsActiveAndEnabled() const { return isEnabled_ && node_->IsActive() && IsAlive(); }

    /// Takes the component off its node at the end of the frame.
    void Remove();
    void RemoveNow();

    // Lookups from this component's node; see `Node`.

    Node& Find(std::string_view path) const { return node_->Find(path); }
    Node* TryFind(std::string_view path) const { return node_->TryFind(path); }
    template <class T>
    T& Find(std::string_view path) const {
        return node_->Find<T>(path);
    }
    template <class T>
    T* TryFind(std::string_view path) const {
        return node_->TryFind<T>(path);
    }
    template <class T>
    T& Get() const {
        return node_->Get<T>();
    }
    template <class T>
    T* TryGet() const {
        return node_->TryGet<T>();
    }

    /// Does nothing on a hidden node. The task ends when the node is hidden, or it or this component is destroyed.
    TaskHandle StartTask(AnyTask task);
    /// A delayed call. It is a task like any other, so `action` may capture `this`.
    TaskHandle After(float seconds, Action action);
    void StopAllTasks();

    /// A callback that calls one of this component's methods with `bound` and then the callback's own arguments, if it
    /// takes them. It does nothing once the component is gone. A method that is a task is started.
    ///
    ///     button.onTap.Set(Bind(&StoryTile::ShowDetail, storyId));
    template <class Method, class Owner, class... Bound>
    auto Bind(Method Owner::*method, Bound... bound) {
        return [owner = Ref<Owner>(static_cast<Owner*>(this)), method, bound...](auto&&... given) -> void {
            if (!owner) return;
            if constexpr (std::is_invocable_v<decltype(method), Owner&, const Bound&..., decltype(given)...>) {
                Invoke(*owner, method, bound..., std::forward<decltype(given)>(given)...);
            } else {
                Invoke(*owner, method, bound...);
            }
        };
    }

    /// The same for a lambda, which may therefore capture `this`. It stays with the original when the node is cloned.
    template <class Lambda>
        requires std::is_class_v<Lambda>
    auto Bind(Lambda lambda) {
        return [owner = Ref<Component>(this), original = this, lambda](auto&&... given) mutable -> void {
            if (owner.Get() == original) lambda(std::forward<decltype(given)>(given)...);
        };
    }

    /// A `dynamic_cast` that is quick enough for walking the tree.
    template <class T>
    [[gnu::always_inline]] T* As() {
        if constexpr (std::is_base_of_v<Component, T>) {
            // Per type of component, whether it is a `T`: 1, -1, or 0 while not yet known. Only the tree's thread asks.
            static std::vector<signed char>* matches = nullptr;
            const std::size_t index = type_->index;
            const signed char match = matches && index < matches->size() ? (*matches)[index] : 0;
            if (match == 0)
                return detail::NoteMatch(matches, index, dynamic_cast<T*>(this) != nullptr) ? static_cast<T*>(this)
                                                                                            : nullptr;
            return match > 0 ? static_cast<T*>(this) : nullptr;
        } else {
            return dynamic_cast<T*>(this);
        }
    }

    /// Makes a component for `Node::Attach`.
    template <class T, class... Args>
    static std::unique_ptr<Component> Make(Args&&... args) {
        static const detail::ComponentType type{detail::NextTypeIndex(), &CopyOf<T>};
        std::unique_ptr<Component> component = std::make_unique<T>(std::forward<Args>(args)...);
        component->type_ = &type;
        return component;
    }

    /// Runs `OnFirstDrawn`, the first time. The renderer calls it.
    void NotifyDrawn();

protected:
    /// At once when added or instantiated; on a hidden node, when that is first shown.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, so that the maker can fill the component in after creating it.
    virtual void OnStart() {}
    // Each frame's hooks. One that a component's class leaves as it is here is called once, and never again.
    virtual void OnFixedUpdate() { lacks_ |= kLacksFixedUpdate; }
    virtual void OnUpdate() { lacks_ |= kLacksUpdate; }
    virtual void OnLateUpdate() { lacks_ |= kLacksLateUpdate; }
    /// Once, when the node is first really on screen: not hidden, clipped away or outside the view.
    virtual void OnFirstDrawn() {}
    virtual void OnDisable() {}
    /// Only if the create hook has run.
    virtual void OnDestroy() {}
    virtual void OnAppPause() {}
    virtual void OnAppResume() {}
    virtual void OnAppQuit() {}

private:
    friend class Node;
    friend struct World;

    static constexpr std::uint8_t kLacksFixedUpdate = 1, kLacksUpdate = 2, kLacksLateUpdate = 4,
                                  kLacksEveryFrameHook = 7;

    template <class T>
    static std::unique_ptr<Component> CopyOf(const Component& original) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(original));
        } else if constexpr (std::is_default_constructible_v<T>) {
            return Make<T>();
        } else {
            return nullptr;
        }
    }

    template <class Owner, class Method, class... Args>
    static void Invoke(Owner& owner, Method method, Args&&... args) {
        if constexpr (std::is_convertible_v<std::invoke_result_t<Method, Owner&, Args...>, AnyTask>) {
            owner.Component::StartTask((owner.*method)(std::forward<Args>(args)...));
        } else {
            (owner.*method)(std::forward<Args>(args)...);
        }
    }

    void RunHook(void (Component::*hook)(), const char* hookName);
    /// Runs whichever of the create, enable and disable hooks is due.
    void RunDueHooks();
    void RunLastHooks();

    Node* node_ = nullptr;
    const detail::ComponentType* type_ = nullptr;
    std::vector<TaskHandle> tasks_;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isStarted_ = false;
    /// Between the enable and the disable hook.
    bool isRunning_ = false;
    bool isListed_ = false;
    bool wasDrawn_ = false;
    bool isDoomed_ = false;
    bool isDying_ = false;
    /// The frame hooks that its class does not have, as learnt from their first call.
    std::uint8_t lacks_ = 0;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    return static_cast<T&>(Attach(Component::Make<T>(std::forward<Args>(args)...)));
}

template <class T>
T& Node::GetOrAdd() {
    T* found = TryGet<T>();
    return found && !found->Component::isDoomed_ ? *found : Add<T>();
}

template <class T>
T& Node::Get() const {
    T* found = TryGet<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
}

template <class T>
T* Node::TryGet() const {
    T* doomed = nullptr;
    for (const auto& component : components_) {
        T* found = component->As<T>();
        if (found && !component->isDoomed_) return found;
        if (!doomed) doomed = found;
    }
    return doomed;
}

template <class T>
T* Node::FindAbove() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (T* found = node->TryGet<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Node::FindBelow(Search search) const {
    T* found = nullptr;
    SearchComponents(search, [&](Component& component) { return (found = component.As<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> Node::AllBelow(Search search) const {
    std::vector<T*> all;
    SearchComponents(search, [&](Component& component) {
        if (T* found = component.As<T>()) all.push_back(found);
        return false;
    });
    return all;
}

// The scene is a tree of named nodes. A node has a place and a state; what it shows and does lies in its components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/core/Layer.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

class Component;

class Node final : public Object {
public:
    std::string name;
    std::string tag;
    /// Relative to the parent, like the scale and the rotation.
    Vec2 position;
    Vec2 scale{1, 1};
    /// Degrees about the y axis, for card flips.
    float turn = 0;

    /// Makes a node at the top of the scene, or under `parent`.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// Runs `build`, and only then the create and enable hooks of all that it made, in the order made.
    static void BuildTogether(const Action& build);
    ~Node() override;

    // The tree

    Node& AddChild(std::string childName) { return Create(std::move(childName), this); }
    /// Copies this subtree as it is now, as the last child of `parent`, named "<name>(Clone)". References and bindings
    /// that point into the subtree point into the copy. The copy's hooks run afresh; it takes its new parent's layer.
    Node& Clone(Node* parent) const;
    Node& Clone(Node& parent) const { return Clone(&parent); }

    /// Null at the top of the scene.
    Node* Parent() const;
    enum class Keep { Local, World };
    /// Makes this the last child of `parent`, keeping either its local values or its place and size on screen.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    /// Whether this is `ancestor` or lies below it.
    bool IsInside(const Node& ancestor) const;
    /// "UIRoot/MainCamera/Button"
    std::string Path() const;

    /// Hidden children count; doomed ones do not. The list is a copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    int ChildCount() const;
    Node& Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The descendant at a path such as "Buttons/Ok", hidden or not; ".." is the parent. Throws `NullReference`.
    Node& Find(std::string_view path) const;
    Node* TryFind(std::string_view path) const;
    template <class T>
    T& Find(std::string_view path) const {
        return Find(path).Get<T>();
    }
    template <class T>
    T* TryFind(std::string_view path) const {
        Node* found = TryFind(path);
        return found ? found->TryGet<T>() : nullptr;
    }

    // Components. `T` may be a base class or an interface. Defined in Component.h.

    /// The create hook has run when this returns, unless the node is hidden.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T& GetOrAdd();
    /// Throws `NullReference`.
    template <class T>
    T& Get() const;
    template <class T>
    T* TryGet() const;
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* FindAbove() const;
    enum class Search { Active, All };
    /// On this node and its descendants, in tree order.
    template <class T>
    T* FindBelow(Search search = Search::Active) const;
    template <class T>
    std::vector<T*> AllBelow(Search search = Search::Active) const;

    // State

    /// Hiding a node ends the tasks of everything below it.
    void SetActive(bool active);
    bool IsActiveSelf() const { return isActiveSelf_; }
    /// Whether this node and all its ancestors are active.
    bool IsActive() const { return isActive_; }

    /// A parked subtree keeps its state, its hooks' order and its tasks, but gets no updates, and is neither anchored
    /// nor drawn: a list parks what lies far outside its view. `bounds`, in the node's own coordinates, stand for its
    /// widgets meanwhile, so that the list keeps its length.
    void Park(std::optional<Rect> bounds);
    void Unpark();
    bool IsParkedSelf() const { return isParkedSelf_; }
    /// Whether this node or an ancestor is parked.
    bool IsParked() const { return isParked_; }
    /// What `Park` was given.
    const std::optional<Rect>& ParkedBounds() const { return parkedBounds_; }

    /// A node is on its parent's layer until it is given one.
    Layer GetLayer() const;
    /// Moves the whole subtree, including what is added to it later.
    void SetLayer(Layer layer);

    // Place

    /// Degrees counter-clockwise, from 0 up to 360.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees);
    Affine LocalTransform() const;
    /// World space spans 2 units over the height of the screen.
    Affine WorldTransform() const;
    /// Maps this node's coordinates to those of `other`.
    Affine TransformTo(const Node& other) const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 world);

    // Life

    /// Does nothing on a hidden node. The task ends when the node is hidden or destroyed.
    TaskHandle StartTask(AnyTask task);

    /// Dooms the subtree: it is destroyed at the end of the frame and can be touched until then, but is no longer
    /// counted, and is found only where no living node matches.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();
    void DestroyChildren();
    bool IsDoomed() const { return isDoomed_; }
    /// Moves the node to the top of the scene and lets it survive scene loads.
    void KeepAcrossScenes();

    // For code that walks the whole tree every frame. The tree must not change meanwhile; doomed entries are included.

    /// Grows whenever a node is added, removed, moved among its siblings or to another parent, shown, hidden, parked
    /// or unparked, or a component is added or removed anywhere. What a walk found stands as long as this does.
    static unsigned long long ShapeChanges();

    const std::vector<std::unique_ptr<Node>>& RawChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& RawComponents() const { return components_; }
    const std::optional<Layer>& OwnLayer() const { return layer_; }
    /// Takes over a component made elsewhere, as by a layout.
    Component& Attach(std::unique_ptr<Component> component);

private:
    friend class Component;
    friend struct World;
    Node();

    /// Calls `visit` on this node and its descendants, parents first.
    void Walk(const std::function<void(Node&)>& visit);
    /// Stops as soon as `visit` answers true.
    bool SearchComponents(Search search, const std::function<bool(Component&)>& visit) const;
    Node* FindPath(std::string_view path, bool acceptDoomed) const;
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    std::unique_ptr<Node> Copy() const;
    /// Brings what the subtree inherits up to date, ending tasks and running hooks as that demands.
    void Refresh();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    static inline unsigned long long shapeChanges_ = 0;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<TaskHandle> tasks_;
    std::optional<Layer> layer_;
    std::optional<Rect> parkedBounds_;
    float rotation_ = 0;
    bool isActiveSelf_ = true;
    bool isParkedSelf_ = false;
    bool isParked_ = false;
    bool isActive_ = false;
    bool isDoomedSelf_ = false;
    bool isDoomed_ = false;
    bool isDying_ = false;
    bool survivesScenes_ = false;
};

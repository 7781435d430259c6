/*
 * Keeps the scene tree: a parent owns its children and components, and `parent_` points back. What
 * a node is told itself lies in the flags ending in `Self_`; the matching flags without it also
 * count its ancestors and are stored, so they must be brought up to date when a node moves or is
 * switched. `Detach` takes a node out, `Adopt` puts it in and calls `Refresh`, which updates those
 * flags, ends tasks and requests hooks. Destruction has two steps: `Destroy` only marks, while
 * `DestroyNow` runs the last hooks, empties the references and hands the subtree to `Tree`.
 */
#include "platform/core/Node.h"

#include <algorithm>
#include <numbers>

#include "platform/core/Component.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Tree.h"

using detail::Lifeline;

namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;

Task DestroyLater(Ref<Node> node, float seconds) {
    co_await WaitSeconds(seconds);
    // The node may have been destroyed during the wait, in which case the `Ref` reads as empty.
    if (node) node->Destroy();
}

/// A list that stays good while hooks add and remove components.
std::vector<Component*> AllComponents(const std::vector<Node*>& nodes) {
    std::vector<Component*> all;
    for (const Node* node : nodes) {
        for (const auto& component : node->RawComponents()) all.push_back(component.get());
    }
    return all;
}

}  // namespace

Node::Node() = default;
Node::~Node() {
    ++shapeChanges_;
}

unsigned long long Node::ShapeChanges() {
    return shapeChanges_;
}

Node& Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node);
    node->name = std::move(name);
    return (parent ? *parent : Tree::Root()).Adopt(std::move(node));
}

void Node::BuildTogether(const Action& build) {
    Tree::OpenBuild();
    // Closes the build even when `build` throws.
    const Finally runHooks([] { Tree::CloseBuild(); });
    build();
}

Node& Node::Clone(Node* parent) const {
    std::unique_ptr<Node> copy;
    {
        // Every referenced object of the subtree gets a twin lifeline, which copied references pick up by themselves.
        std::vector<Lifeline*> lines;
        const_cast<Node*>(this)->Walk([&](Node& node) {
            lines.push_back(node.line_);
            for (const auto& component : node.components_) lines.push_back(component->line_);
        });
        std::erase(lines, nullptr);
        // A new lifeline starts with one holder, which here is this function; `dropTwins` gives
        // that hold back. Doomed parts get a twin too but are not copied, so references to them
        // read as empty in the clone.
        for (Lifeline* line : lines) line->twin = new Lifeline;
        const BusyScope cloning(Scheduler::isCloning);
        const Finally dropTwins([&] {
            for (Lifeline* line : lines) detail::Release(std::exchange(line->twin, nullptr));
        });
        copy = Copy();
    }
    // The twins must be gone before `Adopt`, which requests hooks: a `Ref` to the original that is
    // copied while a twin is set would point at the clone.
    copy->name += "(Clone)";
    // Without a parent to inherit from, the layer that the original shows on is fixed on the
    // clone.
    copy->layer_ = parent ? std::nullopt : std::optional(GetLayer());
    return (parent ? *parent : Tree::Root()).Adopt(std::move(copy));
}

std::unique_ptr<Node> Node::Copy() const {
    const auto takeTwin = [](const Object& original, Object& copy) {
        if (!original.line_ || !original.line_->twin) return;
        // The copy may already have a line of its own, made while it was constructed. `Expire`
        // drops it but also marks the copy as dead, hence the next line.
        copy.Expire();
        copy.isAlive_ = true;
        copy.line_ = original.line_->twin;
        copy.line_->object = &copy;
        // This hold is the copy's own, which its `Expire` releases.
        ++copy.line_->holders;
    };

    // The copy starts inactive and is linked by hand, without `Adopt`, so no hook is requested on
    // a half-built tree. The `Refresh` after `Clone` adopts the top then finds the active nodes
    // changed and requests their hooks.
    std::unique_ptr<Node> copy(new Node);
    takeTwin(*this, *copy);
    copy->name = name;
    copy->tag = tag;
    copy->position = position;
    copy->scale = scale;
    copy->turn = turn;
    copy->rotation_ = rotation_;
    copy->layer_ = layer_;
    copy->isActiveSelf_ = isActiveSelf_;
    for (const auto& component : components_) {
        std::unique_ptr<Component> twin = component->isDoomed_ ? nullptr : component->type_->copy(*component);
        if (!twin) continue;
        takeTwin(*component, *twin);
        twin->node_ = copy.get();
        twin->type_ = component->type_;
        twin->isEnabled_ = component->isEnabled_;
        copy->components_.push_back(std::move(twin));
    }
    for (const auto& child : children_) {
        if (!child->isDoomedSelf_) copy->children_.emplace_back(child->Copy())->parent_ = copy.get();
    }
    return copy;
}

Node* Node::Parent() const {
    return parent_ == &Tree::Root() ? nullptr : parent_;
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& target = parent ? *parent : Tree::Root();
    // A node below itself would form a ring that nothing owns and that walks up the tree would
    // never leave.
    if (target.IsInside(*this)) throw std::invalid_argument(Path() + " cannot be put below itself");
    if (isDying_) return;
    // A parent in the midst of its destruction takes no newcomers; the node is destroyed instead.
    if (target.isDying_) return DestroyNow();

    if (keep == Keep::World) {
        const Affine local = TransformTo(target);
        position = local.origin;
        // Splits the transform back into scale and rotation. The sign of the old `scale.x` is
        // kept, so a mirrored node stays mirrored; the determinant then yields the y scale. With
        // axes (0, 2) and (-3, 0) and a positive `scale.x`, `across` is 2, the determinant 6, the
        // scale (2, 3) and the rotation 90. An x axis of length 0 has no direction, so scale and
        // rotation stay as they were.
        if (const float across = std::copysign(local.xAxis.Length(), scale.x); across != 0) {
            scale = {across, (local.xAxis.x * local.yAxis.y - local.xAxis.y * local.yAxis.x) / across};
            SetRotation(std::atan2(local.xAxis.y / across, local.xAxis.x / across) / kDegree);
        }
    }
    target.Adopt(Detach());
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

std::string Node::Path() const {
    return Parent() ? parent_->Path() + '/' + name : name;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) {
        if (!child->isDoomedSelf_) children.push_back(child.get());
    }
    return children;
}

int Node::ChildCount() const {
    return std::count_if(children_.begin(), children_.end(), [](const auto& child) { return !child->isDoomedSelf_; });
}

Node& Node::Child(int index) const {
    int skip = index;
    for (const auto& child : children_) {
        // Doomed children do not use up the count: with A, a doomed B and C, number 1 is C. A
        // negative index never meets 0 and ends in the throw.
        if (!child->isDoomedSelf_ && skip-- == 0) return *child;
    }
    throw NullReference(Path() + " has no child number " + std::to_string(index));
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    int index = 0;
    for (const auto& sibling : parent_->children_) {
        if (sibling.get() == this) break;
        index += !sibling->isDoomedSelf_;
    }
    return index;
}

void Node::SetSiblingIndex(int index) {
    Node* parent = parent_;
    if (!parent) return;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent->children_;
    // The index counts living siblings without this node. Moving A to 1 in A, B, C searches B, C,
    // stops at C and gives B, A, C. An index past the end puts the node last.
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [&](const auto& sibling) { return !sibling->isDoomedSelf_ && index-- <= 0; });
    siblings.insert(place, std::move(self));
    // `Detach` cleared the parent. It is the same one as before, so nothing inherited changes and
    // no `Refresh` is needed.
    parent_ = parent;
}

Node& Node::Find(std::string_view path) const {
    Node* found = TryFind(path);
    if (!found) throw NullReference(Path() + " has no child \"" + std::string(path) + '"');
    return *found;
}

Node* Node::TryFind(std::string_view path) const {
    // The first pass wants every step of the path alive, so a doomed node cannot hide a living one
    // of the same name.
    Node* living = FindPath(path, false);
    return living ? living : FindPath(path, true);
}

Node* Node::FindPath(std::string_view path, bool acceptDoomed) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::string_view first = path.substr(0, path.find('/'));
    // On the last step there is no slash to skip; the clamp keeps `substr` from throwing and
    // leaves an empty rest, which matches the node itself.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (first == "..") return parent_ ? parent_->FindPath(rest, acceptDoomed) : nullptr;
    for (const auto& child : children_) {
        if (child->name != first || (child->isDoomedSelf_ && !acceptDoomed)) continue;
        // Siblings may share a name, so a dead end below one moves on to the next.
        if (Node* found = child->FindPath(rest, acceptDoomed)) return found;
    }
    return nullptr;
}

void Node::SetActive(bool active) {
    if (std::exchange(isActiveSelf_, active) == active) return;
    ++shapeChanges_;
    Refresh();
}

Layer Node::GetLayer() const {
    return layer_ ? *layer_ : parent_ ? parent_->GetLayer() : Layer();
}

void Node::SetLayer(Layer layer) {
    // Clears the descendants' own layers so that they inherit this one. The walk clears this node
    // as well, so the new layer is set after it.
    Walk([](Node& node) { node.layer_.reset(); });
    layer_ = layer;
}

void Node::SetRotation(float degrees) {
    rotation_ = degrees - 360 * std::floor(degrees / 360);
    // Adding 360 to a tiny negative angle can round to exactly 360. The negated test also turns
    // NaN into 0.
    if (!(rotation_ < 360)) rotation_ = 0;
}

Affine Node::LocalTransform() const {
    Affine local = Affine::From(position, scale, rotation_);
    if (turn != 0) {
        // A turn narrows the node along its parent's x axis: 60 degrees halve the width, 180
        // mirror it.
        const float facing = std::cos(turn * kDegree);
        local.xAxis.x *= facing;
        local.yAxis.x *= facing;
    }
    return local;
}

Affine Node::WorldTransform() const {
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Affine Node::TransformTo(const Node& other) const {
    // Through the common ancestor rather than the world, so that whole numbers stay whole and a scale of 0 above both
    // does no harm.
    Affine up;
    const Node* common = this;
    // Climbs until `common` also holds `other`. From List/A to List/B that is List, so the result
    // is B's inverse times A. Without a common ancestor both loops run to the top.
    for (; common && !other.IsInside(*common); common = common->parent_) up = common->LocalTransform() * up;
    Affine down;
    for (const Node* node = &other; node != common; node = node->parent_) down = node->LocalTransform() * down;
    return down.Inverse() * up;
}

void Node::SetWorldPosition(Vec2 world) {
    position = parent_ ? parent_->WorldTransform().Inverse().Map(world) : world;
}

TaskHandle Node::StartTask(AnyTask task) {
    return isActive_ ? Scheduler::Start(std::move(task), {&tasks_}, this) : TaskHandle();
}

void Node::Destroy() {
    // Just the top of a doomed subtree gets `isDoomedSelf_`, the flag that lookups skip, so code
    // inside the subtree still finds its own parts.
    if (std::exchange(isDoomedSelf_, true)) return;
    Walk([](Node& node) { node.isDoomed_ = true; });
    Tree::Doom(*this);
}

void Node::DestroyAfter(float seconds) {
    StartResidentTask(DestroyLater(this, seconds));
}

void Node::DestroyNow() {
    if (isDying_) return;
    isDoomedSelf_ = true;
    std::vector<Node*> nodes;
    Walk([&](Node& node) {
        // Marked before any hook runs, so that a hook which destroys or moves one of these nodes
        // again has no effect.
        node.isDoomed_ = node.isDying_ = true;
        node.isActive_ = false;
        nodes.push_back(&node);
    });
    for (Node* node : nodes) Scheduler::Stop(node->tasks_);
    for (Component* component : AllComponents(nodes)) component->RunLastHooks();

    // References are emptied only after all last hooks have run, so the hooks can still reach each
    // other's nodes and components.
    Walk([](Node& node) {
        node.Expire();
        for (const auto& component : node.components_) component->Expire();
    });
    Tree::Bury(Detach());
}

void Node::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

void Node::KeepAcrossScenes() {
    if (Parent()) SetParent(nullptr, Keep::World);
    survivesScenes_ = true;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    ++shapeChanges_;
    Component& added = *components_.emplace_back(std::move(component));
    // The node is set before the hooks are requested, since they may use it.
    added.node_ = this;
    Tree::RequestHooks(added);
    return added;
}

void Node::Walk(const std::function<void(Node&)>& visit) {
    // `visit` must not add or remove nodes, as the lists are walked in place. Callers that run
    // hooks collect pointers first.
    visit(*this);
    for (const auto& child : children_) child->Walk(visit);
}

bool Node::SearchComponents(Search search, const std::function<bool(Component&)>& visit) const {
    // An inactive node has no active descendants, so the whole branch can be skipped.
    if (search == Search::Active && !isActive_) return false;
    for (const auto& component : components_) {
        if (!component->isDoomed_ && visit(*component)) return true;
    }
    return std::any_of(children_.begin(), children_.end(), [&](const auto& child) {
        return !child->isDoomedSelf_ && child->SearchComponents(search, visit);
    });
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    ++shapeChanges_;
    Node& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    added.Refresh();
    return added;
}

std::unique_ptr<Node> Node::Detach() {
    ++shapeChanges_;
    // Needs a parent. The caller receives ownership, and the node is deleted if the result is
    // dropped.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::Park(std::optional<Rect> bounds) {
    parkedBounds_ = bounds;
    if (std::exchange(isParkedSelf_, true)) return;
    ++shapeChanges_;
    // Updates skip the components from now on, and the frame's end takes them off the list of those that run.
    Walk([](Node& node) { node.isParked_ = true; });
}

void Node::Unpark() {
    if (!std::exchange(isParkedSelf_, false)) return;
    ++shapeChanges_;
    parkedBounds_.reset();
    const bool isStillParked = parent_ && parent_->isParked_;
    Walk([&](Node& node) {
        // A subtree parked in its own right stays parked when an outer one is released. Parents
        // are visited first, so their flags are already right.
        node.isParked_ = node.isParkedSelf_ || (&node == this ? isStillParked : node.parent_->isParked_);
        if (node.isParked_) return;
        for (const auto& component : node.components_) {
            // A component parked and released before the frame's end is still listed, and must not
            // be listed twice.
            if (component->isRunning_ && !std::exchange(component->isListed_, true)) Tree::AddRunning(*component);
        }
    });
}

void Node::Refresh() {
    if (isDying_) return;
    std::vector<Node*> changed;
    Walk([&](Node& node) {
        // Each node reads its parent's flags, which the walk has just updated. Showing a node
        // below a hidden ancestor therefore changes nothing yet.
        node.isDoomed_ = node.isDoomedSelf_ || node.parent_->isDoomed_;
        node.isParked_ = node.isParkedSelf_ || node.parent_->isParked_;
        const bool active = node.isActiveSelf_ && node.parent_->isActive_ && !node.isDying_;
        if (std::exchange(node.isActive_, active) != active) changed.push_back(&node);
    });
    for (Node* node : changed) {
        if (!node->isActive_) Scheduler::Stop(node->tasks_);
    }
    // Comes after the flags are settled and the tasks of hidden nodes stopped, so hooks see a
    // consistent subtree.
    for (Component* component : AllComponents(changed)) Tree::RequestHooks(*component);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw NullReference(Path() + " has no " + detail::NameOfType(type));
}

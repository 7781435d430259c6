/*
 * Expands layout XML recursively into a tree of `NodePlan`s. `PlanInside` opens a scope for a file
 * or piece, `PlanElement` turns one element into a plan, and `AddChildren` puts the plans of child
 * elements into their parent; a use of a piece or file goes through `PlanUse` back to
 * `PlanInside`. Planners are copied to make inner scopes, so parameters set in one do not reach
 * the outer one. Their pointers lead to objects on the call stack, so a planner must not outlive
 * the call that set them.
 */
#include "platform/layout/LayoutPlanner.h"

#include "platform/data/Text.h"

namespace {

constexpr int kMostNesting = 24;
constexpr int kMostRepeats = 1000;

// Text other than empty, `false` and `0` counts as true, even `no`.
bool IsTrue(const std::string& value) {
    return !value.empty() && value != "false" && value != "0";
}

void AllowOnly(const LayoutSource& source, std::initializer_list<std::string_view> allowed) {
    for (const auto& [name, value] : source.element.Attributes()) {
        const bool isAllowed = std::find(allowed.begin(), allowed.end(), name) != allowed.end();
        if (!isAllowed && name != "if" && name != "unless") source.Fail("unknown attribute " + name);
    }
}

}  // namespace

std::vector<NodePlan> LayoutPlanner::Plan(const Xml& file, const std::string& path) {
    Attributes none;
    std::vector<NodePlan> tops = LayoutPlanner().PlanInside(file, none, path);
    // Resolved once at the end, when uses and edits have set all they will; `PlanUse` calls
    // `PlanInside` directly and leaves its plans unresolved.
    for (NodePlan& top : tops) top.Resolve();
    return tops;
}

std::string LayoutPlanner::Required(const Xml& element, const std::string& attribute) const {
    const std::optional<std::string> value = Optional(element, attribute);
    if (!value) At(element).Fail(element.Name() + " needs the attribute " + attribute);
    return *value;
}

std::optional<std::string> LayoutPlanner::Optional(const Xml& element, const std::string& attribute) const {
    const std::optional<std::string> written = element.Attribute(attribute);
    if (!written) return std::nullopt;
    return At(element).Blame(attribute, [&] { return parameters_.Fill(*written); });
}

bool LayoutPlanner::IsWanted(const Xml& element) const {
    return IsTrue(Optional(element, "if").value_or("true")) && !IsTrue(Optional(element, "unless").value_or(""));
}

LayoutPlanner::Attributes LayoutPlanner::ReadAttributes(const Xml& element) const {
    Attributes attributes;
    // Styles go first because the last attribute of a name counts, so what the element itself says
    // wins over its styles.
    AddStyles(element, attributes);
    for (const auto& [name, written] : element.Attributes()) {
        if (name == "style" || name == "if" || name == "unless") continue;
        attributes.push_back({name, Required(element, name), At(element)});
    }
    return attributes;
}

void LayoutPlanner::AddStyles(const Xml& element, Attributes& attributes) const {
    for (const std::string& name : Text::SplitNonEmpty(Optional(element, "style").value_or(""), " ")) {
        const Xml style = FindDefinition("Style", name);
        if (!style) At(element).Fail("unknown style " + name);
        // A style is filled with the user's parameters and may name further styles; `Entered`
        // counts the depth, which ends a style that names itself. Its `name` only identifies it
        // and must not rename the node.
        for (NodePlan::Attribute& attribute : Entered(element, *this).ReadAttributes(style)) {
            if (attribute.name != "name") attributes.push_back(std::move(attribute));
        }
    }
}

Xml LayoutPlanner::FindDefinition(const std::string& kind, const std::string& name) const {
    const Xml local = locals_ ? locals_->Find(kind, name) : Xml();
    return local ? local : LayoutDefinitions::OfTheme().Find(kind, name);
}

void LayoutPlanner::AddChildren(const std::vector<Xml>& elements, NodePlan& parent) const {
    for (const Xml& element : elements) {
        if (!IsWanted(element)) continue;
        const std::string kind = element.Name();
        if (kind == "Repeat") {
            AddRepeated(element, parent);
        } else if (kind == "Edit") {
            // An edit sees only what has been added to `parent` so far, so it must come after the
            // nodes it changes.
            ApplyEdit(element, parent);
        } else if (kind == "Slot") {
            AllowOnly(At(element), {});
            if (!slot_) continue;
            slot_->isFilled = true;
            // The content is planned by the user's planner, so its parameters and local
            // definitions are those of the place that wrote it.
            slot_->user->AddChildren(slot_->content, parent);
        } else if (std::optional<NodePlan> plan = PlanElement(element); !plan) {
            parent.elements.push_back({At(element)});
        } else if (plan->name.empty()) {
            if (kind == "Node") At(element).Fail("Node needs a name");
            // A nameless component makes no node of its own: its plan is merged into the parent's.
            parent.Absorb(std::move(*plan));
        } else {
            parent.children.push_back(std::move(*plan));
        }
    }
}

void LayoutPlanner::AddRepeated(const Xml& repeat, NodePlan& parent) const {
    AllowOnly(At(repeat), {"count", "each", "as"});
    std::vector<std::string> items;
    if (const std::optional<std::string> each = Optional(repeat, "each")) {
        if (!each->empty()) items = Text::Split(*each, ',');
    } else {
        const std::optional<int> count = Text::TryParseInt(Required(repeat, "count"));
        if (!count || *count < 0 || *count > kMostRepeats) At(repeat).Fail("count must be from 0 to 1000");
        items.resize(*count);
    }

    const std::optional<std::string> as = Optional(repeat, "as");
    const std::string prefix = as ? *as + "." : "";
    LayoutPlanner inner = *this;
    // With each="a, b" and as="tab", `tab.count` is 2 and the rounds set `tab.i` to 0 and 1,
    // `tab.n` to 1 and 2, and `tab.item` to a and b. The prefix keeps an outer repeat's values
    // readable.
    inner.parameters_.Set(prefix + "count", std::to_string(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        inner.parameters_.Set(prefix + "i", std::to_string(i));
        inner.parameters_.Set(prefix + "n", std::to_string(i + 1));
        inner.parameters_.Set(prefix + "item", Text::Trim(items[i]));
        inner.AddChildren(repeat.Children(), parent);
    }
}

void LayoutPlanner::ApplyEdit(const Xml& edit, NodePlan& top) const {
    const std::string path = Required(edit, "path");
    NodePlan* target = top.Find(path);
    if (!target) At(edit).Fail("there is no node " + path);

    if (IsTrue(Optional(edit, "remove").value_or(""))) {
        const std::size_t slash = path.rfind('/');
        NodePlan* holder = slash == path.npos ? &top : top.Find(path.substr(0, slash));
        if (holder == target) At(edit).Fail("a node cannot remove itself");
        // `target` points into `holder->children`, so the difference is its index. The erase makes
        // `target` invalid, hence the return.
        holder->children.erase(holder->children.begin() + (target - holder->children.data()));
        return;
    }
    for (NodePlan::Attribute& attribute : ReadAttributes(edit)) {
        if (attribute.name != "path" && attribute.name != "remove") target->Set(std::move(attribute));
    }
    AddChildren(edit.Children(), *target);
}

std::optional<NodePlan> LayoutPlanner::PlanElement(const Xml& element) const {
    const std::string kind = element.Name();
    if (kind == "Include") {
        const std::string path = Required(element, "src");
        return PlanUse(element, At(element).Blame("src", [&] { return LayoutSource::Read(path); }), {}, path);
    }
    // Pieces are looked up before component classes, so a piece may take over a class's name.
    if (const Xml piece = FindDefinition("Piece", kind)) {
        // A local piece starts from the scope of its file and sees that file's parameters and
        // definitions, not the parameters of the place of use. A theme piece starts from an empty
        // scope.
        const bool isLocal = locals_ && locals_->Find("Piece", kind);
        return PlanUse(element, piece, isLocal ? *file_ : LayoutPlanner(), "");
    }

    NodePlan plan;
    if (const ComponentClass* type = ComponentClass::Named(kind)) {
        plan.components.push_back({type});
    } else if (kind != "Node") {
        return std::nullopt;
    }
    for (NodePlan::Attribute& attribute : ReadAttributes(element)) plan.Set(std::move(attribute));
    AddChildren(element.Children(), plan);
    return plan;
}

NodePlan LayoutPlanner::PlanUse(const Xml& use, const Xml& definition, LayoutPlanner inner,
                                const std::string& path) const {
    Slot slot{this};
    std::vector<Xml> edits;
    for (const Xml& child : use.Children()) (child.Name() == "Edit" ? edits : slot.content).push_back(child);
    Attributes given = ReadAttributes(use);
    if (!path.empty()) std::erase_if(given, [](const auto& attribute) { return attribute.name == "src"; });

    inner = Entered(use, std::move(inner));
    inner.slot_ = &slot;
    std::vector<NodePlan> tops = inner.PlanInside(definition, given, path);
    if (tops.size() != 1) inner.At(definition).Fail("a piece or an included file needs exactly one top element");

    NodePlan& top = tops.front();
    // `PlanInside` has removed what the definition declares as parameters; the rest goes on the
    // top node, over its own values.
    for (NodePlan::Attribute& attribute : given) top.Set(std::move(attribute));
    // If no Slot element took the children, they go below the top node. Edits come last, so that
    // they can reach these children too.
    if (!slot.isFilled) AddChildren(slot.content, top);
    AddChildren(edits, top);
    return std::move(top);
}

std::vector<NodePlan> LayoutPlanner::PlanInside(const Xml& definition, Attributes& given, const std::string& path) {
    const bool isFile = !path.empty();
    std::vector<Xml> elements{definition};
    LayoutDefinitions locals;
    if (definition.Name() == "Layout" || definition.Name() == "Piece") {
        // Parameters come first, because the `if` of a child may use them.
        TakeParameters(definition, given);
        elements.clear();
        for (const Xml& child : definition.Children()) {
            if (isFile && (child.Name() == "Style" || child.Name() == "Piece")) {
                locals.Add(child);
            } else if (IsWanted(child)) {
                elements.push_back(child);
            }
        }
    }

    LayoutPlanner scope = *this;
    if (isFile) {
        // `file_` points at the copy itself, so local pieces find this file's parameters and
        // definitions. In a piece both pointers stay as inherited.
        scope.file_ = &scope;
        scope.locals_ = &locals;
    }
    std::vector<NodePlan> tops;
    for (const Xml& element : elements) {
        std::optional<NodePlan> top = scope.PlanElement(element);
        if (!top) At(element).Fail("unknown element " + element.Name());
        // Prefabs/Popup/MessagePopup gives MessagePopup; without a slash, `rfind` gives `npos`,
        // which plus one is 0, so the whole path is used.
        if (isFile && top->name.empty()) top->name = path.substr(path.rfind('/') + 1);
        tops.push_back(std::move(*top));
    }
    return tops;
}

void LayoutPlanner::TakeParameters(const Xml& definition, Attributes& given) {
    for (const auto& declared : definition.Attributes()) {
        const std::string& name = declared.first;
        if (name == "name") continue;
        const auto isIt = [&](const NodePlan::Attribute& attribute) { return attribute.name == name; };
        const auto last = std::find_if(given.rbegin(), given.rend(), isIt);
        // The declared value is the default, used when the user gives none. With several given, as
        // from a style and the element, the last counts; all are erased, so none lands on the top
        // node.
        parameters_.Set(name, last == given.rend() ? Required(definition, name) : last->value);
        std::erase_if(given, isIt);
    }
}

LayoutPlanner LayoutPlanner::Entered(const Xml& element, LayoutPlanner inner) const {
    // Each style, piece or include inside another adds one level; at 24 a definition that uses
    // itself is stopped instead of recursing without end.
    if (nesting_ == kMostNesting) LayoutSource{element}.Fail("this uses itself");
    inner.nesting_ = nesting_ + 1;
    inner.usedAt_ = std::make_shared<LayoutSource>(At(element));
    return inner;
}

/*
 * Turns the attributes and elements of a layout into nodes in two stages. `Set` and `Absorb`
 * gather them in a tree of plans, and `Resolve` then sorts each attribute to a node setter or a
 * component field. `Build` makes the nodes: `Create` makes a whole subtree and notes its
 * components, and `Fill` sets their fields afterwards. `Resolve` has to run before `Build`, which
 * ignores whatever is still unsorted.
 */
#include "platform/layout/NodePlan.h"

#include "platform/data/Text.h"
#include "platform/layout/ElementReader.h"
#include "platform/layout/NodeContext.h"

namespace {

template <class Value>
Value Parsed(FieldText field) {
    Value value{};
    ParseField(field, value);
    return value;
}

using NodeSetter = void (*)(Node&, FieldText);

// Null if the node itself has no such attribute. `Resolve` asks here before it asks the
// components, so a component field that is also called "scale" needs its class in front, as in
// "Label.scale".
NodeSetter FindNodeSetter(std::string_view name) {
    static constexpr std::pair<std::string_view, NodeSetter> kSetters[] = {
        {"at", [](Node& node, FieldText field) { ParseField(field, node.position); }},
        {"scale", [](Node& node, FieldText field) { ParseField(field, node.scale); }},
        {"turn", [](Node& node, FieldText field) { ParseField(field, node.turn); }},
        {"tag", [](Node& node, FieldText field) { ParseField(field, node.tag); }},
        {"rotation", [](Node& node, FieldText field) { node.SetRotation(Parsed<float>(field)); }},
        {"hidden", [](Node& node, FieldText field) { node.SetActive(!Parsed<bool>(field)); }},
        {"layer", [](Node& node, FieldText field) { node.SetLayer(Parsed<Layer>(field)); }},
    };
    for (const auto& [known, setter] : kSetters) {
        if (known == name) return setter;
    }
    return nullptr;
}

/// The class that an attribute brings along when no component of the node knows it.
const ComponentClass* ImpliedClass(const std::string& attribute) {
    // A name that starts with "on" can imply only TapArea, another name only BoundInCode, and only
    // if that class has such a field. "enabled" never adds a component by itself.
    const ComponentClass* type = ComponentClass::Named(attribute.starts_with("on") ? "TapArea" : "BoundInCode");
    return type && attribute != "enabled" && type->fields.contains(attribute) ? type : nullptr;
}

}  // namespace

// Points into the plans given to `Build`, so these must not change until the last `Fill`.
struct NodePlan::Built {
    const ComponentPlan* plan;
    Component* component;
};

void NodePlan::Set(Attribute attribute) {
    if (attribute.name == "name") {
        name = attribute.value;
    } else if (attribute.name == "component") {
        for (const std::string& item : Text::SplitNonEmpty(attribute.value, ",")) {
            const ComponentClass* type = ComponentClass::Named(Text::Trim(item));
            if (!type) attribute.source.Fail("unknown component " + Text::Trim(item));
            Require(*type);
        }
    } else {
        // The new attribute goes to the end of the list. Names are compared as written: "size" and
        // "Label.size" both stay here, and `GiveToComponent` lets the later one win if they reach
        // the same field.
        std::erase_if(attributes, [&](const Attribute& earlier) { return earlier.name == attribute.name; });
        attributes.push_back(std::move(attribute));
    }
}

void NodePlan::Absorb(NodePlan nameless) {
    for (Attribute& attribute : nameless.attributes) {
        // The element's own components are asked before they join this node's. An attribute that
        // they don't know moves to this node only if it can imply a component.
        if (nameless.GiveToComponent(attribute)) continue;
        if (FindNodeSetter(attribute.name)) attribute.source.Fail(attribute.name + " needs an element with a name");
        if (!ImpliedClass(attribute.name)) attribute.source.Fail("unknown attribute " + attribute.name);
        Set(std::move(attribute));
    }
    // Has to come before the components are moved away, since it looks for a reader among them.
    nameless.GiveElementsToReader();
    std::move(nameless.components.begin(), nameless.components.end(), std::back_inserter(components));
    std::move(nameless.children.begin(), nameless.children.end(), std::back_inserter(children));
}

NodePlan* NodePlan::Find(std::string_view path) {
    if (path == ".") return this;
    // "a/b" finds the child "a" and asks it for "b". The first child of that name decides; later
    // ones with the same name are not tried.
    const std::size_t slash = path.find('/');
    for (NodePlan& child : children) {
        if (child.name == path.substr(0, slash))
            return slash == path.npos ? &child : child.Find(path.substr(slash + 1));
    }
    return nullptr;
}

void NodePlan::Resolve() {
    // Implied components have to exist before the loop below hands the attributes out.
    for (const Attribute& attribute : attributes) {
        const ComponentClass* implied = ImpliedClass(attribute.name);
        const auto knowsIt = [&](const ComponentPlan& plan) { return plan.type->fields.contains(attribute.name); };
        if (implied && std::none_of(components.begin(), components.end(), knowsIt)) Require(*implied);
    }
    for (Attribute& attribute : std::exchange(attributes, {})) {
        if (const NodeSetter setter = FindNodeSetter(attribute.name)) {
            settings.emplace_back(setter, std::move(attribute));
        } else if (!GiveToComponent(attribute)) {
            attribute.source.Fail("unknown attribute " + attribute.name);
        }
    }
    GiveElementsToReader();
    for (NodePlan& child : children) child.Resolve();
}

NodePlan::ComponentPlan& NodePlan::Require(const ComponentClass& type) {
    for (ComponentPlan& component : components) {
        if (component.type == &type) return component;
    }
    return components.emplace_back(ComponentPlan{&type});
}

bool NodePlan::GiveToComponent(const Attribute& attribute) {
    const std::string_view written = attribute.name;
    // "Label.size" is tried only on components of class Label, as "size". Without a dot, the first
    // component that has the field takes it.
    const std::size_t dot = written.find('.');
    for (ComponentPlan& component : components) {
        if (dot != written.npos && component.type->name != written.substr(0, dot)) continue;
        const auto field = component.type->fields.find(dot == written.npos ? written : written.substr(dot + 1));
        if (field == component.type->fields.end()) continue;
        // Keeps one setting for each field, the latest.
        std::erase_if(component.settings, [&](const Setting& earlier) { return earlier.field == &field->second; });
        component.settings.push_back({&field->second, attribute});
        return true;
    }
    return false;
}

void NodePlan::GiveElementsToReader() {
    if (elements.empty()) return;
    for (ComponentPlan& component : components) {
        // `As` needs an instance, so one is made for the test alone. The first reader takes all
        // the elements, after those it may have brought along through `Absorb`.
        if (!component.type->make()->As<ElementReader>()) continue;
        for (OwnElement& element : std::exchange(elements, {})) component.elements.push_back(std::move(element));
        return;
    }
    const LayoutSource& source = elements.front().source;
    source.Fail("unknown element " + source.element.Name());
}

std::vector<Node*> NodePlan::Build(const std::vector<NodePlan>& tops, Node* parent) {
    std::vector<Node*> nodes;
    try {
        // Everything exists before any field is set, so that references may point forwards.
        std::vector<Built> built;
        // Each top node is in `nodes` before its subtree is made, so the catch block can destroy
        // it when `Create` throws.
        for (const NodePlan& top : tops) top.Create(*nodes.emplace_back(&Node::Create(top.name, parent)), built);
        for (const Built& one : built) Fill(one, nodes);
    } catch (...) {
        for (Node* node : nodes) node->DestroyNow();
        throw;
    }
    return nodes;
}

void NodePlan::Create(Node& node, std::vector<Built>& built) const {
    const NodeContext context(node);
    for (const auto& setting : settings) {
        const Attribute& attribute = setting.second;
        attribute.source.Blame(attribute.name, [&] { setting.first(node, {attribute.value, context}); });
    }
    for (const ComponentPlan& component : components)
        built.push_back({&component, &node.Attach(component.type->make())});
    for (const NodePlan& child : children) child.Create(node.AddChild(child.name), built);
}

void NodePlan::Fill(const Built& built, std::span<Node* const> tops) {
    Component& component = *built.component;
    const NodeContext context(component.GetNode(), tops);
    for (const Setting& setting : built.plan->settings) {
        const Attribute& attribute = setting.attribute;
        attribute.source.Blame(attribute.name, [&] { setting.field->set(component, {attribute.value, context}); });
    }
    // Elements come after the settings, so a reader has its fields by then. `As` needs no check,
    // since `GiveElementsToReader` picks only components that pass it. `parsed` belongs to the
    // plan, so what a reader leaves there is still there when the same plan is built again.
    for (const OwnElement& own : built.plan->elements) {
        const Xml& element = own.source.element;
        own.source.Blame(element.Name(),
                         [&] { component.As<ElementReader>()->ReadElement(element, context, own.parsed); });
    }
}

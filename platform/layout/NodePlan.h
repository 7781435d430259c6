// One node of a layout with its styles, pieces and parameters worked out, so that building it only has to set fields.
#pragma once

#include <any>

#include "platform/core/Binder.h"
#include "platform/layout/LayoutSource.h"

struct NodePlan {
    struct Attribute {
        std::string name;
        std::string value;
        LayoutSource source;
    };
    struct Setting {
        const ComponentClass::Field* field;
        Attribute attribute;
    };
    /// For an `ElementReader`.
    struct OwnElement {
        LayoutSource source;
        mutable std::any parsed;
    };
    struct ComponentPlan {
        const ComponentClass* type;
        std::vector<Setting> settings;
        std::vector<OwnElement> elements;
    };

    std::string name;
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;
    /// The node's own attributes, other than its name.
    std::vector<std::pair<void (*)(Node&, FieldText), Attribute>> settings;
    /// What `Resolve` has yet to find an owner for.
    std::vector<Attribute> attributes;
    std::vector<OwnElement> elements;

    /// Replaces an earlier attribute of the same name. `component` adds up instead.
    void Set(Attribute attribute);
    /// Takes over the components and children of an element without a name.
    void Absorb(NodePlan nameless);
    /// Null if there is no such descendant.
    NodePlan* Find(std::string_view path);
    /// Hands every attribute and element in the subtree to its owner. Throws if one has none.
    void Resolve();

    /// Builds the subtrees under `parent`. Call it inside `Node::BuildTogether`. After a throw nothing is left of them.
    static std::vector<Node*> Build(const std::vector<NodePlan>& tops, Node* parent);

private:
    struct Built;

    ComponentPlan& Require(const ComponentClass& type);
    bool GiveToComponent(const Attribute& attribute);
    void GiveElementsToReader();
    void Create(Node& node, std::vector<Built>& built) const;
    static void Fill(const Built& built, std::span<Node* const> tops);
};

// Turns a layout file into plans: applies styles, fills in parameters, and expands pieces, includes and repeats.
// One planner stands for one scope, in which a set of parameters and local definitions holds.
#pragma once

#include "platform/layout/LayoutDefinitions.h"
#include "platform/layout/LayoutParameters.h"
#include "platform/layout/NodePlan.h"

class LayoutPlanner {
public:
    /// The file's top nodes, ready to be built.
    static std::vector<NodePlan> Plan(const Xml& file, const std::string& path);

private:
    using Attributes = std::vector<NodePlan::Attribute>;

    /// The children that the user of a piece gave it.
    struct Slot {
        const LayoutPlanner* user;
        std::vector<Xml> content;
        bool isFilled = false;
    };

    LayoutSource At(const Xml& element) const { return {element, usedAt_}; }
    std::string Required(const Xml& element, const std::string& attribute) const;
    std::optional<std::string> Optional(const Xml& element, const std::string& attribute) const;
    bool IsWanted(const Xml& element) const;
    /// With those of the element's styles in front.
    Attributes ReadAttributes(const Xml& element) const;
    void AddStyles(const Xml& element, Attributes& attributes) const;
    Xml FindDefinition(const std::string& kind, const std::string& name) const;

    void AddChildren(const std::vector<Xml>& elements, NodePlan& parent) const;
    void AddRepeated(const Xml& repeat, NodePlan& parent) const;
    void ApplyEdit(const Xml& edit, NodePlan& top) const;
    /// Empty for an element that is neither a node, a class, a piece nor an include.
    std::optional<NodePlan> PlanElement(const Xml& element) const;
    NodePlan PlanUse(const Xml& use, const Xml& definition, LayoutPlanner inner, const std::string& path) const;

    /// Makes this the scope inside a piece or a file, taking its parameters out of `given`, and plans its top nodes.
    std::vector<NodePlan> PlanInside(const Xml& definition, Attributes& given, const std::string& path);
    void TakeParameters(const Xml& definition, Attributes& given);
    /// The scope inside something that `element` uses.
    LayoutPlanner Entered(const Xml& element, LayoutPlanner inner) const;

    LayoutParameters parameters_;
    /// The scope of the enclosing file, if that has definitions of its own.
    const LayoutPlanner* file_ = nullptr;
    const LayoutDefinitions* locals_ = nullptr;
    Slot* slot_ = nullptr;
    std::shared_ptr<const LayoutSource> usedAt_;
    int nesting_ = 0;
};

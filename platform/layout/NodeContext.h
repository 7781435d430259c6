// Resolves references and handlers as seen from one node, for layouts and clips alike.
//
//     NodeContext(GetNode()).FindHandler("OnFlipped(2)")();
#pragma once

#include "platform/core/Binder.h"

class NodeContext final : public FieldContext {
public:
    /// Searches stay within the subtrees of `tops`, or go up to the top of the scene if there are none.
    explicit NodeContext(Node& node, std::span<Node* const> tops = {}) : node_(node), tops_(tops) {}

    /// "@Buttons/Ok" is looked for below the node, then below each ancestor in turn; the path may also begin with an
    /// ancestor's own name. "@." is the node itself.
    Node& FindNode(std::string_view reference) const override;
    /// "OnTab(2)" goes to the nearest component that has such a handler, "@Path.OnTab(2)" to one on that node.
    Action FindHandler(std::string_view call) const override;

private:
    /// The parent, if the search may go there.
    Node* Above(Node& node) const;
    Node* Search(std::string_view path) const;

    Node& node_;
    std::span<Node* const> tops_;
};

// Resolves references and handlers as seen from one node, for layouts and clips alike.
//
//     NodeContext(GetNode()).FindHandler("OnFlipped(2)")();
#pragma once

#include "platform/core/Binder.h"

class NodeContext final : public FieldContext {
public:
    /// Searches go up from `node` as far as the child of `outside`, or to the top of the scene.
    explicit NodeContext(Node& node, const Node* outside = nullptr) : node_(node), outside_(outside) {}

    /// "@Buttons/Ok" is looked for below the node, then below each ancestor in turn; the path may also begin with an
    /// ancestor's own name. "@." is the node itself.
    Node& FindNode(std::string_view reference) const override;
    /// "OnTab(2)" goes to the nearest component that has such a handler, "@Path.OnTab(2)" to one on that node.
    Action FindHandler(std::string_view call) const override;

private:
    Node& node_;
    const Node* outside_;
};

/*
 * Looks up nodes and handlers by walking from one node towards the top, so the nearest match wins.
 * `FindNode` checks the `@` and the limits around `Search`; `FindHandler` uses it for a call with
 * a path and otherwise climbs by itself. `Above` ends both walks at a node in `tops_`.
 */
#include "platform/layout/NodeContext.h"

#include "platform/core/Scene.h"

namespace {

/// Follows a path whose first step is the name of `top` itself.
Node* FindFrom(Node& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    if (path.substr(0, slash) != top.name) return nullptr;
    return slash == path.npos ? &top : top.TryFind(path.substr(slash + 1));
}

}  // namespace

Node& NodeContext::FindNode(std::string_view reference) const {
    if (reference.size() < 2 || reference[0] != '@') FieldText{reference, *this}.Reject("a reference (@Path)");
    Node* found = Search(reference.substr(1));
    // Dereferences `found`, so it may run only after the null test below.
    const auto holdsIt = [&](Node* top) { return found->IsInside(*top); };
    if (!found || (!tops_.empty() && std::none_of(tops_.begin(), tops_.end(), holdsIt))) {
        throw ContentError("there is no node " + std::string(reference));
    }
    return *found;
}

Action NodeContext::FindHandler(std::string_view call) const {
    std::string_view name = call;
    std::vector<FieldText> arguments;
    if (const std::size_t open = call.find('('); open != call.npos) {
        if (!call.ends_with(')')) FieldText{call, *this}.Reject("a handler call");
        name = call.substr(0, open);
        arguments = FieldText{call.substr(open + 1, call.size() - open - 2), *this}.Split();
    }

    Node* node = &node_;
    // The arguments are cut off by now, so a dot in `OnScale(1.5)` is not taken for the end of a
    // path.
    const std::size_t dot = name.rfind('.');
    const bool isAddressed = dot != name.npos;
    if (isAddressed) {
        node = &FindNode(name.substr(0, dot));
        name.remove_prefix(dot + 1);
    }
    // With a path, that one node must have the handler; its ancestors are not asked.
    for (; node; node = isAddressed ? nullptr : Above(*node)) {
        for (const auto& component : node->RawComponents()) {
            const ComponentClass* type = ComponentClass::Of(*component);
            if (!type) continue;
            if (const auto handler = type->handlers.find(name); handler != type->handlers.end()) {
                return handler->second(*component, arguments);
            }
        }
    }
    throw ContentError("there is no handler " + std::string(call));
}

Node* NodeContext::Above(Node& node) const {
    return std::find(tops_.begin(), tops_.end(), &node) == tops_.end() ? node.Parent() : nullptr;
}

Node* NodeContext::Search(std::string_view path) const {
    if (path == ".") return &node_;
    for (Node* node = &node_; node; node = Above(*node)) {
        if (Node* found = node->TryFind(path)) return found;
        if (Node* found = FindFrom(*node, path)) return found;
    }
    // With limits, the other tops are tried by their own names, so one top can refer to a node in
    // another.
    for (Node* top : tops_) {
        if (Node* found = FindFrom(*top, path)) return found;
    }
    return tops_.empty() ? Scene::Root().TryFind(path) : nullptr;
}

/*
 * Keeps one table from path to route, filled through `Api` and `Plain` and searched by `Find`.
 */
#include "sample/server/core/Feature.h"

Routes& Routes::All() {
    // Made on first use, so features in other files can register in whatever order they start.
    static Routes routes;
    return routes;
}

void Routes::Api(const std::string& path, ApiHandler handler, RouteOptions options) {
    Add(path, {.api = handler, .options = options});
}

void Routes::Plain(const std::string& path, PlainHandler handler, RouteOptions options) {
    Add(path, {.plain = handler, .options = options});
}

const Route* Routes::Find(const std::string& path) const {
    if (auto exact = routes_.find(path); exact != routes_.end()) return &exact->second;
    for (size_t length = path.size(); length > 0; --length) {
        if (auto start = routes_.find(path.substr(0, length) + "*"); start != routes_.end()) return &start->second;
    }
    return nullptr;
}

void Routes::Add(const std::string& path, Route route) {
    if (!routes_.emplace(path, route).second) throw std::logic_error("Two features answer " + path);
}

Object Acknowledge(Call&) {
    return {};
}

/*
 * Reads each layout's XML once per path, and builds error texts that lead from the element at
 * fault out through the uses around it.
 */
#include "platform/layout/LayoutSource.h"

#include "platform/io/Resources.h"

Xml LayoutSource::Read(const std::string& path) {
    static auto& files = *new std::map<std::string, Xml>;
    if (const auto known = files.find(path); known != files.end()) return known->second;

    const std::optional<std::string> text = Resources::Read(path, {".xml"});
    if (!text) throw ContentError("there is no layout " + path);
    try {
        // The right side runs first, so a text that fails to parse leaves no entry behind.
        return files[path] = Xml::Parse(*text, path + ".xml");
    } catch (const XmlError& error) {
        throw ContentError(error.what());
    }
}

void LayoutSource::Fail(const std::string& reason) const {
    std::string text = element.Where() + ": " + reason;
    for (const LayoutSource* use = usedAt.get(); use; use = use->usedAt.get()) {
        text += "\n  used at " + use->element.Where();
    }
    throw ContentError(text);
}

void LayoutSource::Rethrow(std::string_view subject, const std::string& reason) const {
    const std::string where = element.Where();
    // A reason that already starts with this file's name has its place, and adding another would
    // only repeat it.
    if (reason.starts_with(where.substr(0, where.rfind(':') + 1))) throw ContentError(reason);
    Fail(std::string(subject) + ": " + reason);
}

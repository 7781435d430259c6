/*
 * Collects definitions under the pair of element name and `name`, and refuses a second one for the
 * same pair. The theme is a single set, read from the files in Theme on the first call of
 * `OfTheme` and then kept for the whole run.
 */
#include "platform/layout/LayoutDefinitions.h"

#include "platform/core/Color.h"
#include "platform/io/Resources.h"
#include "platform/layout/LayoutSource.h"

namespace {

LayoutDefinitions ReadTheme() {
    LayoutDefinitions theme;
    for (const std::string& path : Resources::List("Theme", ".xml")) {
        const Xml file = LayoutSource::Read(path);
        // A file with another top element adds nothing and raises no error.
        if (file.Name() != "Theme") continue;
        for (const Xml& definition : file.Children()) theme.Add(definition);
    }
    return theme;
}

}  // namespace

const LayoutDefinitions& LayoutDefinitions::OfTheme() {
    static const auto& theme = *new LayoutDefinitions(ReadTheme());
    return theme;
}

Xml LayoutDefinitions::Find(const std::string& kind, const std::string& name) const {
    const auto found = byKindAndName_.find({kind, name});
    return found == byKindAndName_.end() ? Xml() : found->second;
}

void LayoutDefinitions::Add(const Xml& definition) {
    const LayoutSource source{definition};
    const std::string kind = definition.Name();
    if (kind != "Style" && kind != "Piece" && kind != "Color") source.Fail("unknown element " + kind);
    const std::optional<std::string> name = definition.Attribute("name");
    if (!name) source.Fail(kind + " needs a name");
    if (kind == "Color" && !Color::Parse(definition.Attribute("value").value_or(""))) {
        source.Fail("Color needs a value such as #CE5296");
    }

    // `try_emplace` leaves an existing entry alone, so the message can say where the first one
    // stands. A Style and a Color may share a name, since the kind is part of the key.
    const auto [entry, isNew] = byKindAndName_.try_emplace({kind, *name}, definition);
    if (!isNew) source.Fail(*name + " is already defined at " + entry->second.Where());
}

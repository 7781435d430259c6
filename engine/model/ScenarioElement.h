// The values of one element of scenario XML: the texts of its children, by name. Of two with one name the first counts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Text.h"
#include "platform/data/Xml.h"

namespace ScriptEngine {

class ScenarioElement {
public:
    // A step is asked for some eighty names and has a handful, which makes a list faster than a query for each.
    explicit ScenarioElement(const Xml& element) {
        for (Xml& child : element.Children()) children_.emplace_back(child.Name(), std::move(child));
    }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool IsYes(std::string_view name) const { return ParseString(name) == "YES"; }

    std::string ParseString(std::string_view name) const {
        const Xml* child = Find(name);
        return child ? child->InnerText() : "";
    }
    // None where the element is not there.
    std::optional<std::string> ParseOptionalString(std::string_view name) const {
        const Xml* child = Find(name);
        return child ? std::optional(child->InnerText()) : std::nullopt;
    }
    int ParseInt(std::string_view name) const { return Text::TryParseInt(ParseString(name)).value_or(0); }
    // An element that is there but holds no number gives 0.
    float ParseFloat(std::string_view name, float absent = 0) const {
        return Has(name) ? Text::TryParseFloat(ParseString(name)).value_or(0) : absent;
    }

private:
    const Xml* Find(std::string_view name) const {
        for (const auto& [childName, child] : children_) {
            if (childName == name) return &child;
        }
        return nullptr;
    }

    std::vector<std::pair<std::string, Xml>> children_;
};

}  // namespace ScriptEngine

// Reads the attributes of an animator's elements the way that a layout reads fields.
#pragma once

#include "platform/core/Binder.h"
#include "platform/data/Xml.h"

class Attributes {
public:
    /// Throws `ContentError` if the element has an attribute that is not among `known`.
    Attributes(const Xml& element, const FieldContext& context, std::initializer_list<std::string_view> known)
        : element_(element), context_(context) {
        for (const auto& [name, text] : element.Attributes()) {
            if (std::count(known.begin(), known.end(), name) == 0) Fail("has no attribute \"" + name + '"');
        }
    }

    template <class T>
    T Get(const std::string& name, T value = {}) const {
        if (const auto text = element_.Attribute(name)) ParseField(FieldText{*text, context_}, value);
        return value;
    }

    std::string Required(const std::string& name) const {
        const auto text = element_.Attribute(name);
        if (!text) Fail("needs the attribute \"" + name + '"');
        return *text;
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const {
        throw ContentError(element_.Where() + ": <" + element_.Name() + "> " + reason);
    }

    Xml element_;
    const FieldContext& context_;
};

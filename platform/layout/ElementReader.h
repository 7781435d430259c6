// For a component that has child elements of its own in a layout, such as the clips of an animator.
#pragma once

#include <any>

#include "platform/core/Binder.h"
#include "platform/data/Xml.h"

class ElementReader {
public:
    /// Gets each child element that is neither a component class nor a piece, as written, after the fields are set and
    /// before the create hook. All the layout's nodes exist by then. Throws `ContentError`, to which the layout adds
    /// the element's file and line unless the text starts with that file already.
    /// `parsed` starts empty and is shared by all instances of the layout: keep there what need be read only once.
    virtual void ReadElement(const Xml& element, const FieldContext& context, std::any& parsed) = 0;

protected:
    ~ElementReader() = default;
};

// Named styles, pieces and colours: those of the theme, or those that one layout file keeps to itself.
#pragma once

#include <map>

#include "platform/data/Xml.h"

class LayoutDefinitions {
public:
    /// All that the files in assets/Theme define.
    static const LayoutDefinitions& OfTheme();

    /// `kind` is the defining element's name: "Style", "Piece" or "Color". Empty if there is none.
    Xml Find(const std::string& kind, const std::string& name) const;
    void Add(const Xml& definition);

private:
    std::map<std::pair<std::string, std::string>, Xml> byKindAndName_;
};

// The files that a chapter needs beside its script package, by name.
#pragma once

#include <string>
#include <vector>

namespace ScriptMaterials {

/// What the texts name, each once and in order; a chat's icons and stamps too. Throws `XmlError` unless the package's
/// first entry is XML.
std::vector<std::string> OfPackage(std::string_view package, bool isChat);
/// By the server's "score_display_type": 1 is the dial, 2 the rod.
std::vector<std::string> OfLoveMeter(int scoreDisplayType);

}  // namespace ScriptMaterials

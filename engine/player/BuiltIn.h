// The engine's built-in pictures, sounds, templates and scripts all lie in the resource folder "Story", and go by their
// file name without folder and extension.
#pragma once

#include "engine/model/FileName.h"

namespace ScriptEngine {

inline constexpr auto kBuiltInFolder = "Story/";

inline std::string BuiltInPath(std::string_view filename) {
    return kBuiltInFolder + FileName::Stem(filename);
}

}  // namespace ScriptEngine

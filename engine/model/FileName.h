// The parts of a file name that stands in a script. Either kind of slash ends a folder.
#pragma once

#include <string>
#include <string_view>

namespace ScriptEngine::FileName {

inline std::string_view WithoutFolder(std::string_view name) {
    return name.substr(name.find_last_of("/\\") + 1);
}

// Without folder and extension.
inline std::string Stem(std::string_view name) {
    name = WithoutFolder(name);
    return std::string(name.substr(0, name.rfind('.')));
}

// Without the dot.
inline std::string Extension(std::string_view name) {
    name = WithoutFolder(name);
    size_t dot = name.rfind('.');
    return dot == name.npos ? "" : std::string(name.substr(dot + 1));
}

}  // namespace ScriptEngine::FileName

// Opens the modules in "lib" beside the program's folder. One that is open stays so.
#pragma once

#include <string>

namespace Modules {

/// Throws `MediaError`.
void* FindSymbol(const std::string& module, const char* name);

template <class Function>
Function& Find(const std::string& module, const char* name) {
    return *reinterpret_cast<Function*>(FindSymbol(module, name));
}

}  // namespace Modules

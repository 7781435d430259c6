// Opens the modules in "lib" beside the program's folder.
#pragma once

#include <string>

namespace Modules {

/// The module, loaded now unless it is already; it stays loaded until each `Open` has had its `Close`. Throws
/// `MediaError`.
void* Open(const std::string& module);
/// Throws `MediaError`.
void* FindSymbol(void* library, const char* name);
/// Unloads the module once no `Open` of it is left, and with it the libraries that only it uses.
void Close(void* library);
/// Whether the module is loaded.
bool IsLoaded(const std::string& module);

template <class Function>
Function& Find(void* library, const char* name) {
    return *reinterpret_cast<Function*>(FindSymbol(library, name));
}

}  // namespace Modules

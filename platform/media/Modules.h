// Opens the modules in "lib" beside the program's folder.
#pragma once

#include <string>

namespace Modules {

/// Whether `Close` unloads. A build with the leak checker keeps every module loaded: once a library is gone, the
/// checker cannot follow what it allocated and counts it as lost.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AMBERWICK_KEEPS_MODULES
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define AMBERWICK_KEEPS_MODULES
#endif
#ifdef AMBERWICK_KEEPS_MODULES
inline constexpr bool kUnloads = false;
#else
inline constexpr bool kUnloads = true;
#endif

/// The module, loaded now unless it is already; it stays loaded until each `Open` has had its `Close`. Throws
/// `MediaError`.
void* Open(const std::string& module);
/// Throws `MediaError`.
void* FindSymbol(void* library, const char* name);
/// Unloads the module once no `Open` of it is left, and with it the libraries that only it uses (see `kUnloads`).
void Close(void* library);
/// Whether the module is loaded.
bool IsLoaded(const std::string& module);

template <class Function>
Function& Find(void* library, const char* name) {
    return *reinterpret_cast<Function*>(FindSymbol(library, name));
}

}  // namespace Modules

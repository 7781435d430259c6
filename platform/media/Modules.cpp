/*
 * Wraps the system's loader for shared libraries and turns its failures into `MediaError`.
 */
#include "platform/media/Modules.h"

#include <dlfcn.h>

#include "platform/io/Paths.h"
#include "platform/media/AudioClip.h"

namespace {

std::filesystem::path FileOf(const std::string& module) {
    // A program at "/x/bin/app" looks in "/x/lib".
    return Paths::Executable().parent_path().parent_path() / "lib" / ("libamberwick-" + module + ".so");
}

}  // namespace

void* Modules::Open(const std::string& module) {
    void* library = dlopen(FileOf(module).c_str(), RTLD_LAZY);
    if (!library) throw MediaError("Cannot load the " + module + " module: " + dlerror());
    return library;
}

void* Modules::FindSymbol(void* library, const char* name) {
    void* symbol = dlsym(library, name);
    if (!symbol) throw MediaError(std::string("The module has no ") + name + ": " + dlerror());
    return symbol;
}

void Modules::Close(void* library) {
    if constexpr (kUnloads) dlclose(library);
}

bool Modules::IsLoaded(const std::string& module) {
    // RTLD_NOLOAD finds the library only if it is loaded, but a hit still counts as one more
    // opening. It is given back with `dlclose` directly, since `Close` does nothing in a build
    // that keeps modules.
    void* library = dlopen(FileOf(module).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

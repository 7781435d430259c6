#include "platform/media/Modules.h"

#include <dlfcn.h>

#include "platform/io/Paths.h"
#include "platform/media/AudioClip.h"

void* Modules::FindSymbol(const std::string& module, const char* name) {
    const auto file = Paths::Executable().parent_path().parent_path() / "lib" / ("libamberwick-" + module + ".so");
    void* library = dlopen(file.c_str(), RTLD_LAZY);
    void* symbol = library ? dlsym(library, name) : nullptr;
    if (!symbol) throw MediaError("Cannot load the " + module + " module: " + dlerror());
    return symbol;
}

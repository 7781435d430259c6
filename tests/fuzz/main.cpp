// The libFuzzer program. AMBERWICK_FUZZ_TARGET names the target to run.
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "engine/Log.h"
#include "tests/fuzz/FuzzTargets.h"

// Both statics are set on the first call, so the variable is read once per process. An unset
// variable looks up the empty name, which no target has, and so ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* name = std::getenv("AMBERWICK_FUZZ_TARGET");
    static const auto target = Fuzz::kTargets.find(name ? name : "");
    if (target == Fuzz::kTargets.end()) {
        std::cerr << "Set AMBERWICK_FUZZ_TARGET to the name of a folder in tests/fuzz/corpus.\n";
        std::_Exit(EXIT_FAILURE);
    }
    target->second({reinterpret_cast<const char*>(data), size});
    ScriptEngine::Log::Singleton().Clear();
    return 0;
}

#include "engine/Config.h"

#include "engine/EnumName.h"
#include "engine/Log.h"

namespace ScriptEngine {
namespace {

std::shared_ptr<Config> current;

}  // namespace

std::shared_ptr<Config> Config::Instance() {
    return current ? current : ForceNewInstance();
}

void Config::SetInstance(std::shared_ptr<Config> config) {
    if (current) Log::Singleton().Error("DUPLICATED Config.");
    current = std::move(config);
}

std::shared_ptr<Config> Config::ForceNewInstance() {
    return current = std::make_shared<Config>();
}

std::string Config::ToString() const {
    return "language=" + EnumName(TextLanguage);
}

}  // namespace ScriptEngine

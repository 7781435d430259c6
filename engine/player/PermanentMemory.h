// Texts that outlive a scene, such as the engine's start configuration. Nothing reaches the disk.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/data/Json.h"

namespace ScriptEngine {

class PermanentMemory : public Component {
public:
    static Ref<PermanentMemory> Singleton();  // never empty

    void Set(const std::string& scene, std::string message) { _Table[scene] = std::move(message); }
    void SetHash(const std::string& scene, const Json& hash) { Set(scene, hash.HasValue() ? hash.Dump() : ""); }
    std::optional<std::string> Get(const std::string& scene) const;
    Json GetHash(const std::string& scene) const;  // null unless the text is JSON
    void Clear(const std::string& scene) { _Table.erase(scene); }

private:
    std::map<std::string, std::string> _Table;
};

}  // namespace ScriptEngine

// A configuration that can keep a story's script, sheet and answers in the stored settings between runs.
#pragma once

#include "engine/Config.h"

namespace ScriptEngine {

class NativeConfig : public Config {
public:
    std::shared_ptr<Config> Clone() const override { return std::make_shared<NativeConfig>(*this); }

    void SaveLocal() const;
    static std::shared_ptr<Config> LoadLocal(
        const std::string& storyType);  // null when none is stored, or it is damaged
    static void ClearLocal(const std::string& storyType);
};

}  // namespace ScriptEngine

// The engine's configuration and play position. A play scene installs its own subclass as the current instance.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ScriptEngine {

class Config {
public:
    enum class Language { NONE, JAPANESE, ENGLISH };

    // Placeholders in story text.
    static constexpr std::string_view USER_FIRST_NAME = "[USER_FIRST_NAME]";
    static constexpr std::string_view USER_LAST_NAME = "[USER_LAST_NAME]";
    static constexpr std::string_view NO_NAME = "[31]";

    virtual ~Config() = default;

    static std::shared_ptr<Config> Instance();  // a plain one when none is installed
    static void SetInstance(std::shared_ptr<Config> config);
    static std::shared_ptr<Config> ForceNewInstance();

    virtual std::string ToString() const;

    int preLoadFlag = 0;      // 1: a vertical script is converted without reading its files
    std::string TempJsonDir;  // the folder of a vertical story's files
    std::string UserFirstName;
    std::string UserLastName;
    Language TextLanguage = Language::NONE;
};

}  // namespace ScriptEngine

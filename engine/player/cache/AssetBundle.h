// A local file that holds sounds, templates and other assets, in the container of a story package under the magic
// "QS4B". An asset goes by its entry's name without folder and extension.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/layout/Layout.h"
#include "platform/media/AudioClip.h"

namespace ScriptEngine {

class AssetBundle {
public:
    static constexpr std::string_view HEADER = "QS4B";

    static std::optional<AssetBundle> Load(const std::filesystem::path& file);  // nothing when missing or broken

    // Each is empty when there is no such asset, or when it is of another kind.
    std::optional<std::string> LoadBytes(std::string_view name) const;
    AudioClipPtr LoadAudio(std::string_view name) const;
    Layout LoadObjectTemplate(std::string_view name) const;

private:
    std::map<std::string, std::string> assets_;
};

}  // namespace ScriptEngine

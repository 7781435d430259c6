// A file of named assets, in the container of a story package under the magic "AWAB".
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace ScriptEngine {

class AssetBundle {
public:
    static constexpr std::string_view kMagic = "AWAB";

    // Nothing when the file is missing or is no bundle.
    static std::optional<AssetBundle> Open(const std::filesystem::path& file);

    // An asset's bytes, by its file name without folder and extension; null when there is none.
    const std::string* Find(const std::string& name) const;

private:
    std::map<std::string, std::string> assets_;
};

}  // namespace ScriptEngine

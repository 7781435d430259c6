/*
 * Reads a bundle file whole and indexes its entries by bare name. Opening is all or nothing: a
 * wrong magic or a single unreadable entry gives no bundle.
 */
#include "engine/player/stage/AssetBundle.h"

#include "engine/model/FileName.h"
#include "engine/model/Package.h"
#include "platform/io/Files.h"

namespace ScriptEngine {

std::optional<AssetBundle> AssetBundle::Open(const std::filesystem::path& file) {
    const std::string bytes = Files::TryRead(file).value_or("");
    PackageReader reader(bytes);
    if (reader.CheckHeader() != kMagic) return std::nullopt;
    AssetBundle bundle;
    while (!reader.IsEnd()) {
        std::optional<PackageEntry> entry = reader.Take();
        if (!entry) return std::nullopt;
        // Of two entries that differ only in folder or extension, the first one stays.
        bundle.assets_.try_emplace(FileName::Stem(entry->Name), std::move(entry->Data));
    }
    return bundle;
}

const std::string* AssetBundle::Find(const std::string& name) const {
    const auto found = assets_.find(name);
    return found == assets_.end() ? nullptr : &found->second;
}

}  // namespace ScriptEngine

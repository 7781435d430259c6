/*
 * Turns a package's path or url into a loaded bundle, kept under the url's last part. Both forms
 * of Load end in Request, which accepts local files only, and Get then looks up the package first
 * and the asset second.
 */
#include "engine/player/stage/AssetBundleManager.h"

#include "engine/Log.h"
#include "engine/model/FileName.h"

namespace ScriptEngine {
namespace {

constexpr std::string_view kFileScheme = "file://";

}  // namespace

AssetBundleManager& AssetBundleManager::Singleton() {
    static AssetBundleManager manager;
    return manager;
}

void AssetBundleManager::Load(const std::filesystem::path& self, const std::string& package) {
    const std::filesystem::path folder = self.parent_path();
    Log::Singleton().Info("AssetBundleManager.Load(): Self=" + folder.string());
    Load(std::string(kFileScheme) + "/" + (folder / package).string());
}

std::string AssetBundleManager::Load(const std::string& url) {
    const std::string package(FileName::WithoutFolder(url));
    Request({package, url});
    // The name comes back even when nothing was loaded; the caller finds that out when Get answers
    // null.
    return package;
}

void AssetBundleManager::Request(const RequestItem& item) {
    if (!item.Url.starts_with(kFileScheme)) {
        return Log::Singleton().Error("AssetBundleManger.Request(): not a local file: " + item.Url);
    }
    std::optional<AssetBundle> bundle = AssetBundle::Open(item.Url.substr(kFileScheme.size()));
    if (!bundle) return;
    // A package that is already held is not replaced, so pointers handed out by Get stay valid
    // when it is requested again.
    _Assets.try_emplace(item.Package, std::move(*bundle));
    Log::Singleton().Info("AssetBundleManger.Request(): package=" + item.Package);
}

const std::string* AssetBundleManager::Get(const std::string& package, const std::string& name) const {
    const auto found = _Assets.find(package);
    return found == _Assets.end() ? nullptr : found->second.Find(name);
}

}  // namespace ScriptEngine

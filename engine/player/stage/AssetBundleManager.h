// Loads asset bundles from local files and keeps them for the run. A bundle that cannot be loaded is just not there.
#pragma once

#include "engine/player/stage/AssetBundle.h"

namespace ScriptEngine {

class AssetBundleManager {
public:
    struct RequestItem {
        std::string Package;
        std::string Url;
    };

    static AssetBundleManager& Singleton();

    void Load(const std::filesystem::path& self, const std::string& package);  // from the folder of the file `self`
    std::string Load(const std::string& url);                                  // answers the package's name
    void Request(const RequestItem& item);
    const std::string* Get(const std::string& package, const std::string& name) const;  // may be null

private:
    std::map<std::string, AssetBundle> _Assets;
};

}  // namespace ScriptEngine

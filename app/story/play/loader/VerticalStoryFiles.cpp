/*
 * Turns the names in a vertical story's script into files on the device. CreateDLResources has the
 * engine list what the script uses, maps each name to an address on the content host and a path
 * under the configuration's local root, and queues what is absent; DownloadResources then starts
 * the queue and waits for it. The script itself must already be on the device.
 */
#include "app/story/play/loader/VerticalStoryFiles.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/utility/EngineConfig.h"
#include "app/story/StoryPaths.h"
#include "app/story/play/loader/StoryFiles.h"
#include "engine/Config.h"
#include "engine/model/Loader.h"
#include "framework/Debug.h"
#include "framework/TXAppConfig.h"
#include "framework/resources/ResourceDownloader.h"
#include "platform/core/Scope.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"

namespace VerticalStoryFiles {

using namespace QU4::ResourceLoader;
using ScriptEngine::Config;
using ScriptEngine::StoryJsonConvert;
using Tarnix::TXAppConfig::SRC_DOMAIN;

namespace {

// Relative to the vertical folder. The engine's script folder and ScriptPath are both built from
// it, so changing it for only one of them would part the saved scripts from the place the
// configuration points to.
constexpr char kScriptFolder[] = "json/story/";

}  // namespace

/// The converter goes by the engine's shared configuration, which this replaces. A running engine has its own copy.
std::shared_ptr<Config> CreateEngineConfig() {
    auto config = Config::ForceNewInstance();
    config->TempDir = config->TempJsonDir = config->TempAudioDir = config->LocalDirRoot = StoryFiles::VerticalFolder();
    config->LocalDirScript = *config->LocalDirRoot + kScriptFolder;
    return config;
}

bool CreateDLResources(const Files::Path& script, const std::shared_ptr<Config>& config, bool isViewError) {
    if (!Files::Exists(script)) {
        if (isViewError) Debug::LogError("シナリオファイルが見つかりません: " + script.string());
        return false;
    }
    std::string bytes;
    try {
        bytes = Files::Read(script);
    } catch (const std::exception& error) {
        if (isViewError) {
            Debug::LogError("シナリオファイルの読み込みに失敗しました: " + script.string() +
                            " エラー: " + error.what());
        }
        return false;
    }
    // Only for the listing: the next script to be played must be read with its files.
    config->preLoadFlag = 1;
    const Finally reset([&] { config->preLoadFlag = 0; });
    const auto resources = ScriptEngine::Loader(nullptr, config).GetJsonUseImageList(bytes);
    // A script that yields no listing ends here, before anything is queued.
    if (!resources) return false;

    // The title's row is read without a check, so the title must be known by now.
    const std::string host = Format("{0}/contents/{1}/", SRC_DOMAIN(), StoryFiles::Title()->domainName.value_or(""));
    for (const auto& [type, names] : *resources) {
        const auto& folders = StoryJsonConvert::ResourcePath.at(type);
        const Files::Path folder = config->LocalDirRoot.value_or("") + folders[StoryJsonConvert::RES_LOCAL];
        if (!Files::FolderExists(folder)) Files::MakeFolder(folder);
        for (std::string name : names) {
            // The extension is added before the path is built, so that the test for an existing
            // file and the address use the same name. A name that contains it anywhere stays as it
            // is.
            if (type == StoryJsonConvert::ResourceType::CHARA_IMG &&
                !Text::Contains(name, EngineConfig::EXT_IMAGE_PNG)) {
                name += EngineConfig::EXT_IMAGE_PNG;
            }
            const auto path = Files::TrySafeJoin(folder, name);  // a name that leaves its folder is not fetched
            if (!path || Files::Exists(*path)) continue;
            ResourceDownloader::RegisterDownloadInfo(host + folders[StoryJsonConvert::RES_SERVER] + name, *path);
        }
    }
    return true;
}

std::string ScriptUrl(const std::string& scriptId) {
    return Format(KestleConfig::SCRIPT_JSON_DL_PATH, SRC_DOMAIN(), StoryFiles::Title()->domainName.value_or(""),
                  scriptId);
}

Files::Path ScriptPath(const std::string& scriptId) {
    return Files::SafeJoin(StoryFiles::VerticalFolder() + kScriptFolder, scriptId + EngineConfig::EXT_FILE_JSON);
}

TaskOf<bool> DownloadResources(Files::Path script) {
    // The result tells only whether the script could be listed, not whether its files arrived.
    if (!CreateDLResources(script, CreateEngineConfig(), false)) co_return false;
    co_await ResourceDownloader::StartDownloadAndWait();
    co_return true;
}

}  // namespace VerticalStoryFiles

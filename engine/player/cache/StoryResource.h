// Loads, imports and deletes the cached scripts by their scenario id. Each play scene installs an instance of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Config.h"
#include "engine/Error.h"
#include "engine/model/StoryBody.h"
#include "platform/core/Event.h"

namespace ScriptEngine {

class StoryResource {
public:
    virtual ~StoryResource() = default;

    static std::shared_ptr<StoryResource> Instance();  // a plain one when none is installed
    static void SetInstance(std::shared_ptr<StoryResource> resource);

    // Lays `config` over the configuration that was installed when this was first called.
    void SetConfig(const Config& config);

    std::string GetCurrentCacheName(const std::string& id) const;
    bool IsCurrentReady(const std::string& id) const;
    /// The status is read from the cache's folder, which tells only whether the script is there: neither holds.
    bool IsCurrentRequesting(const std::string& id) const;
    bool IsCurrentError(const std::string& id) const;
    void ClearCurrentStatus(const std::string& id);

    // Stores a story package, or a story made for a vector animation whose files lie in `dir`. Gives the id.
    std::optional<std::string> ImportStory(const std::filesystem::path& path);
    std::optional<std::string> ImportStory(const std::optional<std::filesystem::path>& dir, const std::string& id,
                                           std::string_view bytes);
    bool LoadAnimation(const std::string& id, const std::filesystem::path& dir);  // throws FileError

    // Null when the script is not there or cannot be read.
    std::shared_ptr<StoryBody> LoadCurrentStory(const std::string& id);
    std::shared_ptr<StoryBody> LoadCurrentStoryBytes(std::string_view bytes);

    void DeleteCaches();  // the packages that lie directly in the cache's folder
    void Delete(const std::string& id);

    Event<const Error::Item&> OnError;
    std::shared_ptr<StoryBody> story;  // the last one loaded

private:
    std::shared_ptr<Config> _Config;
};

}  // namespace ScriptEngine

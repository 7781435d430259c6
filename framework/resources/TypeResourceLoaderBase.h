// Loads assets of one kind by id: from memory, else from the id's local file, else from the built-in resources, else,
// if asked, from the content host. It keeps the most recently used in memory, and must outlive its tasks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/Debug.h"
#include "framework/resources/ResourceDownloader.h"
#include "framework/store/TXLocalFileAccess.h"
#include "platform/core/Scope.h"
#include "platform/data/Format.h"
#include "platform/data/OrderedMap.h"

namespace QU4::ResourceLoader {

/// Where the files of a loader lie. A function that is absent, or gives an empty text, rules that source out.
template <class ID>
struct ResourceSources {
    std::function<std::string(const ID&)> getDownloadURL;
    std::function<std::string(const ID&)> getSavePath;
    std::function<std::string(const ID&)> getResourcesPath;
    std::function<bool(const ID&)> validateId;
    /// 0 is no limit.
    int maxCacheCount = 0;
};

template <class ID, class RESOURCE>
class TypeResourceLoaderBase {
public:
    using Ptr = std::shared_ptr<RESOURCE>;

    /// Raised just before the loader lets go of an asset.
    Event<const Ptr&> onPreDestoryResource;

    explicit TypeResourceLoaderBase(ResourceSources<ID> sources) : sources_(std::move(sources)) {}
    virtual ~TypeResourceLoaderBase() = default;

    /// Never downloads. Null when no source has the asset.
    Ptr Load(const ID& id) {
        const auto key = IdToString(id);
        if (!key) return nullptr;
        Ptr resource = GetResourceFromCache(*key);
        bool isBuiltIn = false;
        if (resource) return RegisterCache(*key, resource, false);
        if (const std::string path = Ask(sources_.getSavePath, id); Files::Exists(path)) {
            resource = LogReadLocalFile(ReadFromLocalFile(path), path);
        }
        if (!resource) isBuiltIn = (resource = LoadBuiltIn(id)) != nullptr;
        if (resource) InitializeResource(*resource);
        return RegisterCache(*key, resource, isBuiltIn);
    }

    /// Callers that ask for one id at the same time share one load. If its task is abandoned, the next one takes over.
    /// Clearing the id from the cache while it loads answers every caller with null.
    TaskOf<Ptr> ExecLoadAsync(ID id, bool tryDownload) {
        const auto key = IdToString(id);
        if (!key) co_return nullptr;
        if (Ptr cached = GetResourceFromCache(*key)) co_return RegisterCache(*key, cached, false);

        while (const auto other = FindLoad(*key)) {
            Log("Add to callback stack : " + *key);
            co_await WaitWhile([&] { return FindLoad(*key) == other; });
            if (*other) co_return **other;
        }
        const auto load = loads_[*key] = std::make_shared<std::optional<Ptr>>();
        Finally forget([&] {
            if (FindLoad(*key) == load) loads_.erase(*key);
        });
        const Loaded loaded = co_await LoadFromSources(id, tryDownload);
        if (loaded.resource) InitializeResource(*loaded.resource);
        const Ptr resource = RegisterCache(*key, loaded.resource, loaded.isBuiltIn);
        // Answered already, with null, by a clearing of the id meanwhile.
        if (*load) co_return **load;
        *load = resource;
        co_return resource;
    }

    /// The same, answered through `loadCompleteCallback`. One who gives no callback while the id loads wants nothing of
    /// that load, and nothing starts for them.
    Task ExecLoadAsync(ID id, std::function<void(const Ptr&)> loadCompleteCallback, bool tryDownload) {
        if (!loadCompleteCallback) {
            const auto key = IdToString(id);
            if (!key || FindLoad(*key)) co_return;
        }
        const Ptr resource = co_await ExecLoadAsync(std::move(id), tryDownload);
        if (loadCompleteCallback) loadCompleteCallback(resource);
    }

    void ClearCache(const ID& id) {
        if (const auto key = IdToString(id)) ExecClearCache(*key);
    }
    void ClearOldCaches(int count) {
        for (; count > 0 && !cache_.empty(); --count) ExecClearCache(cache_.begin()->first);
    }
    void ClearCacheAll() { ClearOldCaches(CacheCount()); }

    /// Queues the id's file with `ResourceDownloader`.
    void RegisterDownloadInfo(const ID& id) const {
        const std::string url = Ask(sources_.getDownloadURL, id), path = Ask(sources_.getSavePath, id);
        if (!url.empty() && !path.empty()) return ResourceDownloader::RegisterDownloadInfo(url, path);
        LogError(Format("Register Download faild. {0} is empty : {1}", url.empty() ? "URL" : "SavePath", id));
    }

    void DeleteFile(const ID& id, bool clearCache) {
        if (clearCache) ClearCache(id);
        const std::string path = Ask(sources_.getSavePath, id);
        if (Files::Exists(path) && !Tarnix::TXLocalFileAccess::Delete(path)) LogError("Delete file failed : " + path);
    }

private:
    // Each gives null when it fails.
    virtual Ptr ReadFromLocalFile(const std::string& path) const = 0;
    virtual TaskOf<Ptr> ReadFromLocalFileAsync(std::string path) const = 0;
    virtual Ptr ReadFromResources(const std::string& path) const = 0;
    virtual TaskOf<Ptr> DownloadAndGetResource(std::string url, std::string savePath) const = 0;
    /// Lets the built-in store forget an asset that it gave.
    virtual void UnloadFromResources(RESOURCE& resource) const = 0;
    /// Readies an asset just read from a source; one found in the cache is left as it stands.
    virtual void InitializeResource(RESOURCE& resource) const = 0;

    /// Holds the result once the load has one.
    using SharedLoad = std::shared_ptr<std::optional<Ptr>>;
    struct Loaded {
        Ptr resource;
        bool isBuiltIn = false;
    };
    /// A cached asset, and whether the built-in store gave it: it is then unloaded from there, not destroyed.
    struct Entry {
        Ptr resource;
        bool isBuiltIn = false;
    };

    SharedLoad FindLoad(const std::string& key) const { return loads_.contains(key) ? loads_.at(key) : nullptr; }
    int CacheCount() const { return static_cast<int>(cache_.size()); }

    TaskOf<Loaded> LoadFromSources(ID id, bool tryDownload) const {
        const std::string path = Ask(sources_.getSavePath, id);
        Ptr resource;
        if (Files::Exists(path)) resource = LogReadLocalFile(co_await ReadFromLocalFileAsync(path), path);
        if (!resource && (resource = LoadBuiltIn(id))) co_return Loaded{resource, true};
        if (resource || !tryDownload) co_return Loaded{resource};

        const std::string url = Ask(sources_.getDownloadURL, id);
        if (url.empty()) co_return Loaded{};
        co_return Loaded{
            Logged(co_await DownloadAndGetResource(url, path), "Download file", "Download file failed", url)};
    }

    Ptr LoadBuiltIn(const ID& id) const {
        const std::string path = Ask(sources_.getResourcesPath, id);
        if (path.empty()) return nullptr;
        return Logged(ReadFromResources(path), "Read from Resources directory", "Read from Resouces directory failed",
                      path);
    }

    std::optional<std::string> IdToString(const ID& id) const {
        std::string text = FormatValue(id);
        if (!text.empty() && (!sources_.validateId || sources_.validateId(id))) return text;
        LogError("Invalid id : " + text);
        return std::nullopt;
    }

    /// An asset that its owner destroyed meanwhile is dropped, and gives null.
    Ptr GetResourceFromCache(const std::string& key) {
        if (!cache_.contains(key)) return nullptr;
        if (cache_.at(key).resource->IsDestroyed()) {
            Log("Cached resource may be released  : " + key);
            cache_.erase(key);
            return nullptr;
        }
        Log("Read from cache : " + key);
        return cache_.at(key).resource;
    }

    /// Makes `resource` the newest entry, and gives it back. An asset found in the cache keeps the origin it had.
    Ptr RegisterCache(const std::string& key, Ptr resource, bool isBuiltIn) {
        if (!resource) {
            LogError("Read resource failed : " + key);
            return nullptr;
        }
        if (cache_.contains(key)) {
            Entry old = cache_.at(key);
            cache_.erase(key);
            if (old.resource == resource)
                isBuiltIn = old.isBuiltIn;
            else if (!old.resource->IsDestroyed())
                ReleaseResource(old);
        }
        cache_.Set(key, Entry{resource, isBuiltIn});
        if (sources_.maxCacheCount > 0) ClearOldCaches(CacheCount() - sources_.maxCacheCount);
        return resource;
    }

    void ReleaseResource(const Entry& entry) {
        onPreDestoryResource(entry.resource);
        entry.isBuiltIn ? UnloadFromResources(*entry.resource) : entry.resource->Destroy();
    }

    /// Also answers with null whoever waits for a load of the id.
    void ExecClearCache(std::string key) {
        if (!cache_.contains(key)) return;
        const Entry entry = cache_.at(key);
        cache_.erase(key);
        if (!entry.resource->IsDestroyed()) ReleaseResource(entry);
        if (const SharedLoad load = FindLoad(key)) {
            *load = Ptr();
            loads_.erase(key);
        }
    }

    static std::string Ask(const std::function<std::string(const ID&)>& source, const ID& id) {
        return source ? source(id) : "";
    }

    static void Log(const std::string& line) { Debug::Log("[ResourceLoader] " + line); }
    static void LogError(const std::string& line) { Debug::LogError("[ResourceLoader] " + line); }
    static Ptr Logged(Ptr resource, const char* success, const char* failure, const std::string& place) {
        resource ? Log(success + (" : " + place)) : LogError(failure + (" : " + place));
        return resource;
    }
    static Ptr LogReadLocalFile(Ptr resource, const std::string& path) {
        return Logged(std::move(resource), "Read from local file", "Read from local file failed", path);
    }

    ResourceSources<ID> sources_;
    /// The least recently used comes first.
    OrderedMap<std::string, Entry> cache_;
    std::map<std::string, SharedLoad> loads_;
};

}  // namespace QU4::ResourceLoader

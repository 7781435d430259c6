// Files and pictures from the content host.
#include <set>

#include "app/core/Message.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/store/Storage.h"
#include "app/core/utility/FileUtility.h"
#include "app/core/utility/StringUtility.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/ErrorCallDao.h"
#include "framework/Debug.h"
#include "framework/download/TXDownloadUtility.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scope.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/data/Url.h"
#include "platform/draw/TextureCache.h"
#include "platform/io/Workers.h"

namespace CommonWebRequest {

using namespace Tarnix;

namespace {

/// Half a dozen covers: those that a list has only just scrolled past. The disk cache, which the system keeps in
/// memory too, serves the rest within a frame or two.
constexpr std::size_t kKeptPictureBytes = std::size_t(8) << 20;

TextureCache& KeptPictures() {
    static TextureCache& kept = []() -> TextureCache& {
        Runtime::OnShutdown().Add([] { KeptPictures().Clear(); });
        return *new TextureCache(kKeptPictureBytes);
    }();
    return kept;
}

/// Decoding a row of covers takes longer than a frame.
template <class Work>
TaskOf<TexturePtr> OnWorkers(Work work) {
    Job<TexturePtr> decoding = Workers::Run(std::move(work));
    while (!decoding.IsDone()) co_await NextFrame();
    co_return decoding.Take();
}

/// The files that `Prefetch` is saving, which no one reads until they are whole.
std::set<Files::Path>& Prefetching() {
    static std::set<Files::Path> paths;
    return paths;
}

Task SaveAhead(std::string url, Files::Path path) {
    co_await TXDownloadUtility::StartSave(url, path);
    Prefetching().erase(path);
}

/// Pictures fetched ahead whose address asks for no cache: each is held for the one screen about to show it, which
/// takes it, and forgotten after a few seconds otherwise.
struct Held {
    PictureAhead picture;
    TexturePtr texture;
    double time = 0;
};
constexpr double kHeldSeconds = 5;

std::vector<Held>& HeldAhead() {
    static std::vector<Held> held;
    return held;
}

std::string KeyOf(const Files::Path& path, Vec2 cover) {
    return Format("{0}@{1}x{2}", path.string(), cover.x, cover.y);
}

/// The keys of the pictures on their way into memory, so that a second ask for one, such as two tiles of one list
/// that show the same picture, waits for it rather than fetching it again.
std::set<std::string>& Fetching() {
    static std::set<std::string> keys;
    return keys;
}

/// A cache type in the address that is no number: the address is damaged, and its picture is not loaded.
bool NamesUnreadableCacheType(const std::string& url) {
    const std::optional<Url> address = Url::Parse(url);
    if (!address || MasterDao::mCacheTypeParamName.empty()) return false;
    std::optional<Url::Fields> query = StringUtility::ParseQueryString(address->query);
    return query && query->contains(MasterDao::mCacheTypeParamName) &&
           !Text::TryParseInt((*query)[MasterDao::mCacheTypeParamName]).has_value();
}

TaskOf<TexturePtr> Fetch(std::string url, Vec2 cover) {
    if (NamesUnreadableCacheType(url)) {
        Debug::LogError("The cache type of a picture's address is no number: " + url);
        co_return nullptr;
    }
    const std::optional<Files::Path> path = GetSaveFilePath(url);
    if (path) co_await WaitWhile([&] { return Prefetching().contains(*path); });
    if (path && Files::Exists(*path)) {
        TexturePtr cached =
            co_await OnWorkers([file = *path, cover] { return FileUtility::Texture2DFromFile(file, cover); });
        if (cached) co_return cached;
    }
    // Decoded as it arrives; what cannot be read is not kept.
    co_return (co_await TXDownloadUtility::StartDownloadTexture2D(url, path.value_or(""), cover)).asset;
}

}  // namespace

TaskOf<bool> Download(std::string url, Files::Path savePath, bool errPopupFlag) {
    while (true) {
        Files::ClearUnreadable(savePath);
        const TXDownloadResult result = co_await TXDownloadUtility::StartSave(url, savePath);
        if (result == TXDownloadResult::Success) co_return true;
        if (!errPopupFlag) co_return false;

        if (result != TXDownloadResult::ErrorDownloadTimeout) {
            StartResidentTask(
                ErrorCallDao::DoErrorCallPostAPI(Format(Message::ErrorMaterial, url), ErrorCallDao::ERROR_TYPE::ERROR));
        }
        const bool isStorage = result == TXDownloadResult::ErrorStorage || !Storage::IsWritable();
        const auto answer =
            isStorage ? co_await Storage::AskToRetry()
                      : co_await CommonPopupManager::Ask(Message::ApiErrorTimeout, Message::ApiErrorButtonRetry,
                                                         Message::ApiErrorButtonGiveup);
        if (answer != CommonPopupManager::Answer::Left) co_return false;
    }
}

TaskOf<bool> Download(std::string url, Files::Path savePath, std::function<void(bool)> callback, bool errPopupFlag) {
    const bool isSaved = co_await Download(std::move(url), std::move(savePath), errPopupFlag);
    if (callback) callback(isSaved);
    co_return isSaved;
}

TaskOf<TexturePtr> Texture(std::string url, std::function<void(const TexturePtr&)> callback, int width, int height) {
    if (url.empty() || NamesUnreadableCacheType(url)) co_return nullptr;
    const std::optional<Files::Path> path = GetSaveFilePath(url);
    if (path && Files::Exists(*path)) {
        if (!callback) co_return nullptr;
        TexturePtr cached = co_await OnWorkers(
            [file = *path, width, height] { return FileUtility::Texture2DFromFile(file, width, height); });
        if (cached) callback(cached);
        co_return cached;
    }
    TexturePtr texture = (co_await TXDownloadUtility::StartDownloadTexture2D(url, path.value_or(""))).asset;
    if (texture && callback) {
        texture->wrap = ::Texture::Wrap::Clamp;
        callback(texture);
    }
    co_return texture;
}

TaskOf<TexturePtr> Texture(std::string url, Vec2 cover, Keeping keeping) {
    // A record without a picture gives no address: there is nothing to fetch, and the bare host is no picture.
    if (url.empty()) co_return nullptr;
    if (TexturePtr kept = Kept(url, cover)) co_return kept;
    const std::optional<Files::Path> path = GetSaveFilePath(url);
    const std::string key = path ? KeyOf(*path, cover) : std::string();
    if (path) {
        while (Fetching().contains(key)) {
            co_await WaitWhile([&] { return Fetching().contains(key); });
            if (TexturePtr kept = Kept(url, cover)) co_return kept;
        }
        Fetching().insert(key);
    }
    Finally fetched([&] {
        if (path) Fetching().erase(key);
    });
    TexturePtr texture = co_await Fetch(url, cover);
    if (!texture) co_return nullptr;
    texture->origin = url;
    texture->cover = cover;
    if (path && keeping == Keeping::ForLists) KeptPictures().Keep(key, texture);
    co_return texture;
}

void Prefetch(const std::vector<std::string>& urls) {
    for (const std::string& url : urls) {
        const std::optional<Files::Path> path = GetSaveFilePath(url);
        if (!path || Prefetching().contains(*path) || Files::Exists(*path)) continue;
        Prefetching().insert(*path);
        StartResidentTask(SaveAhead(url, *path));
    }
}

void Prefetch(const std::vector<PictureAhead>& pictures) {
    std::vector<std::string> urls;
    for (const PictureAhead& picture : pictures) urls.push_back(picture.url);
    Prefetch(urls);
    // Each waits for its file, and then takes a worker. One of no size would be decoded whole, which no list asks for.
    for (const PictureAhead& picture : pictures) {
        if (picture.cover == Vec2()) continue;
        if (GetSaveFilePath(picture.url)) {
            StartResidentTask([](PictureAhead ahead) -> Task { co_await Texture(ahead.url, ahead.cover); }(picture));
            continue;
        }
        StartResidentTask([](PictureAhead ahead) -> Task {
            TexturePtr texture = co_await Fetch(ahead.url, ahead.cover);
            if (!texture) co_return;
            texture->origin = ahead.url;
            texture->cover = ahead.cover;
            HeldAhead().push_back({std::move(ahead), std::move(texture), Clock::RealTime()});
        }(picture));
    }
}

TexturePtr Kept(const std::string& url, Vec2 cover) {
    // Only what may be cached on the disk is kept in memory, under the name of its file, which holds a daily
    // picture for a day, and the size it was decoded for. Another is only held for the screen it was fetched for.
    const std::optional<Files::Path> path = GetSaveFilePath(url);
    if (!path) {
        std::vector<Held>& held = HeldAhead();
        std::erase_if(held, [](const Held& one) { return Clock::RealTime() - one.time > kHeldSeconds; });
        // One decoded whole covers any size.
        const auto found = std::ranges::find_if(held, [&](const Held& one) {
            return one.picture.url == url && (one.picture.cover == cover || one.picture.cover == Vec2());
        });
        if (found == held.end()) return nullptr;
        TexturePtr taken = std::move(found->texture);
        held.erase(found);
        return taken;
    }
    if (TexturePtr kept = KeptPictures().Find(KeyOf(*path, cover))) return kept;
    // Whole, it covers any size.
    return cover == Vec2() ? nullptr : KeptPictures().Find(KeyOf(*path, {}));
}

void DecodeAhead(std::string url) {
    if (GetSaveFilePath(url)) {
        StartResidentTask([](std::string address) -> Task { co_await Texture(std::move(address)); }(std::move(url)));
        return;
    }
    if (url.empty()) return;
    StartResidentTask([](std::string address) -> Task {
        TexturePtr texture = co_await Fetch(address, {});
        if (!texture) co_return;
        texture->origin = address;
        HeldAhead().push_back({{std::move(address), {}}, std::move(texture), Clock::RealTime()});
    }(std::move(url)));
}

void ForgetPictures() {
    KeptPictures().Clear();
}

void ForEachKept(const std::function<void(const TexturePtr&, bool isHeldAhead)>& visit) {
    KeptPictures().ForEach([&](const TexturePtr& texture) { visit(texture, false); });
    for (const Held& held : HeldAhead()) {
        if (held.texture) visit(held.texture, true);
    }
}

std::optional<Files::Path> GetSaveFilePath(const std::string& url) {
    const std::optional<Url> address = Url::Parse(url);
    if (!address || MasterDao::mCacheTypeParamName.empty()) return std::nullopt;
    std::optional<Url::Fields> query = StringUtility::ParseQueryString(address->query);
    if (!query || !query->contains(MasterDao::mCacheTypeParamName)) return std::nullopt;

    // A type that is no number names no cache; the fetch of such an address stops before it starts.
    const std::optional<int> number = Text::TryParseInt((*query)[MasterDao::mCacheTypeParamName]);
    if (!number) return std::nullopt;
    using FileUtility::CACHE_TYPE;
    const auto type = static_cast<CACHE_TYPE>(*number);
    const Files::Path folder =
        type == CACHE_TYPE::Daily ? FileUtility::GetTodayDirPath() : FileUtility::GetCacheDirPath(type);
    if (folder.empty()) return std::nullopt;
    return Files::TrySafeJoin(folder, address->path);
}

}  // namespace CommonWebRequest

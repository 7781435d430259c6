#include "framework/download/TXDownloadUtility.h"

#include "framework/download/Decoders.h"
#include "framework/download/TXDownloadRequest.h"
#include "framework/store/TXLocalFileAccess.h"
#include "platform/data/Crypto.h"
#include "platform/data/Text.h"
#include "platform/io/OnWorker.h"
#include "platform/io/Paths.h"

namespace Tarnix::TXDownloadUtility {
namespace {

template <class Asset>
using Decoder = Asset (*)(const std::string& bytes, const std::string& name);

/// Where the version that an address names is kept.
struct CacheEntry {
    std::string baseUrl;
    /// Empty for an address without a version.
    Files::Path file;

    explicit CacheEntry(const std::string& url) {
        const size_t mark = url.rfind('?');
        const bool hasQuery = mark != std::string::npos && mark > 0;
        baseUrl = hasQuery ? url.substr(0, mark) : url;
        if (!hasQuery || mark + 1 == url.size()) return;
        file = Paths::Cache() / (Prefix() + Text::ToUpper(Crypto::ToHex(Crypto::Md5(url.substr(mark + 1)))));
    }

    /// What the file names of all versions begin with.
    std::string Prefix() const { return Text::ToUpper(Crypto::ToHex(Crypto::Sha1(baseUrl))) + '_'; }

    void DeleteOtherVersions() const {
        const std::string prefix = Prefix();
        for (const Files::Path& other : Files::List(Paths::Cache())) {
            if (other.filename().string().starts_with(prefix)) TXLocalFileAccess::Delete(other);
        }
    }
};

template <class Asset>
TaskOf<Downloaded<Asset>> Decode(Decoder<Asset> decoder, Downloaded<std::string> body, std::string url,
                                 Files::Path file) {
    if (!body.IsSuccess()) co_return {body.result};
    Asset asset = co_await OnWorker([decoder, bytes = std::move(body.asset), url] { return decoder(bytes, url); });
    if (asset) co_return {TXDownloadResult::Success, std::move(asset)};
    if (!file.empty()) TXLocalFileAccess::Delete(file);
    co_return {TXDownloadResult::ErrorUnknown};
}

template <class Asset>
TaskOf<Downloaded<Asset>> DownloadAsset(Decoder<Asset> decoder, std::string url, Files::Path savePath,
                                        ProgressHandler onProgress) {
    co_return co_await Decode(decoder, co_await StartDownload(url, savePath, onProgress), url, savePath);
}

template <class Asset>
TaskOf<Downloaded<Asset>> DownloadOrCacheAsset(Decoder<Asset> decoder, std::string url, ProgressHandler onProgress) {
    const Files::Path file = CacheEntry(url).file;
    for (;;) {
        const bool wasCached = Files::Exists(file);
        auto decoded = co_await Decode(decoder, co_await StartDownloadOrCache(url, onProgress), url, file);
        // A damaged copy has just been deleted, so the next round fetches the file.
        if (decoded.IsSuccess() || !wasCached || Files::Exists(file)) co_return decoded;
    }
}

}  // namespace

TaskOf<Downloaded<std::string>> StartDownload(std::string url, Files::Path savePath, ProgressHandler onProgress) {
    Core::TXDownloadRequest request;
    request.Add(url, savePath);
    Core::TXDownloadData data = co_await request.ConnectStartAsync(onProgress);
    if (data.Result != TXDownloadResult::Success) co_return {data.Result};
    co_return {data.Result, std::move(data.bytes)};
}

TaskOf<TXDownloadResult> StartSave(std::string url, Files::Path savePath, ProgressHandler onProgress) {
    Core::TXDownloadRequest request;
    request.SaveOnly();
    request.Add(url, savePath);
    co_return (co_await request.ConnectStartAsync(onProgress)).Result;
}

TaskOf<Downloaded<TexturePtr>> StartDownloadTexture2D(std::string url, Files::Path savePath, Vec2 cover,
                                                      ProgressHandler onProgress) {
    // Written on the worker before the download reports, and read only after.
    const auto decoded = std::make_shared<TexturePtr>();
    Core::TXDownloadRequest request;
    request.Prepare([decoded, cover, url](const std::string& bytes) {
        *decoded = cover == Vec2() ? Decoders::ToTexture(bytes, url) : Texture::Decode(bytes, cover);
    });
    request.Add(url, savePath);
    const Core::TXDownloadData data = co_await request.ConnectStartAsync(onProgress);
    if (data.Result != TXDownloadResult::Success) co_return {data.Result};
    if (*decoded) co_return {TXDownloadResult::Success, std::move(*decoded)};
    if (!savePath.empty()) TXLocalFileAccess::Delete(savePath);
    co_return {TXDownloadResult::ErrorUnknown};
}

TaskOf<Downloaded<AudioClipPtr>> StartDownloadAudioClip(std::string url, Files::Path savePath,
                                                        ProgressHandler onProgress) {
    return DownloadAsset(Decoders::ToAudioClip, url, savePath, onProgress);
}

TaskOf<Downloaded<std::string>> StartDownloadOrCache(std::string url, ProgressHandler onProgress) {
    const CacheEntry entry(url);
    if (!entry.file.empty()) {
        // The kept copy is read from its file rather than fetched at a "file://" address: the downloader takes no
        // address that names a local file, as one that came in a reply could then read any file of the app's.
        if (auto bytes = co_await TXLocalFileAccess::ReadAsync(entry.file)) {
            if (onProgress) onProgress(1);
            co_return {TXDownloadResult::Success, std::move(*bytes)};
        }
        entry.DeleteOtherVersions();
    }
    co_return co_await StartDownload(entry.baseUrl, entry.file, onProgress);
}

TaskOf<Downloaded<TexturePtr>> StartDownloadOrCacheTexture2D(std::string url, ProgressHandler onProgress) {
    return DownloadOrCacheAsset(Decoders::ToTexture, url, onProgress);
}

TaskOf<Downloaded<AudioClipPtr>> StartDownloadOrCacheAudioClip(std::string url, ProgressHandler onProgress) {
    return DownloadOrCacheAsset(Decoders::ToAudioClip, url, onProgress);
}

}  // namespace Tarnix::TXDownloadUtility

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

/// Tells the caller's handler of each step of the file, and then of its end. A body is copied into the end's report
/// only for a caller that listens.
template <class... Asset>
class Reports {
public:
    using Handler = std::function<void(const ProgressInfo& info, const Asset&... asset)>;

    explicit Reports(Handler onProgress) : onProgress_(std::move(onProgress)) {}

    /// For the request, which lives no longer than this.
    ProgressHandler Steps() {
        if (!onProgress_) return {};
        return [this](float progress) {
            info_.progress = progress;
            onProgress_(info_, Asset{}...);
        };
    }

    void End(TXDownloadResult result, const std::string& bytes, const Asset&... asset) {
        if (!onProgress_) return;
        info_.downloadData = Core::TXDownloadData{result, bytes};
        onProgress_(info_, asset...);
    }

private:
    Handler onProgress_;
    ProgressInfo info_;
};

TaskOf<Downloaded<std::string>> Fetch(std::string url, Files::Path savePath, ProgressHandler steps) {
    Core::TXDownloadRequest request;
    request.Add(url, savePath);
    Core::TXDownloadData data = co_await request.ConnectStartAsync(steps);
    if (data.Result != TXDownloadResult::Success) co_return {data.Result};
    co_return {data.Result, std::move(data.bytes)};
}

TaskOf<Downloaded<std::string>> FetchOrCache(std::string url, ProgressHandler steps) {
    const CacheEntry entry(url);
    if (!entry.file.empty()) {
        // The kept copy is read from its file rather than fetched at a "file://" address: the downloader takes no
        // address that names a local file, as one that came in a reply could then read any file of the app's.
        if (auto bytes = co_await TXLocalFileAccess::ReadAsync(entry.file)) {
            if (steps) steps(1);
            co_return {TXDownloadResult::Success, std::move(*bytes)};
        }
        entry.DeleteOtherVersions();
    }
    co_return co_await Fetch(entry.baseUrl, entry.file, steps);
}

// A body that cannot be decoded ends as `ErrorUnknown`, in the end's report too, rather than as a success without its
// picture or sound: a caller told of a success would use an asset that is not there.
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
                                        AssetInfoHandler<Asset> onProgress) {
    Reports<Asset> reports(std::move(onProgress));
    auto decoded = co_await Decode(decoder, co_await Fetch(url, savePath, reports.Steps()), url, savePath);
    reports.End(decoded.result, {}, decoded.asset);
    co_return decoded;
}

template <class Asset>
TaskOf<Downloaded<Asset>> DownloadOrCacheAsset(Decoder<Asset> decoder, std::string url,
                                               AssetInfoHandler<Asset> onProgress) {
    Reports<Asset> reports(std::move(onProgress));
    const Files::Path file = CacheEntry(url).file;
    for (;;) {
        const bool wasCached = Files::Exists(file);
        auto decoded = co_await Decode(decoder, co_await FetchOrCache(url, reports.Steps()), url, file);
        // A damaged copy has just been deleted, so the next round fetches the file.
        if (decoded.IsSuccess() || !wasCached || Files::Exists(file)) {
            reports.End(decoded.result, {}, decoded.asset);
            co_return decoded;
        }
    }
}

}  // namespace

TaskOf<Downloaded<std::string>> StartDownload(std::string url, Files::Path savePath, InfoHandler onProgress) {
    Reports<> reports(std::move(onProgress));
    Downloaded<std::string> body = co_await Fetch(std::move(url), std::move(savePath), reports.Steps());
    reports.End(body.result, body.asset);
    co_return body;
}

TaskOf<TXDownloadResult> StartSave(std::string url, Files::Path savePath, ProgressHandler onProgress) {
    Core::TXDownloadRequest request;
    request.SaveOnly();
    request.Add(url, savePath);
    co_return (co_await request.ConnectStartAsync(onProgress)).Result;
}

TaskOf<Downloaded<TexturePtr>> StartDownloadTexture2D(std::string url, Files::Path savePath, Vec2 cover,
                                                      AssetInfoHandler<TexturePtr> onProgress) {
    Reports<TexturePtr> reports(std::move(onProgress));
    // Written on the worker before the download reports, and read only after.
    const auto decoded = std::make_shared<TexturePtr>();
    Core::TXDownloadRequest request;
    request.Prepare([decoded, cover, url](const std::string& bytes) {
        *decoded = cover == Vec2() ? Decoders::ToTexture(bytes, url) : Texture::Decode(bytes, cover);
    });
    request.Add(url, savePath);
    const Core::TXDownloadData data = co_await request.ConnectStartAsync(reports.Steps());
    Downloaded<TexturePtr> picture{data.Result};
    if (data.Result == TXDownloadResult::Success && *decoded) {
        picture.asset = std::move(*decoded);
    } else if (data.Result == TXDownloadResult::Success) {
        picture.result = TXDownloadResult::ErrorUnknown;  // as in Decode
        if (!savePath.empty()) TXLocalFileAccess::Delete(savePath);
    }
    reports.End(picture.result, {}, picture.asset);
    co_return picture;
}

TaskOf<Downloaded<AudioClipPtr>> StartDownloadAudioClip(std::string url, Files::Path savePath,
                                                        AssetInfoHandler<AudioClipPtr> onProgress) {
    return DownloadAsset(Decoders::ToAudioClip, url, savePath, std::move(onProgress));
}

TaskOf<Downloaded<std::string>> StartDownloadOrCache(std::string url, InfoHandler onProgress) {
    Reports<> reports(std::move(onProgress));
    Downloaded<std::string> body = co_await FetchOrCache(std::move(url), reports.Steps());
    reports.End(body.result, body.asset);
    co_return body;
}

TaskOf<Downloaded<TexturePtr>> StartDownloadOrCacheTexture2D(std::string url, AssetInfoHandler<TexturePtr> onProgress) {
    return DownloadOrCacheAsset(Decoders::ToTexture, url, std::move(onProgress));
}

TaskOf<Downloaded<AudioClipPtr>> StartDownloadOrCacheAudioClip(std::string url,
                                                               AssetInfoHandler<AudioClipPtr> onProgress) {
    return DownloadOrCacheAsset(Decoders::ToAudioClip, url, std::move(onProgress));
}

}  // namespace Tarnix::TXDownloadUtility

// Downloads of single files. Each gives up after ten seconds without progress, and none retries or throws.
// An empty save path keeps the body in memory only. A save path with a name from outside comes from `Files::SafeJoin`.
#pragma once

#include <string>

#include "framework/download/TXDownloadRequest.h"
#include "framework/download/TXDownloadResult.h"
#include "platform/core/Task.h"
#include "platform/draw/Texture.h"
#include "platform/io/Files.h"
#include "platform/media/AudioClip.h"

namespace Tarnix {

/// `asset` is empty after a failure. A body that cannot be decoded is `ErrorUnknown`, and is not kept on the disk.
template <class Asset>
struct Downloaded {
    TXDownloadResult result = TXDownloadResult::None;
    Asset asset;

    bool IsSuccess() const { return result == TXDownloadResult::Success; }
};

namespace TXDownloadUtility {

using ProgressInfo = Core::TXDownloadRequest::ProgressInfo;
/// Told once a frame while the file comes, and once as it ends, with the end's result in `downloadData`, whose bytes
/// are the body of a plain download. A picture or a sound comes decoded instead, with the end only, and only when the
/// result is `Success`.
using InfoHandler = std::function<void(const ProgressInfo& info)>;
template <class Asset>
using AssetInfoHandler = std::function<void(const ProgressInfo& info, const Asset& asset)>;

/// A body kept in memory may be `TXDownloadRequest::kMostHeldBytes` long.
TaskOf<Downloaded<std::string>> StartDownload(std::string url, Files::Path savePath, InfoHandler onProgress = {});
/// Streams the body into the file and keeps nothing in memory, for a file of any length that is used later.
TaskOf<TXDownloadResult> StartSave(std::string url, Files::Path savePath, ProgressHandler onProgress = {});
/// The picture is decoded on a worker as soon as it has come, before the download reports, so that it is ready in the
/// frame that finds the download ended. With a size in pixels to cover it is decoded no larger than that needs
/// (`Texture::Decode`), and whole otherwise.
TaskOf<Downloaded<TexturePtr>> StartDownloadTexture2D(std::string url, Files::Path savePath, Vec2 cover = {},
                                                      AssetInfoHandler<TexturePtr> onProgress = {});
TaskOf<Downloaded<AudioClipPtr>> StartDownloadAudioClip(std::string url, Files::Path savePath,
                                                        AssetInfoHandler<AudioClipPtr> onProgress = {});

// The query of `url` names a version and is not sent. The cache keeps the latest version of each address; an address
// without a query is fetched every time.

TaskOf<Downloaded<std::string>> StartDownloadOrCache(std::string url, InfoHandler onProgress = {});
TaskOf<Downloaded<TexturePtr>> StartDownloadOrCacheTexture2D(std::string url,
                                                             AssetInfoHandler<TexturePtr> onProgress = {});
TaskOf<Downloaded<AudioClipPtr>> StartDownloadOrCacheAudioClip(std::string url,
                                                               AssetInfoHandler<AudioClipPtr> onProgress = {});

}  // namespace TXDownloadUtility

}  // namespace Tarnix

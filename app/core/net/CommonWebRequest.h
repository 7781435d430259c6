// The app's one road to the API server and the content host.
// app/data/Reply.h shows how a data call uses it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/api/ApiInfo.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"
#include "platform/draw/Texture.h"
#include "platform/io/Files.h"

class LoadingPanel;
class Node;

namespace CommonWebRequest {

inline constexpr int RETRY_COUNT_MAX = 5;

/// The reply's data, after its common blocks have gone to the stores; nothing when this call did not succeed.
/// Every failed attempt runs `errorCallback` and shows the popup that fits, which may retry or leave the scene. A reply
/// that makes the app's data stale leads back to the start scene, so a task of the present scene does not go on.
/// "last_renew_data_time" is added to `postDataMap` itself when the call is made.
TaskOf<std::optional<Json>> Api(std::string apiPath, Json& postDataMap, bool loading = true, Action errorCallback = {});
TaskOf<std::optional<Json>> Api(std::string apiPath, Json&& postDataMap = {}, bool loading = true,
                                Action errorCallback = {});
/// The same, told to `callback` (which may be empty) once the call has ended: the reply's data as JSON text, or the
/// empty text when no reply was taken. One that leads back to the start scene is told to nobody.
using DataCallback = std::function<void(const std::string& data)>;
Task Api(std::string apiPath, Json& postDataMap, DataCallback callback, bool loading = true, Action errorCallback = {});
Task Api(std::string apiPath, Json&& postDataMap, DataCallback callback, bool loading = true,
         Action errorCallback = {});

/// Makes now the first attempt of the call that `Api` is about to make with the same path and data, such as a scene's
/// first call while the screen before it fades. That `Api` takes the attempt as its own, a failure too, unless it
/// began more than five seconds before. Only for reads that the next screen is sure to make: an attempt that no call
/// takes is dropped.
/// `onReply` sees the data of a reply that came, before that call takes it, to prepare what the screen will need.
void CallAhead(std::string apiPath, Json postDataMap = {}, std::function<void(const Json&)> onReply = {});

/// Adds a reader of the common blocks of every reply but the top call, for a feature that keeps a store of its own
/// from them (the room's, for one). It registers at start, and is called after the master and user data are taken, in
/// the order of adding; a throw is an unreadable block, as it is for those.
void AddCommonReader(std::function<void(const Json& data)> reader);

using ReplyCallback = std::function<void(const std::optional<Json>& data)>;
/// The quiet call for logs and reports: one attempt, nothing shown. It starts at once and outlasts the scene; the
/// handle may be awaited or dropped.
TaskHandle AsynchronousAPI(std::string apiPath, Json postDataMap = {}, Json getDataMap = {},
                           ReplyCallback callback = {});

/// Deals with one failed attempt. `doneCallback` is told whether to retry, unless the reader leaves the scene or the
/// app. Gives the popup that tells the reader, or null where there is none, as when the scene is left at once.
Node* CheckErrorInfoAction(const Tarnix::ApiErrorInfo& errorInfo, std::function<void(bool)> doneCallback,
                           int retryCount);

/// What becomes of the calls made through `Api` that fail, for a check that nothing on screen passes for the answer of
/// such a call. Each hook may be empty.
struct FailureWatch {
    struct Failure {
        std::string apiPath;
        /// The popup that tells the reader; null where the scene is left at once, or where the answer was not the
        /// server's at all and the caller tells the reader in its own way.
        Node* notice = nullptr;
        /// The popup that was seen before the failure, if any.
        Node* popupBefore = nullptr;
        /// Whether the call's attempts show the loading indicator.
        bool showsIndicator = true;
    };
    /// An attempt failed, or a reply leads back to the start, and the reader has been told.
    std::function<void(const Failure&)> failed;
    /// The reader chose to try again.
    std::function<void(const std::string& apiPath)> retrying;
    /// An attempt succeeded, and its reply is about to be merged.
    std::function<void(const std::string& apiPath)> answered;
};
void WatchFailures(FailureWatch watch);
/// Opens the support site's inquiry page for this reader in the browser. `then` runs once it is open, or once the
/// reader has been told that it could not be.
void OpenInquiryPage(Action then = {});
/// Forgets the account on this device, its backup included, and goes to the start scene.
void ResetAccount();

/// Whether the file is at `savePath` now. With `errPopupFlag`, a failure lets the reader retry or give up.
TaskOf<bool> Download(std::string url, Files::Path savePath, bool errPopupFlag = true);
/// The same, told to `callback` (which may be empty) as well: true once the file is at `savePath`, false once it will
/// not be, each once.
TaskOf<bool> Download(std::string url, Files::Path savePath, std::function<void(bool)> callback,
                      bool errPopupFlag = true);
/// Whether a picture fetched is kept in memory beside the widget that shows it.
enum class Keeping { ForLists, WithItsWidget };
/// A picture, from the cache if its address asks for one. Null when it cannot be had. The last ones of those are
/// also kept in memory, up to a budget, for a list that scrolls back to them, unless the screen that shows it is seen
/// once (the start screen's): that one goes with its widget. With a size in pixels to cover, a larger picture is
/// decoded no larger than it needs to be (`Texture::Decode`).
TaskOf<TexturePtr> Texture(std::string url, Vec2 cover = {}, Keeping keeping = Keeping::ForLists);
/// The same, whole and without the memory of pictures, handed to `callback` (which may be empty) once with its wrap
/// clamped, and never on a failure. A file in the cache is decoded with `width` and `height`
/// (`FileUtility::Texture2DFromFile`, which gives the picture its own size), only when there is a callback to hand it
/// to, and nothing is downloaded.
TaskOf<TexturePtr> Texture(std::string url, std::function<void(const TexturePtr&)> callback, int width = 0,
                           int height = 0);
/// Saves to their cache, side by side, the pictures of addresses that ask for one and are not there yet, for a screen
/// that is about to show them; `Texture` waits for a picture on its way. Nothing is shown when one fails.
void Prefetch(const std::vector<std::string>& urls);
/// A picture that a screen about to be built will ask `Texture` for, at the size in pixels that it will cover.
struct PictureAhead {
    std::string url;
    Vec2 cover;
};
/// The same, and each of a size is then decoded on the workers at that size and kept in memory, where `Kept` finds it.
/// One whose address asks for no cache is fetched too, and held for a few seconds for the first `Kept` that asks.
void Prefetch(const std::vector<PictureAhead>& pictures);
/// The picture that `Texture` would give at once from memory: decoded for this size, or whole; or one held from
/// `Prefetch`, which this takes. Null when there is none, which is no sign that it cannot be had.
TexturePtr Kept(const std::string& url, Vec2 cover = {});
/// Fetches a picture and keeps it in memory decoded whole, which serves `Texture` at any size, for a screen that is
/// about to show it. One whose address asks for no cache is held as `Prefetch` holds it, for the first ask of any size.
void DecodeAhead(std::string url);
/// Lets go of the pictures kept in memory.
void ForgetPictures();
/// Calls `visit` with each picture kept in memory, and then with each held for a screen about to show it.
void ForEachKept(const std::function<void(const TexturePtr&, bool isHeldAhead)>& visit);
/// Where the picture of this address is cached; nothing when it is not to be.
std::optional<Files::Path> GetSaveFilePath(const std::string& url);

/// The scene's loading indicator, made on first demand. A task shows it with a `LoadingScope`.
LoadingPanel& GetLoadingPanel();

}  // namespace CommonWebRequest

/*
 * Turns one JSON record into a picture address and a store link. Both `GetTexture` forms pass
 * through `FetchPicture`, while a click goes on to `TXSkeinUtility`.
 */
#include "framework/device/TXSkeinBanner.h"

#include "framework/TXConfig.h"
#include "framework/device/TXSkeinUtility.h"
#include "framework/download/TXDownloadUtility.h"

namespace Tarnix {
namespace {

// Takes `url` by value, so the text lives in the coroutine's frame and the banner may go first.
TaskOf<TexturePtr> FetchPicture(std::string url) {
    co_return (co_await TXDownloadUtility::StartDownloadTexture2D(url, {})).asset;
}

Task HandPicture(std::string url, std::function<void(TexturePtr)> callback) {
    if (!callback) {
        TXLog("Action is null");
        co_return;
    }
    callback(co_await FetchPicture(std::move(url)));
}

}  // namespace

TXSkeinBanner::TXSkeinBanner(Json apiResponseData) : bannerData_(std::move(apiResponseData)) {
    for (const std::string key : {"lead_img_path", "lead_url"}) {
        if (GetData(key).HasValue() && !GetData(key).AsString().empty()) continue;
        TXLog(key + " Not Found");
        return;
    }
    imgPath = GetData("lead_img_path").AsString();
    loadUrl = GetData("lead_url").AsString();
}

TaskOf<TexturePtr> TXSkeinBanner::GetTexture() const {
    return FetchPicture(imgPath);
}

Task TXSkeinBanner::GetTexture(std::function<void(TexturePtr)> callback) const {
    return HandPicture(imgPath, std::move(callback));
}

bool TXSkeinBanner::Click() const {
    // An empty link is only logged here: the call still goes on, and its answer is what the caller
    // gets.
    if (loadUrl.empty()) TXLog("URL Not Found");
    return TXSkeinUtility::OpenStoreLink(loadUrl);
}

}  // namespace Tarnix

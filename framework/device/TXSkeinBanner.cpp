#include "framework/device/TXSkeinBanner.h"

#include "framework/TXConfig.h"
#include "framework/device/TXSkeinUtility.h"
#include "framework/download/TXDownloadUtility.h"

namespace Tarnix {
namespace {

TaskOf<TexturePtr> FetchPicture(std::string url) {
    co_return (co_await TXDownloadUtility::StartDownloadTexture2D(url, {})).asset;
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

bool TXSkeinBanner::Click() const {
    if (loadUrl.empty()) TXLog("URL Not Found");
    return TXSkeinUtility::OpenStoreLink(loadUrl);
}

}  // namespace Tarnix

/*
 * Speaks to the link service and the banner address on behalf of the registered reader.
 * `RegisteredUser` is the gate: reports, store links and banner requests stop there while no UID
 * is stored, whereas the id getters do without one. A banner request adds the reader and the app
 * to the query, then hands the parsed reply to `ReadBanners`, whose `JsonError` ends as a log line
 * and no list.
 */
#include "framework/device/TXSkeinUtility.h"

#include "framework/TXAppConfig.h"
#include "framework/TXConfig.h"
#include "framework/api/TXHttpWebRequest.h"
#include "framework/store/TXPermanentData.h"
#include "platform/host/LinkService.h"

namespace Tarnix::TXSkeinUtility {
namespace {

/// The banner service's name for the app.
constexpr char kQueryKeyLinkId[] = "link_id";

// Reads the UID anew at each call, so one stored later in the run counts from the next call on.
std::optional<LinkService::User> RegisteredUser() {
    const std::string uid = TXPermanentData::GetData(TXPermanentData::KEY::UID);
    if (uid.empty()) {
        TXLog("UID Not Found");
        return std::nullopt;
    }
    return LinkService::User{std::to_string(TXAppConfig::PLATFORM_ID), std::to_string(TXAppConfig::CONTENT_ID), uid};
}

/// From a list of records or a single one. Anything else holds no banner.
std::vector<TXSkeinBanner> ReadBanners(const Json& reply) {
    std::vector<TXSkeinBanner> banners;
    if (reply.IsObject()) banners.emplace_back(reply);
    if (!reply.IsArray()) return banners;
    for (const Json& record : reply.Items()) {
        // One bad record costs the whole list: `[{}, 5]` throws at the 5, and the banner already
        // read is dropped.
        if (!record.IsObject()) throw JsonError("A banner is not an object");
        banners.emplace_back(record);
    }
    return banners;
}

}  // namespace

void Start() {
    if (auto user = RegisteredUser()) LinkService::ReportUser(*user);
}

bool OpenStoreLink(const std::string& url) {
    const auto user = RegisteredUser();
    return user && LinkService::OpenStoreLink(url, *user);
}

std::string GetQID() {
    return LinkService::UniqueId();
}

std::string GetQdaqQID() {
    return LinkService::DeviceId();
}

std::string GetAdID() {
    return LinkService::AdvertisingId();
}

TaskOf<std::optional<std::vector<TXSkeinBanner>>> GetBanner(Json getParam) {
    const auto user = RegisteredUser();
    if (!user) co_return std::nullopt;
    // The caller's own fields stand.
    for (const auto& [key, value] : {std::pair<const char*, Json>{TXConfig::GET_KEY_UID, user->userId},
                                     {kQueryKeyLinkId, TXAppConfig::CONTENT_ID}}) {
        if (!getParam.Has(key)) getParam.Set(key, value);
    }

    TXHttpWebRequest request(TXAppConfig::AD_BANNER_API(), {}, getParam);
    const ApiResponseInfo response = co_await request.PlainConnectStartAsync();
    if (!response.result) {
        TXLog(response.errorInfo.errorStatus == ErrorStatus::Timeout ? "AD_BANNER_API Timeout" : "AD_BANNER_API Error");
        co_return std::nullopt;
    }
    // An empty text ends without a list, so the callback form stays silent. A reply of `[]` passes
    // on and gives an empty list, which does reach the callback.
    if (response.data.AsString().empty()) co_return std::nullopt;
    try {
        co_return ReadBanners(Json::TryParse(response.data.AsString()).value_or(Json()));
    } catch (const JsonError& error) {
        TXLog(std::string("API Response can not Deserialize[") + error.what() + "]");
        co_return std::nullopt;
    }
}

Task GetBanner(Json getParam, std::function<void(std::vector<TXSkeinBanner>)> callback) {
    if (!callback) {
        TXLog("Action is null");
        co_return;
    }
    if (auto banners = co_await GetBanner(std::move(getParam))) callback(std::move(*banners));
}

}  // namespace Tarnix::TXSkeinUtility

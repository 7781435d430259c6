#include "app/personal/mypage/MyPageDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/personal/PersonalPaths.h"

namespace {

std::string OnContentHost(const std::optional<std::string>& path) {
    return MasterDao::SetPathUrl(path.value_or(""));
}

std::optional<std::string> TextOrNone(const Json& value) {
    if (!value.IsString()) return std::nullopt;
    return value.AsString();
}

}  // namespace

std::string MyPageDao::LineLinkImg() {
    return OnContentHost(mLineLinkImg);
}

std::string MyPageDao::SiteLinkImg() {
    return OnContentHost(mSiteLinkImg);
}

std::string MyPageDao::TwitterLinkImg() {
    return OnContentHost(mTwitterLinkImg);
}

TaskOf<bool> MyPageDao::Using() {
    if (isDone) co_return true;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_MYPAGE, Json::Object());
    co_return isDone = ReadReply(reply, [](const Json& data) {
        if (const Json& end = data["subscription_end_date"]; end.IsString()) mSubscriptionEndDate = end.AsString();
        const Json& links = data["link_list"];
        if (!links.IsObject()) return;
        mLineLinkImg = TextOrNone(links["line_link_image"]);
        mSiteLinkImg = TextOrNone(links["site_link_image"]);
        mTwitterLinkImg = TextOrNone(links["twitter_link_image"]);
        mLineLinkUrl = TextOrNone(links["line_link_url"]);
        mSiteLinkUrl = TextOrNone(links["site_link_url"]);
        mTwitterLinkUrl = TextOrNone(links["twitter_link_url"]);
    });
}

Task AdvDao::Using() {
    co_await CommonWebRequest::AsynchronousAPI(KestleConfig::API_GET_ADVERTISEMENT, {}, {},
                                               [](const std::optional<Json>& reply) {
                                                   if (!reply) return;
                                                   const Json& ad = (*reply)["ad"];
                                                   if (!ad.IsObject()) return;
                                                   if (ad["img_url"].IsString()) imgUrl = ad["img_url"].AsString();
                                                   if (ad["lead_url"].IsString()) leadUrl = ad["lead_url"].AsString();
                                               });
}

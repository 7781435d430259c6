#include "app/home/data/SeemoreInfoDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/home/data/HomeDao.h"
#include "framework/Debug.h"

namespace {

/// A list where null stands for an empty one.
const Json& ListOrEmpty(const Json& value) {
    static const Json empty = Json::Array();
    return value.IsNull() ? empty : value;
}

template <class T>
void Take(const Json& value, std::optional<T>& own, void (*merge)(const T&)) {
    own = value.To<T>();
    if (merge) merge(*own);
}

void ReadMember(const std::string& key, const Json& value) {
    using Dao = SeemoreInfoDao;
    if (key == "m_announce_banner_feature_list")
        return Take(ListOrEmpty(value), Dao::mAnnounceBannerDao, HomeDao::SetMAnnounceBannerDao);
    if (key == "m_scenario_choice_story_list") {
        return Take<MHomeLayoutBannerDao>(ListOrEmpty(value), Dao::mHomeScenarioChoiceBannerDao, nullptr);
    }
    if (value.IsNull()) return;
    if (key == "m_home_layout_list") return Take(value, Dao::mHomeLayoutDao, HomeDao::SetMHomeLayoutDao);
    if (key == "m_home_layout_banner") return Take(value, Dao::mHomeLayoutBannerDao, HomeDao::SetMHomeLayoutBanner);
    if (key == "m_more_popup_header_list")
        return Take(value, Dao::mMorePopupHeaderDao, HomeDao::SetMMorePopupHeaderDao);
    if (key == "m_feature_group") return Take(value, Dao::mFeatureGroupDao, HomeDao::SetMFeatureGroupDao);
    if (key == "m_feature_list") return Take(value, Dao::mFeatureListDao, HomeDao::SetMFeatureListDao);
    if (key == "home_caption_list") HomeDao::SetGstoryCaptionList(value);
}

}  // namespace

Task SeemoreInfoDao::Using(Json sendDic) {
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_SEEMORE_INFO, sendDic);
    const bool isRead = ReadReply(reply, [](const Json& data) {
        for (const auto& [key, value] : data.Members()) ReadMember(key, value);
    });
    if (reply && !isRead) Debug::LogError("キャンペーンデータ取得失敗（インターフェースが異なる）");
}

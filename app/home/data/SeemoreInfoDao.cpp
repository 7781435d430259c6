#include "app/home/data/SeemoreInfoDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/home/HomePaths.h"
#include "framework/Debug.h"
#include "platform/core/Failure.h"
#include "platform/data/JsonMissingKey.h"

namespace {

constexpr char kErrorText[] = "キャンペーンデータ取得失敗（インターフェースが異なる）";

using Take = void (HomeTabTables::*)(const Json&, std::string_view);
/// The two lists marked true are empty when null; any other null member is passed over.
constexpr struct {
    std::string_view key;
    Take take;
    bool isEmptyWhenNull;
} kTables[] = {
    {"m_home_layout_list", &HomeTabTables::TakeLayouts, false},
    {"m_home_layout_banner", &HomeTabTables::TakeBanners, false},
    {"m_announce_banner_feature_list", &HomeTabTables::TakeAnnounces, true},
    {"m_more_popup_header_list", &HomeTabTables::TakeHeaders, false},
    {"m_feature_group", &HomeTabTables::TakeFeatureGroups, false},
    {"m_feature_list", &HomeTabTables::TakeFeatureLists, false},
    {"m_scenario_choice_story_list", &HomeTabTables::TakeScenarioChoices, true},
};

// The members are taken in the reply's own order, so that a bad row stops the reading at its place in the reply.
void ReadTables(const Json& data) {
    for (const auto& [key, value] : data.Members()) {
        if (key == "home_caption_list" && value.HasValue()) HomeDao::SetGstoryCaptionList(value);
        for (const auto& table : kTables) {
            if (key != table.key || (value.IsNull() && !table.isEmptyWhenNull)) continue;
            (SeemoreInfoDao::tables.*table.take)(Json{{key, value.IsNull() ? Json::Array() : value}}, key);
        }
    }
}

}  // namespace

bool SeemoreInfoDao::Read(const Json& data) {
    try {
        ReadTables(data);
        return true;
    } catch (const JsonMissingKey& error) {
        Debug::LogError(kErrorText);
        Debug::LogException(error);
        return false;
    }
}

Task SeemoreInfoDao::Using(Json sendDic) {
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_SEEMORE_INFO, sendDic);
    // Any other failure goes to the report of uncaught failures, and the caller still opens its popup.
    if (reply) Guarded("the see-more tables", [&] { Read(*reply); });
}

#include "app/home/tabs/FeatureTabDao.h"

namespace {

constexpr char kErrorText[] = "ホーム画面データ取得失敗（インターフェースが異なる）";

void ReadFeature(const Json& block) {
    HomeTabTables& tables = FeatureTabDao::tables;
    tables.TakeLayouts(block, "m_home_layout_list");
    tables.TakeBanners(block, "m_home_layout_banner");
    tables.TakeAnnounces(block, "m_announce_banner_feature_list");
    tables.TakeHeaders(block, "m_more_popup_header_list");
    tables.TakeFeatureGroups(block, "m_feature_group");
    tables.TakeFeatureLists(block, "m_feature_list");
    if (block["home_caption_list"].HasValue()) HomeDao::SetGstoryCaptionList(block["home_caption_list"]);
    tables.TakeScenarioChoices(block, "m_scenario_choice_story_list");
}

}  // namespace

bool FeatureTabDao::homeFeatureDataDao(const Json& block) {
    return HomeTabBuild::Read(block, kErrorText, ReadFeature);
}

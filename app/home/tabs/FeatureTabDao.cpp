/*
 * Fills the feature tab's tables by passing its reader and error text to the reading shared by the
 * tabs.
 */
#include "app/home/tabs/FeatureTabDao.h"

namespace {

constexpr char kErrorText[] = "ホーム画面データ取得失敗（インターフェースが異なる）";

void ReadFeature(const Json& block) {
    FeatureTabDao::tables.TakeCommon(block, "m_announce_banner_feature_list");
}

}  // namespace

bool FeatureTabDao::homeFeatureDataDao(const Json& block) {
    return HomeTabBuild::Read(block, kErrorText, ReadFeature);
}

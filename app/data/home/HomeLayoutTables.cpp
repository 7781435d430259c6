/*
 * Reads the rows of the home layout tables and answers lookups on them. Each Read copies one row
 * as sent, and picture names become addresses only when a method such as ImagePath is called, so
 * the stored fields must not be used as addresses. Rows refer to each other by id: banners and
 * feature groups name their block by homeLayoutId, and a feature group finds its target by
 * groupId.
 */
#include "app/data/home/HomeLayoutTables.h"

#include "app/data/MasterDao.h"

namespace {

using KEY = MasterDao::KEY;
using SUB_KEY = MasterDao::SUB_KEY;

// An empty file gives an empty address rather than the bare domain, so callers can pass a null
// name on as the empty text.
std::string HostedUrl(KEY key, SUB_KEY subKey, const std::string& file, const std::string& folder = {}) {
    return file.empty() ? "" : MasterDao::mSrcDomain + folder + MasterDao::SetCacheType(key, subKey, file);
}

template <class T>
Row<T> First(const Rows<T>& rows) {
    // A null Row stands for no match, so callers of the lookups must test the result before using
    // it.
    return rows.empty() ? nullptr : rows.front();
}

}  // namespace

// The query is cut first, since a slash or dot inside it would mislead stem().
// "a/ban_01.png?v=2/3" gives "ban_01"; without a '?', find returns npos and the whole path is
// kept. Only the last extension goes: "x.tar.gz" gives "x.tar".
std::string BareFileName(const std::string& path) {
    return std::filesystem::path(path.substr(0, path.find('?'))).stem();
}

void MHomeLayoutDto::Read(const Json& row) {
    row.Required("hlid", homeLayoutId);
    row.Required("type", homeLayoutType);
    row.Required("name", name);
    row.Required("category", category);
    row.Required("label", displayLabel);
    row.Required("sort", sortNumber);
    row.Optional("layout_action_type", actionType);
    row.Required("img", imagePath);
    row.Required("icon", iconImagePath);
    row.Required("mpid", popupId);
    row.Optional("bnimg", bannerImagePath);
}

std::string MHomeLayoutDto::ImagePath() const {
    return HostedUrl(KEY::m_home_layout, SUB_KEY::background_image_file_name, imagePath.value_or(""));
}

std::string MHomeLayoutDto::IconImagePath() const {
    return HostedUrl(KEY::m_home_layout, SUB_KEY::icon_image_file_name, iconImagePath.value_or(""));
}

// The banner picture belongs to the announce banner table, so it uses that table's keys and puts
// its folder before the file, which the other two pictures do without.
std::string MHomeLayoutDto::BannerImagePath() const {
    return HostedUrl(KEY::m_home_announce_banner, SUB_KEY::image_file_name, bannerImagePath.value_or(""),
                     MasterDao::GetSrcFilePath(KEY::m_home_announce_banner, SUB_KEY::image_file_name));
}

Row<MHomeLayoutDto> MHomeLayoutDao::GetDtoListLayout(int layoutId) const {
    return FirstRowWith(mDtoList, &MHomeLayoutDto::homeLayoutId, layoutId);
}

Row<MHomeLayoutDto> MHomeLayoutDao::GetDtoListLayoutType(E_HomeLayoutType type) const {
    return First(RowsWhere(mDtoList, [&](const auto& row) { return row.homeLayoutType == type; }));
}

// Compares the row's name, not its category field. A row whose name is none matches nothing, not
// even an empty text.
Row<MHomeLayoutDto> MHomeLayoutDao::GetDtoByCategory(const std::string& name) const {
    return First(RowsWhere(mDtoList, [&](const auto& row) { return row.name == name; }));
}

Rows<MHomeLayoutDto> MHomeLayoutDao::GetDtoListCommonCategoryList() const {
    return RowsWhere(mDtoList, [](const auto& row) { return row.category == E_HomeLayoutCategoryType::COMMON; });
}

void ScenarioChoiceStoryDto::Read(const Json& row) {
    row.Optional("first_scenario_id", firstScenarioId);
    row.Optional("now_time", nowTime);
    row.Optional("next_release_time", nextReleaseTime);
    row.Optional("next_chapter_id", nextChapterId);
    row.Optional("chapter_name", chapterName);
    row.Optional("next_scenario_id", nextScenarioId);
    row.Optional("now_chapter_no", nowChapterNo);
    row.Optional("all_chapter_no", allChapterNo);
}

// Identity() leaves out the reward flag and the scenario data, so when tables are merged, a row
// that differs only in these is dropped and the earlier values stay.
void MHomeLayoutBannerDto::Read(const Json& row) {
    row.Required("hlid", homeLayoutId);
    row.Required("tid", titleId);
    row.Required("gsid", gstoryId);
    row.Optional("end_date", endDate);
    row.Optional("reward_flag", rewardFlag);
    row.Optional("scenario_choice_data", scenarioChoiceDto);
}

void MAnnounceBannerDto::Read(const Json& row) {
    row.Required("habid", homeAnounceId);
    row.Required("hlid", homeLayoutId);
    row.Required("img", imgUrl);
    row.Required("type", actionType);
    row.Required("data", actionData);
    row.Optional("abid", abtestId);
}

std::string MAnnounceBannerDto::ImgUrl() const {
    return MasterDao::SetPathUrl(imgUrl.value_or(""), KEY::m_home_announce_banner, SUB_KEY::image_file_name);
}

// Works on the name as sent, so the domain and cache handling of ImgUrl() have no part in the
// result.
std::string MAnnounceBannerDto::ImgFileNameForCount() const {
    return BareFileName(imgUrl.value_or(""));
}

void MFeatureGroupDto::Read(const Json& row) {
    row.Required("hlid", homeLayoutId);
    row.Required("grid", groupId);
    row.Required("line", lineNumber);
    row.Required("type", featureType);
    row.Required("label", displayLabel);
    row.Required("img", imageFileName);
    backgroundColor = ReadColor(row, "bg_col");
    characterColor = ReadColor(row, "ch_col");
    row.Required("sort", sortNumber);
    row.Required("mpid", popupId);
}

std::string MFeatureGroupDto::ImageFileName() const {
    return HostedUrl(KEY::m_home_feature_layout_group, SUB_KEY::image_file_name, imageFileName.value_or(""));
}

Rows<MFeatureGroupDto> MFeatureGroupDao::GetAllHomeLayoutDtoList(int layoutId) const {
    Rows<MFeatureGroupDto> all;
    for (const auto& [line, groups] : Get(layoutId)) all.insert(all.end(), groups.begin(), groups.end());
    return all;
}

void MFeatureListDto::Read(const Json& row) {
    row.Required("grid", groupId);
    row.Required("data", actionData);
}

void MMorePopupHeaderDto::Read(const Json& row) {
    row.Required("mpid", popupId);
    row.Required("img", imgUrl);
    row.Required("text", label);
}

std::string MMorePopupHeaderDto::ImgUrl() const {
    return MasterDao::SetPathUrl(imgUrl.value_or(""), KEY::m_more_popup_header, SUB_KEY::image_file_name);
}

void MStartupPopupDto::Read(const Json& row) {
    row.Required("stpid", startupPopupId);
    row.Required("url", url);
    row.Required("di", displayInterval);
}

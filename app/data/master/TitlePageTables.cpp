/*
 * Reads the rows for a title page's extras, banners and label, and works out where their pictures
 * and files are found. What a layout row's file text means depends on its type, so callers go
 * through File() and not the field. Banner queries check the title table at each call.
 */
#include "app/data/master/TitlePageTables.h"

#include "app/data/MasterDao.h"

void MTitleLayoutDto::Read(const Json& row) {
    row.Required("tid", titleId);
    row.Required("type", type);
    RequiredText(row, "name", name);
    RequiredText(row, "img", imgUrl);
    RequiredText(row, "file", file);
}

std::string MTitleLayoutDto::ImgUrl() const {
    return MasterDao::SetPathUrl(imgUrl, MasterDao::KEY::m_title_layout, MasterDao::SUB_KEY::button_image_file_name,
                                 titleId);
}

std::string MTitleLayoutDto::File() const {
    // These three types carry a text that is no file path, so it is returned untouched. For the
    // others the title's source folder goes in front: a movie keeps its file name as sent, while a
    // TITLE_DETAIL name first passes through SetCacheType.
    if (type == TYPE::TITLE_WEBVIEW || type == TYPE::PROLOGUE || type == TYPE::TITLE_CREDIT) return file;
    constexpr auto kKey = MasterDao::KEY::m_title_layout;
    constexpr auto kSubKey = MasterDao::SUB_KEY::file_data;
    return MasterDao::GetSrcFilePath(kKey, kSubKey, titleId) +
           (type == TYPE::TITLE_MOVIE ? file : MasterDao::SetCacheType(kKey, kSubKey, file));
}

void MTitleAnnounceBannerDto::Read(const Json& row) {
    RequiredText(row, "img", imgUrl);
    row.Required("type", actionType);
    RequiredText(row, "data", actionData);
    row.Required("tflg", tutorialId);
    row.Required("tid", titleId);
}

std::string MTitleAnnounceBannerDto::ImgUrl() const {
    return MasterDao::SetPathUrl(imgUrl, MasterDao::KEY::m_title_announce_banner, MasterDao::SUB_KEY::image_file_name,
                                 titleId);
}

Rows<MTitleAnnounceBannerDto> MTitleAnnounceBannerDao::GetDtoList() const {
    return RowsWhere(mDtoList,
                     [](const auto& banner) { return MasterDao::mTitleDao.GetDto(banner.titleId) != nullptr; });
}

Rows<MTitleAnnounceBannerDto> MTitleAnnounceBannerDao::GetDtoListTitle(int titleId) const {
    // Starting from the filtered list makes an unknown title give an empty result, even if banners
    // name it.
    return RowsWith(GetDtoList(), &MTitleAnnounceBannerDto::titleId, titleId);
}

void MTitleIntroductionLabelDto::Read(const Json& row) {
    row.Required("tid", titleId);
    RequiredText(row, "label", label);
    // No required-text check comes first here, so a colour text that cannot be parsed simply shows
    // as white.
    bgColor = ReadColor(row, "bg_color");
    textColor = ReadColor(row, "text_color");
}

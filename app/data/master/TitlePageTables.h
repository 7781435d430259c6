// What a title's page shows besides its stories: extras, banners and a label.
#pragma once

#include <string>

#include "app/data/Row.h"
#include "platform/core/Color.h"

struct MTitleLayoutDto {
    enum class TYPE { TITLE_WEBVIEW = 1, TITLE_MOVIE, PROLOGUE, TITLE_DETAIL, TITLE_CREDIT };

    void Read(const Json& row);

    std::string ImgUrl() const;
    // A page's address, the prologue's story id, or a movie's or picture's path without the host.
    std::string File() const;

    int titleId = 0;
    TYPE type{};
    std::string name;
    std::string imgUrl, file;  // as sent
};

class MTitleLayoutDao : public RowTable<MTitleLayoutDto> {
public:
    Rows<MTitleLayoutDto> GetDtoListTitle(int titleId) const {
        return RowsWith(mDtoList, &MTitleLayoutDto::titleId, titleId);
    }
};

struct MTitleAnnounceBannerDto {
    enum class ACTION_TYPE { NONE, SCENE, STORY_PLAY, TITLE_PAGE, GSTORY_POPUP, WEB_BROWSER, WEB_VIEW, CAMPAIGN_PAGE };

    void Read(const Json& row);

    std::string ImgUrl() const;

    std::string imgUrl;  // a file name; the method gives the address
    ACTION_TYPE actionType{};
    std::string actionData;
    int tutorialId = 0;
    int titleId = 0;
};

// Its queries leave out the banners of unknown titles.
class MTitleAnnounceBannerDao : public RowTable<MTitleAnnounceBannerDto> {
public:
    Rows<MTitleAnnounceBannerDto> GetDtoList() const;
    Rows<MTitleAnnounceBannerDto> GetDtoListTitle(int titleId) const;
};

struct MTitleIntroductionLabelDto {
    void Read(const Json& row);

    int titleId = 0;
    std::string label;
    Color bgColor, textColor;
};

class MTitleIntroductionLabelDao : public RowTable<MTitleIntroductionLabelDto> {
public:
    Row<MTitleIntroductionLabelDto> GetDto(int titleId) const {
        return FirstRowWith(mDtoList, &MTitleIntroductionLabelDto::titleId, titleId);
    }
};

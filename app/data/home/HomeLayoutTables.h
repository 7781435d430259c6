// The tables by which the server lays out the home screen: one row a block, and what each block shows.
#pragma once

#include <optional>
#include <string>

#include "app/data/Row.h"
#include "platform/core/Color.h"

enum class E_HomeLayoutType {
    titleLayoutType = 1,
    storyLayoutType,
    bannerLayoutType,
    storyWithBackgroundLayoutType,
    titleWithCaptionLayoutType,
    featureStoryLayoutType,
    smallBannerLayoutType,
    bundleLayoutType,
    rankingLayoutType,
    imageAppealLayoutType = 11,
    miniScrollBannerLayoutType,
    dailyFreeLayoutType,
    story2baseLayoutType,
    story2baseWithCaptionLayoutType,
    storyListLayoutType,
    newLayoutType,
    allFreeStory,
    scenarioChoiceStory,
    pastReleaseLayoutType,
    homeRecommend,
    jacket,
    titleLayoutThumbnail,
    randomFreeLayoutType,
};

enum class E_HomeLayoutCategoryType { NONE, COMMON, FREE, NEW, FEATURE };

/// Appends each row whose `Identity()` no row has yet, so the one that arrived first stays.
template <class T>
void AppendNewRows(Rows<T>& rows, const Rows<T>& more) {
    for (const Row<T>& row : Rows<T>(more)) {
        const auto isSame = [&](const Row<T>& known) { return known->Identity() == row->Identity(); };
        if (std::ranges::none_of(rows, isSame)) rows.push_back(row);
    }
}

/// A list that other replies add to.
template <class T>
class GrowingTable : public RowTable<T> {
public:
    void SetDtoList(const Rows<T>& rows) { AppendNewRows(this->mDtoList, rows); }
    void Merge(const GrowingTable& other) { SetDtoList(other.mDtoList); }
};

/// The same for a map by id. An id that is known keeps its whole value.
template <class Value>
class GrowingMap {
public:
    using Map = OrderedMap<int, Value>;

    void Read(const Json& object) { map_ = object.To<Map>(); }
    Map GetDtoList() const { return map_; }
    void SetDtoDic(const Map& more) {
        for (const auto& [id, value] : more) {
            if (!map_.contains(id)) map_.Set(id, value);
        }
    }
    void Merge(const GrowingMap& other) { SetDtoDic(other.map_); }

protected:
    Value Get(int id) const { return map_.contains(id) ? map_.at(id) : Value{}; }

private:
    Map map_;
};

/// One block.
struct MHomeLayoutDto {
    enum class ACTION_TYPE { NONE, STORY_PLAY = 2, TITLE_PAGE, GSTORY_POPUP, WEB_BROWSER, WEB_VIEW, TITLE_POPUP = 8 };

    void Read(const Json& row);
    int Identity() const { return homeLayoutId; }

    std::string ImagePath() const;
    std::string IconImagePath() const;
    std::string BannerImagePath() const;

    int homeLayoutId = 0;
    E_HomeLayoutType homeLayoutType{};
    // Texts that the server may send as null are none then.
    std::optional<std::string> name;  // never shown; some names, such as "Purchased", decide what the block holds
    E_HomeLayoutCategoryType category{};
    std::optional<std::string> displayLabel;
    int sortNumber = 0;
    ACTION_TYPE actionType{};
    std::optional<std::string> imagePath, iconImagePath, bannerImagePath;  // as sent; the methods give the addresses
    int popupId = 0;
};

class MHomeLayoutDao : public GrowingTable<MHomeLayoutDto> {
public:
    static constexpr char HomeLayoutCategoryFree[] = "Free";

    // Each gives the first such row.
    Row<MHomeLayoutDto> GetDtoListLayout(int layoutId) const;
    Row<MHomeLayoutDto> GetDtoListLayoutType(E_HomeLayoutType type) const;
    Row<MHomeLayoutDto> GetDtoByCategory(const std::string& name) const;

    Rows<MHomeLayoutDto> GetDtoListCommonCategoryList() const;
};

/// How far the reader is in a story whose chapters open one by one.
struct ScenarioChoiceStoryDto {
    void Read(const Json& row);

    int firstScenarioId = 0, nextScenarioId = 0, nextChapterId = 0;
    int nowChapterNo = 0, allChapterNo = 0;
    std::optional<std::string> nowTime, nextReleaseTime, chapterName;
};

/// A title or story in a block.
struct MHomeLayoutBannerDto {
    void Read(const Json& row);
    auto Identity() const { return std::tie(homeLayoutId, titleId, gstoryId, endDate); }

    int homeLayoutId = 0, titleId = 0, gstoryId = 0;
    std::optional<std::string> endDate{};  // an empty one is not an absent one
    int rewardFlag = 0;
    std::optional<ScenarioChoiceStoryDto> scenarioChoiceDto{};
};

class MHomeLayoutBannerDao : public GrowingTable<MHomeLayoutBannerDto> {
public:
    Rows<MHomeLayoutBannerDto> GetDtoListLayout(int layoutId) const {
        return RowsWith(mDtoList, &MHomeLayoutBannerDto::homeLayoutId, layoutId);
    }
};

struct MAnnounceBannerDto {
    void Read(const Json& row);
    auto Identity() const { return std::tie(homeLayoutId, homeAnounceId, actionType, actionData); }

    std::string ImgUrl() const;
    std::string ImgFileNameForCount() const;

    int homeAnounceId = 0, homeLayoutId = 0;
    std::optional<std::string> imgUrl;  // as sent
    int actionType = 0;                 // see BannerActions.h
    std::optional<std::string> actionData;
    int abtestId = 0;
};

class MAnnounceBannerDao : public GrowingTable<MAnnounceBannerDto> {
public:
    Rows<MAnnounceBannerDto> GetDtoListLayout(int layoutId) const {
        return RowsWith(mDtoList, &MAnnounceBannerDto::homeLayoutId, layoutId);
    }
};

/// A tile of a feature block.
struct MFeatureGroupDto {
    void Read(const Json& row);

    std::string ImageFileName() const;

    int homeLayoutId = 0, groupId = 0, lineNumber = 0;
    int featureType = 0;
    std::optional<std::string> displayLabel;
    std::optional<std::string> imageFileName;  // as sent
    Color backgroundColor, characterColor;
    int sortNumber = 0, popupId = 0;
};

/// By block, and then by the block's lines.
class MFeatureGroupDao : public GrowingMap<OrderedMap<int, Rows<MFeatureGroupDto>>> {
public:
    OrderedMap<int, Rows<MFeatureGroupDto>> GetHomeLayoutDtoList(int layoutId) const { return Get(layoutId); }
    Rows<MFeatureGroupDto> GetAllHomeLayoutDtoList(int layoutId) const;
};

/// Where a feature group leads: an id, an address or a scene's name.
struct MFeatureListDto {
    void Read(const Json& row);

    int groupId = 0;
    std::optional<std::string> actionData;
};

class MFeatureListDao : public GrowingMap<Rows<MFeatureListDto>> {
public:
    Rows<MFeatureListDto> GetGroupIdDtoList(int groupId) const { return Get(groupId); }
};

struct MMorePopupHeaderDto {
    void Read(const Json& row);
    int Identity() const { return popupId; }

    std::string ImgUrl() const;

    int popupId = 0;
    std::optional<std::string> imgUrl;  // as sent
    std::optional<std::string> label;
};

class MMorePopupHeaderDao : public GrowingTable<MMorePopupHeaderDto> {
public:
    Row<MMorePopupHeaderDto> GetDtoListLayout(int popupId) const {
        return FirstRowWith(mDtoList, &MMorePopupHeaderDto::popupId, popupId);
    }
};

/// A web page to show when the home screen opens.
struct MStartupPopupDto {
    void Read(const Json& row);

    int startupPopupId = 0;
    std::optional<std::string> url;
    int displayInterval = 0;  // the least hours between two showings
};

class MStartupPopupDao : public RowTable<MStartupPopupDto> {};

/// The last piece of an address or path, without extension and query.
std::string BareFileName(const std::string& path);

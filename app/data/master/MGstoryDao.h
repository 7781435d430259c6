// The stories, with their genres and the list of those that are read as novels.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "app/data/Row.h"
#include "platform/core/Task.h"

struct MGstoryDto {
    void Read(const Json& row);

    std::string ImgUrl() const;
    bool IsVertical() const;

    int gstoryId = 0;
    int genreId = 0;
    int storyType = 0;  // MGstoryDao::TYPE_...
    int titleId = 0;
    int charaId = 0;
    // The texts are kept as they came: a null one is none, not the empty text; one the row leaves out is empty.
    std::optional<std::string> imgUrl = "";  // a file name; the method gives the address
    std::optional<std::string> name = "", detail = "";
    int dlgroupId = 0;
    int exchangePoint = 0;
    int saleBeforeExchangePoint = 0;
    int freeChapterId = 0;
    int ratingCount = 0;
    double ratingAverage = 0;
    bool newStoryFlag = false;
    int allStoryFreeFlag = 0;
    int playLimitStoryFlag = 0;
    int noSubscriptionExchangeFlag = 0;
    int sortNumber = 0;
    int baseExchangePoint = 0;
    int number = 0;
    int exchangeFlag = 0;
    int exchangeItemPeriodFlag = 0;
    int exchangeAllChoiceFlag = 0;
    int hwDiscountRate = 0;
};

// Deliveries are merged in by id, so this table never shrinks. A story of `TYPE_CAPITALIZATION` is hidden from every
// query until the reader has bought it.
class MGstoryDao {
public:
    static constexpr int GENRE_MAIN = 1, GENRE_SUB = 2, GENRE_INVISIBLE = 3;
    static constexpr int TYPE_PROLOGUE = 1, TYPE_MAIN = 2, TYPE_COMPLETE = 3, TYPE_CHAT = 4, TYPE_CAPITALIZATION = 5,
                         TYPE_COMIC = 6, TYPE_ALBUM = 7, TYPE_JSON = 8, TYPE_JSON_PROLOGUE = 9;
    static constexpr int ALL_FREE_STORY_TYPE_NORMAL = 1, ALL_FREE_STORY_TYPE_REWARD = 2;

    static MGstoryDao& Singleton() {
        static MGstoryDao table;
        return table;
    }

    void setList(const Json& dataList);

    Row<MGstoryDto> GetDto(int gstoryId) const;
    // The lists are sorted, and leave out stories of an unknown or invisible genre.
    Rows<MGstoryDto> GetDtoListTitle(int titleId) const;
    Rows<MGstoryDto> GetDtoListTitleChara(int titleId, int charaId) const;  // of the main genres only
    Rows<MGstoryDto> GetDtoListTitleGenre(int titleId, int genreType) const;
    static Rows<MGstoryDto> dtoListSort(Rows<MGstoryDto> dtoList);

    // Fetches the summary below for the stories of one character ("chara_id").
    static TaskOf<bool> Using(Json sendDic);
    static inline int firstStoryId = 0;
    static inline int chapterCount = 0;
    static inline int ratingCount = 0;
    static inline double ratingAverage = 0;
    static inline int reviewTotalNumber = 0;

private:
    OrderedMap<int, Row<MGstoryDto>> mDtoDic_;
};

struct MGenreDto {
    void Read(const Json& row);

    int genreId = 0;
    int type = 0;  // MGstoryDao::GENRE_...
    int sort = 0;
};

class MGenreDao : public RowTable<MGenreDto> {
public:
    static constexpr int GENRE_ID_LOTO = 9;

    // By genre id.
    std::unordered_map<int, int> GetGenreTypeMap() const { return MapOf(&MGenreDto::type); }
    std::unordered_map<int, int> GetGenreSortMap() const { return MapOf(&MGenreDto::sort); }

private:
    std::unordered_map<int, int> MapOf(int MGenreDto::*field) const;
};

struct MNovelDto {
    void Read(const Json& row);

    int novelId = 0;
    int novelGstoryId = 0;
    int scriptGstoryId = 0;
};

class MNovelDao : public RowTable<MNovelDto> {
public:
    bool isNovel(int gstoryId) const { return FirstRowWith(mDtoList, &MNovelDto::novelGstoryId, gstoryId) != nullptr; }
};

/*
 * Holds the story table by id and answers lookups on it, leaving out what the reader shouldn't be
 * shown. `GetDtoListTitle` filters and sorts; the lists by genre and by character narrow its
 * result and so keep its rules. `GetDto` checks for hidden stories but not for invisible genres.
 * Separately from the table, `Using` fetches counts and ratings into static fields.
 */
#include "app/data/master/MGstoryDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"

namespace {

// Stories of this one type show only once they are bought. The purchase is looked up at each call,
// so a story appears as soon as `UserDao` counts it as bought, without a new table.
bool IsHidden(const MGstoryDto& story) {
    return story.storyType == MGstoryDao::TYPE_CAPITALIZATION && !UserDao::isGstoryPurchase(story.gstoryId);
}

}  // namespace

void MGstoryDto::Read(const Json& row) {
    row.Optional("gsid", gstoryId);
    row.Optional("geid", genreId);
    row.Optional("st", storyType);
    row.Optional("tid", titleId);
    row.Optional("cid", charaId);
    OptionalText(row, "img", imgUrl);
    OptionalText(row, "name", name);
    OptionalText(row, "detail", detail);
    row.Optional("dlgrid", dlgroupId);
    row.Optional("epn", exchangePoint);
    row.Optional("sbepn", saleBeforeExchangePoint);
    row.Optional("fcid", freeChapterId);
    row.Optional("rc", ratingCount);
    row.Optional("ra", ratingAverage);
    row.Optional("nflag", newStoryFlag);
    row.Optional("asfflg", allStoryFreeFlag);
    row.Optional("plsflg", playLimitStoryFlag);
    row.Optional("nseflg", noSubscriptionExchangeFlag);
    row.Optional("sort", sortNumber);
    row.Optional("bepn", baseExchangePoint);
    row.Optional("num", number);
    row.Optional("excflg", exchangeFlag);
    row.Optional("eiflg", exchangeItemPeriodFlag);
    row.Optional("eacfflg", exchangeAllChoiceFlag);
    row.Optional("hwdr", hwDiscountRate);
}

bool MGstoryDto::IsVertical() const {
    return storyType == MGstoryDao::TYPE_JSON || storyType == MGstoryDao::TYPE_JSON_PROLOGUE;
}

std::string MGstoryDto::ImgUrl() const {
    constexpr auto kKey = MasterDao::KEY::m_gstory;
    constexpr auto kSubKey = MasterDao::SUB_KEY::thumbnail_file_name;
    // The path comes from the ids and the story type. The file name goes only to `SetCacheType`,
    // so a story without one still gets a path.
    return MasterDao::mSrcDomain + MasterDao::GetSrcFilePath(kKey, kSubKey, titleId, gstoryId, storyType) +
           MasterDao::SetCacheType(kKey, kSubKey, imgUrl.value_or(""));
}

void MGstoryDao::setList(const Json& dataList) {
    if (!dataList.IsObject()) throw JsonError("The story table is not an object");
    for (const auto& [key, row] : dataList.Members()) {
        auto story = row.To<Row<MGstoryDto>>();
        // The key is the id inside the row, not the member's name. The dictionary isn't cleared
        // beforehand, so stories that a later table lacks stay.
        mDtoDic_.Set(story->gstoryId, story);
    }
}

Row<MGstoryDto> MGstoryDao::GetDto(int gstoryId) const {
    const Row<MGstoryDto>* story = mDtoDic_.Find(gstoryId);
    // A hidden story gives null just as an unknown id does, and the caller can't tell them apart.
    return story && !IsHidden(**story) ? *story : nullptr;
}

Rows<MGstoryDto> MGstoryDao::GetDtoListTitle(int titleId) const {
    std::unordered_map<int, int> genreTypes = MasterDao::mGenreDao.GetGenreTypeMap();
    Rows<MGstoryDto> stories;
    for (const auto& [id, story] : mDtoDic_) {
        if (story->titleId != titleId || IsHidden(*story)) continue;
        auto genre = genreTypes.find(story->genreId);
        // A story whose genre isn't in the genre table is left out, like one of an invisible
        // genre. `GetDtoListTitleGenre` relies on this.
        if (genre != genreTypes.end() && genre->second != GENRE_INVISIBLE) stories.push_back(story);
    }
    return dtoListSort(std::move(stories));
}

Rows<MGstoryDto> MGstoryDao::GetDtoListTitleChara(int titleId, int charaId) const {
    // Only stories of a `GENRE_MAIN` genre are considered, so a character's stories of other
    // genres don't appear.
    return RowsWith(GetDtoListTitleGenre(titleId, GENRE_MAIN), &MGstoryDto::charaId, charaId);
}

Rows<MGstoryDto> MGstoryDao::GetDtoListTitleGenre(int titleId, int genreType) const {
    std::unordered_map<int, int> genreTypes = MasterDao::mGenreDao.GetGenreTypeMap();
    // `at` finds each genre, as `GetDtoListTitle` has already dropped the stories whose genre the
    // map lacks.
    return RowsWhere(GetDtoListTitle(titleId),
                     [&](const MGstoryDto& story) { return genreTypes.at(story.genreId) == genreType; });
}

Rows<MGstoryDto> MGstoryDao::dtoListSort(Rows<MGstoryDto> dtoList) {
    // Stable, so stories with equal numbers keep their order: A with 2, B with 1 and C with 2
    // become B, A, C.
    std::ranges::stable_sort(dtoList, {}, [](const Row<MGstoryDto>& story) { return story->sortNumber; });
    return dtoList;
}

TaskOf<bool> MGstoryDao::Using(Json sendDic) {
    // Cleared before the wait, so that during the call, and after one without a reply, the numbers
    // of the former request aren't shown. The fields are shared by all callers: let one call
    // finish before starting the next.
    firstStoryId = chapterCount = ratingCount = reviewTotalNumber = 0;
    ratingAverage = 0;
    std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_MGSTORY_BY_CHARA, sendDic);
    co_return ReadReply(reply, [](const Json& data) {
        data.Optional("m_gstory_id", firstStoryId);
        data.Optional("chapter_count", chapterCount);
        data.Optional("rating_count", ratingCount);
        data.Optional("rating_average", ratingAverage);
        data.Optional("review_total_number", reviewTotalNumber);
    });
}

void MGenreDto::Read(const Json& row) {
    row.Required("id", genreId);
    row.Required("type", type);
    row.Required("sort", sort);
}

// The member pointer picks the column that becomes the value. With `type`, genres 1 of type 2 and
// 4 of type 3 give {1: 2, 4: 3}; for a repeated id the last row counts.
std::unordered_map<int, int> MGenreDao::MapOf(int MGenreDto::*field) const {
    std::unordered_map<int, int> map;
    for (const Row<MGenreDto>& genre : mDtoList) map[genre->genreId] = (*genre).*field;
    return map;
}

void MNovelDto::Read(const Json& row) {
    // A missing id is accepted here, whereas a genre row must have all its fields.
    row.Optional("nid", novelId);
    row.Optional("ngsid", novelGstoryId);
    row.Optional("sgsid", scriptGstoryId);
}

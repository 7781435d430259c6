#include "app/data/home/UserStoryLists.h"

#include "tests/app/data/DataTest.h"

namespace {

using Record = std::tuple<int, int, int, std::string>;

std::vector<Record> Records(const Rows<UStoryDto>& rows) {
    std::vector<Record> out;
    for (const Row<UStoryDto>& row : rows) out.emplace_back(row->homeLayoutId, row->titleId, row->gstoryId, row->date);
    return out;
}

UStoryDao Lists(const char* json) {
    UStoryDao lists;
    lists.Read(Json::Parse(json));
    return lists;
}

class UserStoryListsTest : public DataTest {};

// A reply's lists keep their order and their defaults, a date sent as a number as its text, and nothing of the keys
// beside "story" and "title"; the map of lists to merge stays empty.
TEST_F(UserStoryListsTest, AReplyFillsTheStoryAndTitleListsAlone) {
    const UStoryDao lists = Lists(R"({"story": [{"hlid": "7", "tid": 3, "gsid": 12, "date": 20240105}, {"tid": 3}],
                                      "title": [{"tid": 3, "gsid": 12, "date": "2024-01-05"}],
                                      "other": [{"tid": 9}], "extra": "x"})");
    EXPECT_EQ(Records(lists.GetStoryDtoList()), (std::vector<Record>{{7, 3, 12, "20240105"}, {0, 3, 0, ""}}));
    EXPECT_EQ(Records(lists.GetTitleDtoList()), (std::vector<Record>{{0, 3, 12, "2024-01-05"}}));
    EXPECT_EQ(&lists.GetStoryDtoList(), &lists.mStoryDtoList);
    EXPECT_TRUE(lists.GetDtoList().empty());
    EXPECT_TRUE(Records(Lists("{}").GetStoryDtoList()).empty());
}

// A merge appends, list by list, what neither the title id nor the story id of a known record matches; the layout
// id plays no part, other keys are passed over, and a holder's own lists add nothing to it.
TEST_F(UserStoryListsTest, AMergeAppendsOnlyRecordsOfANewTitleAndStory) {
    UStoryDao lists = Lists(R"({"story": [{"hlid": 7, "tid": 3, "gsid": 12}, {"tid": 3}],
                                "title": [{"tid": 3, "gsid": 12}]})");
    const UStoryDao more = Lists(R"({"story": [{"tid": 3, "gsid": 12, "hlid": 99}, {"tid": 3, "gsid": 13}],
                                     "title": [{"tid": 3, "gsid": 12}, {"tid": 4, "gsid": 12}]})");
    UStoryDto probe;
    probe.titleId = 3;
    probe.gstoryId = 13;
    EXPECT_FALSE(lists.isSetStoryDto(probe));
    probe.gstoryId = 0;
    EXPECT_TRUE(lists.isSetStoryDto(probe));
    EXPECT_FALSE(lists.isSetTitleDto(probe));

    UStoryDao::DtoList merged;
    merged.Set("x", more.GetStoryDtoList());
    merged.Set("title", more.GetTitleDtoList());
    merged.Set("story", more.GetStoryDtoList());
    lists.SetDtoList(merged);
    EXPECT_EQ(Records(lists.GetStoryDtoList()), (std::vector<Record>{{7, 3, 12, ""}, {0, 3, 0, ""}, {0, 3, 13, ""}}));
    EXPECT_EQ(Records(lists.GetTitleDtoList()), (std::vector<Record>{{0, 3, 12, ""}, {0, 4, 12, ""}}));

    UStoryDao::DtoList own;
    own.Set("story", lists.GetStoryDtoList());
    own.Set("title", lists.GetTitleDtoList());
    lists.SetDtoList(own);
    lists.SetDtoList({});
    EXPECT_EQ(lists.GetStoryDtoList().size(), 3u);
    EXPECT_EQ(lists.GetTitleDtoList().size(), 2u);
}

// The favourites read their defaults, merge by title and story together, and hand out the list they hold.
TEST_F(UserStoryListsTest, FavouritesMergeByTitleAndStoryAndGiveTheirOwnList) {
    UFavoritesDao favorites;
    favorites.Read(Json::Parse(R"([{"tid": 3, "story_release_date": "2026-12-01"},
                                   {"tid": "4", "gsid": 9, "get_date": "2026-12-02", "story_release_date": "x"}])"));
    ASSERT_EQ(favorites.GetDtoList().size(), 2u);
    EXPECT_EQ(favorites.GetDtoList()[0]->gstoryId, 0);
    EXPECT_EQ(favorites.GetDtoList()[0]->getDate, "");
    UFavoritesDto probe;
    probe.titleId = 3;
    EXPECT_TRUE(favorites.isSetDto(probe));
    probe.gstoryId = 5;
    EXPECT_FALSE(favorites.isSetDto(probe));

    favorites.SetDtoList(ReadRows<UFavoritesDto>(Json::Parse(R"([{"tid": 3, "story_release_date": "a"},
        {"tid": 3, "gsid": 5, "story_release_date": "b"}, {"tid": 4, "gsid": 9, "story_release_date": "c"}])")));
    const Rows<UFavoritesDto>& held = favorites.GetDtoList();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[2]->gstoryId, 5);
    favorites.SetDtoList(ReadRows<UFavoritesDto>(Json::Parse(R"([{"tid": 7, "story_release_date": "d"}])")));
    EXPECT_EQ(held.size(), 4u) << "the list itself, not a copy";
    for (const char* bad : {R"([{"tid": 3}])", R"([{"story_release_date": "x"}])", "[7]"}) {
        EXPECT_ANY_THROW(UFavoritesDao().Read(Json::Parse(bad))) << bad;
    }
}

}  // namespace

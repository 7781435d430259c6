/*
 * Checks how the vote's records are read from JSON and what they derive from it: rank arrows,
 * groups, numbers, colours and picture addresses. The tests parse small literals, convert them and
 * compare the fields. VoteValue::IntOf is tried by itself and again through whole records. Picture
 * addresses also depend on static members of MasterDao and VoteHomeDao, which the last test fills
 * before it asks for one.
 */
#include "app/vote/data/VoteRecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/data/MasterDao.h"
#include "app/vote/data/VoteHomeDao.h"

using testing::ElementsAre;
using RANK_TYPE = VoteCharaRankingDto::RANK_TYPE;

// A previous rank of 0 means no earlier place, so 0 to 5 and even 0 to 0 point up. Otherwise the
// smaller number is better: 7 to 2 is up, 2 to 7 is down.
TEST(VoteRecordsTest, TheArrowFollowsTheRankAndANewcomerGoesUp) {
    const struct {
        int previous, current;
        RANK_TYPE arrow;
    } cases[] = {{0, 5, RANK_TYPE::UP},
                 {3, 3, RANK_TYPE::KEEP},
                 {2, 7, RANK_TYPE::DOWN},
                 {7, 2, RANK_TYPE::UP},
                 {0, 0, RANK_TYPE::UP}};
    for (const auto& [previous, current, arrow] : cases) {
        const auto row = Json::Parse(R"({"previous_rank":)" + std::to_string(previous) + R"(,"current_rank":)" +
                                     std::to_string(current) + "}")
                             .To<VoteCharaRankingDto>();
        EXPECT_EQ(row.RankType(), arrow) << previous << " to " << current;
    }
}

TEST(VoteRecordsTest, ACandidateIsInEachGroupOnceAndGroupZeroHoldsAll) {
    // Duplicates are dropped after conversion to numbers, so [2,5,2,"5",9] becomes 2, 5, 9 in
    // order of first appearance.
    const Json list = Json::Parse(R"([
        {"chara_id":1,"ambassador_flag":0,"m_vote_title_id_list":[4,4],"chara_name":"A","release_date":"",
         "image_file_name":"a.png","m_vote_group_id_list":[2,5,2,"5",9]},
        {"chara_id":2,"ambassador_flag":1,"m_vote_title_id_list":[],"chara_name":"B","release_date":null,
         "image_file_name":"b.png","m_vote_group_id_list":[3]}])");
    const VoteInfoListDao candidates(list);
    EXPECT_THAT(candidates.GetCharaDtoList()[0].voteGroupIdList, ElementsAre(2, 5, 9));
    EXPECT_THAT(candidates.GetCharaDtoList()[0].voteTitleIdList, ElementsAre(4));
    ASSERT_EQ(candidates.GetCharaGroupDtoList(5).size(), 1u);
    EXPECT_EQ(candidates.GetCharaGroupDtoList(5)[0].voteCharaId, 1);
    // Neither candidate lists group 0, yet asking for it returns both.
    EXPECT_EQ(candidates.GetCharaGroupDtoList(0).size(), 2u);
    EXPECT_THROW(VoteInfoListDao(Json::Parse(R"([{"chara_id":1,"m_vote_group_id_list":3}])")), JsonError);
}

TEST(VoteRecordsTest, ValuesAreConvertedLenientlyAndAWrongKindFails) {
    const Json home = Json::Parse(R"({"active_status":"12","m_vote_id":2.5,"get_ticket_number":true,
        "vote_name":"Election","image_file_name":null,"ticket_name":"Votes","background_color":"#E52A90",
        "ticket_icon_file_name":""})");
    const auto event = home.To<MVoteDto>();
    EXPECT_EQ(event.activeStatusId, 12);
    EXPECT_EQ(event.mVoteId, 2);
    EXPECT_EQ(event.ticketNumber, 1);
    // E5, 2A and 90 in hexadecimal are 229, 42 and 144. The eight-digit form further down ends in
    // FF and still equals a colour made of three bytes.
    EXPECT_EQ(event.bgColor, Color::FromBytes(229, 42, 144));
    // A null text stays null; an empty one stays empty.
    EXPECT_EQ(event.imageFileName, std::nullopt);
    EXPECT_EQ(event.ticketIconFileName, "");
    EXPECT_EQ(Json::Parse(R"({"active_status":1,"m_vote_id":1,"get_ticket_number":1,"vote_name":"","image_file_name":"",
        "ticket_name":"","background_color":"#AE5DA1FF","ticket_icon_file_name":""})")
                  .To<MVoteDto>()
                  .bgColor,
              Color::FromBytes(174, 93, 161));
    // Not an object: every default. A text that is a number: a failure.
    EXPECT_EQ(Json(3).To<MVoteDto>().mVoteId, 0);
    EXPECT_THROW(Json::Parse(R"({"image_file_name":3,"type":1,"data":""})").To<MVoteAnnounceBannerDto>(), JsonError);
    // The key data is absent here, which fails, whereas the ranking row below falls back to 0 and
    // null.
    EXPECT_THROW(Json::Parse(R"({"image_file_name":"","type":1})").To<MVoteAnnounceBannerDto>(), JsonError);
    // Ranking rows miss keys freely.
    const auto chara = Json::Parse(R"({"m_vote_chara_id":4})").To<VoteRankingCharaDto>();
    EXPECT_EQ(chara.sortNumber, 0);
    EXPECT_EQ(chara.name, std::nullopt);
}

TEST(VoteRecordsTest, AnIntegerIsAWholeOrRoundedNumberOrADecimalIntegerText) {
    // Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A text may carry a sign
    // and surrounding spaces.
    const std::pair<const char*, int> reads[] = {{"12", 12},   {"\" -7 \"", -7}, {"\"+3\"", 3},
                                                 {"2.5", 2},   {"3.5", 4},       {"true", 1},
                                                 {"false", 0}, {"null", 0},      {"\"12\"", 12}};
    for (const auto& [value, number] : reads) EXPECT_EQ(VoteValue::IntOf(Json::Parse(value)), number) << value;
    // A text must be a decimal integer to its end, so "7.0" fails although the number 2.5 is
    // accepted. 3000000000 exceeds the 32-bit maximum of 2147483647 and fails both as a number and
    // as a text.
    for (const char* value : {"\"7.0\"", "\"1e3\"", "\"12a\"", "\"\"", "\"3000000000\"", "3000000000", "[1]", "{}"}) {
        EXPECT_THROW(VoteValue::IntOf(Json::Parse(value)), JsonError) << value;
    }
    EXPECT_THROW(Json::Parse(R"({"chara_id":"7.0","chara_name":"","image_file_name":"","chara_comment":"",
        "current_rank":0,"last_m_vote_group_id":0,"ambassador_flag":0})")
                     .To<MVoteCharaCommentDto>(),
                 JsonError);
    EXPECT_THROW(VoteInfoListDao(Json::Parse(R"([{"chara_id":1,"ambassador_flag":0,"m_vote_title_id_list":["2.0"],
        "chara_name":"","release_date":"","image_file_name":"","m_vote_group_id_list":[]}])")),
                 JsonError);
}

TEST(VoteRecordsTest, PicturesAreFiledUnderTheEvent) {
    MasterDao::mSrcDomain = "https://c/";
    MasterDao::mSrcFilePath = Json::Parse(R"({"m_vote_chara":{"image_file_name":"vote/xxx/chara/"},
                                               "m_vote":{"image_file_name":"vote/xxx/"}})");
    // The id 7 takes the place of xxx in the folders above, so the event is set before the first
    // ImgUrl call.
    VoteHomeDao::mVoteDto = Json::Parse(R"({"active_status":1,"m_vote_id":7,"get_ticket_number":0,"vote_name":"",
        "image_file_name":"","ticket_name":"","background_color":"","ticket_icon_file_name":""})")
                                .To<MVoteDto>();
    MVoteInfoDto chara;
    EXPECT_EQ(chara.ImgUrl(), "https://c/vote/7/chara/");
    chara.imageFileName = "x/a.png";
    EXPECT_EQ(chara.ImgUrl(), "https://c/vote/7/chara/x/a.png");
    MVoteCharaCommentDto comment;
    comment.imageFileName = "x/a.png";
    // In a comment's picture name a slash means a path from the domain itself, while MVoteInfoDto
    // above puts the same name under the event's folder.
    EXPECT_EQ(comment.ImgUrl(), "https://c/x/a.png");
    comment.imageFileName = "UNKNOWN.png";
    EXPECT_EQ(comment.ImgUrl(), "");
    comment.imageFileName = "a.png";
    EXPECT_EQ(comment.ImgUrl(), "https://c/vote/7/chara/a.png");
    // The ticket's icon has no folder of the event, and no address at all without a name.
    for (const char* name : {"null", R"("")"}) {
        // Working on a copy leaves the shared event unchanged for the check after the loop.
        MVoteDto event = *VoteHomeDao::mVoteDto;
        event.ticketIconFileName = Json::Parse(name).IsNull() ? VoteText() : VoteText("");
        EXPECT_EQ(event.TicketIconUrl(), std::nullopt) << name;
    }
    VoteHomeDao::mVoteDto->ticketIconFileName = "icon/t.png";
    EXPECT_EQ(VoteHomeDao::mVoteDto->TicketIconUrl(), "https://c/icon/t.png");
    // Static members outlive the test, so the event and the paths are emptied for whichever test
    // runs next.
    VoteHomeDao::mVoteDto.reset();
    MasterDao::mSrcFilePath = Json();
}

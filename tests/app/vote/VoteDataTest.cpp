#include <gmock/gmock.h>

#include "app/core/SessionData.h"
#include "app/vote/data/VoteHomeDao.h"
#include "app/vote/data/VoteOfficeDao.h"
#include "app/vote/data/VoteTicketDao.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;
using testing::ElementsAre;

class VoteDataTest : public CoreTest {
protected:
    VoteDataTest() {
        RegisterReader();
        SessionData::Set(VOTE_ID, 7);
        TakePaths();
    }

    // The next answer of that call with one key of its data changed, or left out without a value.
    void Patch(const std::string& path, const std::string& change) const {
        service.Command("fail " + path + " patch " + change + " times 1");
    }

    static constexpr char kHome[] = "/api/get_vote_home_api.php", kOffice[] = "/api/get_vote_office_api.php",
                          kRanking[] = "/api/get_vote_ranking_api.php";
};

TEST_F(VoteDataTest, TheHomeAsksOnceAVisitAndAReplyReplacesOnlyWhatItCarries) {
    EXPECT_TRUE(Await(VoteHomeDao::Using()));
    EXPECT_TRUE(Await(VoteHomeDao::Using()));
    EXPECT_THAT(TakePaths(), ElementsAre(kHome));
    const std::size_t banners = VoteHomeDao::mVoteAnnounceBannerList.size();
    ASSERT_GT(banners, 0u);

    for (const char* change : {"banner_list", "banner_list null", "banner_list 3"}) {
        VoteHomeDao::Reset();
        Patch(kHome, change);
        EXPECT_TRUE(Await(VoteHomeDao::Using())) << change;
        EXPECT_EQ(VoteHomeDao::mVoteAnnounceBannerList.size(), banners) << change;
    }
    VoteHomeDao::Reset();
    Patch(kHome, "banner_list []");
    Await(VoteHomeDao::Using());
    EXPECT_TRUE(VoteHomeDao::mVoteAnnounceBannerList.empty());

    // An event that is not an object has every default; one without a required key is not read at all.
    VoteHomeDao::Reset();
    Patch(kHome, "vote_event 3");
    EXPECT_TRUE(Await(VoteHomeDao::Using()));
    EXPECT_EQ(VoteHomeDao::mVoteDto->mVoteId, 0);
    VoteHomeDao::Reset();
    Patch(kHome, "vote_event.ticket_name");
    EXPECT_FALSE(Await(VoteHomeDao::Using()));
    EXPECT_FALSE(VoteHomeDao::isDone);
    EXPECT_EQ(VoteHomeDao::mVoteDto->mVoteId, 0);
}

TEST_F(VoteDataTest, TheOfficeStartsEachReplyAfreshWhileTheRankingKeepsWhatAReplyLeavesOut) {
    ASSERT_TRUE(Await(VoteOfficeDao::Using({{"m_vote_group_id", 0}})));
    ASSERT_FALSE(VoteOfficeDao::MGroupDtoDic.empty());
    VoteOfficeDao::Reset();
    Patch(kOffice, "m_vote_group_info []");
    ASSERT_TRUE(Await(VoteOfficeDao::Using({{"m_vote_group_id", 0}})));
    EXPECT_TRUE(VoteOfficeDao::MGroupDtoDic.empty());
    EXPECT_FALSE(VoteOfficeDao::MVoteTitleDic.empty());
    // A candidate that is not an object: no list, and the next call asks again.
    VoteOfficeDao::Reset();
    Patch(kOffice, "vote_info_list [1]");
    EXPECT_FALSE(Await(VoteOfficeDao::Using({{"m_vote_group_id", 0}})));
    EXPECT_FALSE(VoteOfficeDao::VoteInfoListDao);
    EXPECT_FALSE(VoteOfficeDao::isDone);

    ASSERT_TRUE(Await(VoteRankingMasterDao::Using({{"latest_update_date", ""}})));
    const std::size_t ranked = VoteRankingMasterDao::TotalRankingList.size();
    const std::size_t characters = VoteRankingMasterDao::MVoteCharaDtoDic.size();
    ASSERT_GT(ranked, 0u);
    // With the ranking closed the reply holds no tables at all.
    service.Command("set vote.phase 2");
    VoteRankingMasterDao::Reset();
    ASSERT_TRUE(Await(
        VoteRankingMasterDao::Using({{"latest_update_date", VoteRankingMasterDao::LatestUpdateDate.value_or("")}})));
    EXPECT_EQ(VoteRankingMasterDao::ActiveStatus, 2);
    EXPECT_EQ(VoteRankingMasterDao::TotalRankingList.size(), ranked);
    EXPECT_EQ(VoteRankingMasterDao::MVoteCharaDtoDic.size(), characters);
    service.Command("set vote.phase 1");
    VoteRankingMasterDao::Reset();
    Patch(kRanking, "group_ranking {\"3\":[]}");
    ASSERT_TRUE(Await(VoteRankingMasterDao::Using({{"latest_update_date", ""}})));
    ASSERT_EQ(VoteRankingMasterDao::GroupRankingDic.size(), 1u);
    EXPECT_TRUE(VoteRankingMasterDao::GroupRankingDic.Find(3)->empty());
    // A null update date stays none, and a missing event id reads 0.
    VoteRankingMasterDao::Reset();
    Patch(kRanking, R"(. {"active_status": 1, "m_vote_id": null, "latest_update_date": null})");
    ASSERT_TRUE(Await(VoteRankingMasterDao::Using({{"latest_update_date", ""}})));
    EXPECT_EQ(VoteRankingMasterDao::VoteId, 0);
    EXPECT_EQ(VoteRankingMasterDao::LatestUpdateDate, std::nullopt);
    EXPECT_EQ(VoteRankingMasterDao::TotalRankingList.size(), ranked);
}

// A vote's reply is read once: until the confirmation resets it, no second vote goes out, also after a reply that held
// no object, whose members keep the values they were cleared to.
TEST_F(VoteDataTest, AVotesOutcomeIsReadOnceAndKeepsWhatTheReplyLeavesOut) {
    static constexpr char kPost[] = "/api/post_vote_ticket_api.php";
    Await(VoteHomeDao::Using());
    const Json vote{{"vote_id", 7},    {"vote_chara_id", 11}, {"group_id", 0},
                    {"use_ticket", 1}, {"rate", 1},           {"ambassador_flag", 0}};
    Patch(kPost, R"(. {"vote_status": 1})");
    ASSERT_TRUE(Await(PostVoteTicketDao::Using(vote)));
    EXPECT_EQ(PostVoteTicketDao::VoteStatus, 1);
    EXPECT_EQ(PostVoteTicketDao::NeedTicket, 0);
    EXPECT_EQ(PostVoteTicketDao::GroupId, 0);
    EXPECT_EQ(PostVoteTicketDao::GroupName, "");
    EXPECT_TRUE(PostVoteTicketDao::isDone);

    PostVoteTicketDao::Reset();
    Patch(kPost, ". []");
    TakePaths();
    EXPECT_FALSE(Await(PostVoteTicketDao::Using(vote))) << "no outcome to read";
    EXPECT_EQ(PostVoteTicketDao::VoteStatus, 0);
    EXPECT_TRUE(PostVoteTicketDao::isDone);
    EXPECT_TRUE(Await(PostVoteTicketDao::Using(vote)));
    EXPECT_THAT(TakePaths(), ElementsAre(kPost)) << "the second call sends nothing";
}

#include "app/vote/VoteHomeSceneController.h"

#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/UserDao.h"
#include "app/vote/VoteCharaCell.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;

namespace {

class VoteHomeSceneTest : public CoreTest {
protected:
    VoteHomeSceneTest() { RegisterReader(); }
};

// With voting closed and the ranking open: the event id comes from the reply, all five blocks but the banners are
// built, one news topic shows its month and day and takes the buttons' container away, the vote and exchange buttons
// take no tap, two of three recent votes show with the rank or "-", the reader's place in a comment is "Guest" without
// a first name, the character's buttons are grey, and the one ticket granted is told in the singular.
TEST_F(VoteHomeSceneTest, AClosedVoteShowsItsBlocksWithTheVotingControlsClosed) {
    service.Command(R"(set vote.events.7 {"granted":true,"tickets":4,"tutorials":[1,2]})");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    service.Command(
        R"(fail /api/get_vote_home_api.php patch . {"vote_event": {"active_status": 3, "m_vote_id": 7, )"
        R"("get_ticket_number": 1, "vote_name": "Spring", "image_file_name": "", "ticket_name": "Rose Votes", )"
        R"("background_color": "", "ticket_icon_file_name": ""}, "banner_list": [], )"
        R"("news_topics_list": [{"display_date": "2027-03-05 12:00:00", "topics_title": "Round 2", "link_url": "https://x/n"}], )"
        R"("fever_info": {"fever_odds": 1, "fever_image_file_name": ""}, "help_list": [], )"
        R"("recently_vote_info_list": [)"
        R"({"image_file_name": "", "chara_name": "Ren", "chara_comment": "Hi 【ヒロイン】!", "current_rank": 4, "chara_id": 11, "last_m_vote_group_id": 0, "ambassador_flag": 0},)"
        R"({"image_file_name": "", "chara_name": "Kai", "chara_comment": "", "current_rank": 0, "chara_id": 12, "last_m_vote_group_id": 7, "ambassador_flag": 0},)"
        R"({"image_file_name": "", "chara_name": "Lu", "chara_comment": "", "current_rank": 2, "chara_id": 13, "last_m_vote_group_id": 0, "ambassador_flag": 0}], )"
        R"("image_info": {"vote_button": "", "ranking_button": "", "exchange_button": "", "vote_ticket_tap_button_image": "", "vote_ticket_exchange_text_image": ""}, )"
        R"("total_ticket": 4} times 1)");
    SessionData::Delete(VOTE_ID);
    UserDao::firstName = "";
    Layout::LoadScene("VoteHomeScene");
    ASSERT_TRUE(RunUntil([] { return VoteHomeSceneController::Singleton() != nullptr; }, 10));
    RunSeconds(3);
    VoteHomeSceneController& home = *VoteHomeSceneController::Singleton();
    EXPECT_EQ(home.voteId, 7);
    EXPECT_FALSE(home.voteActive);
    EXPECT_TRUE(home.rankingActive);
    EXPECT_FALSE(home.eventActive);
    Node& table = home.Find("List/ScrollPanel/ContentsTable");
    for (const char* block : {"002", "003", "004", "005"}) EXPECT_TRUE(table.TryFind(block)) << block;
    EXPECT_FALSE(table.TryFind("001"));
    Node& news = table.Find("002/NewsBannerTable");
    EXPECT_EQ(news.Find<Label>("BannerGrid/000/MonthDays").PlainText(), "03/05");
    EXPECT_EQ(news.Find<Label>("BannerGrid/000/NewsName").PlainText(), "Round 2");
    EXPECT_EQ(news.Find<Label>("ContentHeader/Label").Text(), "[E52A90]♥News[-]");
    EXPECT_FALSE(news.Find("ContentHeader/MoreView").IsActiveSelf());
    EXPECT_FALSE(table.Find("003/Container").IsActiveSelf());
    EXPECT_TRUE(table.Find<Button>("003/VotePopupButton").onTap.IsEmpty());
    EXPECT_TRUE(table.Find<Button>("003/TicketExchangeButton").onTap.IsEmpty());
    EXPECT_FALSE(table.Find<Button>("003/VoteRankingButton").onTap.IsEmpty());
    EXPECT_EQ(table.Find<Label>("003/TicketHistoryButton/TicketCount").Text(), "[212D7C]4[-]");

    Node& grid = table.Find("005/VoteCharaTable/VoteCharaGrid");
    EXPECT_TRUE(grid.TryFind("000") && grid.TryFind("001"));
    EXPECT_FALSE(grid.TryFind("002"));
    EXPECT_TRUE(table.Find("005/VoteCharaTable/ContentHeader/MoreView").IsActiveSelf());
    Node& ren = grid.Find("000");
    EXPECT_EQ(ren.Find<Label>("RankSprite/RankLabel").PlainText(), "General #4");
    EXPECT_EQ(ren.Find<Label>("CommentBlloon/CommentLabel").PlainText(), "Hi Guest!");
    EXPECT_FALSE(ren.Find("VoteGroupButton").IsActiveSelf());
    EXPECT_TRUE(ren.Find<Button>("VoteTotalButton").onTap.IsEmpty());
    EXPECT_EQ(ren.Find<Sprite>("VoteTotalButton").color, Color(0.5f, 0.5f, 0.5f, 1));
    Node& kai = grid.Find("001");
    EXPECT_EQ(kai.Find<Label>("RankSprite/RankLabel").PlainText(), "-");
    EXPECT_EQ(kai.Find("RankSprite/RankLabel").position, Vec2(69, -6));
    EXPECT_TRUE(kai.Find("VoteGroupButton").IsActiveSelf());
    EXPECT_TRUE(kai.Find<Button>("VoteGroupButton").onTap.IsEmpty());
    EXPECT_EQ(kai.Find<Sprite>("VoteGroupButton").color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(VoteCharaCell::SizeOf({200, 250}, 120, 100), Vec2(100, 125));
    EXPECT_EQ(VoteCharaCell::SizeOf({150, 200}, 120, 100), Vec2(100, 133));

    EXPECT_EQ(ShownMessage(), "Rose Votes\n1 Vote has been sent.\n\n*You can view your History by tapping your Votes.");
    EXPECT_THAT(Buttons(), testing::ElementsAre("Yes"));
    Press("Yes");
    RunFrames(2);
    EXPECT_EQ(SessionData::Get(NO_POPUP_WEBVIW), 1);
}

}  // namespace

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/scene/ScreenPanel.h"
#include "app/core/store/PrefsCustomData.h"
#include "app/core/widgets/ButtonActionManager.h"
#include "app/data/UserDao.h"
#include "app/shell/web/WebViewPopup.h"
#include "app/vote/VoteCharaCell.h"
#include "app/vote/VoteCharaCommentPopup.h"
#include "app/vote/VoteKeys.h"
#include "app/vote/VoteListParts.h"
#include "app/vote/VoteMessage.h"
#include "app/vote/VoteOfficeSceneController.h"
#include "app/vote/VotePaths.h"
#include "app/vote/VotePopup.h"
#include "app/vote/VoteRankingSceneController.h"
#include "app/vote/VoteTitleSortPopup.h"
#include "app/vote/data/VoteHomeDao.h"
#include "app/vote/data/VoteOfficeDao.h"
#include "app/vote/data/VoteTicketDao.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Clock.h"
#include "platform/draw/Texture.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"

using namespace PrefsDataKey;
using Office = VoteOfficeSceneController;
using Ranking = VoteRankingSceneController;

namespace {

VoteInfoListDto Candidate(int id, const std::string& released, std::vector<int> titles) {
    VoteInfoListDto candidate;
    candidate.voteCharaId = id;
    candidate.releaseDate = released;
    candidate.voteTitleIdList = std::move(titles);
    return candidate;
}

std::vector<int> Ids(const std::vector<VoteInfoListDto>& list) {
    std::vector<int> ids;
    for (const VoteInfoListDto& candidate : list) ids.push_back(candidate.voteCharaId);
    return ids;
}

}  // namespace

TEST(VoteOfficeOrder, SortsByReleaseWithEqualDatesByIdAndFiltersByAnyPickedTitle) {
    const std::vector<VoteInfoListDto> source = {Candidate(5, "2025-02-01", {1}), Candidate(3, "2025-01-01", {2, 1}),
                                                 Candidate(9, "2025-02-01", {2}), Candidate(1, "", {3}),
                                                 Candidate(4, "2025-01-01", {3})};
    struct Case {
        std::vector<int> titles;
        Office::SORT sort;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{}, Office::SORT::RELEASE, {1, 3, 4, 5, 9}},     {{}, Office::SORT::NEWARRIVAL, {9, 5, 4, 3, 1}},
        {{}, Office::SORT::TITLE, {9, 5, 4, 3, 1}},       {{1}, Office::SORT::RELEASE, {3, 5}},
        {{2, 3}, Office::SORT::NEWARRIVAL, {9, 4, 3, 1}}, {{7}, Office::SORT::RELEASE, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Ids(Office::charaListSort(source, c.titles, c.sort)), c.expected);
}

// A candidate's picture is a square when it is not taller than wide, else 80 wide at its own shape.
TEST(VoteOfficeOrder, APictureIsShownAtTheSizeOfItsShape) {
    const std::pair<Vec2, Vec2> rows[] = {{{300, 200}, {95, 95}},  {{200, 200}, {95, 95}},  {{200, 300}, {80, 120}},
                                          {{160, 250}, {80, 125}}, {{150, 203}, {80, 108}},  // 108.27 to the nearest
                                          {{160, 301}, {80, 150}},                           // halves to the even one
                                          {{160, 303}, {80, 152}}};
    for (const auto& [own, shown] : rows) EXPECT_EQ(VoteCharaCell::SizeOf(own, 95, 80), shown) << own.x << "x" << own.y;
}

TEST(VoteRankingRows, BackgroundsArrowsAndTheStamp) {
    EXPECT_STREQ(Ranking::RowBackground(1, false, true), "vote_ranking_bg_01_en");
    EXPECT_STREQ(Ranking::RowBackground(3, false, false), "vote_ranking_bg_03_en");
    EXPECT_STREQ(Ranking::RowBackground(4, false, false), "vote_ranking_bg_04_en");
    EXPECT_STREQ(Ranking::RowBackground(4, false, true), "vote_ranking_bg_05_en");
    EXPECT_STREQ(Ranking::RowBackground(0, true, false), "vote_ranking_bg_06_en");
    EXPECT_STREQ(Ranking::ArrowSprite(VoteCharaRankingDto::RANK_TYPE::DOWN), "vote_ranking_arrow_02");
    EXPECT_EQ(Ranking::UpdateText("2027-01-07 09:00:00"), "Last Updated：01/07  09:00（Updated Hourly）");
    EXPECT_EQ(Ranking::UpdateText("soon"), "Last Updated：（Updated Hourly）");
}

class VoteListsTest : public CoreTest {
protected:
    VoteListsTest() {
        RegisterReader();
        VoteOfficeDao::Reset();
        EXPECT_TRUE(Await(VoteOfficeDao::Using({{"m_vote_group_id", 0}})));
    }
};

TEST_F(VoteListsTest, TheOfficeListsEveryCandidateAndTheRankingCountsAVote) {
    // The other readers' votes come in by the hour, so the ranks of the hour before are those of a fixed hour.
    service.Command("clock set 1798716600");
    ASSERT_TRUE(VoteOfficeDao::VoteInfoListDao);
    EXPECT_EQ(VoteOfficeDao::VoteInfoListDao->GetCharaDtoList().size(), 210u);
    EXPECT_EQ(VoteOfficeDao::MGroupDtoDic.Keys(), (std::vector<int>{1, 2, 3}));

    VoteRankingMasterDao::Reset();
    ASSERT_TRUE(Await(VoteRankingMasterDao::Using({{"latest_update_date", ""}})));
    const auto& total = VoteRankingMasterDao::TotalRankingList;
    ASSERT_EQ(total.size(), 210u);
    // The ambassador heads the list unranked; the others are ranked by their votes.
    EXPECT_EQ(total[0].ambassadorFlag, 1);
    EXPECT_EQ(total[0].currentRank, 0);
    for (size_t i = 2; i < total.size(); ++i) EXPECT_GE(total[i - 1].summaryTotalCount, total[i].summaryTotalCount);
    const auto& last = total.back();
    const int before = last.summaryTotalCount;
    EXPECT_NE(VoteRankingMasterDao::LatestUpdateDate.value_or(""), "");

    service.Command(R"(set vote.events.7 {"granted":true,"tickets":5000})");
    EXPECT_TRUE(
        Await(VoteSelectNumberDao::Using({{"vote_id", 7}, {"vote_chara_id", last.mVoteCharaId}, {"group_id", 0}})));
    const std::optional<Json> posted =
        Await(CommonWebRequest::Api(KestleConfig::API_POST_VOTE_TICKET, {{"vote_id", 7},
                                                                         {"vote_chara_id", last.mVoteCharaId},
                                                                         {"group_id", 0},
                                                                         {"use_ticket", 5000},
                                                                         {"rate", 1},
                                                                         {"ambassador_flag", 0}}));
    ASSERT_TRUE(posted);
    VoteRankingMasterDao::Reset();
    ASSERT_TRUE(Await(VoteRankingMasterDao::Using({{"latest_update_date", ""}})));
    const auto& now = VoteRankingMasterDao::TotalRankingList;
    const auto moved = std::ranges::find(now, before + 5000, &VoteCharaRankingDto::summaryTotalCount);
    ASSERT_NE(moved, now.end());
    EXPECT_LT(moved->currentRank, moved->previousRank);
    EXPECT_EQ(moved->RankType(), VoteCharaRankingDto::RANK_TYPE::UP);
}

TEST_F(VoteListsTest, ChoicesBelongToOneEventAndEachTabKeepsItsOwnTitles) {
    using namespace Tarnix;
    VoteListParts::DropChoicesOfOtherEvent(7);
    VoteListParts::StoreInt(VOTEOFFICE_SELECT_MENU_SORT_MULTI, 0);
    VoteListParts::StoreInt(VOTERANKING_SELECT_TAB, 2);
    VoteListParts::DropChoicesOfOtherEvent(7);
    EXPECT_EQ(VoteListParts::StoredInt(VOTEOFFICE_SELECT_MENU_SORT_MULTI, 1), 0);

    // The division tab offers only the titles that a candidate has.
    EXPECT_EQ(VoteTitleSortPopup::TitlesToShow(false).size(), VoteOfficeDao::MVoteTitleDic.Keys().size());
    VoteOfficeDao::MVoteTitleDic.Set(99, {});
    EXPECT_EQ(std::ranges::count(VoteTitleSortPopup::TitlesToShow(false), 99), 1);
    EXPECT_EQ(std::ranges::count(VoteTitleSortPopup::TitlesToShow(true), 99), 0);

    auto& popup = CommonPopupManager::ShowPopup<VoteTitleSortPopup>(KestleConfig::POPUP_VOTE_TITLE_SORT);
    RunFrames(2);
    popup.OnTapTitleButton(3);
    popup.OnTapTitleButton(1);
    popup.OnTapTitleButton(3);
    EXPECT_EQ(PrefsCustomData::Get(VOTEOFFICE_POPUP_TITLE_SORT_MULTI), std::vector<int>{1});
    EXPECT_EQ(PrefsCustomData::Get(VOTEOFFICE_POPUP_TITLE_SORT_GROUP), std::vector<int>{});
    popup.OnResetButton();
    popup.OnTapTitleButton(1);
    EXPECT_EQ(popup.titleIdList, std::vector<int>{1});

    VoteListParts::DropChoicesOfOtherEvent(8);
    EXPECT_EQ(VoteListParts::StoredInt(VOTEOFFICE_SELECT_MENU_SORT_MULTI, 1), 1);
    EXPECT_EQ(VoteListParts::StoredInt(VOTERANKING_SELECT_TAB, 1), 1);
    EXPECT_EQ(PrefsCustomData::Get(VOTEOFFICE_POPUP_TITLE_SORT_MULTI), std::vector<int>{});
    EXPECT_EQ(TXPermanentData::GetData(VOTE_ID), "8");
}

class VoteCommentCardTest : public CoreTest {
protected:
    Node& Card(const VoteCharaCard& card, bool voteActive, bool rankingActive) {
        Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_VOTE_CHARA_COMMENT);
        Node& base = popup.Find("CharaBase");
        rankAt = base.Find("RankSprite/RankLabel").position;
        Node& row = base.Clone(popup);
        row.SetActive(true);
        VoteCharaCell::Fill(
            row, card, voteActive, rankingActive, [this] { ++totalTaps; }, [this] { ++groupTaps; });
        RunFrames(2);
        return row;
    }

    int totalTaps = 0, groupTaps = 0;
    Vec2 rankAt;
};

TEST_F(VoteCommentCardTest, RanksAndButtonsFollowThePhaseAndTheReaderIsNamed) {
    struct Case {
        bool voteActive, rankingActive;
        int group;
        const char* firstName;
        const char* rank;
        bool hasGroupButton;
        const char* comment;
    };
    const Case cases[] = {
        {true, true, 2, "Mia", "General #7", true, "Thank you, Mia."},   // voting and ranking open
        {true, false, 2, "Mia", "-", true, "Thank you, Mia."},           // ranking closed
        {false, true, 2, "", "General #7", true, "Thank you, Guest."},   // voting closed
        {true, true, 0, "Mia", "General #7", false, "Thank you, Mia."},  // no division
    };
    for (const Case& c : cases) {
        UserDao::firstName = c.firstName;
        totalTaps = groupTaps = 0;
        Node& row = Card({11, "Rowan", "Thank you, 【ヒロイン】.", "", 7, c.group}, c.voteActive, c.rankingActive);
        EXPECT_EQ(row.Find<Label>("RankSprite/RankLabel").PlainText(), c.rank);
        // A rank keeps the layout's place; the "-" of no rank moves to its own.
        const Vec2 at = std::string_view(c.rank) == "-" ? Vec2(69, -6) : rankAt;
        EXPECT_EQ(row.Find("RankSprite/RankLabel").position.x, at.x) << c.rank;
        EXPECT_EQ(row.Find("RankSprite/RankLabel").position.y, at.y) << c.rank;
        EXPECT_EQ(row.Find<Label>("CommentBlloon/CommentLabel").PlainText(), c.comment);
        EXPECT_EQ(row.Find("VoteGroupButton").IsActiveSelf(), c.hasGroupButton);
        row.Find<Button>("VoteTotalButton").onTap();
        row.Find<Button>("VoteGroupButton").onTap();
        EXPECT_EQ(totalTaps, c.voteActive ? 1 : 0);
        EXPECT_EQ(groupTaps, c.voteActive && c.hasGroupButton ? 1 : 0);
        // Closed buttons are greyed and do not press in.
        for (const char* button : {"VoteTotalButton", "VoteGroupButton"}) {
            const Node& node = row.Find(button);
            EXPECT_EQ(node.Get<Sprite>().color == Color(0.5f, 0.5f, 0.5f, 1), !c.voteActive) << button;
            if (const auto* press = node.TryGet<ButtonActionManager>())
                EXPECT_EQ(press->IsEnabled(), c.voteActive) << button;
        }
        CommonPopupManager::ClosePopup();
        RunFrames(2);
    }
    // A candidate not ranked, with the ranking open.
    Node& row = Card({12, "Ash", "", "", 0, 0}, true, true);
    EXPECT_EQ(row.Find<Label>("RankSprite/RankLabel").PlainText(), "-");
    EXPECT_EQ(row.Find("RankSprite/RankLabel").position.x, 69);
    EXPECT_EQ(row.Find("RankSprite/RankLabel").position.y, -6);
}

// A cell is named by its place in the list after the prefix, its place written as it is: the eleventh is "0010".
TEST_F(VoteCommentCardTest, EachCellIsNamedByItsPlaceInTheList) {
    RegisterReader();
    SessionData::Set(SessionDataKey::VOTE_ID, 7);
    Json entries = Json::Array();
    for (int i = 0; i < 11; ++i) {
        entries.Add(Json::Parse(R"({"chara_id": )" + std::to_string(100 + i) + R"(, "chara_name": "C",
            "image_file_name": "", "chara_comment": "", "current_rank": 0, "last_m_vote_group_id": 0,
            "ambassador_flag": 0})"));
    }
    service.Command("fail /api/get_vote_chara_comment_api.php patch vote_chara_comment_list " + entries.Dump() +
                    " times 1");
    auto& popup = CommonPopupManager::ShowPopup<VoteCharaCommentPopup>(KestleConfig::POPUP_VOTE_CHARA_COMMENT);
    popup.ShowCharaCommentPop();
    RunSeconds(2);
    std::vector<std::string> names;
    for (const Node* cell : popup.Find("ScrollPanel/VoteCharaTable/VoteCharaGrid").Children())
        names.push_back(cell->name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"000", "001", "002", "003", "004", "005", "006", "007", "008", "009", "0010"}));
}

// The popup's vote is the one the session names, 0 when none is named, even while the vote home shows an event.
TEST_F(VoteCommentCardTest, TheVoteIsTheSessionsAndNoneWhenTheSessionNamesNone) {
    RegisterReader();
    VoteHomeDao::mVoteDto = Json::Parse(R"({"active_status":1,"m_vote_id":8,"get_ticket_number":0,"vote_name":"",
        "image_file_name":"","ticket_name":"","background_color":"","ticket_icon_file_name":""})")
                                .To<MVoteDto>();
    for (const int named : {0, 7}) {
        if (named) SessionData::Set(SessionDataKey::VOTE_ID, named);
        auto& popup = CommonPopupManager::ShowPopup<VoteCharaCommentPopup>(KestleConfig::POPUP_VOTE_CHARA_COMMENT);
        popup.ShowCharaCommentPop();
        RunSeconds(2);
        EXPECT_EQ(popup.voteId, named);
        EXPECT_EQ(popup.activeType, 1);
    }
    VoteHomeDao::mVoteDto.reset();
}

// Voting and ranks follow the phase of the vote home's event: both in phase 1, voting alone in 2, ranks alone in 3,
// and neither in any other.
TEST_F(VoteCommentCardTest, VotingAndRanksFollowThePhaseOfTheVoteHomesEvent) {
    RegisterReader();
    SessionData::Set(SessionDataKey::VOTE_ID, 7);
    VoteHomeDao::mVoteDto = Json::Parse(R"({"active_status":1,"m_vote_id":7,"get_ticket_number":0,"vote_name":"",
        "image_file_name":"","ticket_name":"","background_color":"","ticket_icon_file_name":""})")
                                .To<MVoteDto>();
    const struct {
        int phase;
        bool voteActive, rankingActive;
    } cases[] = {{1, true, true}, {2, true, false}, {3, false, true}, {5, false, false}};
    for (const auto& [phase, voteActive, rankingActive] : cases) {
        VoteHomeDao::mVoteDto->activeStatusId = phase;
        auto& popup = CommonPopupManager::ShowPopup<VoteCharaCommentPopup>(KestleConfig::POPUP_VOTE_CHARA_COMMENT);
        popup.ShowCharaCommentPop();
        RunSeconds(2);
        EXPECT_EQ(std::pair(popup.voteActive, popup.rankingActive), std::pair(voteActive, rankingActive)) << phase;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
    VoteHomeDao::mVoteDto.reset();
}

TEST_F(VoteListsTest, EachVisitOfTheRankingAsksWithTheStampOfTheReplyBefore) {
    SessionData::Set(SessionDataKey::VOTE_ID, 7);
    std::vector<std::string> held;
    for (int visit = 0; visit < 2; ++visit) {
        Layout::LoadScene("VoteRankingScene");
        RunSeconds(3);
        held.push_back(VoteRankingMasterDao::LatestUpdateDate.value_or(""));
    }
    std::vector<std::string> sent;
    const Json calls = Json::Parse(service.Command("calls"));
    for (const Json& call : calls.Items()) {
        if (call["path"].AsString() == KestleConfig::API_GET_VOTE_RANKING)
            sent.push_back(call["params"]["latest_update_date"].AsString());
    }
    ASSERT_NE(held[0], "");
    EXPECT_EQ(sent, (std::vector<std::string>{"", held[0]}));
}

// The pull-down names the tab's sort, and its three items carry the three names with the chosen one's background.
TEST_F(VoteListsTest, TheSortMenuNamesTheSortOfItsTab) {
    SessionData::Set(SessionDataKey::VOTE_ID, 7);
    VoteListParts::DropChoicesOfOtherEvent(7);
    Layout::LoadScene("VoteOfficeScene");
    RunSeconds(3);
    Office* office = Office::Singleton();
    ASSERT_TRUE(office);
    const Node& pullDown = office->GetNode().Find("ListFrame/List/ScrollPanel/MultiPanel/SortRow/SortPullDown");
    const auto shown = [&pullDown] {
        std::string text = pullDown.Find<Label>("Label").Text();
        for (const char* item : {"ReleaseItem", "NewArrivalItem", "TitleItem"}) {
            const Node& row = pullDown.Find(std::string("MenuList/") + item);
            text += std::string(" | ") + row.Find<Label>("Label").Text() +
                    (row.Find("Background").IsActiveSelf() ? "*" : "");
        }
        return text;
    };
    EXPECT_EQ(shown(), "Newest | Order by Title | Newest* | By Title");
    office->OnTapReleaseSortButton();
    RunSeconds(1);
    EXPECT_EQ(shown(), "Order by Title | Order by Title* | Newest | By Title");
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(VOTEOFFICE_SELECT_MENU_SORT_MULTI), "0");
}

TEST_F(VoteListsTest, TheOfficeSaysNoOneMatchesOnlyWhenTitlesWereChosen) {
    SessionData::Set(SessionDataKey::VOTE_ID, 7);
    VoteListParts::DropChoicesOfOtherEvent(7);
    // A division that the reply lacks lists no one, though no title was chosen.
    VoteListParts::StoreInt(VOTEOFFICE_SELECT_GROUP_SORT, 99);
    Layout::LoadScene("VoteOfficeScene");
    RunSeconds(3);
    Office* office = Office::Singleton();
    ASSERT_TRUE(office);
    office->OnGroupTab();
    RunFrames(2);
    const Node& empty = office->GetNode().Find("ListFrame/List/ScrollPanel/GroupPanel/Empty");
    EXPECT_TRUE(office->sortCharaList.empty());
    EXPECT_FALSE(empty.IsActiveSelf());

    // A title that no one in the division has.
    PrefsCustomData::Set(VOTEOFFICE_POPUP_TITLE_SORT_GROUP, 12345, 0);
    office->OnTapGroupSort(1);
    RunFrames(2);
    EXPECT_TRUE(office->sortCharaList.empty());
    EXPECT_TRUE(empty.IsActiveSelf());
}

// The ranking of a reply made for the test: five overall rows, one of them the ambassador's, and a division's row.
class VoteRankingTest : public VoteListsTest {
protected:
    VoteRankingTest() {
        SessionData::Set(SessionDataKey::VOTE_ID, 7);
        reply = *Await(CommonWebRequest::Api(KestleConfig::API_GET_VOTE_RANKING, {{"latest_update_date", ""}}, false));
        for (const auto& [id, chara] : reply["m_vote_chara"].Members()) {
            if (charas.size() < 5) charas.push_back(Json(id).To<int>());
        }
        title = Json(reply["m_vote_title"].Members().begin()->first).To<int>();
        // The divisions of the event and one more, so that their buttons stand in two rows.
        Json groups = reply["m_vote_group"];
        division = Json(groups.Members().begin()->first).To<int>();
        groups.Set("99", Json{{"m_vote_group_id", 99}, {"m_vote_id", 7}, {"group_name", "Harbor"}});
        divisionChara = reply["group_ranking"][std::to_string(division)].Items().front()["m_vote_chara_id"].ToInt();
        const auto row = [&](int rank, int previous, int chara, int count, int ambassador, int titleId, int group) {
            return Json{{"current_rank", rank},         {"previous_rank", previous},  {"m_vote_chara_id", chara},
                        {"m_vote_group_id", group},     {"m_vote_title_id", titleId}, {"summary_total_count", count},
                        {"ambassador_flag", ambassador}};
        };
        reply.Set("active_status", 3)
            .Set("m_vote_id", 7)
            .Set("latest_update_date", "2026-12-31 14:00:00")
            .Set("m_vote_group", groups)
            .Set("total_ranking",
                 Json::Array({row(1, 2, charas[0], 12345, 0, title, 1), row(2, 2, charas[1], 1, 0, 0, 1),
                              row(4, 3, charas[2], 999, 0, 0, 1), row(5, 0, charas[3], 1000000, 0, 0, 1),
                              row(0, 0, charas[4], 10, 1, 0, 1)}))
            .Set("group_ranking", Json::Object().Set(std::to_string(division),
                                                     Json::Array({row(4, 4, divisionChara, 7, 0, title, division)})));
        service.Command("forget-calls");
    }

    void Answer(const Json& data) const {
        service.Command("fail /api/get_vote_ranking_api.php patch . " + data.Dump() + " times 1");
    }
    static void Open() {
        Scene::StartTask(CommonSceneManager::LoadScene(SceneName::VoteRankingScene));
        ASSERT_TRUE(RunUntil([] { return IsRunningScene(SceneName::VoteRankingScene); }, 10));
    }
    static Node& Grid(const char* panel) {
        return Scene::FindComponent<Ranking>()->GetNode().Find(std::string("ListFrame/List/ScrollPanel/") + panel +
                                                               "/Grid");
    }
    static std::vector<std::string> Rows(const char* panel) {
        std::vector<std::string> names;
        for (Node* row : Grid(panel).Children()) {
            if (row->IsActiveSelf() && !row->IsDoomed() && row->name != "RankingBase") names.push_back(row->name);
        }
        return names;
    }
    Json reply;
    std::vector<int> charas;
    int title = 0, division = 0, divisionChara = 0;
};

TEST_F(VoteRankingTest, TheRowsKeepTheRepliesOrderWithTheirLooksAndTheCoverLiftsATenthOfASecondLater) {
    Answer(reply);
    Open();
    ASSERT_TRUE(RunUntil([] { return !Rows("MultiPanel").empty(); }, 10));
    const auto& cover = Scene::Find("ScreenPanel").Get<ScreenPanel>();
    EXPECT_TRUE(cover.IsCovering());
    const double built = Clock::Time();
    ASSERT_TRUE(RunUntil([&] { return !cover.IsCovering(); }, 2));
    EXPECT_GE(Clock::Time() - built, 0.09);
    EXPECT_LT(Clock::Time() - built, 0.2);

    EXPECT_EQ(Scene::Find("Tabs/UpdateLabel").Get<Label>().Text(), "Last Updated：12/31  14:00（Updated Hourly）");
    EXPECT_EQ(SessionData::Get(SessionDataKey::VOTE_RANKING_LATEST_UPDATE_DATE), "2026-12-31 14:00:00");
    EXPECT_EQ(Rows("MultiPanel"), (std::vector<std::string>{"1", "2", "4", "5", "0"}));
    const struct {
        const char* row;
        const char* background;
        const char* arrow;  // empty: no rank and no arrow
        const char* votes;
    } rows[] = {{"1", "vote_ranking_bg_01_en", "vote_ranking_arrow_01", "[E52A90FF]12,345 Votes"},
                {"2", "vote_ranking_bg_02_en", "vote_ranking_arrow_03", "[E52A90FF]1 Vote"},
                {"4", "vote_ranking_bg_04_en", "vote_ranking_arrow_02", "[E52A90FF]999 Votes"},
                {"5", "vote_ranking_bg_04_en", "vote_ranking_arrow_01", "[E52A90FF]1,000,000 Votes"},
                {"0", "vote_ranking_bg_06_en", "", "[E52A90FF]10 Votes"}};
    for (const auto& c : rows) {
        const Node& row = Grid("MultiPanel").Find(c.row);
        EXPECT_EQ(row.Find<Sprite>("Background").SpriteName(), c.background) << c.row;
        EXPECT_EQ(row.Find("Arrow").IsActiveSelf(), *c.arrow != 0) << c.row;
        EXPECT_EQ(row.Find("RankLabel").IsActiveSelf(), *c.arrow != 0) << c.row;
        if (*c.arrow) EXPECT_EQ(row.Find<Sprite>("Arrow").SpriteName(), c.arrow) << c.row;
        EXPECT_EQ(row.Find<Label>("VotesLabel").Text(), c.votes) << c.row;
    }
    const Node& first = Grid("MultiPanel").Find("1");
    EXPECT_EQ(first.Find<Label>("NameLabel").Text(), VoteRankingMasterDao::GetVoteCharaDto(charas[0])->name);
    EXPECT_EQ(first.Find<Label>("TitleLabel").Text(), VoteRankingMasterDao::GetVoteTitleDto(title)->name);
    EXPECT_EQ(Grid("MultiPanel").Find<Label>("2/TitleLabel").Text(), "") << "a title the table lacks";

    // The division tab: the first division is chosen, its button purple, and a rank past 3 takes the fifth look.
    Scene::FindComponent<Ranking>()->OnGroupTab();
    RunSeconds(1);
    EXPECT_EQ(Rows("GroupPanel"), std::vector<std::string>{"4"});
    EXPECT_EQ(Grid("GroupPanel").Find<Sprite>("4/Background").SpriteName(), "vote_ranking_bg_05_en");
    EXPECT_EQ(Scene::FindComponent<Ranking>()->currentGroupId, division);
    Node& block = Scene::FindComponent<Ranking>()->GetNode().Find("ListFrame/List/ScrollPanel/GroupPanel/GroupBlock");
    const Color purple = Color::Rgb(0x8346E2), white = Color::White();
    int buttons = 0;
    for (Node* button : block.Find("GroupGrid").Children()) {
        if (!button->IsActiveSelf() || button->IsDoomed()) continue;
        ++buttons;
        const bool chosen = button->name == std::to_string(division);
        EXPECT_EQ(button->Get<Sprite>().color, chosen ? purple : white) << button->name;
        EXPECT_EQ(button->Find<Label>("Label").color, chosen ? white : purple) << button->name;
    }
    EXPECT_EQ(buttons, 4);
    EXPECT_EQ(block.Find<Widget>("Background").Height(), 70 + 50) << "four divisions stand in two rows of three";
    EXPECT_EQ(block.Find<Label>("Description/NameLabel").Text(),
              VoteRankingMasterDao::MVoteGroupDtoDic.Find(division)->details);

    // A vote from the division names it; one while voting is open opens the vote for the row's character.
    service.Command("fail /api/get_vote_select_number_api.php patch active_status.active_status 1 times 1");
    Grid("GroupPanel").Find<Button>("4/VoteButton").onTap();
    ASSERT_TRUE(RunUntil([] { return Scene::FindComponent<VotePopup>() != nullptr; }, 5));
    const Json vote = service.Calls("/api/get_vote_select_number_api.php").back()["params"];
    EXPECT_EQ(vote["vote_id"].ToInt(), 7);
    EXPECT_EQ(vote["vote_chara_id"].ToInt(), divisionChara);
    EXPECT_EQ(vote["group_id"].ToInt(), division);
    const int ambassador = VoteRankingMasterDao::GetVoteCharaDto(divisionChara)->ambassadorFlag;
    EXPECT_EQ(vote["ambassador_flag"].ToInt(), ambassador);
    EXPECT_EQ(VotePopup::voteCharaId, divisionChara);
    EXPECT_EQ(VotePopup::voteAmbassadorFlag, ambassador);
    EXPECT_EQ(Scene::FindComponent<VotePopup>()->mVoteId, 7);
}

// The ranking's own phase: closed, it says so and leads to the vote home; once the event has ended, to the home. The
// cover stays down under the message.
TEST_F(VoteRankingTest, AClosedRankingOrAnEndedEventSaysSoAndLeadsOnWithoutShowingRows) {
    const struct {
        int status;
        const char* message;
        SceneName next;
    } cases[] = {{2, Message::VoteStatusNotRanking, SceneName::VoteHomeScene},
                 {4, Message::VoteStatusNotRanking, SceneName::VoteHomeScene},
                 {0, Message::VoteStatusNotVote, SceneName::HomeScene}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Json data = reply;
        Answer(data.Set("active_status", c.status));
        Open();
        EXPECT_EQ(ShownMessage(), c.message);
        EXPECT_EQ(Buttons(), std::vector<std::string>{"OK"});
        EXPECT_TRUE(Rows("MultiPanel").empty());
        EXPECT_TRUE(Scene::Find("ScreenPanel").Get<ScreenPanel>().IsCovering());
        Press("OK");
        EXPECT_TRUE(Reaches(c.next));
    }
}

// A stamp that is no date leaves the label without one, and is still what the next visit sends.
TEST_F(VoteRankingTest, AStampThatIsNoDateIsKeptForTheNextVisit) {
    Json data = reply;
    Answer(data.Set("latest_update_date", "garbage"));
    Open();
    ASSERT_TRUE(RunUntil([] { return !Rows("MultiPanel").empty(); }, 10));
    EXPECT_EQ(Scene::Find("Tabs/UpdateLabel").Get<Label>().Text(), "Last Updated：（Updated Hourly）");
    EXPECT_EQ(SessionData::Get(SessionDataKey::VOTE_RANKING_LATEST_UPDATE_DATE), "garbage");
    Open();
    RunSeconds(2);
    const auto asked = service.Calls(KestleConfig::API_GET_VOTE_RANKING);
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked.back()["params"]["latest_update_date"].ToString(), "garbage");
}

// The ranking pages itself in as the office does, in its own pages: 100 rows, then 100 at a time; a division 30, then
// 20 at a time.
TEST_F(VoteRankingTest, TheRankingShowsItsRowsAPageAtATime) {
    const auto row = [](int rank, int chara, int group) {
        return Json{{"current_rank", rank},     {"previous_rank", rank}, {"m_vote_chara_id", chara},
                    {"m_vote_group_id", group}, {"m_vote_title_id", 0},  {"summary_total_count", 5},
                    {"ambassador_flag", 0}};
    };
    Json total = Json::Array(), group = Json::Array();
    for (int rank = 1; rank <= 230; ++rank) total.Add(row(rank, charas[rank % 4], 1));
    for (int rank = 1; rank <= 75; ++rank) group.Add(row(rank, charas[rank % 4], division));
    Json data = reply;
    Answer(data.Set("active_status", 1)
               .Set("total_ranking", total)
               .Set("group_ranking", Json::Object().Set(std::to_string(division), group)));
    Open();
    ASSERT_TRUE(RunUntil([] { return !Rows("MultiPanel").empty(); }, 10));
    RunSeconds(1);
    auto& scroll = Scene::FindComponent<Ranking>()->GetNode().Find("ListFrame/List/ScrollPanel").Get<ScrollView>();
    const auto holdAt = [&](float amount) {
        Drag({240, 400}, {0, 40});
        scroll.SetAmount(amount);
        RunFrames(22);
        scroll.SetAmount(0.5f);
        RunSeconds(1);
    };
    const auto holdAtEnd = [&] { holdAt(1); };
    // The first hold at the end pages; frames short of the very end do not count.
    holdAtEnd();
    EXPECT_EQ(Rows("MultiPanel").size(), 200u);
    holdAt(0.9995f);
    EXPECT_EQ(Rows("MultiPanel").size(), 200u);
    holdAtEnd();
    EXPECT_EQ(Rows("MultiPanel").size(), 230u);
    Scene::FindComponent<Ranking>()->OnGroupTab();
    RunSeconds(1);
    EXPECT_EQ(Rows("GroupPanel").size(), 30u);
    for (const size_t shown : {50u, 70u, 75u}) {
        holdAtEnd();
        EXPECT_EQ(Rows("GroupPanel").size(), shown);
    }
}

TEST_F(VoteListsTest, ARankingRowsRankStandsALittleRightOfItsPlace) {
    SessionData::Set(SessionDataKey::VOTE_ID, 7);
    Layout::LoadScene("VoteRankingScene");
    RunSeconds(3);
    Node& scene = Scene::FindComponent<Ranking>()->GetNode();
    Node& grid = scene.Find("ListFrame/List/ScrollPanel/MultiPanel/Grid");
    Node& base = grid.Find("RankingBase");
    Node* row = nullptr;
    for (Node* child : grid.Children())
        if (child->name == "1") row = child;
    ASSERT_TRUE(row);
    const Vec2 offset = row->Find("RankLabel").WorldPosition() - row->WorldPosition();
    const Vec2 laidOut = base.Find("RankLabel").WorldPosition() - base.WorldPosition();
    EXPECT_NEAR(offset.x - laidOut.x, 0.04f, 1e-4f);
    EXPECT_NEAR(offset.y, laidOut.y, 1e-4f);
}

TEST_F(VoteListsTest, AnEndedEventSaysSoUnderTheVisitsOtherNotices) {
    SessionData::Set(SessionDataKey::VOTE_ID, 7);
    service.Command("set vote.phase 0");
    Layout::LoadScene("VoteHomeScene");
    RunSeconds(3);
    // A first visit: the welcome page over the end of the event, which sent no tickets.
    ASSERT_NE(Scene::FindComponent<WebViewPopup>(), nullptr);
    CommonPopupManager::ClosePopup();
    EXPECT_EQ(ShownMessage(), "Event has ended.\nThank you for participating.");
    Press("OK");
    EXPECT_TRUE(Reaches(SceneName::HomeScene));
}

TEST_F(VoteListsTest, TheLinksFadeInByAddingTheCurveToTheirAlphaEachFrame) {
    SessionData::Set(SessionDataKey::VOTE_ID, 7);
    Layout::LoadScene("VoteOfficeScene");
    RunSeconds(3);
    auto& links = Office::Singleton()->GetNode().Find<VoteLinkButtons>("ListFrame/List");
    links.topLink->Get<Widget>().color.a = 0;
    links.FadeIn();
    std::vector<float> alphas;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        alphas.push_back(links.topLink->Get<Widget>().color.a);
    }
    // Each step is the curve's value at that moment, so the steps grow.
    EXPECT_GT(alphas[2] - alphas[1], alphas[1] - alphas[0] + 1e-4f);
    EXPECT_EQ(links.backLink->Get<Widget>().color.a, links.topLink->Get<Widget>().color.a);
}

TEST_F(VoteListsTest, TheHomeClosesItsMainButtonsByPhaseWithoutGreyingThem) {
    SessionData::Set(SessionDataKey::VOTE_ID, 7);
    struct Case {
        int phase;
        bool votes, ranks;
    };
    for (const Case& c : {Case{3, false, true}, Case{2, true, false}, Case{0, false, false}}) {
        service.Command("set vote.phase " + std::to_string(c.phase));
        Layout::LoadScene("VoteHomeScene");
        RunSeconds(3);
        Node& table = Scene::Find("List/ScrollPanel/ContentsTable");
        for (const auto& [button, open] : {std::pair{"VotePopupButton", c.votes},
                                           {"TicketExchangeButton", c.votes},
                                           {"VoteRankingButton", c.ranks}}) {
            Node& built = table.Find(std::string("003/") + button);
            EXPECT_EQ(!built.Get<Button>().onTap.IsEmpty(), open) << c.phase << " " << button;
            EXPECT_EQ(built.Get<Sprite>().color, table.Find(std::string("4Buttons/") + button).Get<Sprite>().color)
                << c.phase << " " << button;
        }
    }
}

// One topic of news shows without its more link and the second row of buttons; three bring the link.
TEST_F(VoteListsTest, TheNewsLinksToMoreOnlyFromThreeTopics) {
    SessionData::Set(SessionDataKey::VOTE_ID, 7);
    service.Command("set vote.phase 3");
    const std::string topic = R"({"display_date":"2027-03-05T10:00:00","topics_title":"Results!","link_url":""})";
    for (const auto& [count, hasMore, hasSecondRow] :
         {std::tuple{1, false, false}, {2, false, true}, {3, true, true}}) {
        std::string topics = "[" + topic;
        for (int n = 1; n < count; ++n) topics += "," + topic;
        service.Command("fail /api/get_vote_home_api.php patch news_topics_list " + topics + "] times 1");
        Layout::LoadScene("VoteHomeScene");
        RunSeconds(3);
        Node& news = Scene::Find("NewsBannerTable");
        EXPECT_EQ(news.Find("ContentHeader/MoreView").IsActiveSelf(), hasMore) << count;
        EXPECT_EQ(news.Find<Label>("BannerGrid/000/MonthDays").PlainText(), "03/05") << count;
        EXPECT_EQ(Scene::Find("List/ScrollPanel/ContentsTable").Find("4Buttons/Container").IsActiveSelf(), hasSecondRow)
            << count;
    }
}

// A picture taller than wide keeps the narrow width and takes the height of its proportions, a half going to the even
// number: the ticket's icon on the home, 126 by 101 at 63 wide, is 50 high, and a candidate 200 by 253 at 100 wide is
// 126 high.
TEST_F(VoteListsTest, PicturesTakeTheHeightOfTheirProportionsRoundedToEven) {
    SessionData::Set(SessionDataKey::VOTE_ID, 7);
    service.Command("set tutorialsDone true");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));  // the content host's address
    Host("common/vote/ticket.png", Texture::Create(126, 101, Color::White())->EncodePng());
    Layout::LoadScene("VoteHomeScene");
    constexpr char kIcon[] = "List/ScrollPanel/ContentsTable/003/TicketHistoryButton/TicketIcon";
    ASSERT_TRUE(RunUntil([&] { return Scene::TryFind(kIcon) != nullptr; }, 5));
    auto& icon = Scene::Find(kIcon).Get<Picture>();
    // A first visit's popups, under which the home is not drawn.
    for (int popup = 0; popup < 10 && CommonPopupManager::IsShowingPopup(); ++popup) {
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
    // Fetched once it is drawn: the list is scrolled until it shows.
    auto& list = Scene::Find("List/ScrollPanel").Get<ScrollView>();
    for (float amount = 0; amount <= 1 && icon.Size() != Vec2(63, 50); amount += 0.1f) {
        list.SetAmount(amount);
        RunSeconds(0.5);
    }
    EXPECT_TRUE(icon.Size() == Vec2(63, 50))
        << icon.Size().x << "x" << icon.Size().y << testing::PrintToString(TakePaths());

    Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_VOTE_CHARA_COMMENT);
    Node& row = popup.Find("CharaBase").Clone(popup);
    row.SetActive(true);
    const std::string url = Host("vote/ren.png", Texture::Create(200, 253, Color::White())->EncodePng());
    VoteCharaCell::Fill(
        row, {11, "Ren", "", url, 4, 0}, true, false, [] {}, [] {});
    auto& picture = row.Find<Picture>("Texture");
    EXPECT_TRUE(RunUntil([&] { return picture.Size() == Vec2(100, 126); }, 5))
        << picture.Size().x << "x" << picture.Size().y;
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    // The vote's own picture of the candidate, 200 by 250, is 125 high at 100 wide, whatever size it is decoded at.
    auto& vote = CommonPopupManager::ShowPopup<VotePopup>(KestleConfig::POPUP_VOTE);
    ASSERT_TRUE(Await(VoteSelectNumberDao::Using({{"vote_id", 7}, {"vote_chara_id", 11}, {"group_id", 0}})));
    VoteSelectNumberDao::charaImgFileName = "tall.png";
    std::string path = VoteSelectNumberDao::CharaImgUrl().substr(service.Origin().size() + 1);
    Host(path.substr(0, path.find('?')), Texture::Create(200, 250, Color::White())->EncodePng());
    vote.ShowPopup(11, 7, 0);
    auto& face = vote.Find<Picture>("Chara/Icon");
    EXPECT_TRUE(RunUntil([&] { return face.texture != nullptr; }, 5));
    EXPECT_EQ(face.Size(), Vec2(100, 125)) << face.Size().x << "x" << face.Size().y;
}

// The office shows 200 candidates, and 200 more once a drag has left the list at its end for more than 20 frames, half
// a second later; once all are shown such a wait brings nothing. A division shows 100 at first, then 200 more.
TEST_F(VoteListsTest, TheOfficeShowsItsCandidatesAPageAtATime) {
    SessionData::Set(SessionDataKey::VOTE_ID, 7);
    service.Command("set vote.phase 2");
    const std::optional<Json> reply =
        Await(CommonWebRequest::Api(KestleConfig::API_GET_VOTE_OFFICE, {{"m_vote_group_id", 0}}));
    ASSERT_TRUE(reply);
    const std::vector<Json> real = (*reply)["vote_info_list"].Items();
    Json many = Json::Array();
    for (int i = 0; i < 450; ++i) {
        Json row = real[i % real.size()];
        if (i >= std::ssize(real)) row.Set("chara_id", 5000 + i);
        row.Set("ambassador_flag", 0);
        row.Set("m_vote_group_id_list", Json::Array({i < 150 ? 1 : 2}));
        many.Add(std::move(row));
    }
    service.Command("fail " + std::string(KestleConfig::API_GET_VOTE_OFFICE) + " patch vote_info_list " + many.Dump());
    VoteListParts::DropChoicesOfOtherEvent(7);
    Layout::LoadScene("VoteOfficeScene");
    RunSeconds(3);
    Office* office = Office::Singleton();
    ASSERT_TRUE(office);
    auto& scroll = office->GetNode().Find("ListFrame/List/ScrollPanel").Get<ScrollView>();
    const auto cells = [&](const char* panel) {
        int count = 0;
        for (const Node* cell :
             office->GetNode().Find(std::string("ListFrame/List/ScrollPanel/") + panel + "/Grid").Children()) {
            count += cell->name != "CharaBase" ? 1 : 0;
        }
        return count;
    };
    const auto waitAtEnd = [&](int frames) {
        Drag({240, 400}, {0, 40});
        scroll.SetAmount(1);
        RunFrames(frames);
        scroll.SetAmount(0.5f);
        RunSeconds(1);
    };
    EXPECT_EQ(cells("MultiPanel"), 200);
    waitAtEnd(20);
    EXPECT_EQ(cells("MultiPanel"), 200);
    scroll.SetAmount(1);
    RunFrames(1);
    RunSeconds(0.4);
    EXPECT_EQ(cells("MultiPanel"), 200) << "half a second after the 21st frame";
    RunSeconds(0.2);
    EXPECT_EQ(cells("MultiPanel"), 400);
    RunSeconds(1);
    waitAtEnd(21);
    EXPECT_EQ(cells("MultiPanel"), 450);
    waitAtEnd(21);
    EXPECT_EQ(cells("MultiPanel"), 450);

    office->OnGroupTab();
    office->OnTapGroupSort(1);
    RunSeconds(1);
    EXPECT_EQ(cells("GroupPanel"), 100);
    waitAtEnd(21);
    EXPECT_EQ(cells("GroupPanel"), 150);

    // A tap asks for the vote of its candidate, without the ambassador's mark, and opens the vote while voting is open.
    office->OnMultiTab();
    RunFrames(2);
    const auto grid = office->GetNode().Find("ListFrame/List/ScrollPanel/MultiPanel/Grid").Children();
    const auto known = std::ranges::find_if(
        grid, [](const Node* cell) { return cell->name != "CharaBase" && std::stoi(cell->name) < 5000; });
    ASSERT_NE(known, grid.end());
    Node& cell = **known;
    cell.Get<Button>().onTap();
    RunSeconds(1);
    const auto asked = service.Calls("/api/get_vote_select_number_api.php");
    ASSERT_FALSE(asked.empty());
    const Json& params = asked.back()["params"];
    EXPECT_EQ(params["vote_chara_id"].ToString(), cell.name);
    EXPECT_EQ(params["group_id"].ToInt(), 0);
    EXPECT_FALSE(params.Has("ambassador_flag"));
    EXPECT_NE(Scene::FindComponent<VotePopup>(), nullptr);
}

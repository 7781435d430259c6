/*
 * Plays the vote from the popups through to the service: the tests open a popup, pick a count,
 * press buttons and compare what is shown, what was posted and what the service holds. The fixture
 * first loads the event's home, which grants the 10 tickets that the sums start from unless a test
 * sets another balance. Popups and data classes share static state, such as
 * VoteHomeDao::totalTicketCount and VoteSelectNumberDao::FeverOdds, so the order of loading,
 * changing and tapping matters. Sending a vote takes two presses of "Vote", the popup's and then
 * the confirmation's.
 */
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/scene/SceneName.h"
#include "app/data/UserDao.h"
#include "app/economy/shop/ShopPopup.h"
#include "app/vote/VoteListParts.h"
#include "app/vote/VoteMessage.h"
#include "app/vote/VotePaths.h"
#include "app/vote/VotePopup.h"
#include "app/vote/VoteTicketPopup.h"
#include "app/vote/data/VoteHomeDao.h"
#include "app/vote/data/VoteTicketDao.h"
#include "platform/core/Scene.h"
#include "platform/draw/Texture.h"
#include "platform/io/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;

class VotingTest : public CoreTest {
protected:
    // The service commands below spell the event out, as in vote.events.7.tickets, so a new kEvent
    // needs them changed too.
    static constexpr int kRowan = 11, kEvent = 7;

    // Static data outlives the fixture object that gtest builds for each test, so the home is
    // reset before it is loaded. The event's id goes into the session ahead of that load.
    VotingTest() {
        RegisterReader();
        SessionData::Set(VOTE_ID, kEvent);
        VoteHomeDao::Reset();
        Await(VoteHomeDao::Using());  // brings the tickets that every reader gets once
    }

    // Shows the popup, waits for the counts of the chosen group and only then fills it through
    // ShowPopup. In the tests below, group 0 is read from the MultiTicket labels and group 2 from
    // the pair under GroupTicket.
    VotePopup& OpenVote(int groupId) {
        auto& popup = CommonPopupManager::ShowPopup<VotePopup>(KestleConfig::POPUP_VOTE);
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // a reference, so a failed load is recorded here and the filling goes on.
        EXPECT_TRUE(Await(VoteSelectNumberDao::Using(
            {{"vote_id", kEvent}, {"vote_chara_id", kRowan}, {"group_id", groupId}, {"ambassador_flag", 0}})));
        popup.ShowPopup(kRowan, kEvent, 0);
        return popup;
    }

    // The result of FindComponent is dereferenced unchecked, so an exchange popup must be open
    // before this is called.
    static VoteTicketPopup& Exchange() { return *Scene::FindComponent<VoteTicketPopup>(); }

    // Asks the service rather than the app's own total, so that a test can compare the two.
    int Tickets() const { return std::stoi(service.Command("get vote.events.7.tickets")); }
};

TEST_F(VotingTest, TheServiceKeepsTheTicketsAndCountsADivisionVoteHalfOverall) {
    ASSERT_TRUE(VoteHomeDao::mVoteDto);
    EXPECT_EQ(VoteHomeDao::mVoteDto->ticketNumber, 10);
    EXPECT_EQ(VoteHomeDao::totalTicketCount, 10);
    // The grant comes once.
    VoteHomeDao::Reset();
    Await(VoteHomeDao::Using());
    // ticketNumber is what this load granted, hence 0 the second time, while the balance stays at
    // 10.
    EXPECT_EQ(VoteHomeDao::mVoteDto->ticketNumber, 0);
    EXPECT_EQ(Tickets(), 10);

    // Set before the popup is opened, since the odds come with the answer that OpenVote waits for.
    service.Command("set vote.fever 3");
    auto& popup = OpenVote(2);
    popup.OnTapRange(5);
    // 5 tickets at a fever of 3 make 15 votes in the division; the overall count is half of that,
    // 7.5, cut to 7.
    EXPECT_EQ(popup.Find<Label>("GroupTicket/GroupLabel").PlainText(), "15 Votes");
    EXPECT_EQ(popup.Find<Label>("GroupTicket/MultiLabel").PlainText(), "7 Votes");
    Press("Vote");
    Press("Vote");
    RunSeconds(1);
    // The fever multiplies the votes, not the price: 10 tickets less 5 leaves 5, though 15 votes
    // are recorded.
    EXPECT_EQ(Tickets(), 5);
    EXPECT_EQ(VoteHomeDao::totalTicketCount, 5);
    EXPECT_THAT(service.Command("get vote.events.7.history"), testing::HasSubstr(R"("votes":15)"));
    EXPECT_THAT(Buttons(), testing::ElementsAre("OK"));
    Press("OK");
    RunSeconds(2);
    EXPECT_EQ(Scene::FindComponent<VotePopup>(), nullptr);
}

// All of 1,234 tickets in a division with a fever of 3: the counts with their separators, the confirmation's, one post
// however often "Vote" is tapped, and the thanks in the division's colour.
TEST_F(VotingTest, AllTicketsWithAFeverAreConfirmedAndPostedOnce) {
    service.Command("set vote.events.7.tickets 1234");
    service.Command("set vote.fever 3");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));  // the content host's address
    Host("common/vote/ticket.png", Texture::Create(400, 85, Color::White())->EncodePng());
    // This earlier load gives the character's picture address, so the picture can be hosted before
    // the popup is opened.
    ASSERT_TRUE(Await(VoteSelectNumberDao::Using(
        {{"vote_id", kEvent}, {"vote_chara_id", kRowan}, {"group_id", 2}, {"ambassador_flag", 0}})));
    const std::string chara = VoteSelectNumberDao::CharaImgUrl();
    ASSERT_TRUE(chara.starts_with(UrlOf(""))) << chara;
    // Only the path is passed on: the host's part and everything from the question mark are cut
    // off. Without a question mark find returns npos, the count still reaches past the end, and
    // substr takes the whole rest.
    Host(chara.substr(UrlOf("").size(), chara.find('?') - UrlOf("").size()),
         Texture::Create(60, 90, Color::White())->EncodePng());
    auto& popup = OpenVote(2);
    // The ticket's picture at 200 wide is 42.5 high, the half going to the even number; a character narrower than
    // high is 100 wide.
    EXPECT_TRUE(RunUntil([&] { return popup.Find<Picture>("GroupTicket/ImageTexture").Size() == Vec2(200, 42); }, 5));
    EXPECT_TRUE(RunUntil([&] { return popup.Find<Picture>("Chara/Icon").Size() == Vec2(100, 150); }, 5));
    // The fixture loaded 10 tickets before the service was set to 1234, so the app's total is
    // brought into line by hand for the subtraction checked after the vote.
    const int before = VoteHomeDao::totalTicketCount = 1234;
    // A count of 0 stands for all tickets, so useTicket becomes 1234; times 3 that is 3702 votes,
    // and half of those is 1851.
    popup.OnTapRange(0);
    EXPECT_EQ(popup.Find<Label>("DrumRoll/Label").PlainText(), "All");
    EXPECT_EQ(popup.useTicket, 1234);
    EXPECT_EQ(popup.Find<Label>("GroupTicket/GroupLabel").Text(), "[E52A90FF]3,702 Votes");
    EXPECT_EQ(popup.Find<Label>("GroupTicket/MultiLabel").Text(), "[E52A90FF]1,851 Votes");
    Press("Vote");
    auto* confirm = Scene::FindComponent<VoteConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    // Both lines count tickets, not votes, so the fever leaves them at 1,234.
    EXPECT_EQ(confirm->Find<Label>("TicketLabel/NeedTicket").PlainText(), "Votes Needed: 1,234");
    EXPECT_EQ(confirm->Find<Label>("TicketLabel/OwnTicket").PlainText(), "Current Votes: 1,234");
    EXPECT_EQ(confirm->Find<Label>("Message").PlainText(), "Cast your vote?");
    EXPECT_EQ(confirm->Find<Label>("GroupTicket/GroupLabel").Text(), "[E52A90FF]3,702 Votes");
    EXPECT_EQ(confirm->Find<Label>("GroupTicket/MultiLabel").Text(), "[E52A90FF]1,851 Votes");
    EXPECT_THAT(Buttons(), testing::IsSupersetOf({"Vote", "Back"}));
    // Called twice with nothing run in between, like a quick double tap; a single post must come
    // of it.
    confirm->OnSendButton();
    confirm->OnSendButton();
    RunSeconds(1);
    const auto posts = service.Calls(KestleConfig::API_POST_VOTE_TICKET);
    ASSERT_EQ(posts.size(), 1u);
    // The first entry names std::pair so that the list's element type can be deduced; the bare
    // braces then convert to it.
    for (const auto& [key, value] : {std::pair{"vote_id", kEvent},
                                     {"vote_chara_id", kRowan},
                                     {"group_id", 2},
                                     {"use_ticket", 1234},
                                     {"rate", 3},
                                     {"ambassador_flag", 0}}) {
        EXPECT_EQ(posts[0]["params"][key].ToInt(), value) << key;
    }
    EXPECT_EQ(VoteHomeDao::totalTicketCount, before - 1234);
    auto* thanks = Scene::FindComponent<VoteThanksPopup>();
    ASSERT_NE(thanks, nullptr);
    EXPECT_EQ(thanks->Find<Sprite>("TitleBackground").color, VotePopup::colorPurple);
    EXPECT_EQ(thanks->Find<Label>("TitleBackground/TitleLabel").PlainText(), VoteSelectNumberDao::GroupName);
}

// What the vote's answer says when it is not a vote counted, and where its button leads.
TEST_F(VotingTest, AVoteRefusedSaysWhyAndLeadsOn) {
    for (const auto& [status, text, scene] : {std::tuple{2, Message::VoteStatusNotVote, SceneName::HomeScene},
                                              std::tuple{3, Message::VoteStatusNotPost, SceneName::VoteHomeScene}}) {
        // Replaces vote_status in one answer. These numbers differ from the phases in VoteTapCase,
        // where 2 lets the vote open.
        service.Command("fail /api/post_vote_ticket_api.php patch vote_status " + std::to_string(status) + " times 1");
        auto& popup = OpenVote(0);
        popup.OnTapRange(1);
        Press("Vote");
        Press("Vote");
        EXPECT_EQ(ShownMessage(), text);
        Press("OK");
        EXPECT_TRUE(Reaches(scene)) << status;
    }
}

// A reply that leaves the odds out tells of no fever: the tickets still count once each, on the screen and in what is
// posted, rather than as no votes at all.
TEST_F(VotingTest, AVoteWithoutOddsCountsEachTicketOnce) {
    auto& popup = OpenVote(0);
    // Zeroed after OpenVote, whose load brings the odds, and before the tap that works out the
    // label. Multiplied as it stands, 5 tickets would come to 0 votes.
    VoteSelectNumberDao::FeverOdds = 0;
    popup.OnTapRange(5);
    EXPECT_EQ(popup.Find<Label>("MultiTicket/Label").PlainText(), "5 Votes");
    EXPECT_FALSE(popup.Find("MultiTicket/Fever").IsActiveSelf());
    Press("Vote");
    Press("Vote");
    RunSeconds(1);
    const auto posts = service.Calls(KestleConfig::API_POST_VOTE_TICKET);
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts.back()["params"]["rate"], Json(1));
}

// No answer, or one that is no object, says nothing of the vote: it is told as not sent, not as too few votes.
TEST_F(VotingTest, AVoteWithoutAnAnswerStaysToBeSentAgain) {
    auto& popup = OpenVote(0);
    popup.OnTapRange(5);
    Press("Vote");
    for (const char* fault : {"http 503", "patch . []"}) {
        service.Command(std::string("fail /api/post_vote_ticket_api.php ") + fault + " times 1");
        Press("Vote");
        // Only the HTTP failure has to be given up first; the empty array arrives as an answer and
        // goes straight to the message.
        if (fault[0] == 'h') GiveUp();
        EXPECT_EQ(ShownMessage(), "Your vote could not be sent.\nPlease try again.") << fault;
        Press("OK");
        auto* confirm = Scene::FindComponent<VoteConfirmPopup>();
        ASSERT_NE(confirm, nullptr) << fault;
        // The same confirmation has to stay usable, as the next round and the final vote press its
        // button again.
        EXPECT_FALSE(confirm->isDone) << fault;
        // The app lowers its total only after a proper answer, so it stays at 10 even for the vote
        // that the service counted.
        EXPECT_EQ(VoteHomeDao::totalTicketCount, 10) << fault;
    }
    // The one answered with no object was counted.
    EXPECT_EQ(Tickets(), 5);
    // This vote spends the 5 tickets the service still holds.
    Press("Vote");
    RunSeconds(1);
    EXPECT_NE(Scene::FindComponent<VoteThanksPopup>(), nullptr);
    EXPECT_EQ(Tickets(), 0);
}

TEST_F(VotingTest, ARetriedVoteOrExchangeIsChargedOnce) {
    auto& popup = OpenVote(0);
    popup.OnTapRange(5);
    Press("Vote");
    // The first reply is lost and Retry repeats the request. Were both charged, the balance would
    // be 0 instead of 5.
    service.Command("fail /api/post_vote_ticket_api.php lost times 1");
    Press("Vote");
    Press("Retry");
    RunSeconds(1);
    EXPECT_NE(Scene::FindComponent<VoteThanksPopup>(), nullptr);
    EXPECT_EQ(Tickets(), 5);
    EXPECT_EQ(VoteHomeDao::totalTicketCount, 5);

    const std::string hearts = service.Command("get hearts");
    CommonPopupManager::ShowPopup<VoteTicketPopup>(KestleConfig::POPUP_VOTE_TICKET_EXCHANGE);
    RunSeconds(1);
    Press("Exchange");
    service.Command("fail /api/use_vote_ticket_exchange_api.php lost times 1");
    Press("Yes");
    Press("Retry");
    RunSeconds(1);
    // One heart buys 10 tickets, so 5 become 15; a second charge would show as 25 tickets and two
    // hearts fewer.
    EXPECT_EQ(Tickets(), 15);
    EXPECT_EQ(std::stoi(service.Command("get hearts")), std::stoi(hearts) - 1);
}

TEST_F(VotingTest, TooFewTicketsAreMadeUpWithHeartsAndTheVoteGoesThrough) {
    auto& popup = OpenVote(0);
    // 50 is more than the 10 tickets held, so "Vote" leads to the offer of an exchange instead of
    // the confirmation.
    popup.OnTapRange(50);
    Press("Vote");
    EXPECT_THAT(ShownMessage(), testing::StartsWith("You don't have enough Votes."));
    Press("Yes");
    RunSeconds(1);
    Exchange().Find<TextInput>("Panel/HeartNum").SetValue("5");
    // The 10 held plus 5 hearts at 10 tickets each make 60.
    EXPECT_EQ(Exchange().Find<Label>("Panel/Ticket/AfterLabel").PlainText(), "60");
    Press("Exchange");
    // Both headers of the confirmation, the question's and the result's, carry the exchange's mark.
    const auto& confirm = *Scene::FindComponent<VoteTicketConfirmPopup>();
    for (const char* header : {"ExchangeContainer/Header/Label", "MessageContainer/Header/Label"})
        EXPECT_EQ(confirm.Find<Sprite>(header).SpriteName(), VoteTicketConfirmPopup::headerLabel) << header;
    Press("Yes");
    RunSeconds(1);
    EXPECT_EQ(Tickets(), 60);
    EXPECT_EQ(VoteHomeDao::totalTicketCount, 60);
    Press("Close");
    Press("Close");
    RunFrames(2);
    // The vote popup has to learn the new balance yet keep the chosen 50, since the vote goes on
    // from there: 60 less 50 leaves 10.
    EXPECT_EQ(VoteSelectNumberDao::TicketNumber, 60);
    EXPECT_EQ(popup.useTicket, 50);
    Press("Vote");
    Press("Vote");
    RunSeconds(1);
    EXPECT_NE(Scene::FindComponent<VoteThanksPopup>(), nullptr);
    EXPECT_EQ(Tickets(), 10);
}

TEST_F(VotingTest, TooFewHeartsLeadToTheShop) {
    service.Command("set hearts 0");
    service.Command("set chargedHearts 0");
    // The home is loaded again because the fixture's load came before the hearts were taken away.
    VoteHomeDao::Reset();
    Await(VoteHomeDao::Using());
    CommonPopupManager::ShowPopup<VoteTicketPopup>(KestleConfig::POPUP_VOTE_TICKET_EXCHANGE);
    RunSeconds(1);
    EXPECT_FALSE(Exchange().Find("Panel/Point").IsActiveSelf());
    Press("Exchange");
    // Without hearts, "Exchange" opens the shortage panel instead of the confirmation, and its
    // button leads on to the shop.
    EXPECT_TRUE(Exchange().Find("ShortagePanel").IsActiveSelf());
    Press("Shop");
    EXPECT_TRUE(RunUntil([] { return Scene::FindComponent<ShopPopup>() != nullptr; }, 5));
}

// Each refusal is logged with the entry.
TEST_F(VotingTest, AnEntryOfHeartsIsAWholeNumberOfUpToThreeDigits) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    for (const char* bad : {"", "0", "-1", "1.5", "1000", " 1", "1a"}) {
        // Captured anew for each entry, so that a line logged for an earlier one cannot satisfy
        // the check.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(VoteTicketPopup::Validation(bad)) << bad;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(std::string(" : ") + bad)) << bad;
    }
    // The digits are counted, not the value, so 007 passes while 1000 above does not.
    for (const char* good : {"1", "007", "999"}) EXPECT_TRUE(VoteTicketPopup::Validation(good)) << good;
}

TEST_F(VotingTest, TheExchangeShowsEveryHeartAndTheServiceNamesBoughtAndFreeApart) {
    service.Command("set hearts 30");
    service.Command("set chargedHearts 5");
    VoteHomeDao::Reset();
    Await(VoteHomeDao::Using());
    CommonPopupManager::ShowPopup<VoteTicketPopup>(KestleConfig::POPUP_VOTE_TICKET_EXCHANGE);
    RunSeconds(1);
    // The service's hearts are the free ones and chargedHearts the bought ones. The data keeps
    // them apart but the popup shows the sum, 30 + 5 = 35, and 34 after the one heart entered.
    EXPECT_EQ(VoteTicketCheckDao::TicketCheckData.Heart, 5);
    EXPECT_EQ(VoteTicketCheckDao::TicketCheckData.FreeHeart, 30);
    EXPECT_EQ(Exchange().Find<Label>("Panel/Point/BeforeLabel").PlainText(), "35");
    EXPECT_EQ(Exchange().Find<Label>("Panel/Point/AfterLabel").PlainText(), "34");
}

TEST_F(VotingTest, TheServiceTakesNeitherTheAppsRateNorItsTicketsOnTrust) {
    // Posted without the popup, so that the rate can be set at will. No fever is on, so 2 tickets
    // must count as 2 votes, not 200.
    const auto vote = Await(CommonWebRequest::Api(KestleConfig::API_POST_VOTE_TICKET, {{"vote_id", kEvent},
                                                                                       {"vote_chara_id", kRowan},
                                                                                       {"group_id", 0},
                                                                                       {"use_ticket", 2},
                                                                                       {"rate", 100},
                                                                                       {"ambassador_flag", 0}}));
    ASSERT_TRUE(vote);
    EXPECT_EQ((*vote)["need_ticket"].ToInt(), 2);
    // The comma after the 2 matters: without it "votes":200 would match as well.
    EXPECT_THAT(service.Command("get vote.events.7.history"), testing::HasSubstr(R"("votes":2,)"));

    const int hearts = std::stoi(service.Command("get hearts"));
    const auto exchange = Await(CommonWebRequest::Api(KestleConfig::API_USE_VOTE_TICKET_EXCHANGE,
                                                      {{"vote_id", kEvent}, {"use_heart", 1}, {"get_ticket", 500}}));
    ASSERT_TRUE(exchange);
    // 10 less the 2 voted is 8, and one heart adds 10, not the 500 asked for.
    EXPECT_EQ((*exchange)["after_count"].ToInt(), 18);
    EXPECT_EQ(std::stoi(service.Command("get hearts")), hearts - 1);
    EXPECT_EQ(Tickets(), 18);
}

TEST_F(VotingTest, TheCountsRunFromAllUpAndTheLastChoiceStaysCentredWhenTheVoteIsFilledAgain) {
    auto& popup = OpenVote(0);
    RunFrames(2);
    Node& list = popup.Find("DrumRoll/RangeList");
    std::vector<std::string> names;
    // The items are named after their counts, with 0 for the one labelled All.
    for (const Node* item : list.Find("ScrollView/Grid").Children()) names.push_back(item->name);
    EXPECT_THAT(names, testing::ElementsAre("0", "1", "5", "10", "50", "100"));
    EXPECT_FALSE(list.IsActiveSelf());
    // The return type is spelled out because a lambda would otherwise return the label by value.
    const auto labelOf = [&](const char* count) -> Label& {
        return list.Find("ScrollView/Grid").Find(count).Find<Label>("Label");
    };
    EXPECT_EQ(labelOf("0").PlainText(), "All");
    EXPECT_EQ(popup.Find<Label>("DrumRoll/Label").PlainText(), "1");
    EXPECT_EQ(labelOf("1").color, Color::FromBytes(33, 45, 124));

    // 10 differs from the initial 1, so a second filling that fell back to the start would be
    // noticed.
    popup.OnTapRange(10);
    popup.ShowPopup(kRowan, kEvent, 0);
    RunFrames(2);
    EXPECT_EQ(popup.Find<Label>("DrumRoll/Label").PlainText(), "10");
    EXPECT_EQ(popup.useTicket, 10);
    EXPECT_EQ(labelOf("10").color, Color::FromBytes(33, 45, 124));
    EXPECT_EQ(labelOf("1").color, Color::FromBytes(235, 235, 235));
    EXPECT_FALSE(list.IsActiveSelf());

    // The ticket's picture is 200 wide, as high as its proportions ask.
    RunSeconds(1);
    EXPECT_EQ(popup.Find<Picture>("MultiTicket/ImageTexture").Width(), 200);
}

// A vote tap by the event's phase. The office and the ranking open the vote only while voting is open and otherwise
// say why; the vote home and its comment popup have the vote popup from the tap, fill it whatever the phase and raise
// the event-ended popup over it when the event is over or voting has closed.
struct VoteTapCase {
    int status;
    // An empty text expects no message at all, which holds for the phases that open the vote and
    // also for phase 5.
    const char* listMessage;
    bool listOpens, homeGoesHome;
};

class VoteTapTest : public VotingTest, public testing::WithParamInterface<VoteTapCase> {
protected:
    // The chosen character is static, so it is cleared before the tap; an id left by an earlier
    // test could otherwise pass for one filled in by this one.
    void SetPhase() {
        VotePopup::voteCharaId = 0;
        service.Command("set vote.phase " + std::to_string(GetParam().status));
    }
    static Json Request() { return {{"vote_id", kEvent}, {"vote_chara_id", kRowan}, {"group_id", 0}}; }
};

TEST_P(VoteTapTest, FromTheOfficeOrTheRanking) {
    SetPhase();
    Await(VoteListParts::OpenVote(Request(), kRowan, kEvent, 0));
    EXPECT_EQ(Scene::FindComponent<VotePopup>() != nullptr, GetParam().listOpens);
    EXPECT_EQ(ShownMessage(), GetParam().listMessage);
    // Without a message there is no OK to press and no scene to reach. Phase 5 ends here too, with
    // neither popup nor message.
    if (*GetParam().listMessage == '\0') return;
    Press("OK");
    EXPECT_TRUE(Reaches(GetParam().status == 0 ? SceneName::HomeScene : SceneName::VoteHomeScene));
}

TEST_P(VoteTapTest, FromTheVoteHome) {
    SetPhase();
    int goneHome = 0;
    // PushedFirst has the popup shown from the tap, so it is there even in phases where the office
    // refuses. goHome is counted rather than flagged, so a second call would fail the check too.
    Await(VoteListParts::OpenVote(
        Request(), kRowan, kEvent, 0,
        VoteListParts::PushedFirst{.popupPath = KestleConfig::POPUP_VOTE, .goHome = [&] { ++goneHome; }}));
    EXPECT_EQ(goneHome, GetParam().homeGoesHome ? 1 : 0);
    const VotePopup* popup = Scene::FindComponent<VotePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->voteCharaId, kRowan);
}

// Each phase runs through both tests above. Phases 3 and 4 give the office the same message but
// differ at the vote home, where 3 calls goHome and 4 does not.
INSTANTIATE_TEST_SUITE_P(Phases, VoteTapTest,
                         testing::Values(VoteTapCase{0, Message::VoteStatusNotVote, false, true},
                                         VoteTapCase{1, "", true, false}, VoteTapCase{2, "", true, false},
                                         VoteTapCase{3, Message::VoteStatusNotPost, false, true},
                                         VoteTapCase{4, Message::VoteStatusNotPost, false, false},
                                         VoteTapCase{5, "", false, false}));

// The exchange's ticket picture is 120 wide; at 1.92 wide for 1 high it is 62.5 high, and the half goes to the even 62.
TEST_F(VotingTest, TheExchangesTicketPictureRoundsAHalfToTheEvenHeight) {
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));  // the content host's address
    // Hosted before the popup opens, so the picture is there when it is asked for.
    Host("common/vote/ticket.png", Texture::Create(192, 100, Color::White())->EncodePng());
    CommonPopupManager::ShowPopup<VoteTicketPopup>(KestleConfig::POPUP_VOTE_TICKET_EXCHANGE);
    RunSeconds(1);
    const auto& picture = Exchange().Find<Picture>("Panel/ImageTexture");
    // The size is polled because the picture loads in its own time; on failure the height it had
    // is printed.
    EXPECT_TRUE(RunUntil([&] { return picture.Size() == Vec2(120, 62); }, 5)) << picture.Size().y;
}

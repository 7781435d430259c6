#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/SceneName.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/core/widgets/MeetHimEffectController.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/offers/DailyFreeDao.h"
#include "app/discover/offers/DailyFreeExchangeComfirmPopup.h"
#include "app/discover/offers/DailyFreePopup.h"
#include "app/discover/offers/OfferCountDown.h"
#include "app/discover/offers/OffersMessage.h"
#include "app/discover/offers/RandomFreeDao.h"
#include "app/discover/offers/RandomFreePopup.h"
#include "app/discover/offers/RandomFreeSpendingPopups.h"
#include "app/home/HomeOpeners.h"
#include "app/home/HomePaths.h"
#include "platform/core/Clock.h"
#include "platform/data/DateTime.h"
#include "platform/data/Format.h"
#include "platform/draw/Texture.h"
#include "platform/host/HostRecord.h"
#include "platform/host/LocalNotifications.h"
#include "platform/io/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "tests/app/home/HomeTest.h"

using namespace SessionDataKey;
using testing::ElementsAre;

class OffersTest : public HomeTest {
protected:
    void Patch(const std::string& path, const std::string& key, const std::string& json) {
        service.Command("fail " + path + " patch " + key + " " + Json::Parse(json).Dump() + " times 1");
    }
};

TEST(OfferCountDownTest, CountsEveryHourAndStopsOncePast) {
    EXPECT_EQ(OfferCountDown::Write(Message::CountDown, TimeSpan::FromSeconds(25 * 3600 + 3 * 60 + 4)),
              "Free after 25:03:04!");
    OfferCountDown countDown;
    countDown.Start("2027-01-07 12:00:02", "2027-01-07 12:00:00");
    EXPECT_EQ(countDown.Advance(1.5f)->TotalSeconds(), 0.5);
    EXPECT_FALSE(countDown.Advance(1));
    EXPECT_FALSE(countDown.isRunning);
    countDown.Start("soon", "2027-01-07 12:00:00");  // unreadable: nothing counts
    EXPECT_FALSE(countDown.Advance(1));
}

TEST_F(OffersTest, DailyFreeChaptersKeepTheReplysOrderAndReadLeniently) {
    Patch("/api/get_daily_free_detail_api.php", "chapter_info", R"({
        "2": {"display_flag":"1","chapter_id":2,"scenario_id":21,"chapter_name":"B","chapter_clear_type":null,
              "is_continue_flag":true},
        "1": {"display_flag":null,"chapter_id":1,"scenario_id":11,"chapter_name":"A","chapter_clear_type":1,
              "is_continue_flag":false}})");
    ASSERT_TRUE(Await(DailyFreeDao::Using({{"m_daily_free_id", 1}})));
    const auto& chapters = DailyFreeDao::chapterInfoList;
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].sortNo, "2");
    EXPECT_EQ(chapters[0].displayFlag, 1);
    EXPECT_TRUE(chapters[0].isContinueFlag);
    EXPECT_EQ(chapters[1].sortNo, "1");
    EXPECT_EQ(chapters[1].displayFlag, 0);
    EXPECT_EQ(DailyFreeDao::gStoryinfo->playMode, ScriptEngine::E_PlayMode::normal);
}

// The chapters of either offer read before a reply has been read are logged as read too early; once one has, they
// are not.
TEST_F(OffersTest, AnOffersChaptersReadBeforeTheirAnswerAreLogged) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    const auto logged = [](const std::function<void()>& read) {
        testing::internal::CaptureStderr();
        read();
        return testing::internal::GetCapturedStderr();
    };
    const auto daily = [] { (void)DailyFreeDao::ChapterInfoList(); };
    const auto random = [] { (void)RandomFreeDao::ChapterInfo(); };
    const auto early = testing::HasSubstr("MasterDao\u3078\u306e\u30a2\u30af\u30bb\u30b9\u306fUsing\u5f8c!!");
    DailyFreeDao::isDone = RandomFreeDao::isDone = false;
    EXPECT_THAT(logged(daily), early);
    EXPECT_THAT(logged(random), early);
    ASSERT_TRUE(Await(DailyFreeDao::Using({{"m_daily_free_id", 1}})));
    ASSERT_TRUE(Await(RandomFreeDao::Using({{"m_random_free_id", 1}, {"next_story_flag", 0}})));
    EXPECT_EQ(logged(daily), "");
    EXPECT_EQ(logged(random), "");
}

// A text that comes as null is none, and the empty text stays the empty text; a picture without a file name has no
// address.
TEST_F(OffersTest, ADailyFreeReplysNullTextsStayNone) {
    const struct {
        const char* patch;
        std::function<void()> check;
    } cases[] = {
        {"daily_free_info.chara_comment null",
         [] { EXPECT_EQ(DailyFreeDao::dailyFreeInfo->charaComment, std::nullopt); }},
        {"daily_free_info.chara_comment \"\"", [] { EXPECT_EQ(DailyFreeDao::dailyFreeInfo->charaComment, ""); }},
        {"daily_free_info.chara_detail null",
         [] { EXPECT_EQ(DailyFreeDao::dailyFreeInfo->charaDetail, std::nullopt); }},
        {"daily_free_info.chara_image null",
         [] {
             EXPECT_EQ(DailyFreeDao::dailyFreeInfo->charaImg, std::nullopt);
             EXPECT_EQ(DailyFreeDao::dailyFreeInfo->CharaImg(), "");
         }},
        {"daily_free_info.next_release_time null",
         [] { EXPECT_EQ(DailyFreeDao::dailyFreeInfo->nextReleaseTime, std::nullopt); }},
        {"daily_free_info.now_time null", [] { EXPECT_EQ(DailyFreeDao::dailyFreeInfo->nowTime, std::nullopt); }},
        {"gstory_info.title_name null", [] { EXPECT_EQ(DailyFreeDao::gStoryinfo->titleName, std::nullopt); }},
        {"gstory_info.gstory_name null", [] { EXPECT_EQ(DailyFreeDao::gStoryinfo->gstoryName, std::nullopt); }},
        {"gstory_info.caption null", [] { EXPECT_EQ(DailyFreeDao::gStoryinfo->caption, std::nullopt); }},
        {"gstory_info.caption \"\"", [] { EXPECT_EQ(DailyFreeDao::gStoryinfo->caption, ""); }},
        {"chapter_info.1.chapter_name null",
         [] { EXPECT_EQ(DailyFreeDao::chapterInfoList.front().chapterName, std::nullopt); }},
    };
    for (const auto& [patch, check] : cases) {
        SCOPED_TRACE(patch);
        service.Command(std::string("fail /api/get_daily_free_detail_api.php patch ") + patch + " times 1");
        ASSERT_TRUE(Await(DailyFreeDao::Using({{"m_daily_free_id", 1}})));
        check();
    }
    // A text left out is still a reply that cannot be read.
    service.Command("fail /api/get_daily_free_detail_api.php patch daily_free_info.chara_comment times 1");
    Scene::StartTask(DailyFreeDao::Using({{"m_daily_free_id", 1}}));
    RunSeconds(1);
    EXPECT_FALSE(DailyFreeDao::isDone);
}

// The popup shows a text that came as null as the empty text, and a release time that came as null counts nothing.
TEST_F(OffersTest, TheDailyFreePopupShowsNullTextsAsEmpty) {
    ASSERT_TRUE(Await(DailyFreeDao::Using({{"m_daily_free_id", 1}})));
    const DailyFreeInfoDto sent = *DailyFreeDao::dailyFreeInfo;
    Patch("/api/get_daily_free_detail_api.php", "daily_free_info",
          Format(R"({{"chara_image":null,"chara_detail":null,"chara_comment":null,"next_release_time":null,
                      "now_time":null,"main_part_gstory_id":{0},"m_daily_free_chara_id":{1},"m_chara_id":{2}}})",
                 sent.mainPartGstoryId, sent.dailyFreeCharaId, sent.charaId));
    auto& popup = DailyFreePopup::Show(1);
    const Node& panel = popup.Find("PopupPanel/ScrollPanel/InformationPanel");
    const std::string laidOut = panel.Find<Label>("CountDownLabel").Text();
    RunSeconds(2);
    ASSERT_TRUE(DailyFreeDao::isDone);
    ASSERT_EQ(DailyFreeDao::dailyFreeInfo->charaComment, std::nullopt);
    EXPECT_EQ(panel.Find<Label>("CharaCaptionLabel").Text(), "");
    EXPECT_EQ(panel.Find<Label>("CharaComment/Label").Text(), "");
    EXPECT_EQ(panel.Find<Label>("CountDownLabel").Text(), laidOut);
    EXPECT_NE(panel.Find<Label>("StoryLabel").Text(), "") << "the story's texts came as they were";
}

// The keys are read in their order, each stored as it is read: a chapter that breaks the reply leaves the story read
// before it, and no chapters.
TEST_F(OffersTest, ADailyFreeReplyWithABadChapterKeepsWhatCameBeforeAndSaysSo) {
    ASSERT_TRUE(Await(DailyFreeDao::Using({{"m_daily_free_id", 1}})));
    const int charaId = DailyFreeDao::dailyFreeInfo->charaId;
    const int gstoryId = DailyFreeDao::gStoryinfo->gstoryId;
    service.Command("fail /api/get_daily_free_detail_api.php patch chapter_info.1.is_continue_flag times 1");
    Scene::StartTask(DailyFreeDao::Using({{"m_daily_free_id", 1}}));
    RunSeconds(1);
    EXPECT_TRUE(Scene::TryFind("MessagePopup(Clone)"));  // on its way back to the start
    EXPECT_FALSE(DailyFreeDao::isDone);
    EXPECT_EQ(DailyFreeDao::dailyFreeInfo->charaId, charaId);
    ASSERT_TRUE(DailyFreeDao::gStoryinfo);
    EXPECT_EQ(DailyFreeDao::gStoryinfo->gstoryId, gstoryId);
    EXPECT_TRUE(DailyFreeDao::chapterInfoList.empty());
}

TEST_F(OffersTest, AnEmptyChapterListMayComeAsAnEmptyArrayButNoOtherArray) {
    // The server writes an empty map as an empty array; that is a character without chapters yet.
    Patch("/api/get_daily_free_detail_api.php", "chapter_info", "[]");
    ASSERT_TRUE(Await(DailyFreeDao::Using({{"m_daily_free_id", 1}})));
    EXPECT_TRUE(DailyFreeDao::chapterInfoList.empty());
    Patch("/api/get_daily_free_detail_api.php", "chapter_info", R"([{"display_flag": 1}])");
    Scene::StartTask(DailyFreeDao::Using({{"m_daily_free_id", 1}}));
    RunSeconds(1);
    EXPECT_FALSE(DailyFreeDao::isDone);
}

TEST_F(OffersTest, TheHeartExchangeOffersWhatItsStatusAllows) {
    // Twelve hours are left, which cost two hearts of the reader's hundred; each case changes one thing.
    struct Case {
        const char* key;
        int value;
        bool exchangeShown, releaseShown, exchangeEnabled;
        TimeSpan left = TimeSpan::FromHours(3) + TimeSpan::FromMinutes(20);
        const char* wait = "03:20";
    } const cases[] = {
        {"check_heart_count", 0, false, true, true},
        {"heart_time", 6, true, false, true},
        {"check_result", 2, true, false, false},
        // A wait of a day and more shows all its hours, not what is left of them past the day.
        {"check_result", 3, true, false, true, TimeSpan::FromHours(26) + TimeSpan::FromMinutes(5), "26:05"},
        // Past the release a free meeting waits no more; a shortage shows how long ago it was.
        {"check_heart_count", 0, false, true, true, TimeSpan::FromSeconds(-90), "00:00"},
        {"check_result", 2, true, false, false, TimeSpan::FromSeconds(-3900), "01:05"}};
    for (const Case& c : cases) {
        Patch("/api/get_daily_free_heart_exchange_api.php", c.key, std::to_string(c.value));
        auto& popup =
            CommonPopupManager::ShowPopup<DailyFreeExchangeComfirmPopup>(KestleConfig::POPUP_DAILY_FREE_EXCHANGE);
        popup.ShowPopupDailyFreeExchange(1, c.left);
        RunSeconds(1);
        const Node& view = popup.Find("ExchangeContainer");
        EXPECT_EQ(view.Find("ExchangeButton").IsActiveSelf(), c.exchangeShown) << c.key;
        EXPECT_EQ(view.Find("ReleaseButton").IsActiveSelf(), c.releaseShown) << c.key;
        EXPECT_EQ(view.Find<Button>("ExchangeButton").GetState() != Button::State::Disabled, c.exchangeEnabled);
        if (!c.exchangeEnabled)
            EXPECT_EQ(view.Find<Button>("ExchangeButton").ColorOf(Button::State::Disabled), Color::Gray());
        EXPECT_EQ(view.Find<Label>("DetailLabel").PlainText(),
                  std::string("Wait ") + c.wait + " or use ♡  to meet your next boyfriend!");
        CommonPopupManager::ClosePopup();
    }
}

// The confirmation's texts, the tutorial's wait, and a success told with the price that was asked, not the one spent.
TEST_F(OffersTest, TheHeartExchangeTellsItsPriceWaitAndHearts) {
    service.Command("set tutorials.0.12 0");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    Patch("/api/get_daily_free_heart_exchange_api.php", ".",
          R"({"check_heart_count": 4, "check_result": 3, "check_hour": 6, "heart_time": 2})");
    auto& popup = CommonPopupManager::ShowPopup<DailyFreeExchangeComfirmPopup>(KestleConfig::POPUP_DAILY_FREE_EXCHANGE);
    popup.ShowPopupDailyFreeExchange(1, TimeSpan::FromHours(3) + TimeSpan::FromMinutes(20) + TimeSpan::FromSeconds(15));
    RunSeconds(1);
    EXPECT_EQ(service.Calls("/api/get_daily_free_heart_exchange_api.php").back()["params"]["daily_free_id"].ToInt(), 1);
    const Node& view = popup.Find("ExchangeContainer");
    const auto text = [&](const Node& node, const char* path) { return node.Find<Label>(path).Text(); };
    EXPECT_EQ(text(view, "MessageLabel"), "[0E143AFF]You cannot return to this character after proceeding. OK?[-]");
    EXPECT_EQ(text(view, "DetailLabel"),
              "[CE5296FF]Wait 03:20[0E143AFF] or use ♡ [0E143AFF] to meet your next boyfriend![-]");
    EXPECT_EQ(text(view, "ComfirmLabel"), "[CE5296FF]Shorten waiting time by 2 hours with ♡ x 1![-]");
    EXPECT_EQ(text(view, "OwnLabel"), Format("[FF0000FF](Current number of ♡ : {0})[-]", UserDao::Heart()));
    EXPECT_EQ(text(view, "CloseButton/Label"), "Back");
    EXPECT_EQ(text(view, "ExchangeButton/Label"), "[000000]Use ♡ ×4[-] to meet your next boyfriend.");
    EXPECT_FALSE(view.Find("ReleaseButton").IsActiveSelf());
    ASSERT_TRUE(popup.Find("TutorialPanel").IsActiveSelf());
    EXPECT_EQ(text(popup.Find("TutorialPanel"), "MessageLabel1/Label"),
              "Wait 6 hours, or [0E143AFF] use ? to meet your new boyfriend![-]");

    Patch("/api/use_daily_free_heart_exchange_api.php", ".", R"({"exchange_heart_count": 9, "exchange_result": 3})");
    popup.OnExchangeButton();
    RunSeconds(1);
    EXPECT_EQ(service.Calls("/api/use_daily_free_heart_exchange_api.php").back()["params"]["daily_free_id"].ToInt(), 1);
    EXPECT_FALSE(view.IsActiveSelf());
    EXPECT_EQ(text(popup.Find("SuccesMessageContainer"), "MessageLabel"),
              "You used ♡ × 4. Go meet your next boyfriend!");
    popup.OnEffectButton();
    EXPECT_TRUE(SessionData::Get(DAILY_FREE_EFFECT_START_FLAG));
    RunSeconds(1);
    EXPECT_NE(Scene::FindComponent<DailyFreePopup>(), nullptr);
}

// A status outside those known, from either call, tells that every character was met; a use refused for want of
// hearts says so and leads back without the meeting's effect.
TEST_F(OffersTest, TheHeartExchangeTellsWhatItsStatusSays) {
    const auto message = [](const DailyFreeExchangeComfirmPopup& popup) {
        return popup.Find<Label>("MessageContainer/MessageLabel").Text();
    };
    Patch("/api/get_daily_free_heart_exchange_api.php", "check_result", "5");
    auto& odd = CommonPopupManager::ShowPopup<DailyFreeExchangeComfirmPopup>(KestleConfig::POPUP_DAILY_FREE_EXCHANGE);
    odd.ShowPopupDailyFreeExchange(1, TimeSpan::FromHours(3));
    RunSeconds(1);
    EXPECT_TRUE(odd.Find("MessageContainer").IsActiveSelf());
    EXPECT_FALSE(odd.Find("ExchangeContainer").IsActiveSelf());
    EXPECT_EQ(message(odd), "All characters have already been purchased. Please wait for new characters to be added.");
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    Patch("/api/get_daily_free_heart_exchange_api.php", "check_result", "3");
    Patch("/api/use_daily_free_heart_exchange_api.php", "exchange_result", "2");
    auto& lacking =
        CommonPopupManager::ShowPopup<DailyFreeExchangeComfirmPopup>(KestleConfig::POPUP_DAILY_FREE_EXCHANGE);
    lacking.ShowPopupDailyFreeExchange(1, TimeSpan::FromHours(3));
    RunSeconds(1);
    lacking.OnExchangeButton();
    RunSeconds(1);
    EXPECT_EQ(message(lacking), "Not enough ♡. Please try again after getting more.");
    SessionData::Set(DAILY_FREE_EFFECT_START_FLAG, false);
    lacking.OnCloseButton();
    EXPECT_FALSE(SessionData::Get(DAILY_FREE_EFFECT_START_FLAG));
    RunSeconds(1);
    EXPECT_NE(Scene::FindComponent<DailyFreePopup>(), nullptr);
}

TEST_F(OffersTest, ReadWinsOverSaleAndTheStateFollowsTheReply) {
    Patch("/api/get_random_free_detail_api.php", "random_free_info",
          R"({"m_random_free_story_id":1,"re_lottery_heart":5,"free_chapter_number":2,"unlock_heart":3,
              "discount_percentage":30,"discount_time":48,"effect_flag":0,"read_flag":1,"exchange_story_flag":1,
              "have_reading_story_flag":0,"unlock_time":"","sale_limit_time":"","now_time":""})");
    RandomFreePopup::Show(1);
    RunSeconds(1);
    const Node& panel = Scene::Find("RandomFreePopup(Clone)/PopupPanel/InformationPanel");
    EXPECT_TRUE(panel.Find("ReadButton").IsActiveSelf());
    EXPECT_FALSE(panel.Find("BuyStoryButton").IsActiveSelf());
    EXPECT_FALSE(panel.Find("LockButton").IsActiveSelf());
}

// The draw as a real server may send it: numbers as text, nulls, keys left out. A record left out is none, but the
// state, sale and check result that a reply leaves out stay as the call before left them.
TEST_F(OffersTest, ARandomFreeDrawReadsEveryFormItsFieldsCome) {
    ASSERT_TRUE(Await(RandomFreeDao::Using({{"m_random_free_id", 1}, {"next_story_flag", 0}})));
    const int storyId = RandomFreeDao::gStoryinfo->gstoryId;
    // Its one chapter comes under no key, so it has no sort number.
    EXPECT_EQ(RandomFreeDao::chapterInfo->sortNo, std::nullopt);
    const struct {
        const char* patch;
        std::function<void()> check;
    } cases[] = {
        {"discount_gstory_info.need_points \"120\"",
         [] { EXPECT_EQ(RandomFreeDao::discountGstoryinfo->needPoints, 120); }},
        {"random_free_info.unlock_heart null", [] { EXPECT_EQ(RandomFreeDao::randomFreeInfo->unlockHeart, 0); }},
        {"random_free_info.re_lottery_heart true", [] { EXPECT_EQ(RandomFreeDao::randomFreeInfo->reLotteryHeart, 1); }},
        {"random_free_info.read_flag \"1\"", [] { EXPECT_EQ(RandomFreeDao::randomFreeInfo->readFlag, 1); }},
        // A fraction goes to the even whole number.
        {"random_free_info.discount_percentage 30.5",
         [] { EXPECT_EQ(RandomFreeDao::randomFreeInfo->discountPercentage, 30); }},
        {"random_free_info.discount_percentage 31.5",
         [] { EXPECT_EQ(RandomFreeDao::randomFreeInfo->discountPercentage, 32); }},
        {"gstory_info.play_mode 2",
         [] { EXPECT_EQ(RandomFreeDao::gStoryinfo->playMode, ScriptEngine::E_PlayMode::novel); }},
        {"random_free_info", [] { EXPECT_TRUE(RandomFreeDao::randomFreeInfo); }},
        {"gstory_info.play_mode",
         [] { EXPECT_EQ(RandomFreeDao::gStoryinfo->playMode, ScriptEngine::E_PlayMode::normal); }},
        // A null text is none, and the empty text stays the empty text.
        {"gstory_info.chara_comment null", [] { EXPECT_EQ(RandomFreeDao::gStoryinfo->charaComment, std::nullopt); }},
        {"gstory_info.chara_comment \"\"", [] { EXPECT_EQ(RandomFreeDao::gStoryinfo->charaComment, ""); }},
        {"random_free_info.sale_limit_time null",
         [] { EXPECT_EQ(RandomFreeDao::randomFreeInfo->saleLimitTime, std::nullopt); }},
        {"chapter_info.chapter_name null", [] { EXPECT_EQ(RandomFreeDao::chapterInfo->chapterName, std::nullopt); }},
        {"chapter_info", [] { EXPECT_FALSE(RandomFreeDao::chapterInfo); }},
        {"gstory_info", [] { EXPECT_FALSE(RandomFreeDao::gStoryinfo); }},
        {"check_result", [] { EXPECT_EQ(RandomFreeDao::checkResult, 1); }},
        {"discount_gstory_info", [] { ASSERT_TRUE(RandomFreeDao::discountGstoryinfo); }},
        // Data that is no object is read as nothing: no story, no chapter, and the rest as it was.
        {". [1]",
         [] {
             EXPECT_FALSE(RandomFreeDao::gStoryinfo);
             EXPECT_FALSE(RandomFreeDao::chapterInfo);
             EXPECT_TRUE(RandomFreeDao::randomFreeInfo);
             EXPECT_TRUE(RandomFreeDao::discountGstoryinfo);
             EXPECT_EQ(RandomFreeDao::checkResult, 1);
         }},
    };
    for (const auto& [patch, check] : cases) {
        SCOPED_TRACE(patch);
        service.Command(std::string("fail /api/get_random_free_detail_api.php patch ") + patch + " times 1");
        ASSERT_TRUE(Await(RandomFreeDao::Using({{"m_random_free_id", 1}, {"next_story_flag", 0}})));
        EXPECT_TRUE(RandomFreeDao::isDone);
        check();
    }
    ASSERT_TRUE(Await(RandomFreeDao::Using({{"m_random_free_id", 1}, {"next_story_flag", 0}})));
    EXPECT_EQ(RandomFreeDao::gStoryinfo->gstoryId, storyId);
}

// A draw whose reply breaks off at its chapter keeps the records read before it, on the way back to the start: it
// is logged, the reader is told, the start scene is loaded, and only after that does the call end, unanswered.
TEST_F(OffersTest, ARandomFreeReplyThatBreaksOffKeepsWhatCameBeforeTheBreak) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    ASSERT_TRUE(Await(RandomFreeDao::Using({{"m_random_free_id", 1}, {"next_story_flag", 0}})));
    service.Command("fail /api/get_random_free_detail_api.php patch chapter_info 5 times 1");
    std::optional<bool> answered;
    Node& caller = Node::Create("Caller");
    caller.KeepAcrossScenes();
    caller.StartTask([](std::optional<bool>* answered) -> Task {
        *answered = co_await RandomFreeDao::Using({{"m_random_free_id", 1}, {"next_story_flag", 0}});
    }(&answered));
    testing::internal::CaptureStderr();
    RunSeconds(1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("何かしらエラーしてます。"));
    std::vector<std::string> texts;
    for (Label* label : Scene::Find("MessagePopup(Clone)").AllBelow<Label>()) texts.push_back(label->PlainText());
    EXPECT_THAT(texts, testing::Contains(std::string(Message::DataError)));
    EXPECT_FALSE(RandomFreeDao::isDone);
    EXPECT_TRUE(RandomFreeDao::gStoryinfo);
    EXPECT_FALSE(RandomFreeDao::chapterInfo);
    CommonPopupManager::ClosePopup();
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::TopScene); }, 5));
    EXPECT_FALSE(answered) << "the call waits on after the start scene is there";
    ASSERT_TRUE(RunUntil([&answered] { return answered.has_value(); }, 15));
    EXPECT_EQ(answered, false);
    EXPECT_FALSE(RandomFreeDao::isDone);
}

// Locked: the lock shows the time left on the server's clock and takes no taps; opening at once is the other button.
TEST_F(OffersTest, ALockedChapterCountsDownOnTheLockWhichTakesNoTaps) {
    Patch("/api/get_random_free_detail_api.php", "random_free_info",
          R"({"m_random_free_story_id":1,"re_lottery_heart":5,"free_chapter_number":2,"unlock_heart":3,
              "discount_percentage":30,"discount_time":48,"effect_flag":0,"read_flag":0,"exchange_story_flag":0,
              "have_reading_story_flag":0,"unlock_time":"2026-01-01 12:05:10","sale_limit_time":"",
              "now_time":"2026-01-01 10:00:00"})");
    RandomFreePopup::Show(1);
    RunSeconds(1);
    const Node& panel = Scene::Find("RandomFreePopup(Clone)/PopupPanel/InformationPanel");
    ASSERT_TRUE(panel.Find("LockButton").IsActiveSelf());
    EXPECT_FALSE(panel.Find<Button>("LockButton").IsEnabled());
    EXPECT_TRUE(panel.Find<Button>("UnlockButton").IsEnabled());
    EXPECT_EQ(panel.Find<Label>("LockButton/Label").PlainText().substr(0, 15), "Free in\n02:05:0");
    EXPECT_EQ(Scene::Find("RandomFreePopup(Clone)/PopupPanel/PopupHeader/HeaderLabel").Get<Label>().PlainText(),
              "30% OFF after Free Episodes!");
}

TEST_F(OffersTest, ABuyAfterTheSaleRanOutFailsWithoutAsking) {
    ASSERT_TRUE(Await(RandomFreeDao::Using({{"m_random_free_id", 1}, {"next_story_flag", 0}})));
    auto& popup = CommonPopupManager::ShowPopup<RandomFreeExchangeStoryPopup>(KestleConfig::POPUP_RANDOM_FREE_EXCHANGE);
    popup.ShowPopupExchangeStory(1, false);
    RunSeconds(1);
    EXPECT_TRUE(popup.Find("FailedMessageContainer").IsActiveSelf());
    EXPECT_EQ(popup.Find<Label>("FailedMessageContainer/MessageLabel").PlainText(), "Could not exchange.");
    popup.OnExchangeButton();
    RunSeconds(1);
    EXPECT_TRUE(service.Calls("/api/post_exchange_item_api.php").empty());
}

// While the sale runs the popup offers the story whatever item the reply named, and the server judges the purchase.
TEST_F(OffersTest, ABuyOfAnUnnamedItemIsLeftToTheServer) {
    Patch("/api/get_random_free_detail_api.php", "discount_gstory_info.m_exchange_get_item_id", "0");
    ASSERT_TRUE(Await(RandomFreeDao::Using({{"m_random_free_id", 1}, {"next_story_flag", 0}})));
    auto& popup = CommonPopupManager::ShowPopup<RandomFreeExchangeStoryPopup>(KestleConfig::POPUP_RANDOM_FREE_EXCHANGE);
    popup.ShowPopupExchangeStory(1, true);
    RunSeconds(1);
    EXPECT_TRUE(popup.Find("ExchangeContainer").IsActiveSelf());
    EXPECT_EQ(popup.Find<Label>("ExchangeContainer/DiffPoint").Text(), "") << "no balance after the purchase";
    popup.OnExchangeButton();
    RunSeconds(1);
    const auto posts = service.Calls("/api/post_exchange_item_api.php");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["params"]["m_exchange_item_id"].ToInt(), 0);
    EXPECT_TRUE(popup.Find("FailedMessageContainer").IsActiveSelf());
}

// Once the free chapters are read the drawn story is on sale. Its buy posts once however often "Yes" is tapped, shows
// the balance left, logs the tap and the exchange, raises the after-reading flag, and "Yes" opens the bought chapter
// with the story's page to follow.
TEST_F(OffersTest, ABuyOnSaleShowsTheBalanceLeftAndOpensTheBoughtChapter) {
    const std::string now = service.Command("clock");
    for (const char* chapter : {"2051", "2052"})
        service.Command("set stories.205.cleared." + std::string(chapter) + " " + now);
    ASSERT_TRUE(Await(RandomFreeDao::Using({{"m_random_free_id", 1}, {"next_story_flag", 0}})));
    ASSERT_EQ(RandomFreeDao::randomFreeInfo->exchangeStoryFlag, 1);
    const int item = RandomFreeDao::discountGstoryinfo->exchangeGetItemId;
    const int price = RandomFreeDao::discountGstoryinfo->needPoints;
    service.Command("set coins " + std::to_string(price + 50));
    service.Command("set chargedCoins 0");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));

    // Over the home, which a purchase leaves as it is.
    OpenHome();
    HomeOpeners::ShowPopupRandomFree(1, {});
    RunSeconds(3);
    SessionData::Set(TAPLOG_BUY_ROUTE, 3);
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 1);
    ASSERT_NE(Scene::FindComponent<RandomFreePopup>(), nullptr);
    Scene::FindComponent<RandomFreePopup>()->BuyStory();
    RunSeconds(1);
    auto& popup = *Scene::FindComponent<RandomFreeExchangeStoryPopup>();
    const size_t homeCalls = service.Calls(KestleConfig::API_GET_HOME).size();
    popup.OnExchangeButton();
    popup.OnExchangeButton();
    RunSeconds(2);
    const auto posts = service.Calls("/api/post_exchange_item_api.php");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["params"]["m_exchange_item_id"].ToInt(), item);
    EXPECT_EQ(posts[0]["params"]["random_free_id"].ToInt(), 1);
    EXPECT_EQ(posts[0]["params"]["exchange_point"].ToInt(), price);
    EXPECT_TRUE(popup.Find("CompleteMessageContainer").IsActiveSelf());
    EXPECT_FALSE(popup.Find("ExchangeContainer").IsActiveSelf());
    EXPECT_EQ(popup.Find<Label>("CompleteMessageContainer/MessageLabel").Text(),
              "Exchanged.\n\nCurrent Coins: 50 Coins");
    const auto logs = service.Calls("/api/log_call_api.php");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["params"]["content"].ToString(),
              Format("BUY_ROUTE_EXCHANGE_POINT : buy_route=3 : exchange_get_item_id={0} : point={1}", item, price));
    const auto events = service.Calls("/api/event_log_api.php");
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const Json& call) {
        return call["params"].Dump().find(Format("|item={0}|", item)) != std::string::npos &&
               call["params"].Dump().find(Format("|point={0}|", price)) != std::string::npos;
    }));
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 1);
    EXPECT_EQ(service.Calls(KestleConfig::API_GET_HOME).size(), homeCalls);

    popup.OnOkStoryButton();
    EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), 20531);
    EXPECT_EQ(SessionData::Get(STORY_DETAIL_POPUP_FLAG), 1);
    EXPECT_EQ(SessionData::Get(GSTORY_ID), 205);
}

// The unlock's result names the view: 1 (or true) unlocked, 2 the question again, anything else failed.
TEST_F(OffersTest, AnUnlockAnsweredTrueCountsAsDone) {
    ASSERT_TRUE(Await(RandomFreeDao::Using({{"m_random_free_id", 1}, {"next_story_flag", 0}})));
    auto& popup = CommonPopupManager::ShowPopup<RandomFreeUnlockConfirmPopup>(KestleConfig::POPUP_RANDOM_FREE_UNLOCK);
    popup.ShowPopupRandomFreeUnlock(1, 1, 3, 20511);
    RunSeconds(1);
    const struct {
        const char* result;
        int status;
        const char *view, *button, *message;
    } answers[] = {{"true", RandomFreeUnlockConfirmPopup::SUCCES, "SuccesMessageContainer", "OK", "Exchanged"},
                   {"2", RandomFreeUnlockConfirmPopup::CONFIRM, "UnlockContainer", "Back", nullptr},
                   {"0", RandomFreeUnlockConfirmPopup::ERROR, "ErrorMessageContainer", "Back", "Failed"},
                   {"false", RandomFreeUnlockConfirmPopup::ERROR, "ErrorMessageContainer", "Back", "Failed"}};
    for (const auto& answer : answers) {
        service.Command(std::string("fail /api/use_random_free_unlock_api.php patch result ") + answer.result +
                        " times 1");
        popup.checkStatus = RandomFreeUnlockConfirmPopup::CONFIRM;
        popup.OnUnlockButton();
        RunSeconds(1);
        EXPECT_EQ(popup.checkStatus, answer.status) << answer.result;
        const Node& view = popup.Find(answer.view);
        EXPECT_TRUE(view.IsActiveSelf()) << answer.result;
        EXPECT_EQ(view.Find<Label>("CloseButton/Label").Text(), answer.button) << answer.result;
        if (answer.message) {
            EXPECT_EQ(view.Find<Label>("MessageLabel").Text(), answer.message) << answer.result;
            EXPECT_FALSE(popup.Find("UnlockContainer").IsActiveSelf()) << answer.result;
        }
    }
}

// Without his picture there is nothing to reveal, and the popup can still be closed.
TEST_F(OffersTest, ADailyFreeCharacterWhosePictureFailsLeavesThePopupClosable) {
    service.Command("fail /titles/cafe/characters/theo_standing.png http 404");
    SessionData::Set(SessionDataKey::DAILY_FREE_EFFECT_START_FLAG, true);
    DailyFreePopup::Show(1);
    RunSeconds(2);
    const Node& popup = Scene::Find("DailyFreePopup(Clone)");
    EXPECT_TRUE(popup.Find("CloseZoneButton").IsActiveSelf());
    EXPECT_TRUE(popup.Find("PopupPanel/PopupElements/ClosePanel").IsActiveSelf());
    EXPECT_FALSE(popup.Find("MeetHimEffect").IsActiveSelf());
}

// The chapters' card stands at its place with the chapters at theirs, as tall as their lines and a margin, and the way
// to the next character follows under it.
TEST_F(OffersTest, TheDailyFreeChaptersStandAtTheirPlace) {
    DailyFreePopup::Show(1);
    RunSeconds(2);
    const Node& popup = Scene::Find("DailyFreePopup(Clone)");
    const Node& tab = popup.Find("PopupPanel/ScrollPanel/StoryTab");
    EXPECT_EQ(tab.position, Vec2(0, -587));
    EXPECT_EQ(tab.Find("StoryGrid").position, Vec2(-150, -33));
    const auto& background = tab.Find<Widget>("TabBackground");
    EXPECT_EQ(background.Height(), 70);  // three chapters, three to a line
    EXPECT_EQ(DailyFreePopup::TabHeight(3, 2, 60), 130);
    const Node& next = popup.Find("PopupPanel/ScrollPanel/Button0");
    EXPECT_LT(next.position.y + next.Get<Widget>().Size().y / 2,
              tab.position.y + background.GetNode().position.y - static_cast<float>(background.Height()));
}

// The daily free popup counts down on the reply's own clock, moved on by each frame's time and never by the device's
// calendar, and shows whole seconds cut, not rounded. Meeting him replaces his reminder with one due when the time
// left, cut to whole seconds, has passed; without the reader's consent the earlier one is only cancelled.
TEST_F(OffersTest, TheDailyFreeCountdownCutsTheRepliesTimeAndTheReminderFollowsIt) {
    struct FrameRate {
        int before = Clock::FrameRate();
        ~FrameRate() { Clock::SetFrameRate(before); }
    } restored;
    Clock::SetFrameRate(4);
    Host("titles/cafe/characters/theo_standing.png", Texture::Create(4, 4)->EncodePng());
    for (const bool isConsented : {true, false}) {
        SCOPED_TRACE(isConsented);
        LocalPushHelper::ReserveLocalPush("an earlier one", 5, 51);
        SessionData::Set(DAILY_FREE_EFFECT_START_FLAG, true);
        auto& popup = DailyFreePopup::Show(1);
        const auto& label = popup.Find<Label>("PopupPanel/ScrollPanel/InformationPanel/CountDownLabel");
        ASSERT_TRUE(RunUntil([&] { return label.PlainText().starts_with("Free after "); }, 10));
        // The first frame of the count has taken a quarter of a second off.
        const auto& info = *DailyFreeDao::dailyFreeInfo;
        const int64_t left = static_cast<int64_t>(
            (DateTime::TryParse(*info.nextReleaseTime).value() - DateTime::TryParse(*info.nowTime).value())
                .TotalSeconds());
        ASSERT_GT(left, 60);
        const auto shown = [](int64_t seconds) {
            return Format("Free after {0:00}:{1:00}:{2:00}!", static_cast<int>(seconds / 3600),
                          static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
        };
        std::vector<std::string> labels{label.PlainText()};
        Clock::Skip(3600);
        for (int frame = 2; frame <= 5; ++frame) {
            RunFrames(1);
            labels.push_back(label.PlainText());
        }
        EXPECT_THAT(labels,
                    ElementsAre(shown(left - 1), shown(left - 1), shown(left - 1), shown(left - 1), shown(left - 2)));

        // He is met once his picture has come and the reader has seen him, three quarters into a second.
        auto& effect = popup.Find<MeetHimEffectController>("MeetHimEffect");
        int frames = 5;
        while ((!effect.OnFinishAnimation || frames % 4 != 3) && frames < 400) {
            RunFrames(1);
            ++frames;
        }
        ASSERT_TRUE(effect.OnFinishAnimation);
        // The reader's consent as the reply left it, to daily free reminders.
        UPushNoticeDto notice;
        notice.pushNoticeType = 5;
        notice.ignorePushFlag = isConsented ? 0 : 1;
        UserDao::pushNoticeList = {notice};
        effect.OnFinishAnimation();
        const int64_t cut = (left * 4 - frames) / 4;
        EXPECT_FALSE(HomeDao::isFirstFrag.at(1));
        const auto& pending = LocalNotifications::Pending();
        if (isConsented) {
            ASSERT_TRUE(pending.contains(51));
            EXPECT_EQ(pending.at(51).message, "The secret door has opened. Go meet the man of your destiny!");
            EXPECT_EQ(pending.at(51).dueUnixMilliseconds - Clock::UnixMilliseconds(), cut * 1000);
        } else {
            EXPECT_FALSE(pending.contains(51));
        }
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// A release time already past stops the count on its first frame, and the label keeps the layout's text. Meeting
// him then leaves a reminder that is due at once.
TEST_F(OffersTest, ADailyFreeReleaseAlreadyPastCountsNothing) {
    Patch("/api/get_daily_free_detail_api.php", "daily_free_info.next_release_time", R"("2000-01-01 00:00:00")");
    SessionData::Set(DAILY_FREE_EFFECT_START_FLAG, true);
    auto& popup = DailyFreePopup::Show(1);
    const auto& label = popup.Find<Label>("PopupPanel/ScrollPanel/InformationPanel/CountDownLabel");
    const std::string laidOut = label.Text();
    RunSeconds(2);
    ASSERT_TRUE(DailyFreeDao::isDone);
    EXPECT_EQ(label.Text(), laidOut);
    EXPECT_FALSE(HomeDao::isFirstFrag.at(1)) << "his picture is not there, so he is met at once";
    ASSERT_TRUE(UserDao::pushFlag(5));
    // Due already, it has appeared.
    EXPECT_THAT(HostRecord::SubjectsOf("LocalNotifications::Show"),
                testing::Contains("The secret door has opened. Go meet the man of your destiny!"));
    EXPECT_FALSE(LocalNotifications::Pending().contains(51));
}

// A chapter's button is named by its sort number in two digits, a hidden chapter has none, and each is navy on white
// with its marks in navy and pink. One starts its chapter in the story's own presentation, with the keys that bring
// the reader back to the popup.
TEST_F(OffersTest, ADailyFreeChapterButtonStartsItsChapterInTheStorysPresentation) {
    Patch("/api/get_daily_free_detail_api.php", "chapter_info", R"({
        "1": {"display_flag":1,"chapter_id":1,"scenario_id":301,"chapter_name":"Ep 1","chapter_clear_type":1,
              "is_continue_flag":false},
        "2": {"display_flag":0,"chapter_id":2,"scenario_id":302,"chapter_name":"Ep 2","chapter_clear_type":0,
              "is_continue_flag":false},
        "3": {"display_flag":1,"chapter_id":3,"scenario_id":303,"chapter_name":"Ep 3","chapter_clear_type":0,
              "is_continue_flag":true},
        "12": {"display_flag":1,"chapter_id":12,"scenario_id":312,"chapter_name":"Ep 12","chapter_clear_type":0,
               "is_continue_flag":false},
        "extra": {"display_flag":1,"chapter_id":13,"scenario_id":313,"chapter_name":"Ep 13","chapter_clear_type":0,
                  "is_continue_flag":false}})");
    auto* popup = &DailyFreePopup::Show(1);
    RunSeconds(2);
    const Node* grid = &popup->Find("PopupPanel/ScrollPanel/StoryTab/StoryGrid");
    const Color navy = Color::FromBytes(0x0E, 0x14, 0x3A), pink = Color::FromBytes(0xCE, 0x52, 0x96);
    std::vector<std::string> names;
    for (const Node* button : grid->Children()) {
        SCOPED_TRACE(button->name);
        names.push_back(button->name);
        EXPECT_EQ(button->Get<Widget>().color, navy);
        EXPECT_EQ(button->Find<Widget>("Background").color, Color::White());
        EXPECT_EQ(button->Find<Label>("Label").color, navy);
        EXPECT_EQ(button->Find<Widget>("IconTexture").color, navy);
        EXPECT_EQ(button->Find<Widget>("ContinueTexture").color, pink);
        EXPECT_EQ(button->Find<Widget>("ContinueTexture/Backgrounf").color, Color::White());
    }
    EXPECT_THAT(names, ElementsAre("01", "03", "12"));
    EXPECT_EQ(grid->Find<Label>("01/Label").Text(), "Ep 1");
    EXPECT_TRUE(grid->Find("01/IconTexture").IsActiveSelf());
    EXPECT_FALSE(grid->Find("01/ContinueTexture").IsActiveSelf());
    EXPECT_FALSE(grid->Find("03/IconTexture").IsActiveSelf());
    EXPECT_TRUE(grid->Find("03/ContinueTexture").IsActiveSelf());
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    Patch("/api/get_daily_free_detail_api.php", "gstory_info.play_mode", "2");
    popup = &DailyFreePopup::Show(1);
    RunSeconds(2);
    grid = &popup->Find("PopupPanel/ScrollPanel/StoryTab/StoryGrid");
    const OfferChapterDto& first = DailyFreeDao::chapterInfoList.front();
    ASSERT_EQ(first.displayFlag, 1);
    grid->Find<Button>(Format("{0:00}", std::stoi(first.sortNo.value_or("")))).onTap();
    // The story scene's load takes the novel's play mode up as it begins, and goes to the novel's scene.
    EXPECT_EQ(SessionData::Get(NEXT_SCENE_NAME), SceneName::StorySceneNovel);
    RunFrames(1);
    EXPECT_TRUE(!Scene::TryFind("DailyFreePopup(Clone)") || Scene::Find("DailyFreePopup(Clone)").IsDoomed());
    EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), first.scenarioId);
    EXPECT_EQ(SessionData::Get(DAILY_FREE_POPUP_FLAG), 1);
    EXPECT_EQ(SessionData::Get(DAILY_FREE_ID), 1);
}

// The chapter opened at once for hearts gives the loading no play mode of the draw's, unlike one read for free: the
// loading scene follows the story's own table, and the chapter's reply then picks the player.
TEST_F(OffersTest, AChapterOpenedForHeartsLeavesThePlayModeToTheStory) {
    Patch("/api/get_random_free_detail_api.php", "gstory_info.play_mode", "2");
    ASSERT_TRUE(Await(RandomFreeDao::Using({{"m_random_free_id", 1}, {"next_story_flag", 0}})));
    auto& popup = CommonPopupManager::ShowPopup<RandomFreeUnlockConfirmPopup>(KestleConfig::POPUP_RANDOM_FREE_UNLOCK);
    popup.ShowPopupRandomFreeUnlock(1, RandomFreeDao::randomFreeInfo->mRandomFreeStoryId, 3,
                                    RandomFreeDao::chapterInfo->scenarioId);
    popup.OnStoryStartButton();
    EXPECT_EQ(SessionData::Get(NEXT_SCENE_NAME), SceneName::StoryScene);
    EXPECT_EQ(SessionData::Get(RANDOM_FREE_POPUP_FLAG), 1);
}

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/Resident.h"
#include "app/core/services/IronSourceManager.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/myroom/ClosetMessage.h"
#include "app/myroom/MyRoomCharaDao.h"
#include "app/myroom/MyRoomClosetDao.h"
#include "app/myroom/MyRoomClosetPopup.h"
#include "app/myroom/MyRoomCoffeePopup.h"
#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomExchangePopup.h"
#include "app/myroom/MyRoomKeys.h"
#include "app/myroom/MyRoomPaths.h"
#include "app/story/bundle/BundleDetailPopup.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/host/HostRecord.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"
#include "tests/app/myroom/ListWindow.h"
#include "tests/support/Gestures.h"

using namespace SessionDataKey;
using TAB = MyRoomClosetPopup::TAB;
using Pairs = std::pair<std::vector<int>, std::vector<int>>;

namespace {

Json ItemRow(int id, const std::string& name) {
    return Json::Parse(R"({"id": )" + std::to_string(id) + R"(, "type": 1, "m_get_item_id": 0,
        "m_exchange_get_item_id": 0, "exchange_flag": 0, "name": ")" +
                       name + R"(", "point": 0, "score": "5",
        "img": null, "active_flag": 0, "new_flag": 0, "info_flag": 0, "release_flag": 1, "release_date": "",
        "sort_number": 1, "voice_pack_flag": 0, "bundle_id": 0})");
}

std::vector<std::string> Names(const std::vector<ClosetItemDto>& list) {
    std::vector<std::string> names;
    for (const ClosetItemDto& item : list) names.push_back(item.name.value_or(""));
    return names;
}

}  // namespace

// A reply names only what it changes; a row without one of its keys ends the reading there.
TEST(ClosetDaoTest, AMissingListKeepsItsRowsAndABadRowEndsTheReading) {
    Json first = Json::Object();
    for (const char* list : {"dress_list", "comment_pack_list", "bg_image_list", "bgm_list"})
        first.Set(list, Json::Array({ItemRow(1, std::string(list) + " 1")}));
    first.Set("bgm_all_count", 4);
    first.Set("dress_release_count", 2);
    MyRoomClosetDao::Read(first);
    EXPECT_EQ(MyRoomClosetDao::dressList[0].score, 5);
    EXPECT_EQ(MyRoomClosetDao::dressList[0].releaseDate, "");
    // A text sent as null stays none, not an empty text: the date, the name and the picture alike.
    for (const char* key : {"release_date", "name", "img"}) {
        Json row = ItemRow(6, "undated");
        row.Set(key, nullptr);
        const auto item = row.To<ClosetItemDto>();
        const auto& text = std::string_view(key) == "release_date" ? item.releaseDate
                           : std::string_view(key) == "name"       ? item.name
                                                                   : item.imageFilePath;
        EXPECT_EQ(text, std::nullopt) << key;
        EXPECT_EQ(item.ImageFilePath(), "") << key;
    }

    Json broken = ItemRow(3, "broken");
    broken.Remove("voice_pack_flag");
    const Json second = Json::Parse(R"({"dress_all_count": "7", "dress_release_count": "some",
                                            "bgm_all_count": null, "bg_image_list": "none"})")
                            .Set("dress_list", Json::Array({ItemRow(2, "kept"), broken, ItemRow(4, "never read")}))
                            .Set("comment_pack_list", Json::Array({ItemRow(5, "later list")}));
    MyRoomClosetDao::Read(second);
    EXPECT_EQ(Names(MyRoomClosetDao::dressList), std::vector<std::string>{"kept"});
    EXPECT_EQ(Names(MyRoomClosetDao::commentPackList), std::vector<std::string>{"comment_pack_list 1"});
    EXPECT_EQ(Names(MyRoomClosetDao::bgImageList), std::vector<std::string>{"bg_image_list 1"});
    EXPECT_EQ(MyRoomClosetDao::dressAllCount, 7);
    EXPECT_EQ(MyRoomClosetDao::dressReleaseCount, 2);
    EXPECT_EQ(MyRoomClosetDao::bgmAllCount, 4);
    EXPECT_TRUE(MyRoomClosetDao::isDone);

    MyRoomClosetDao::Read(Json::Parse(R"({"bgm_list": []})"));
    EXPECT_TRUE(MyRoomClosetDao::bgmList.empty());
}

TEST(CoffeeExchangeTest, ACountIsOneToThreeDigitsAboveZero) {
    for (const char* text : {"1", "007", "999"}) EXPECT_TRUE(MyRoomCoffeeExchangePopup::Validation(text)) << text;
    for (const char* text : {"", "0", "000", "-1", "1.5", "1a", " 1", "1\u3000", "1234", "+1", "１"})
        EXPECT_FALSE(MyRoomCoffeeExchangePopup::Validation(text)) << text;
}

class ClosetTest : public CoreTest {
protected:
    static constexpr int kLucian = 31;

    ClosetTest() {
        // The room itself is not what is tried here.
        Files::Write(dataDir.path / "assets/Scenes/MyRoomScene.xml",
                     R"(<Screen><PrimaryButton name="Page" text="Page" at="0,-300" bound="code"/></Screen>)");
        RegisterReader();
        service.Command("set myroom.current 31");
        service.Command("set myroom.charas.31.welcomed true");
        service.Command("set myroom.charas.31.level 3");
        MyRoomDao::charaId = kLucian;
    }

    MyRoomClosetPopup& Open(TAB tab = TAB::DEFAULT) {
        auto& closet = MyRoomClosetPopup::Show(kLucian, tab);
        RunSeconds(2);
        return closet;
    }

    static void Select(MyRoomClosetPopup& closet, TAB tab, const std::string& name) {
        if (closet.nowSelectTab != tab) {
            switch (tab) {
                case TAB::COMMENT_PACK_TAB: closet.OnCommentPackTab(); break;
                case TAB::BACKGROUND_TAB: closet.OnBackGroundTab(); break;
                case TAB::BACKGROUNDMUSIC_TAB: closet.OnBackGroundMusicTab(); break;
                default: closet.OnDressTab();
            }
            RunSeconds(1);
        }
        const auto& list = tab == TAB::COMMENT_PACK_TAB      ? MyRoomClosetDao::commentPackList
                           : tab == TAB::BACKGROUND_TAB      ? MyRoomClosetDao::bgImageList
                           : tab == TAB::BACKGROUNDMUSIC_TAB ? MyRoomClosetDao::bgmList
                                                             : MyRoomClosetDao::dressList;
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            if (list[i].name == name) return closet.OnSelectItem(tab, i);
        ADD_FAILURE() << "No item " << name;
    }

    static std::vector<std::string> RowNames(const MyRoomClosetPopup& closet, const char* container) {
        std::vector<std::string> names;
        const Node& grid = closet.Find(std::string("ScrollPanel/") + container + "/Table/Grid");
        for (const auto& child : grid.RawChildren())
            if (!child->IsDoomed()) names.push_back(child->name);
        return names;
    }
};

// Each tab starts from what is in his room; a change is listed in the confirmation, a removal with "(Remove)", and
// only the tabs that were shown are sent.
TEST_F(ClosetTest, ChoicesStartFromTheRoomAndListEveryChange) {
    auto& closet = Open();
    EXPECT_EQ(closet.nowSelectTab, TAB::DRESS_TAB);
    EXPECT_EQ(closet.Find<Label>("PossessionNumber").PlainText(), "2/4");
    EXPECT_EQ(closet.SettingLists(), (Pairs{{1}, {3101}}));
    EXPECT_EQ(closet.ConfirmText(), "");

    Select(closet, TAB::DRESS_TAB, "Royal Attire");  // the one he wears: nothing changes
    EXPECT_EQ(closet.ConfirmText(), "");
    Select(closet, TAB::DRESS_TAB, "Winter Coat");
    Select(closet, TAB::COMMENT_PACK_TAB, "Everyday Words");
    Select(closet, TAB::COMMENT_PACK_TAB, "Royal Manners");
    // Choosing a track and then unchoosing it leaves the room without music, and says so.
    Select(closet, TAB::BACKGROUNDMUSIC_TAB, "Starlight");
    Select(closet, TAB::BACKGROUNDMUSIC_TAB, "Starlight");
    EXPECT_EQ(closet.ConfirmText(), "Winter Coat\nEveryday Words(Remove)\nRoyal Manners\nGlasshouse Waltz(Remove)");
    EXPECT_EQ(closet.SettingLists(), (Pairs{{1, 2, 4}, {3102, 3112, 0}}));

    closet.onComfirmPopup();
    Press("Yes");
    EXPECT_TRUE(Reaches(SceneName::MyRoomScene));
    EXPECT_EQ(service.Command("get myroom.charas.31.setting.1"), "3102");
    EXPECT_EQ(service.Command("get myroom.charas.31.setting.2"), "[3112]");
    EXPECT_EQ(service.Command("get myroom.charas.31.setting.4"), "0");
    EXPECT_EQ(SessionData::Get(MYROOM_CLOSET_SELECT_TAB), TAB::DRESS_TAB);
}

// A choice that the service did not store keeps the closet open with it.
TEST_F(ClosetTest, AChoiceThatWasNotStoredStaysToBeSentAgain) {
    auto& closet = Open();
    Select(closet, TAB::DRESS_TAB, "Winter Coat");
    service.Command("fail /api/myroom_setting_api.php patch setting_result 0 times 1");
    closet.onComfirmPopup();
    Press("Yes");
    // The closet tells nothing of its own: it is still there, with the choice.
    EXPECT_EQ(ShownMessage(), "");
    ASSERT_EQ(Scene::FindComponent<MyRoomClosetPopup>(), &closet);
    EXPECT_EQ(closet.ConfirmText(), "Winter Coat");
    closet.onComfirmPopup();
    Press("Yes");
    EXPECT_TRUE(Reaches(SceneName::MyRoomScene));
    EXPECT_EQ(service.Command("get myroom.charas.31.setting.1"), "3102");
}

// A filter change drops every pending choice, the music's too, and rows keep the index of the whole list.
TEST_F(ClosetTest, AFilterChangeDropsPendingChoices) {
    service.Command("set myroom.charas.31.setting.4 0");
    service.Command("set myroom.charas.31.closet.owned.3104 true");
    auto& closet = Open(TAB::BACKGROUNDMUSIC_TAB);
    Select(closet, TAB::BACKGROUNDMUSIC_TAB, "Starlight");
    closet.OnOwnButton();
    RunSeconds(1);
    EXPECT_EQ(closet.SettingLists(), (Pairs{{4}, {0}}));
    EXPECT_EQ(closet.ConfirmText(), "");
    closet.OnDressTab();
    RunSeconds(1);
    EXPECT_EQ(RowNames(closet, "DressContainer"), (std::vector<std::string>{"00000", "00001", "00003"}));
    EXPECT_EQ(closet.Find<Label>("PossessionNumber").PlainText(), "3/4");
}

// A tab with no rows is an empty grid: the closet adds no line of its own.
TEST_F(ClosetTest, ATabWithoutItemsIsAnEmptyGrid) {
    service.Command("fail /api/myroom_closet_api.php patch bgm_list [] times 1");
    auto& closet = Open(TAB::BACKGROUNDMUSIC_TAB);
    const Node& table = closet.Find("ScrollPanel/BackGroundMusicContainer/Table");
    EXPECT_TRUE(RowNames(closet, "BackGroundMusicContainer").empty());
    for (const Label* label : table.AllBelow<Label>(Node::Search::Active))
        ADD_FAILURE() << "shows " << label->GetNode().name << ": " << label->PlainText();
}

// A filter tap while the tabs change is dropped, as a tab tap is: the tab coming in keeps its rows and its choice.
TEST_F(ClosetTest, AFilterTapWhileTheTabsChangeIsDropped) {
    auto& closet = Open();
    closet.OnBackGroundMusicTab();
    RunFrames(1);
    closet.OnOwnButton();
    RunSeconds(1);
    EXPECT_EQ(closet.nowFilterButton, MyRoomClosetPopup::FILTER::ALL);
    EXPECT_EQ(closet.SettingLists(), (Pairs{{1, 4}, {3101, 3131}}));
    closet.OnOwnButton();
    RunSeconds(1);
    EXPECT_EQ(RowNames(closet, "BackGroundMusicContainer"), (std::vector<std::string>{"00000", "00001", "Dummy"}));
}

// The closet opens again on its last tab unless it was closed by its button; a purchase begun in it ends with it.
TEST_F(ClosetTest, ItReopensOnItsLastTabAndForgetsAPurchaseWhenClosed) {
    Open().OnBackGroundMusicTab();
    RunSeconds(1);
    CommonPopupManager::ClosePopup();  // as a purchase does, to open it afresh
    RunSeconds(1);

    auto& again = MyRoomClosetPopup::Show(0, TAB::DEFAULT);
    RunSeconds(2);
    EXPECT_EQ(again.closetCharaId, kLucian);
    EXPECT_EQ(again.nowSelectTab, TAB::BACKGROUNDMUSIC_TAB);
    again.OpenExchangePopup(60, 723133, "By the Sea", "", TAB::BACKGROUNDMUSIC_TAB, 0);
    EXPECT_TRUE(SessionData::Has(MYROOM_CLOSET_OPEN_FLAG));
    again.OnCloseButton();
    RunSeconds(1);
    EXPECT_FALSE(SessionData::Has(MYROOM_CLOSET_OPEN_FLAG));
    EXPECT_EQ(Open().nowSelectTab, TAB::DRESS_TAB);
}

// After the exchange, bought or not: one begun in the closet, or of an item that no set holds, closes what lies below
// and opens his closet afresh, without the closet's mark; one begun from a set's detail, which gave way to it, closes
// nothing and brings the set back.
TEST_F(ClosetTest, AfterTheExchangeTheClosetComesBackAfreshOrTheSetDoes) {
    const struct {
        bool isFromCloset;
        int bundle;
        bool bringsSet;
    } kCases[] = {{true, 2, false}, {false, 2, true}, {false, 0, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.isFromCloset ? "from the closet" : "from elsewhere") + ", set " +
                     std::to_string(c.bundle));
        Ref<Node> below;
        if (c.isFromCloset) {
            auto& closet = Open();
            closet.OpenExchangePopup(60, 723133, "By the Sea", "", TAB::BACKGROUNDMUSIC_TAB, c.bundle);
            below = closet.GetNode();
        } else {
            below = CommonPopupManager::ShowSmallPopupMessage("Below").GetNode();
            CommonPopupManager::ShowPopup<MyRoomExchangePopup>(KestleConfig::POPUP_MYROOM_EXCHANGE)
                .ShowMyRoomClosetExchangePopup(60, 723133, "By the Sea", "", TAB::BACKGROUNDMUSIC_TAB, c.bundle);
        }
        RunSeconds(1);
        Node& offer = Scene::FindComponent<MyRoomExchangePopup>()->GetNode();
        EXPECT_EQ(offer.Find("Panel/ExchangeBundleButton").IsActiveSelf(), c.bundle != 0);
        EXPECT_EQ(offer.Find("Panel/ExchangeButton").position.x, c.bundle != 0 ? -80 : 0);
        const std::size_t sets = service.Calls("/api/bundle_detail_api.php").size();
        const std::size_t closets = service.Calls("/api/myroom_closet_api.php").size();
        Tap(offer.Find("Panel/ExchangeButton"));
        ASSERT_TRUE(RunUntil([] { return Scene::TryFind("ExchangePopup(Clone)") != nullptr; }, 5));
        RunSeconds(1);
        CommonPopupManager::ClosePopup();
        RunSeconds(2);

        EXPECT_EQ(static_cast<bool>(below), c.bringsSet);
        EXPECT_FALSE(SessionData::Has(MYROOM_CLOSET_OPEN_FLAG));
        const auto setCalls = service.Calls("/api/bundle_detail_api.php");
        EXPECT_EQ(setCalls.size(), sets + (c.bringsSet ? 1 : 0));
        if (c.bringsSet) EXPECT_EQ(setCalls.back()["params"]["m_bundle_id"], Json(c.bundle));
        EXPECT_EQ(Scene::FindComponent<BundleDetailPopup>() != nullptr, c.bringsSet);
        const MyRoomClosetPopup* closet = Scene::FindComponent<MyRoomClosetPopup>();
        ASSERT_EQ(closet != nullptr, !c.bringsSet);
        if (closet) {
            EXPECT_EQ(closet->closetCharaId, kLucian);
            EXPECT_GT(service.Calls("/api/myroom_closet_api.php").size(), closets);
        }
        while (CommonPopupManager::IsShowingPopup()) CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// In his break the candies' badge counts the clips left today, its noun agreeing with the count; with none left it
// bids the reader come back tomorrow.
TEST_F(ClosetTest, TheCandiesBadgeCountsTheClipsLeftToday) {
    service.Command("clock set 1799323200");
    service.Command("set myroom.charas.31.breakEnd 1900000000");
    service.Command("set myroom.charas.31.clips.day 20825");
    ASSERT_TRUE(Await(MasterDao::Using(false)));  // the switches of clips and candies
    const std::pair<int, const char*> rows[] = {{0, "[CE5296FF][b]3[/b][-] times left"},
                                                {1, "[CE5296FF][b]2[/b][-] times left"},
                                                {2, "[CE5296FF][b]1[/b][-] time left"},
                                                {3, "See you tomorrow!"}};
    for (const auto& [used, badge] : rows) {
        service.Command("set myroom.charas.31.clips.count " + std::to_string(used));
        auto& candies = MyRoomCoffeePopup::Show();
        RunSeconds(2);
        EXPECT_EQ(MyRoomDao::rewardRemainingCount, 3 - used);
        EXPECT_EQ(candies.Find<Label>("Panel/CountIcon/Label").Text(), badge) << used;
        EXPECT_TRUE(candies.Find("Panel/CountIcon").IsActiveSelf()) << used;
        EXPECT_EQ(candies.Find<Button>("Panel/RewardButton").GetState() != Button::State::Disabled, used < 3) << used;
        while (CommonPopupManager::IsShowingPopup()) CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// The card shows what one candy changes: the count before and after, and the break ending. Without a candy the count
// stands alone, without a break a line says so and neither the candy nor a clip can be used, and without a price
// there is nothing to buy.
TEST_F(ClosetTest, TheCandyCardShowsWhatOneCandyChangesAndWhatCanBeDone) {
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    const Color pink = *Color::Parse(MyRoomCoffeePopup::MYROOM_COFFEE_COLOR_PINK);
    const Color grey = *Color::Parse(MyRoomCoffeePopup::MYROOM_COFFEE_COLOR_GREY);
    const struct {
        int candies, price;
        const char* left;
        const char *count, *time, *buy;
        bool isUsable;
    } rows[] = {{1, 40, "00:12:30", "1>0", "00:12:30>00:00:00", "Acquire with 40 Coins", true},
                {0, 0, "00:00:00", "0", "You have enough energy.", "---", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.candies);
        service.Command(Format(R"(fail /api/myroom_coffee_check_api.php patch . {{"m_get_item_id": 1, )"
                               R"("m_exchange_get_item_id": 2, "exchange_flag": 1, "point": {0}, "coffee_count": {1}, )"
                               R"("limit_time": "{2}", "usable_flag": 1}} times 1)",
                               row.price, row.candies, row.left));
        MyRoomDao::rewardRemainingCount = 2;  // the reply leaves the room's state as it was
        auto& candies = MyRoomCoffeePopup::Show();
        RunSeconds(2);
        const auto shown = [&](const char* part) {
            const Node& area = candies.Find("Panel").Find(part);
            if (area.Find("NoLabel").IsActiveSelf()) return area.Find<Label>("NoLabel").Text();
            for (const char* changed : {"BeforeLabel", "AfterLabel", "Icon"})
                EXPECT_TRUE(area.Find(changed).IsActiveSelf()) << part << " " << changed;
            return area.Find<Label>("BeforeLabel").Text() + ">" + area.Find<Label>("AfterLabel").Text();
        };
        EXPECT_EQ(shown("ItemCount"), row.count);
        EXPECT_EQ(shown("Time"), row.time);
        const Node& buy = candies.Find("Panel/BuyButton");
        EXPECT_EQ(buy.Find<Label>("Label").Text(), row.buy);
        EXPECT_EQ(buy.Get<Button>().onTap.IsEmpty(), row.price == 0);
        if (row.price == 0) EXPECT_EQ(buy.Get<Sprite>().color, grey);
        for (const char* button : {"UseButton", "RewardButton"}) {
            const Node& node = candies.Find("Panel").Find(button);
            EXPECT_EQ(node.Get<Button>().GetState() != Button::State::Disabled, row.isUsable) << button;
            EXPECT_EQ(node.Get<Sprite>().color, row.isUsable ? pink : grey) << button;
        }
        while (CommonPopupManager::IsShowingPopup()) CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// The line under the Coins says what a purchase of the count typed would leave, or that the Coins do not reach.
TEST_F(ClosetTest, ThePurchaseSaysWhatTheCoinsLeaveOrThatTheyDoNotReach) {
    service.Command(R"(fail /api/myroom_coffee_check_api.php patch point 40 times 1)");
    auto& candies = MyRoomCoffeePopup::Show();
    RunSeconds(2);
    UserDao::freePoint = 100;
    UserDao::chargePoint = 0;
    candies.OnTapBuyButton();
    RunSeconds(1);
    auto& buying = *Scene::FindComponent<MyRoomCoffeeExchangePopup>();
    auto& count = buying.Find<TextInput>("Panel/CoffeeNum");
    EXPECT_EQ(count.Value(), "1");
    const struct {
        const char* typed;
        const char* after;  // empty where the Coins do not reach
    } rows[] = {{"1", "60"}, {"2", "20"}, {"3", ""}, {"", "100"}};
    for (const auto& [typed, after] : rows) {
        SCOPED_TRACE(typed);
        count.SetValue(typed);
        const bool isShort = std::string_view(after).empty();
        EXPECT_EQ(buying.Find("Panel/Point/AfterLabel").IsActiveSelf(), !isShort);
        EXPECT_EQ(buying.Find("Panel/Point/Icon").IsActiveSelf(), !isShort);
        EXPECT_EQ(buying.Find("Panel/ShortageInfoLabel").IsActiveSelf(), isShort);
        EXPECT_EQ(buying.Find<Label>("Panel/ShortageInfoLabel").Text(), isShort ? "You do not have enough Coins." : "");
        if (!isShort) EXPECT_EQ(buying.Find<Label>("Panel/Point/AfterLabel").Text(), after);
    }
}

TEST_F(ClosetTest, WithoutTheClipServiceTheCoffeeSaysThereIsNoClip) {
    service.Command("set myroom.charas.31.breakEnd 1900000000");
    ASSERT_FALSE(IronSourceManager::Singleton());
    auto& candies = MyRoomCoffeePopup::Show();
    RunSeconds(2);
    candies.OnTapRewardButton();
    EXPECT_EQ(ShownMessage(), Message::RewardVideoNoMassage);
}

// A clip's answer is judged by its own reply: one without a result ended nothing, whatever came before.
TEST_F(ClosetTest, AClipWithoutAResultEndsNothing) {
    service.Command("set myroom.charas.31.breakEnd 1900000000");
    Resident<IronSourceManager>("Videos");
    auto& candies = MyRoomCoffeePopup::Show();
    RunSeconds(2);
    MyRoomCoffeePopup::RESULT_REWARD = 1;
    service.Command("fail /api/myroom_coffee_use_api.php patch reward_result times 1");
    candies.RewardCallBack();
    EXPECT_TRUE(Reaches(SceneName::MyRoomScene));
    EXPECT_EQ(MyRoomCoffeePopup::RESULT_REWARD, 0);
    EXPECT_EQ(ShownMessage(), "");
}

// The clip's callbacks only leave its outcome; the frame's check then reports the end, ends the break and tracks the
// reward's event. So nothing of it has happened yet when the clip closes, right after it was watched.
TEST_F(ClosetTest, AWatchedClipIsActedOnByTheFramesCheck) {
    service.Command("set myroom.charas.31.breakEnd 1900000000");
    auto& videos = Resident<IronSourceManager>("Videos");
    auto& candies = MyRoomCoffeePopup::Show();
    RunSeconds(2);
    const auto tracked = [] {
        return std::ranges::count_if(HostRecord::Entries(),
                                     [](const auto& entry) { return entry.call == "Attribution::TrackEvent"; });
    };
    const auto before = tracked();
    std::optional<long> trackedAtClose;
    size_t usesAtClose = 0;
    videos.SetClosedCallback([&] {
        trackedAtClose = tracked() - before;
        usesAtClose = service.Calls("/api/myroom_coffee_use_api.php").size();
    });
    candies.OnTapRewardButton();
    ASSERT_TRUE(RunUntil([&] { return trackedAtClose.has_value(); }));
    EXPECT_EQ(*trackedAtClose, 0);
    EXPECT_EQ(usesAtClose, 0u);
    ASSERT_TRUE(RunUntil([] { return ShownMessage() == Message::RewardCandyResultMessage; }));
    EXPECT_EQ(tracked() - before, 1);
    const Json end = service.Calls("/api/reward_play_api.php").back()["params"];
    EXPECT_EQ(end["reward_type"], Json(4));
    EXPECT_EQ(end["play_flag"], Json(1));
    EXPECT_EQ(end["m_chara_id"], Json(31));
    EXPECT_EQ(service.Calls("/api/myroom_coffee_use_api.php").at(0)["params"]["use_type"], Json(2));
}

// A filter change puts a scrolled list back at its place at rest, and a tab's grid stands at its place in the list;
// its first items then show whole at the top of the list's window.
TEST_F(ClosetTest, TheListAndItsGridStandAtTheirPlaces) {
    auto& closet = Open(TAB::DRESS_TAB);
    Node& scroll = closet.GetNode().Find("ScrollPanel");
    scroll.position.y += 120;
    closet.OnOwnButton();
    RunSeconds(1);
    closet.OnAllButton();
    RunSeconds(1);
    const Node& frame = closet.GetNode();
    EXPECT_EQ(scroll.TransformTo(frame).Map(Vec2()), Vec2());
    EXPECT_EQ(scroll.Get<Panel>().clipOffset, Vec2());
    const Node& grid = scroll.Find("DressContainer/Table/Grid");
    EXPECT_EQ(grid.position, Vec2(75, -90));

    ExpectFirstCellAtTheWindowsTop(scroll, grid, frame, 160);
}

// A key's use speaks of its own call: a reply that leaves the result out, after an earlier use went through, is no use.
TEST_F(ClosetTest, AKeyUseWhoseReplyLeavesTheResultOutOpensNothing) {
    service.Command("set myroom.keys 1");
    Await(MyRoomCharaReleaseDao::Using({{"m_get_item_id", 760032}}));
    ASSERT_EQ(MyRoomCharaReleaseDao::useResult, 1);
    MyRoomCharaReleaseDao::Reset();
    service.Command("fail /api/myroom_chara_release_api.php patch use_result times 1");
    Await(MyRoomCharaReleaseDao::Using({{"m_get_item_id", 760032}}));
    EXPECT_TRUE(MyRoomCharaReleaseDao::isDone);
    EXPECT_EQ(MyRoomCharaReleaseDao::useResult, 0);
}

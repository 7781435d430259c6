#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/services/SystemOpener.h"
#include "app/data/FunctionDao.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/shop/HistoryDao.h"
#include "app/economy/shop/HistoryPopup.h"
#include "app/economy/shop/HistoryTabs.h"
#include "app/economy/shop/ShopAppealPopups.h"
#include "app/economy/shop/ShopDao.h"
#include "app/economy/shop/ShopMessage.h"
#include "app/economy/shop/ShopPackTab.h"
#include "app/economy/shop/ShopPopup.h"
#include "app/economy/shop/ShopTicketTab.h"
#include "app/economy/subscription/SubscribeHistoryDao.h"
#include "app/economy/ticket/TicketEndNotice.h"
#include "app/economy/unlock/GetCouponListDao.h"
#include "app/shell/web/WebViewPopup.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/draw/Texture.h"
#include "platform/host/HostRecord.h"
#include "platform/io/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ShopDaoTest : public CoreTest {
protected:
    ShopDaoTest() { RegisterReader(); }

    /// The list's grid stands 230 right of a container's left edge and 20 below it: in the middle of the list's window,
    /// its first row at the window's top.
    static void ExpectGridAtItsPlace(const Node& popup, const Node& grid) {
        EXPECT_EQ(grid.position, HistoryTabs::InContainer({230, -20}));
        const Node& scroll = popup.Find("ShopMenu/HistoryScroll/ScrollPanel");
        const Rect window = scroll.TransformTo(popup).MapBounds(scroll.Get<Panel>().ClipRect());
        const Rect first = grid.Find<Widget>("00000").RectIn(popup);
        EXPECT_FLOAT_EQ(grid.TransformTo(popup).Map(Vec2()).x, window.Center().x);
        EXPECT_FLOAT_EQ(first.Center().x, window.Center().x);
        EXPECT_LE(first.Top(), window.Top());
        EXPECT_GE(first.Top(), window.Top() - 24);
    }
};

TEST_F(ShopDaoTest, AListOfAnotherKindIsEmptyAndANumericTextIsANumber) {
    service.Command("fail /api/get_shop_api.php patch point_item {\"a\":1} times 1");
    Await(ShopDao::Using());
    EXPECT_TRUE(ShopDao::isDone);
    EXPECT_TRUE(ShopDao::MPointItemList().empty());
    EXPECT_FALSE(ShopDao::MHeartItemList().empty());
    service.Command("fail /api/get_shop_api.php patch month_total_payment \"1200\" times 1");
    Await(ShopDao::Using());
    EXPECT_FALSE(ShopDao::MPointItemList().empty());
    EXPECT_EQ(ShopDao::MMonthTotalPayment, 1200);
}

TEST_F(ShopDaoTest, AValueOfTheWrongKindStopsTheReadingThere) {
    // A flag must be true or false, and a count a number or the text of a whole one.
    const std::pair<const char*, const char*> cases[] = {
        {"appli_continue_flag", "1"}, {"month_total_payment", "true"}, {"month_total_payment", "\"12.5\""}};
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key + std::string(" ") + value);
        service.Command(std::string("fail /api/get_shop_api.php patch ") + key + " " + value + " times 1");
        // The error scene that follows waits for the reader.
        Node::Create("Fetch").StartTask(ShopDao::Using());
        RunSeconds(3);
        TakeFailures();
        EXPECT_FALSE(ShopDao::MPointItemList().empty());
        EXPECT_FALSE(ShopDao::BuyPriceFlag);
        EXPECT_EQ(ShopDao::NowDatetime, "");
    }
}

TEST(ShopTextTest, HistoryAmounts) {
    EXPECT_EQ(HistoryTabs::PointAmount(0, 0, 5, 3), "+5 Coins");
    EXPECT_EQ(HistoryTabs::PointAmount(0, 1, 5, 3), "+8 Coins");
    EXPECT_EQ(HistoryTabs::PointAmount(1, 0, 5, 3), "-8 Coins");
    EXPECT_EQ(HistoryTabs::PointAmount(2, 0, 5, 3), "");
    EXPECT_EQ(HistoryTabs::HeartAmount(0, 5, 3), "+8 Hearts");
    EXPECT_EQ(HistoryTabs::HeartAmount(1, 5, 3), "-8 Hearts");
}

TEST(ShopTextTest, ALimitedOfferCountsDaysThenHours) {
    const DateTime now(2027, 1, 7, 12);
    EXPECT_EQ(ShopPackTab::SetEndLimitedItemTime(now, now.AddDays(2).AddHours(5)), "2 day(s) left");
    EXPECT_EQ(ShopPackTab::SetEndLimitedItemTime(now, now.AddHours(3).AddMinutes(5).AddSeconds(9)), "03:05:09 left");
}

// A history or a story's coupon list read while its call has not ended says so in the log, and gives the empty list:
// before the first call, and after one that failed, which leaves nothing of the call before it.
TEST_F(ShopDaoTest, AHistoryReadBeforeItsCallHasEndedIsLoggedAndEmpty) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    const struct {
        const char* path;
        std::function<TaskOf<bool>()> fetch;
        std::function<std::size_t()> read;
        const char* line;
    } cases[] = {
        {"/api/get_heart_history_api.php", [] { return HeartHistoryDao::Using(); },
         [] { return HeartHistoryDao::HeartHistoryList().size(); }, "HeartHistoryDaoへのアクセスはUsing後!!"},
        {"/api/get_point_history_api.php", [] { return PointHistoryDao::Using(); },
         [] { return PointHistoryDao::PointHistoryList().size(); }, "PointHistoryDaoへのアクセスはUsing後!!"},
        {"/api/get_subscription_history_api.php", [] { return SubscribeHistoryDao::Using(); },
         [] { return SubscribeHistoryDao::SubscribeHistoryList().size(); },
         "SubscribeHistoryDaoへのアクセスはUsing後!!"},
        {"/api/get_coupon_list_api.php",
         []() -> TaskOf<bool> {
             GetCouponListDao::Reset();
             co_await GetCouponListDao::Using(205);
             co_return GetCouponListDao::isDone;
         },
         [] { return GetCouponListDao::GetCouponList().size(); }, "DaoへのアクセスはUsing後!!"},
    };
    service.Command("set coupons.1 1");
    service.Command(R"(set passLedger [{"planname":"Monthly Access Pass","date":"2027-01-01","name":"1,000 Coins"}])");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto readLogged = [&c](std::size_t& size) {
            testing::internal::CaptureStderr();
            size = c.read();
            return testing::internal::GetCapturedStderr();
        };
        std::size_t size = 1;
        EXPECT_THAT(readLogged(size), HasSubstr(c.line));
        EXPECT_EQ(size, 0u);
        ASSERT_TRUE(Await(c.fetch()));
        EXPECT_THAT(readLogged(size), Not(HasSubstr(c.line)));
        EXPECT_GT(size, 0u);
        service.Command(std::string("fail ") + c.path + " http 500");
        Node::Create("Fetch").StartTask(c.fetch());
        RunSeconds(3);
        GiveUp();
        RunSeconds(1);
        EXPECT_THAT(readLogged(size), HasSubstr(c.line));
        EXPECT_EQ(size, 0u);
    }
}

// A caller's further keys go with the common ones; the screens give none.
TEST_F(ShopDaoTest, AHistoryCallSendsTheKeysItIsGiven) {
    const std::pair<const char*, std::function<TaskOf<bool>(Json)>> cases[] = {
        {"/api/get_heart_history_api.php", [](Json keys) { return HeartHistoryDao::Using(std::move(keys)); }},
        {"/api/get_point_history_api.php", [](Json keys) { return PointHistoryDao::Using(std::move(keys)); }},
    };
    for (const auto& [path, fetch] : cases) {
        ASSERT_TRUE(Await(fetch(Json{{"page", 2}}))) << path;
        EXPECT_EQ(service.Calls(path).back()["params"]["page"].ToInt(), 2) << path;
        ASSERT_TRUE(Await(fetch({}))) << path;
        EXPECT_FALSE(service.Calls(path).back()["params"]["page"].HasValue()) << path;
    }
}

TEST_F(ShopDaoTest, TheHistoryPopupOpensOnTheCoinsSwitchesToTheHeartsAndLeavesThemForItsShop) {
    Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_HISTORY);
    RunSeconds(3);
    Node& grid = popup.Find("ShopMenu/HistoryScroll/ScrollPanel/Lists/PointHistoryContainer/Grid");
    EXPECT_TRUE(grid.IsActive());
    ExpectGridAtItsPlace(popup, grid);
    EXPECT_EQ(grid.Find<Label>("00000/ReasonLabel").Text(), "Welcome gift");
    EXPECT_EQ(grid.Find<Label>("00000/PointLabel").Text(), "+1000 Coins");
    popup.Get<HistoryPopup>().OnHeartHistoryButton();
    RunSeconds(2);
    Node& lists = popup.Find("ShopMenu/HistoryScroll/ScrollPanel/Lists");
    EXPECT_FALSE(lists.Find("PointHistoryContainer").IsActive());
    EXPECT_EQ(lists.Find<Label>("HeartHistoryContainer/Grid/00000/HeartLabel").Text(), "+100 Hearts");
    popup.Get<HistoryPopup>().OnShopButton();
    EXPECT_FALSE(popup.Find("ShopMenu/HistoryScroll").IsActive());
    EXPECT_TRUE(popup.Find("ShopMenu/ShopScroll").IsActive());
    EXPECT_TRUE(popup.Find("ShopMenu/TabPanel/ShopTab").IsActive());
    EXPECT_EQ(SessionData::Get(SessionDataKey::SHOP_POPUP_TAB), ShopPopupTab::POINT);
    // Its switch keeps plain words of its own, not the shop header's.
    EXPECT_EQ(popup.Find<Label>("ShopMenu/Header/Tab/ShopTab/Label").Text(), "Shop");
    EXPECT_EQ(popup.Find<Label>("ShopMenu/Header/Tab/HistoryTab/Label").Text(), "History");
}

// A switch of sub-tabs plays the chosen tab's look forward and the left one's back, and slides the marker from the
// left tab to the chosen one, by the strip's own tweens.
TEST_F(ShopDaoTest, AHistorySwitchPlaysTheTabsOwnLooksAndSlidesTheMarker) {
    Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_HISTORY);
    RunSeconds(3);
    const Node& strip = popup.Find("ShopMenu/TabPanel/HistoryTab");
    const auto& coins = strip.Find<TweenColor>("PointHistoryTab/Label");
    const auto& hearts = strip.Find<TweenColor>("HeartHistoryTab/Label");
    EXPECT_TRUE(coins.IsForward());
    EXPECT_EQ(coins.Progress(), 1);
    EXPECT_EQ(hearts.Progress(), 0);
    popup.Get<HistoryPopup>().OnHeartHistoryButton();
    RunSeconds(2);
    EXPECT_FALSE(coins.IsForward());
    EXPECT_EQ(coins.Progress(), 0);
    EXPECT_EQ(coins.Current(), coins.from);
    EXPECT_TRUE(hearts.IsForward());
    EXPECT_EQ(hearts.Progress(), 1);
    EXPECT_EQ(hearts.Current(), hearts.to);
    const auto& slide = strip.Find<TweenPosition>("TabBar");
    EXPECT_EQ(slide.from, (Vec2{-60, -25}));
    EXPECT_EQ(slide.to, (Vec2{60, -25}));
    EXPECT_EQ(strip.Find("TabBar").position, (Vec2{60, -25}));
}

TEST_F(ShopDaoTest, ABonusItemsPictureIsFetchedAtOnceAndDrawnSixtyFiveWideInItsOwnProportions) {
    // 65 / (130 / 65) is 32.5 and 65 / (100 / 250) is 162.5: a half goes to the even one.
    const std::pair<Vec2, int> cases[] = {{{130, 65}, 32}, {{40, 40}, 65}, {{100, 250}, 162}};
    // The content host's address comes with the reader's settings.
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    for (const auto& [size, height] : cases) {
        Host("bonus.png", Texture::Create(static_cast<int>(size.x), static_cast<int>(size.y))->EncodePng());
        service.Command("fail /api/get_shop_api.php patch point_item.3.bonus_item_file_name \"bonus.png\" times 1");
        SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::POINT);
        Node& shop = ShopPopup::Open({}, false).GetNode();
        RunSeconds(3);
        Node* bonus = nullptr;
        for (Node* row : shop.Find("ShopMenu/ShopScroll/ScrollPanel/Lists/PointContainer/Rows").Children()) {
            if (Node* found = row->TryFind("BonusItem"); found && found->IsActiveSelf()) bonus = found;
        }
        ASSERT_NE(bonus, nullptr);
        const auto& picture = bonus->Get<Picture>();
        EXPECT_EQ(picture.Width(), 65) << size.x;
        EXPECT_EQ(picture.Height(), height) << size.x;
        EXPECT_EQ(picture.depth, 10);
        EXPECT_EQ(bonus->Find<Label>("ItemCount").depth, 11);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// The free part of a pack runs on from "Free" without a blank; a counted sale adds its coins to it and says how often.
TEST_F(ShopDaoTest, APacksFreeCoinsFollowTheWordFreeAndASaleAddsToThem) {
    service.Command(R"(fail /api/get_shop_api.php patch point_item [
        {"product_id": "a", "name": "100", "free_point": 10, "sale_point": 20, "limit_count": 3},
        {"product_id": "b", "name": "200", "free_point": 10, "sale_point": 5, "limit_count": 0},
        {"product_id": "c", "name": "300", "free_point": 0}] times 1)");
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::POINT);
    Node& shop = ShopPopup::Open({}, false).GetNode();
    RunSeconds(3);
    const Node& rows = shop.Find("ShopMenu/ShopScroll/ScrollPanel/Lists/PointContainer/Rows");
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"000", "[b]3 times[/b] left\nFree+30 Coins", true}, {"001", "Free+10 Coins", false}, {"002", "", false}};
    for (const auto& [row, text, isSale] : cases) {
        EXPECT_EQ(rows.Find<Label>(std::string(row) + "/FreePoint").Text(), text) << row;
        EXPECT_EQ(rows.Find(std::string(row) + "/Sale").IsActiveSelf(), isSale) << row;
    }
}

TEST(ShopTextTest, TheExpiringAmountsNameWhatLapsesFirst) {
    struct Case {
        const char *coinDate, *heartDate, *expected;
    };
    const Case cases[] = {
        {"", "", ""},
        {"2027-02-06 03:00:00", "not a date", "[0e1438]On 2/6 3:00 [bcaf75]200 Coins[0e1438] will expire."},
        {"2027-02-06 03:00:00", "2027-01-09 03:00:00", "[0e1438]On 1/9 3:00 [ce5396]♥×12 Hearts[0e1438] will expire."},
        {"2027-02-06 03:00:00", "2027-02-06 03:00:00",
         "[0e1438]On 2/6 3:00 [bcaf75]200 Coins[0e1438]・[ce5396]♥×12 Hearts[0e1438] will expire."},
        // The day alone, as the local service words it for a reader.
        {"2027/02/06", "", "[0e1438]On 2/6 3:00 [bcaf75]200 Coins[0e1438] will expire."},
    };
    UserDao::freePointInvalidCount = 200;
    UserDao::freeHeartInvalidCount = 12;
    for (const Case& c : cases) {
        UserDao::freePointInvalidDate = c.coinDate;
        UserDao::freeHeartInvalidDate = c.heartDate;
        EXPECT_EQ(ShopPopup::InvalidLabelText(), c.expected) << c.coinDate << " / " << c.heartDate;
    }
}

// The header's free amounts: the nearest expiry a blank apart, its date as it came, and a count that agrees with one.
TEST(ShopTextTest, TheFreeAmountsGiveTheirNearestExpiry) {
    struct Case {
        const char* date;
        int count;
        const char *coins, *hearts;
    };
    const Case cases[] = {
        {"", 200, "(Free Coins: 3000)", "(Free Hearts: 40)"},
        {"2027-02-06 12:00:00", 200, "(Free Coins: 3000) Nearest Expiration Date: 2027-02-06 12:00:00 200 Coins",
         "(Free Hearts: 40) Nearest Expiration Date: 2027-02-06 12:00:00 200 Hearts"},
        {"2027/02/06", 1, "(Free Coins: 3000) Nearest Expiration Date: 2027/02/06 1 Coin",
         "(Free Hearts: 40) Nearest Expiration Date: 2027/02/06 1 Heart"},
    };
    UserDao::freePoint = 3000;
    UserDao::freeHeart = 40;
    for (const Case& c : cases) {
        UserDao::freePointInvalidDate = UserDao::freeHeartInvalidDate = c.date;
        UserDao::freePointInvalidCount = UserDao::freeHeartInvalidCount = c.count;
        EXPECT_EQ(ShopPopup::FreePointText(), c.coins);
        EXPECT_EQ(ShopPopup::FreeHeartText(), c.hearts);
    }
}

TEST_F(ShopDaoTest, ThePassTabStandsByItsCornerAndScrollsWithTheListInBothShops) {
    for (const bool isSmall : {true, false}) {
        SCOPED_TRACE(isSmall ? "small" : "full");
        SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::SUBSCRIBE);
        Node& shop = ShopPopup::Open({}, isSmall).GetNode();
        // Made on the scroll area's list, at its place for each shop; the full one's ties to the scroll area wait for
        // its start.
        Node& list = shop.Find("ShopMenu/ShopScroll/ScrollPanel");
        Node& container = list.Find("SubscribeContainer");
        EXPECT_EQ(container.Parent(), &list);
        EXPECT_EQ(container.position, isSmall ? Vec2(-230, 50) : Vec2(-230, 105));
        EXPECT_FALSE(container.IsActive()) << "nothing shows before the ties have placed it";
        EXPECT_EQ(container.Get<Widget>().anchors.IsSet(), !isSmall);
        RunSeconds(3);
        EXPECT_TRUE(container.IsActive());
        EXPECT_FALSE(container.Get<Widget>().anchors.IsSet()) << "tied once";
        // The full shop's ties to the scroll area hold only at the start: 460 wide, its top at the area's.
        const Rect rect = container.Get<Widget>().RectIn(list);
        EXPECT_EQ(rect.Left(), -230);
        EXPECT_EQ(rect.width, 460);
        EXPECT_EQ(rect.Top(), isSmall ? 50 : 0);
        auto& view = list.Get<ScrollView>();
        view.MoveTo(view.GetNode().position + Vec2{0, 120});
        RunSeconds(0.1f);
        EXPECT_EQ(container.Get<Widget>().RectIn(list).Top(), rect.Top());
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

TEST_F(ShopDaoTest, OnlyTheShopsPassHistoryNamesTheRegularPassWhereTheCustomOneIsOffered) {
    const Json row{{"m_function_l_id", FunctionDao::FUNCTION_L_NEW_SUBSCRIPTION}, {"enable_flag", 1}};
    FunctionDao::Singleton().SetFunctionLData(Json::Array({row}));
    const auto caption = [](Node& popup) {
        return popup.Find<Label>("ShopMenu/TabPanel/HistoryTab/SubscribeHistoryTab/Label").Text();
    };
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::HISTORY);
    Node& shop = ShopPopup::Open().GetNode();
    RunSeconds(3);
    EXPECT_EQ(caption(shop), Message::ShopTabNewSubscribeHistory);
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    Node& history = CommonPopupManager::ShowPopup(KestleConfig::POPUP_HISTORY);
    RunSeconds(3);
    EXPECT_EQ(caption(history), Message::ShopTabSubscribeHistory);
}

TEST_F(ShopDaoTest, TheTicketTabsRowTemplateLeavesTheTableForThePopupHidden) {
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::UNLIMITED_TICKET);
    Node& shop = ShopPopup::Open().GetNode();
    RunSeconds(3);
    Node& rows = shop.Find("ShopMenu/ShopScroll/ScrollPanel/Lists/TicketContainer/Rows");
    EXPECT_EQ(rows.TryFind("ItemBase"), nullptr);
    Node* itemBase = shop.TryFind("ItemBase");
    ASSERT_NE(itemBase, nullptr);
    EXPECT_FALSE(itemBase->IsActiveSelf());
    EXPECT_TRUE(rows.Find("000").IsActive());
}

// A history list's row template leaves the list for the popup itself, hidden, once its rows are made from it: the list
// holds its rows, its empty note and its More. Every build of a list makes its rows from a new copy of the list's
// design, whose template then joins the one before.
TEST_F(ShopDaoTest, AHistorysRowTemplateLeavesTheListForThePopupHidden) {
    std::string ledger;
    for (int i = 0; i < 10; ++i) {
        ledger += Format(R"({0}{{"type":0,"data":0,"free_point":5,"charge_point":0,"date":"2027-01-0{1} 10:00:00",)"
                         R"("name":"Login bonus"}})",
                         i == 0 ? "" : ",", i % 9 + 1);
    }
    service.Command("set coinLedger [" + ledger + "]");
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::HISTORY);
    auto& shop = ShopPopup::Open();
    RunSeconds(3);
    Node& popup = shop.GetNode();
    const auto templates = [&popup] {
        std::vector<const Node*> found;
        for (const Node* child : popup.Children()) {
            if (child->name == "ItemBase" && child->TryFind("DateLabel")) found.push_back(child);
        }
        return found;
    };
    Node& lists = popup.Find("ShopMenu/HistoryScroll/ScrollPanel/Lists");
    const auto check = [&](std::size_t builds) {
        const Node& grid = lists.Find("PointHistoryContainer/Grid");
        ExpectGridAtItsPlace(popup, grid);
        EXPECT_EQ(grid.TryFind("ItemBase"), nullptr);
        const std::vector<const Node*> kept = templates();
        ASSERT_EQ(kept.size(), builds);
        for (const Node* base : kept) EXPECT_FALSE(base->IsActiveSelf());
        EXPECT_TRUE(grid.Find("00008").IsActiveSelf());
        EXPECT_FALSE(grid.Find("00009").IsActiveSelf());
        EXPECT_TRUE(grid.Find("More").IsActiveSelf());
        EXPECT_FALSE(grid.Find("Label").IsActiveSelf());
        // The design's own template is untouched, for the next build.
        EXPECT_NE(lists.Find("PointHistoryContainer/GridBase").TryFind("ItemBase"), nullptr);
    };
    check(1);
    shop.OnHeartHistoryButton();
    RunSeconds(2);
    shop.OnHistoryButton();
    RunSeconds(2);
    // The hearts' list and the coins' again: three builds, three templates kept.
    check(3);
}

// A ticket's row: its name on a line of its own up to ten characters, a greyed button where it is not on offer, and the
// tab's fixed blocks. Made inactive, the tab fetches the shop again and greys every row, whatever the new data says.
TEST_F(ShopDaoTest, TheTicketRowsAreBuiltOnceAndAllGreyedWhenTheTabIsMadeInactive) {
    const std::string tickets =
        R"([{"product_id":"ut.1h","name":"Quick Read","limit_time":1,"ticket_buy_flag":true,"unlimited_info_url":"https://x/1"},)"
        R"({"product_id":"ut.24h","name":"Weekend Pass","limit_time":24,"ticket_buy_flag":false,"unlimited_info_url":""}])";
    service.Command("fail /api/get_shop_api.php patch unlimited_ticket_item " + tickets + " times 1");
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::UNLIMITED_TICKET);
    ShopPopup& shop = ShopPopup::Open();
    RunSeconds(3);
    auto& tab = shop.Find<ShopTicketTab>("ShopMenu/ShopScroll/ScrollPanel/Lists/TicketContainer");
    Node& rows = tab.Find("Rows");
    const Color grey = *Color::Parse("#878787B5");
    EXPECT_EQ(rows.Find<Label>("000/Name").PlainText(), "Quick Read\n(1h)");
    EXPECT_EQ(rows.Find<Label>("001/Name").PlainText(), "Weekend Pass (24h)");
    EXPECT_FALSE(rows.Find("000/Mask").IsActiveSelf());
    EXPECT_TRUE(rows.Find<Button>("000/BuyButton").IsEnabled());
    EXPECT_EQ(rows.Find<Sprite>("001/BuyButton").color, grey);
    EXPECT_FALSE(rows.Find<Button>("001/BuyButton").IsEnabled());
    EXPECT_EQ(rows.Find<Label>("000/info/Label").PlainText(), "Details");
    EXPECT_EQ(rows.TryFind("DefalutNoTicket"), nullptr);
    EXPECT_EQ(rows.Find<Label>("X_HowToButton/Label").PlainText(), "What's Unlimited\nReading Time?");

    const Node* first = &rows.Find("000");
    const std::size_t fetches = service.Calls("/api/get_shop_api.php").size();
    service.Command("fail /api/get_shop_api.php patch unlimited_ticket_item " + tickets + " times 1");
    tab.UpdateUnlimiteTicketContainer(shop);
    EXPECT_FALSE(tab.GetNode().IsActiveSelf());
    RunSeconds(2);
    EXPECT_TRUE(tab.GetNode().IsActiveSelf());
    EXPECT_EQ(service.Calls("/api/get_shop_api.php").size(), fetches + 1);
    EXPECT_EQ(&rows.Find("000"), first) << "not built again";
    EXPECT_EQ(rows.TryFind("002"), nullptr);
    for (const char* row : {"000/BuyButton", "001/BuyButton"}) {
        EXPECT_EQ(rows.Find<Sprite>(row).color, grey) << row;
        EXPECT_FALSE(rows.Find<Button>(row).IsEnabled()) << row;
    }
}

// Without tickets the tab shows the server's placeholder, or, when it names none, only its fixed blocks and a log line.
TEST_F(ShopDaoTest, AnEmptyTicketTabShowsThePlaceholderTheServerNames) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    for (const bool isNamed : {true, false}) {
        SCOPED_TRACE(isNamed);
        service.Command("fail /api/get_shop_api.php patch unlimited_ticket_item [] times 1");
        SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::POINT);
        ShopPopup& shop = ShopPopup::Open();
        RunSeconds(3);
        ASSERT_EQ(ShopDao::MUnlimitedTicketNoItemName, "No Unlimited Reading Time is on sale right now.");
        if (!isNamed) ShopDao::MUnlimitedTicketNoItemName.clear();
        testing::internal::CaptureStderr();
        shop.OnUnlimitedTicketButton();
        RunSeconds(2);
        const std::string log = testing::internal::GetCapturedStderr();
        const Node& rows = shop.Find("ShopMenu/ShopScroll/ScrollPanel/Lists/TicketContainer/Rows");
        EXPECT_EQ(rows.Find("DefalutNoTicket").IsActiveSelf(), isNamed);
        EXPECT_EQ(log.find("No Image Path.") != std::string::npos, !isNamed);
        EXPECT_EQ(rows.TryFind("000"), nullptr);
        EXPECT_TRUE(rows.Find("X_HowToButton").IsActiveSelf());
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// An ended ticket's "Read More" opens the shop again on the ticket tab.
TEST_F(ShopDaoTest, AnEndedTicketsReadMoreOpensTheTicketTab) {
    Tarnix::TXPermanentData::SetData(PrefsDataKey::PUSH_HP_LINK_BUTTON_FLAG, "1");
    service.Command("clock set 1799323200");
    service.Command("set unlimitedTicket.usedAt 1799316000");
    const Ref<Node> shop(ShopPopup::Open().GetNode());
    RunSeconds(3);
    EXPECT_EQ(ShownMessage(), "It's been 01:00:00, so\n1 Hour Unlimited Reading\nhas ended.");
    EXPECT_THAT(Buttons(), testing::ElementsAre("Read More", "Close"));
    Press("Read More");
    RunSeconds(2);
    EXPECT_FALSE(shop);
    EXPECT_EQ(SessionData::Get(SessionDataKey::SHOP_POPUP_TAB), ShopPopupTab::UNLIMITED_TICKET);
    ShopPopup* again = Scene::FindComponent<ShopPopup>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ShownTab(), ShopPopupTab::UNLIMITED_TICKET);
}

// The header counts whole hours past a day; an ended ticket is told by its hours, and two that ended together are told
// one after the other, each message in place of what was in front: the shop first, then the first message.
TEST_F(ShopDaoTest, EndedTicketsAreToldOneAfterTheOtherInPlaceOfTheShop) {
    Node& header = Node::Create("Header");
    header.AddChild("ShopMenu").AddChild("UnlimitedTicketLabel").Add<Label>();
    header.Find("ShopMenu").AddChild("RemainingTime").Add<Label>();
    const auto shown = [&] {
        return header.Find<Label>("ShopMenu/UnlimitedTicketLabel").PlainText() + "|" +
               header.Find<Label>("ShopMenu/RemainingTime").PlainText();
    };
    ShopPopup::ShowTicketTimeLeft(header, true,
                                  TimeSpan::FromHours(30) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(9));
    EXPECT_EQ(shown(), "Unlimited Reading Time|(30:05:09 left)");
    ShopPopup::ShowTicketTimeLeft(header, true, TimeSpan::FromSeconds(-1));
    EXPECT_EQ(shown(), "Unlimited Reading Time Unpurchased|");
    EXPECT_EQ(TicketEndNotice::TimeOverText({.ticketUseStatus = 2, .limitTimeInterval = 3, .ticketName = "3h Ticket"}),
              "[0e1438]It's been 03:00:00, so\n[ce5396]3h Ticket\n[0e1438]has ended.");
    EXPECT_EQ(TicketEndNotice::TimeOverText({.ticketUseStatus = 2, .limitTimeInterval = 120, .ticketName = "Starter"}),
              "[0e1438]It's been 120:00:00, so\n[ce5396]Starter\n[0e1438]has ended.");

    Tarnix::TXPermanentData::SetData(PrefsDataKey::PUSH_HP_LINK_BUTTON_FLAG, "1");  // no web sale over the shop
    service.Command("clock set 1799323200");
    service.Command("set unlimitedTicket.usedAt 1799316000");
    service.Command("set beginnerTicket.usedAt 1799316000");
    const Ref<Node> shop(ShopPopup::Open().GetNode());
    RunSeconds(3);
    EXPECT_FALSE(shop);
    EXPECT_EQ(ShownMessage(), "It's been 01:00:00, so\nBeginner's Reading Hour\nhas ended.");
    EXPECT_THAT(Buttons(), testing::ElementsAre("OK"));
    Press("OK");
    EXPECT_EQ(ShownMessage(), "Did you have a good time reading?\n\nPlease continue to enjoy playing\nAmberwick.");
    Press("OK");
    RunSeconds(1);
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup()) << "the first ticket's message went with the second's opening";
}

TEST_F(ShopDaoTest, TheFullShopsHeaderPutsTheStoriesLeftAndTheRenewalDateAtTheirDesignedPlaces) {
    UserDao::subscriptionContinuedMonths = 2;
    UserDao::memberStoryTicket = 3;
    for (const bool isSmall : {false, true}) {
        SCOPED_TRACE(isSmall ? "small" : "full");
        Node& shop = ShopPopup::Open({}, isSmall).GetNode();
        RunSeconds(3);
        UserDao::subscriptionContinuedMonths = 2;
        UserDao::memberStoryTicket = 3;
        Node& freeStory = shop.Find("ShopMenu/FreeStoryLabel");
        const Vec2 laidOut = freeStory.position;
        shop.Get<ShopPopup>().SetPopupHeaderPoint();
        EXPECT_EQ(freeStory.Get<Label>().Text(), "(Remaining Stories: 3)");
        if (isSmall) {
            EXPECT_EQ(freeStory.position, laidOut);
        } else {
            EXPECT_EQ(freeStory.position, Vec2(6, 228));
            EXPECT_EQ(shop.Find("ShopMenu/EndDetailLabel").position.y, 212);
            EXPECT_FALSE(shop.Find("ShopMenu/InvalidLabel").IsActiveSelf());
        }
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

TEST_F(ShopDaoTest, TheFirstShopsGuideShowsThePictureOfItsHeader) {
    struct Case {
        bool isSmall, isCustomPassOffered;
        const char* picture;
    };
    const Case cases[] = {
        {false, true, "tutorial_img_new_en"},
        {false, false, "tutorial_img_en"},
        {true, true, "tutorial_img_small_new_en"},
        {true, false, "tutorial_img_small_en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const Json row{{"m_function_l_id", FunctionDao::FUNCTION_L_NEW_SUBSCRIPTION},
                       {"enable_flag", c.isCustomPassOffered ? 1 : 0}};
        FunctionDao::Singleton().SetFunctionLData(Json::Array({row}));
        Node& shop = ShopPopup::Open({}, c.isSmall).GetNode();
        RunSeconds(3);
        UserDao::tutorialList.clear();
        // A list with a depth of its own has the small shop's guide right above it.
        shop.Find("ShopMenu/ShopScroll/ScrollPanel").Get<Panel>().depth = 3;
        shop.Get<ShopPopup>().ShowTutorial();
        Node& panel = shop.Find("ShopMenu/TutorialPanel");
        EXPECT_TRUE(panel.IsActiveSelf());
        auto& texture = panel.Find<Sprite>("TutorialTexture/Texture");
        EXPECT_EQ(texture.SpriteName(), c.picture);
        EXPECT_FALSE(texture.isLocalized);
        EXPECT_TRUE(panel.Find("TutorialTexture").IsActiveSelf());
        EXPECT_FALSE(panel.Find("MessageLabel").IsActiveSelf());
        if (c.isSmall) EXPECT_EQ(panel.Get<Panel>().depth, 4);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// The balances: all, paid and free, each with its unit agreeing with the number, as they stood when it opened; the rows
// of what has lapsed are hidden.
TEST_F(ShopDaoTest, TheBalanceBreakdownShowsEachPartWithItsUnitAsItWasOnOpening) {
    UserDao::freePoint = 1;
    UserDao::chargePoint = 0;
    UserDao::freeHeart = 30;
    UserDao::chargeHeart = 5;
    Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_SHOP_DETAIL);
    RunFrames(2);
    UserDao::freePoint = 120;
    RunFrames(2);
    const std::pair<const char*, const char*> rows[] = {
        {"Point/RemainLabel/Point", "1 Coin"},         {"Point/ChargeLabel/ChargePoint", "0 Coins"},
        {"Point/FreeLabel/FreePoint", "1 Coin"},       {"Heart/RemainLabel/Heart", "35 Hearts"},
        {"Heart/ChargeLabel/ChargeHeart", "5 Hearts"}, {"Heart/FreeLabel/FreeHeart", "30 Hearts"}};
    for (const auto& [path, text] : rows) EXPECT_EQ(popup.Find<Label>(path).Text(), text) << path;
    EXPECT_FALSE(popup.Find("Point/InvalidLabel").IsActiveSelf());
    EXPECT_FALSE(popup.Find("Heart/InvalidLabel").IsActiveSelf());
}

// The sale's address goes to the system whatever it is; the system opens only a web page, and says when it opened
// nothing.
TEST_F(ShopDaoTest, TheWebSalesLinkHandsItsAddressToTheSystem) {
    for (const auto& [url, opens] :
         {std::pair{"https://example.com/sale", true}, {"file:///etc/passwd", false}, {"", false}}) {
        auto& popup = CommonPopupManager::ShowPopup<HpAppealPopup>(KestleConfig::POPUP_SHOP_HP_APPEAL);
        popup.SetHpAppealInfo("Sale", url, "", "");
        const size_t before = HostRecord::SubjectsOf("Desktop::OpenUrl").size();
        popup.OnOpneUrlButton();
        RunFrames(2);
        Press("Yes");
        RunSeconds(1);
        const auto opened = HostRecord::SubjectsOf("Desktop::OpenUrl");
        EXPECT_EQ(opened.size(), before + (opens ? 1 : 0)) << url;
        if (opens) {
            EXPECT_EQ(opened.back(), url);
        } else {
            EXPECT_EQ(ShownMessage(), Message::OpenerNoPage) << url;
            CommonPopupManager::ClosePopup();
        }
        EXPECT_NE(Scene::FindComponent<HpAppealPopup>(), nullptr) << url;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// Yes first marks that the link was followed, then closes the question, and only then hands the page on; No does none
// of it.
TEST_F(ShopDaoTest, TheWebSalesLinkIsMarkedAsFollowedBeforeItsPageOpens) {
    auto& popup = CommonPopupManager::ShowPopup<HpAppealPopup>(KestleConfig::POPUP_SHOP_HP_APPEAL);
    popup.SetHpAppealInfo("", "https://example.com/sale", "", "");
    std::vector<std::pair<std::string, bool>> atOpen;  // the mark, and whether the appeal is in front
    HostRecord::Watch([&](const HostRecord::Entry& entry) {
        if (entry.call != "Desktop::OpenUrl") return;
        atOpen.emplace_back(Tarnix::TXPermanentData::GetData(PrefsDataKey::PUSH_HP_LINK_BUTTON_FLAG),
                            CommonPopupManager::TopPopup() == &popup.GetNode());
    });
    popup.OnOpneUrlButton();
    RunFrames(2);
    Press("No");
    RunSeconds(1);
    EXPECT_TRUE(atOpen.empty());
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(PrefsDataKey::PUSH_HP_LINK_BUTTON_FLAG), "");

    popup.OnOpneUrlButton();
    RunFrames(2);
    Press("Yes");
    RunSeconds(1);
    HostRecord::Watch({});
    EXPECT_THAT(atOpen, testing::ElementsAre(std::pair<std::string, bool>("1", true)));
    EXPECT_EQ(CommonPopupManager::TopPopup(), &popup.GetNode());
}

// The first tap on History runs the histories' menu start even when the shop opened on them: the list chosen when
// the shop opened comes back, and later taps leave the sub-tab shown.
TEST_F(ShopDaoTest, TheFirstTapOnHistoryStartsItsMenuAlsoWhenTheShopOpenedThere) {
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::HISTORY);
    auto& shop = ShopPopup::Open();
    Node& lists = shop.GetNode().Find("ShopMenu/HistoryScroll/ScrollPanel/Lists");
    const auto shown = [&lists] {
        std::string names;
        for (const char* name : {"PointHistoryContainer", "HeartHistoryContainer"}) {
            const Node* row = lists.Find(name).TryFind("Grid/00000");
            if (row && row->IsActive()) names += name;
        }
        return names;
    };
    RunSeconds(3);
    ASSERT_EQ(shown(), "PointHistoryContainer");
    shop.OnHeartHistoryButton();
    RunSeconds(2);
    ASSERT_EQ(shown(), "HeartHistoryContainer");
    shop.OnHistoryTab();
    RunSeconds(2);
    EXPECT_EQ(shown(), "PointHistoryContainer");
    shop.OnHeartHistoryButton();
    RunSeconds(2);
    shop.OnHistoryTab();
    RunSeconds(2);
    EXPECT_EQ(shown(), "HeartHistoryContainer");
}

// The first tap on Shop runs the catalogue's menu start even when the shop opened on its own side: the coins come
// back on the tab the tap stored, and a later tap only swaps sides.
TEST_F(ShopDaoTest, TheFirstTapOnShopStartsItsMenuAlsoWhenTheShopOpenedThere) {
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::HEART);
    auto& shop = ShopPopup::Open();
    RunSeconds(3);
    ASSERT_EQ(shop.ShownTab(), ShopPopupTab::HEART);
    shop.OnShopTab();
    RunSeconds(3);
    EXPECT_EQ(SessionData::Get(SessionDataKey::SHOP_POPUP_TAB), ShopPopupTab::POINT);
    EXPECT_EQ(shop.ShownTab(), ShopPopupTab::POINT);
    shop.OnHeartButton();
    RunSeconds(3);
    shop.OnShopTab();
    RunSeconds(3);
    EXPECT_EQ(shop.ShownTab(), ShopPopupTab::HEART);
}

// A tap on History while the shop's own tabs switch is dropped whole: taken, its menu start would be dropped by
// that switch and the histories would show no list, the next taps on History too, until a sub-tab is tapped.
TEST_F(ShopDaoTest, ATapOnHistoryWhileTheShopSwitchesIsDroppedAndTheNextShowsTheList) {
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::HEART_HISTORY);
    auto& shop = ShopPopup::Open();
    RunSeconds(3);
    shop.OnHeartButton();
    RunFrames(1);
    shop.OnHistoryTab();
    RunSeconds(2);
    shop.OnHistoryTab();
    RunSeconds(3);
    const Node& hearts = shop.GetNode().Find("ShopMenu/HistoryScroll/ScrollPanel/Lists/HeartHistoryContainer");
    const Node* row = hearts.TryFind("Grid/00000");
    EXPECT_TRUE(row && row->IsActive());
}

// Limited offers and login bonus sets come first, each kind in the list's order, then the plain packs; one index
// names them all, and a limited offer without its details gets no row. Only a plain pack with a bonus picture
// fetches one; the tab's mark shows a counted sale; the legal buttons are hidden; a set's details open its page.
TEST_F(ShopDaoTest, TheCoinTabPutsLimitedOffersAndSetsBeforeThePlainPacks) {
    service.Command("world rich");  // where a sale runs
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    Host("b.png", Texture::Create(26, 1)->EncodePng());
    service.Command(R"(fail /api/get_shop_api.php patch point_item [
      {"product_id":"p0","name":"100","free_point":10,"sale_point":20,"limit_count":3,"bonus_item":2,
       "bonus_item_file_name":"b.png","is_limited_item":false,"limited_item_info":null},
      {"product_id":"p1","name":"500","free_point":0,"sale_point":0,"limit_count":0,"bonus_item":0,
       "is_limited_item":true,"limited_item_info":{"limited_item_caption":"Only now",
       "limited_item_time":"2027-01-02 02:00:00","limited_item_image_file_name":"","limited_now_date_time":"2027-01-01 00:00:00"}},
      {"product_id":"p2","name":"Set","is_login_bonus_sale":true,"is_limited_item":false,"limited_item_info":null,
       "webview_page":"https://w/set"},
      {"product_id":"p3","name":"50","free_point":5,"sale_point":5,"limit_count":0,"is_limited_item":1,
       "limited_item_info":{}},
      {"product_id":"p4","name":"1000","free_point":"25","sale_point":0,"limit_count":2,"bonus_item":1,
       "bonus_item_file_name":"","is_limited_item":false,"limited_item_info":null}] times 1)");
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::POINT);
    service.Command("forget-calls");
    Node& shop = ShopPopup::Open({}, false).GetNode();
    RunSeconds(3);
    Node& container = shop.Find("ShopMenu/ShopScroll/ScrollPanel/Lists/PointContainer");
    const Node& rows = container.Find("Rows");
    std::vector<std::string> names;
    for (Node* row : rows.Children())
        if (row->IsActiveSelf() && row->name.size() == 3 && std::isdigit(row->name[0]))
            names.push_back(row->name + " " + row->Find<Label>("Name").PlainText());
    EXPECT_THAT(names, ElementsAre("000 500 Coins", "001 Set", "002 100 Coins", "003 1000 Coins"));
    const auto& tab = container.Get<ShopPackTab>();
    std::vector<std::string> products;
    for (const auto& [product, row] : tab.CreatedRows()) products.push_back(product + " " + row->name);
    EXPECT_THAT(products, testing::UnorderedElementsAre("p1 000", "p2 001", "p0 002", "p4 003"));
    EXPECT_EQ(tab.IsCounting("p1"), true);
    EXPECT_EQ(tab.IsCounting("p3"), std::nullopt);
    ASSERT_NE(tab.CountDownEntry("p1"), nullptr);
    EXPECT_EQ(tab.CountDownEntry("p1")->limitTime, "2027-01-02 02:00:00");
    EXPECT_EQ(tab.CountDownEntry("p1")->label.Get(), &rows.Find<Label>("000/LimitedItemTime"));
    EXPECT_EQ(rows.Find<Label>("000/LimitedItemTime").Text(), "1 day(s) left");
    EXPECT_EQ(rows.Find<Label>("000/LimitedCaption").Text(), "Only now");
    EXPECT_EQ(rows.Find<Label>("000/LimitedCaptionLabel").Text(), "1 time only!");
    EXPECT_EQ(rows.Find<Label>("000/FreePoint").Text(), "");
    EXPECT_EQ(rows.Find<Label>("001/Info/Label").Text(), "Set Details");
    EXPECT_EQ(rows.Find<Label>("002/FreePoint").Text(), "[b]3 times[/b] left\nFree+30 Coins");
    EXPECT_EQ(rows.Find<Label>("002/BonusItem/ItemCount").Text(), "+2");
    EXPECT_EQ(rows.Find<Label>("002/BonusItem/Count").Text(), "[ce5296][b]3[/b][0e143a] times left");
    EXPECT_EQ(rows.Find<Label>("003/FreePoint").Text(), "Free+25 Coins");
    EXPECT_FALSE(rows.Find("003/Sale").IsActiveSelf());
    EXPECT_EQ(rows.Find<Label>("003/BonusItem/Count").Text(), "[ce5296][b]2[/b][0e143a] times left");
    EXPECT_TRUE(rows.Find("_Note").IsActiveSelf());
    EXPECT_EQ(rows.Find<Label>("_Note/Label").Text(), "*Bonus Votes can only be used in certain Events.");
    EXPECT_EQ(rows.Find<Label>("X_HowToButton/Label").Text(), "What are Coins?");

    // The one bonus picture asked for is the first pack's; the last one's bonus keeps the layout's look.
    EXPECT_EQ(std::ranges::count(TakePaths(), std::string("/b.png")), 1);
    EXPECT_TRUE(rows.Find("003/BonusItem").IsActiveSelf());
    EXPECT_NE(rows.Find<Picture>("003/BonusItem").Width(), 65);

    Node& strip = shop.Find("ShopMenu/TabPanel/ShopTab");
    EXPECT_TRUE(strip.Find("Sale").IsActiveSelf()) << "the first pack's sale is counted";
    UserDao::saleFlag = false;
    ShopPackTab::SetSaleIcon(strip, false);
    EXPECT_FALSE(strip.Find("Sale").IsActiveSelf());
    for (const char* legal : {"Z_Buttons/ButtonTorihikiHou", "Z_Buttons/ButtonKessaiHou"})
        EXPECT_FALSE(rows.Find(legal).IsActiveSelf()) << legal;

    // At its end the count says "00:00:00" and stops there, whatever the clock says later.
    auto& counting = container.Get<ShopPackTab>();
    counting.IsLimitedItemCountDown(DateTime(2027, 1, 2, 1, 59, 59));
    EXPECT_EQ(rows.Find<Label>("000/LimitedItemTime").Text(), "00:00:01 left");
    counting.IsLimitedItemCountDown(DateTime(2027, 1, 2, 2, 0, 1));
    EXPECT_EQ(rows.Find<Label>("000/LimitedItemTime").Text(), "00:00:00");
    EXPECT_EQ(tab.IsCounting("p1"), false);
    counting.IsLimitedItemCountDown(DateTime(2027, 1, 1, 0, 0, 0));
    EXPECT_EQ(rows.Find<Label>("000/LimitedItemTime").Text(), "00:00:00");

    rows.Find<TapArea>("001/Info").onTap();
    RunFrames(2);
    ASSERT_TRUE(Scene::Single<WebViewPopup>());
    EXPECT_EQ(Scene::Single<WebViewPopup>()->webViewUrl, "https://w/set");
}

// A rebuild asks the shop and the store again and builds the rows afresh from their answers, hidden meanwhile; the
// rows it drops take their count-downs with them. A tab not built yet is left alone.
TEST_F(ShopDaoTest, ARebuiltCoinTabShowsTheNewPacksAtTheirPrices) {
    Settings::Set("STORE_PRICES", Json::Array({"p0=$0.99", "p9=$4.99"}));
    service.Command(R"(fail /api/get_shop_api.php patch point_item [
      {"product_id":"p1","name":"500","is_limited_item":true,"limited_item_info":{"limited_item_caption":"Only now",
       "limited_item_time":"2027-01-02 02:00:00","limited_item_image_file_name":"","limited_now_date_time":"2027-01-01 00:00:00"}},
      {"product_id":"p0","name":"100"}] times 1)");
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::POINT);
    ShopPopup& shop = ShopPopup::Open({}, false);
    RunSeconds(3);
    auto& tab = shop.Find<ShopPackTab>("ShopMenu/ShopScroll/ScrollPanel/Lists/PointContainer");
    Node& rows = tab.Find("Rows");
    ASSERT_EQ(rows.Find<Label>("001/Name").PlainText(), "100 Coins");
    ASSERT_NE(tab.CountDownEntry("p1"), nullptr);

    const std::size_t fetches = service.Calls("/api/get_shop_api.php").size();
    shop.UpdateHeartContainer();
    RunFrames(2);
    EXPECT_EQ(service.Calls("/api/get_shop_api.php").size(), fetches) << "the heart tab is not built";

    const size_t asked = HostRecord::SubjectsOf("StorePrices::Request").size();
    service.Command(R"(fail /api/get_shop_api.php patch point_item [
      {"product_id":"p9","name":"2000"},{"product_id":"p0","name":"100"}] times 1)");
    shop.UpdatePointContainer();
    EXPECT_FALSE(tab.GetNode().IsActiveSelf());
    RunSeconds(2);
    EXPECT_TRUE(tab.GetNode().IsActiveSelf());
    EXPECT_EQ(service.Calls("/api/get_shop_api.php").size(), fetches + 1);
    EXPECT_GT(HostRecord::SubjectsOf("StorePrices::Request").size(), asked);
    std::vector<std::string> names;
    for (Node* row : rows.Children())
        if (row->IsActiveSelf() && row->name.size() == 3 && std::isdigit(row->name[0]))
            names.push_back(row->name + " " + row->Find<Label>("Name").PlainText() + " " +
                            row->Find<Label>("BuyButton/Label").PlainText());
    EXPECT_THAT(names, ElementsAre("000 2000 Coins $4.99", "001 100 Coins $0.99"));
    EXPECT_EQ(tab.CountDownEntry("p1"), nullptr);
    EXPECT_EQ(tab.CreatedRows().size(), 2u);
}

// The store is asked for at most nineteen products at once, in the order given, allowing answers it has kept; one it
// does not know reads "exc", and one that its answer leaves out "---".
TEST_F(ShopDaoTest, TheStoreIsAskedForAtMostNineteenProductsAtOnce) {
    Settings::Set("STORE_PRICES", Json::Array({"p01=$1.99"}));
    Settings::Set("STORE_PRICES_LEFT_OUT", Json::Array({"p40", "p02"}));
    std::vector<std::string> ids;
    for (int id = 1; id <= 40; ++id) ids.push_back(Format("p{0:D2}", id));
    const size_t before = HostRecord::SubjectsOf("StorePrices::Request").size();
    const auto prices = Await(ShopPopup::AskStorePrices(ids));
    const auto asked = HostRecord::SubjectsOf("StorePrices::Request");
    ASSERT_EQ(asked.size(), before + 3);
    const auto count = [](const std::string& list) { return std::ranges::count(list, ',') + 1; };
    EXPECT_EQ(count(asked[before]), 19);
    EXPECT_EQ(count(asked[before + 1]), 19);
    EXPECT_EQ(asked[before + 2], "p39,p40");
    EXPECT_TRUE(asked[before].starts_with("p01,p02,"));
    for (const auto& entry : HostRecord::Entries()) {
        if (entry.call == "StorePrices::Request") {
            EXPECT_THAT(entry.fields, ElementsAre(std::pair<std::string, std::string>{"allowsCached", "true"}));
        }
    }
    EXPECT_EQ(prices.size(), 38u);
    EXPECT_EQ(ShopPopup::PriceIn(prices, "p01"), "$1.99");
    EXPECT_EQ(ShopPopup::PriceIn(prices, "p39"), Message::ShopPriceExc);
    EXPECT_EQ(ShopPopup::PriceIn(prices, "p40"), Message::ShopPriceNo);
    EXPECT_EQ(ShopPopup::PriceIn(prices, "p02"), Message::ShopPriceNo);
}

// The tab kept for the shop opens its own tab, the coins' for any other, and the marker stands under it at the
// variant's place from the first frame; the full shop alone opens on the histories, for its own value only.
TEST_F(ShopDaoTest, TheKeptTabDecidesTheSideAndTheMarkersPlace) {
    struct Case {
        std::optional<ShopPopupTab> kept;
        bool isSmall;
        ShopPopupTab shown;
        Vec2 marker;
    };
    const Case cases[] = {{std::nullopt, false, ShopPopupTab::POINT, {-60, -25}},
                          {ShopPopupTab::HEART_HISTORY, false, ShopPopupTab::POINT, {-60, -25}},
                          {ShopPopupTab::UNLIMITED_TICKET, false, ShopPopupTab::UNLIMITED_TICKET, {170, -25}},
                          {ShopPopupTab::SUBSCRIBE, false, ShopPopupTab::SUBSCRIBE, {-164, -25}},
                          {ShopPopupTab::HISTORY, true, ShopPopupTab::POINT, {0, -25}},
                          {ShopPopupTab::HEART, true, ShopPopupTab::HEART, {150, -25}},
                          {ShopPopupTab::SUBSCRIBE, true, ShopPopupTab::SUBSCRIBE, {-150, -25}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kept ? static_cast<int>(*c.kept) : -1) + (c.isSmall ? " small" : " full"));
        if (c.kept) {
            SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, *c.kept);
        } else {
            SessionData::Delete(SessionDataKey::SHOP_POPUP_TAB);
        }
        ShopPopup& shop = ShopPopup::Open({}, c.isSmall);
        RunSeconds(3);
        const Node& root = shop.GetNode();
        EXPECT_TRUE(root.Find("ShopMenu/ShopScroll").IsActiveSelf());
        EXPECT_EQ(shop.ShownTab(), c.shown);
        EXPECT_EQ(root.Find(c.isSmall ? "ShopMenu/Tab/TabBar" : "ShopMenu/TabPanel/ShopTab/TabBar").position, c.marker);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }

    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::HISTORY);
    const Node& history = ShopPopup::Open({}, false).GetNode();
    RunSeconds(3);
    EXPECT_FALSE(history.Find("ShopMenu/ShopScroll").IsActiveSelf());
    EXPECT_TRUE(history.Find("ShopMenu/HistoryScroll").IsActiveSelf());
    EXPECT_EQ(history.Find<Sprite>("ShopMenu/Header/Tab/ShopTab").SpriteName(), "tab_rank_off1");
    EXPECT_EQ(history.Find<Sprite>("ShopMenu/Header/Tab/HistoryTab").SpriteName(), "tab_rank_on2");
    EXPECT_EQ(history.Find<Sprite>("ShopMenu/Header/Tab/HistoryTab/Icon").SpriteName(), "info_icon_history");
}

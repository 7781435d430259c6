#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/data/FunctionDao.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/shop/ShopDao.h"
#include "app/economy/shop/ShopPopup.h"
#include "app/economy/subscription/ShopSubscriptionPopups.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/io/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"

class PassTabTest : public CoreTest {
protected:
    PassTabTest() {
        RegisterReader();
        // The web store's sale would stand over the shop.
        Tarnix::TXPermanentData::SetData(PrefsDataKey::PUSH_HP_LINK_BUTTON_FLAG, "1");
        OfferCustomPass(true);
    }
    ~PassTabTest() override { OfferCustomPass(false); }

    static void OfferCustomPass(bool isOffered) {
        const Json row{{"m_function_l_id", FunctionDao::FUNCTION_L_NEW_SUBSCRIPTION},
                       {"enable_flag", isOffered ? 1 : 0}};
        FunctionDao::Singleton().SetFunctionLData(Json::Array({row}));
    }

    static Node& OpenTab(bool isSmall = false) {
        SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::SUBSCRIBE);
        Node& shop = ShopPopup::Open({}, isSmall).GetNode();
        RunSeconds(3);
        return shop.Find("ShopMenu/ShopScroll/ScrollPanel/SubscribeContainer/Rows");
    }

    static std::string Text(const Node& rows, std::string_view path) { return rows.Find<Label>(path).PlainText(); }
};

TEST_F(PassTabTest, TheRowsFollowThePassesHeld) {
    struct Case {
        int months, newMonths;
        bool isSmall, isCustomOffered;
        const char* rows;
    };
    const Case cases[] = {
        {0, 0, false, true, "10_HowToButton 30_BuyNewPlan 50_BuyOldPlan 99_BottomButtons"},
        {1, 0, false, true, "20_GuideButton 40_MemberInfo(old) 60_DescriptionButton 99_BottomButtons"},
        {0, 1, false, true, "40_MemberInfo(new) 50_BuyOldPlan 60_DescriptionButton 99_BottomButtons"},
        {2, 3, false, true, "40_MemberInfo(new old) 60_DescriptionButton 99_BottomButtons"},
        {1, 0, true, true, "30_BuyNewPlan 40_MemberInfo(old)"},
        {0, 0, true, true, "30_BuyNewPlan 50_BuyOldPlan"},
        // The regular pass alone.
        {0, 0, false, false, "0_Head 1_Info 99_Buttons"},
        {1, 0, false, false, "0_Head 1_MemberInfo 99_Buttons"},
        {1, 0, true, false, "0_Head 1_Info 99_Buttons"},
    };
    for (const Case& c : cases) {
        OfferCustomPass(c.isCustomOffered);
        service.Command("set pass.months " + std::to_string(c.months));
        service.Command("set pass.newMonths " + std::to_string(c.newMonths));
        const Node& rows = OpenTab(c.isSmall);
        std::string shown;
        for (const Node* row : rows.Children()) {
            if (!row->IsActiveSelf()) continue;
            if (!shown.empty()) shown += ' ';
            shown += row->name;
            if (row->name != "40_MemberInfo") continue;
            const bool isNew = row->Find("Frame/NewPlan").IsActiveSelf(),
                       isOld = row->Find("Frame/OldPlan").IsActiveSelf();
            shown += isNew && isOld ? "(new old)" : isNew ? "(new)" : "(old)";
        }
        EXPECT_EQ(shown, c.rows) << c.months << " " << c.newMonths << " " << c.isSmall << " " << c.isCustomOffered;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// The small shop gives the regular plan's guide place to the rest of its row once; the header's updates, after a
// purchase for instance, build the tab again and leave the row as it was.
TEST_F(PassTabTest, TheSmallShopsRegularPlanKeepsItsPlacesWhenTheTabIsBuiltAgain) {
    Node& old = OpenTab(true).Find("50_BuyOldPlan");
    ASSERT_TRUE(old.IsActiveSelf());
    const auto places = [&] {
        std::vector<float> ys{static_cast<float>(old.Get<Widget>().Height())};
        for (const char* part : {"Head", "BuyButton", "Caution"}) ys.push_back(old.Find(part).position.y);
        return ys;
    };
    const std::vector<float> first = places();
    EXPECT_FALSE(old.Find("OldSubscribeGuide").IsActiveSelf());
    for (int build = 0; build < 2; ++build) {
        Scene::FindComponent<ShopPopup>()->SetPopupHeaderPoint();
        RunSeconds(2);
        EXPECT_EQ(places(), first) << "build " << build;
    }
}

// A plan without a kind is a regular one; only the first regular plan takes the regular button, and each later plan
// the custom one in turn. A product the store does not know answers an empty record, which reads "exc".
TEST_F(PassTabTest, PlansGoToTheirButtonsAtTheirPrices) {
    Settings::Set("STORE_PRICES", Json::Parse(R"(["first=$1.00", "second=$2.00"])"));
    service.Command(R"(fail /api/get_shop_api.php patch subscribe_item [{"product_id":"first"},)"
                    R"({"product_id":"second","type":1},{"product_id":"unsold"}])");
    const Node& rows = OpenTab();
    EXPECT_EQ(Text(rows, "50_BuyOldPlan/BuyButton/Label"), "Regular Monthly Access Pass $1.00");
    EXPECT_EQ(Text(rows, "30_BuyNewPlan/BuyButton/Label"), "Custom Monthly Access Pass exc");
}

// With no stories lapsing at the renewal the caution goes and the number of stories left moves to the middle of its
// row, its caption with it on its line.
TEST_F(PassTabTest, WithNoStoriesLapsingTheStoriesLeftMoveToTheMiddleOfTheirRow) {
    service.Command("set pass.months 1");
    for (const int lapsing : {2, 0}) {
        SCOPED_TRACE(lapsing);
        service.Command("fail /api/get_shop_api.php patch invalid_member_ticket " + std::to_string(lapsing));
        const Node& story = OpenTab().Find("40_MemberInfo/Frame/OldPlan/FreeStory");
        EXPECT_EQ(story.Find("Caution").IsActiveSelf(), lapsing > 0);
        EXPECT_EQ(story.Find("StoryNum").position.y, lapsing > 0 ? 10 : 0);
        EXPECT_NEAR(story.Find("FreeStoryLabel").WorldPosition().y, story.Find("StoryNum").WorldPosition().y, 1e-4);
        service.Command("heal");
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

TEST_F(PassTabTest, TheRenewalAndTheBirthdayShowOnlyWhatTheyCanRead) {
    service.Command("set pass.newMonths 2");
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {R"("2024-05-01 00:00:00")", 19990412, "Next Update: 05/01/2024 JST", "04/12/1999"},
        {R"("")", 1999041, "Next Update: // JST", "Not Set"},
        {R"("2024-05")", 0, "Next Update: // JST", "Not Set"},
    };
    for (const auto& [date, birthday, renewal, shownBirthday] : cases) {
        service.Command(std::string("fail /api/get_shop_api.php patch new_subscription_end_date ") + date);
        service.Command("set birthday " + std::to_string(birthday));
        const Node& rows = OpenTab();
        EXPECT_EQ(Text(rows, "40_MemberInfo/Frame/NewPlan/Continue/EndDate"), renewal) << date;
        EXPECT_EQ(Text(rows, "40_MemberInfo/Frame/NewPlan/Birthday/BirthdayInfo"), shownBirthday) << birthday;
        service.Command("heal");
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// A member who never chose is named as taking hearts, the kind the change confirmation gives any value that is not
// points or half and half; a change that the service did not take changes nothing and is not said to have been made.
TEST_F(PassTabTest, AChangeOfBonusShowsOnlyOnceTheServiceHasTakenIt) {
    service.Command("set pass.newMonths 1");
    const Node& rows = OpenTab();
    const Node& buttons = rows.Find("40_MemberInfo/Frame/NewPlan/Buttons");
    for (const char* kind : {"PointSelectButton", "HalfSelectButton", "HeartSelectButton"}) {
        EXPECT_FALSE(buttons.Find(std::string(kind) + "/Selected").IsActiveSelf()) << kind;
        EXPECT_TRUE(buttons.Find<Button>(kind).IsEnabled()) << kind;
    }

    // Below the fold of the test's screen.
    const auto choose = [&] { buttons.Find<Button>("HalfSelectButton").onTap(); };
    choose();
    RunSeconds(1);
    const Node& confirm = Scene::FindComponent<ShopSubscriptionChangeConfirmPopup>()->GetNode();
    EXPECT_EQ(confirm.Find<Label>("SelectItem1").PlainText(), "Hearts Only");
    EXPECT_EQ(confirm.Find<Label>("SelectItem2").PlainText(), "Half & Half");
    service.Command("fail /api/post_subscription_select_api.php garbage times 1");
    Press("Yes");
    RunSeconds(2);
    TakeFailures();
    EXPECT_THAT(Buttons(), testing::ElementsAre("Yes", "No"));
    Press("No");
    RunSeconds(1);
    EXPECT_FALSE(buttons.Find("HalfSelectButton/Selected").IsActiveSelf());

    choose();
    Press("Yes");
    EXPECT_EQ(ShownMessage(), "The items you will receive have been changed.");
    Press("OK");
    RunSeconds(1);
    EXPECT_TRUE(buttons.Find("HalfSelectButton/Selected").IsActiveSelf());
    EXPECT_FALSE(buttons.Find<Button>("HalfSelectButton").IsEnabled());
    EXPECT_TRUE(buttons.Find<Button>("PointSelectButton").IsEnabled());
    EXPECT_EQ(service.Command("get pass.bonusKind"), "2");
}

TEST_F(PassTabTest, TheFirstBonusChoiceOffersTheKindsThereAre) {
    const std::vector<Json> bonuses = {Json::Parse(R"({"subscription_select_id":4,"type":1,"charge_point":10})"),
                                       Json::Parse(R"({"subscription_select_id":6,"type":3,"free_heart":7})"),
                                       Json::Parse(R"({"subscription_select_id":9,"type":5})")};
    Node& choice = CommonPopupManager::ShowPopup(KestleConfig::POPUP_SHOP_SUBSCRIPTION_SELECT);
    choice.Get<ShopSubscriptionSelectPopup>().ShowPopup("pass", bonuses, "");
    RunSeconds(1);
    const Node& rows = choice.Find("Scroll/ScrollPanel/Rows");
    EXPECT_TRUE(rows.Find("IconPoint").IsActiveSelf());
    EXPECT_FALSE(rows.Find("IconHalf").IsActiveSelf());
    EXPECT_EQ(rows.Find<Label>("IconHeart/Item").PlainText(), "7♥");

    Tap(rows.Find("IconHeart/Tap"));
    RunSeconds(1);
    EXPECT_EQ(Scene::FindComponent<ShopSubscriptionConfirmPopup>()->GetNode().Find<Label>("SelectItem").PlainText(),
              "'Hearts Only Subscription type'");
    Press("Yes");
    EXPECT_EQ(ShownMessage(), "Purchases cannot be made in this version of the app.\nNothing has been charged.");
}

// On a landscape screen the choice is lower and its list shows through a window of 460 by 320.
TEST_F(PassTabTest, TheChoiceFitsALandscapeScreen) {
    Screen::SetOrientation(Screen::Orientation::Landscape);
    const Node& choice = CommonPopupManager::ShowPopup(KestleConfig::POPUP_SHOP_SUBSCRIPTION_SELECT);
    RunSeconds(1);
    EXPECT_EQ(choice.Get<Widget>().Height(), 360);
    const auto window = ShopSubscriptionSelectPopup::InChoiceList({0, -83}, {0, 64}, Rect::Around({0, 0}, {460, 320}));
    EXPECT_EQ(choice.Find("Scroll").position, window.scroll);
    // The window's middle is the design's: the scroll's place moved by the clip offset.
    const Rect clip = choice.Find<Panel>("Scroll/ScrollPanel").ClipRect();
    EXPECT_EQ(window.scroll.y + clip.Center().y, -83 + 64);
    EXPECT_EQ(clip.Size(), Vec2(460, 320));
    EXPECT_EQ(choice.Find("Header").position, Vec2(0, 159));
    EXPECT_EQ(choice.Find("CloseButton").position, Vec2(0, -210));
}

// A member of the custom pass alone: the bonus of each kind in words, the kind they have lit and out of reach of a
// tap, the others dimmed; the member's panel at its height, with the months and the birthday.
TEST_F(PassTabTest, ACustomMemberSeesEachBonusAndTheKindTheyHave) {
    service.Command("set pass.months 0");
    service.Command("set pass.newMonths 3");
    service.Command("set birthday 19990704");
    service.Command("set pass.bonusKind 2");
    service.Command(R"(fail /api/get_shop_api.php patch new_subscription_select_info [)"
                    R"({"subscription_select_id":5,"type":1,"charge_point":300,"free_point":100,"bonus_point":50},)"
                    R"({"subscription_select_id":6,"type":2,"charge_point":150,"bonus_point":25,"charge_heart":10,)"
                    R"("free_heart":5,"bonus_heart":5},{"subscription_select_id":7,"type":3,"charge_heart":20,)"
                    R"("free_heart":10}])");
    const Node& rows = OpenTab();
    const Node& member = rows.Find("40_MemberInfo");
    EXPECT_EQ(member.Get<Widget>().Height(), 584);
    EXPECT_EQ(member.Find<Widget>("Frame").Height(), 550);
    // Both hang from their tops, so that what takes a tap lies half their height below where they stand.
    EXPECT_EQ(member.Get<Widget>().LocalRect().Center().y, -292);
    EXPECT_EQ(member.Find<Widget>("Frame").LocalRect().Center().y, -275);
    EXPECT_EQ(Text(rows, "30_BuyNewPlan/Texture/IconPoint/Item"), "450 coins");
    EXPECT_EQ(rows.Find<Label>("30_BuyNewPlan/Texture/IconPoint/Detail").Text(),
              "*Purchased Coins: 300 Coins/Free Coins: 150 Coins");
    EXPECT_EQ(Text(rows, "30_BuyNewPlan/Texture/IconHalf/Item"), "175 coins+20♥");
    EXPECT_EQ(
        rows.Find<Label>("30_BuyNewPlan/Texture/IconHalf/Detail").Text(),
        "※Purchased Coins: 150 Coins/Free Coins: 25 Coins\n\u3000Purchased Hearts: 10 Hearts/Free Hearts: 10 Hearts");
    EXPECT_EQ(Text(rows, "30_BuyNewPlan/Texture/IconHeart/Item"), "30♥");
    EXPECT_EQ(rows.Find<Label>("30_BuyNewPlan/Texture/IconHeart/Detail").Text(),
              "*Purchased Hearts: 20 Hearts/Free Hearts: 10 Hearts");
    const Node& buttons = member.Find("Frame/NewPlan/Buttons");
    const Color dimmed{192 / 255.f, 192 / 255.f, 192 / 255.f, 160 / 255.f};
    for (const auto& [name, isHeld] :
         {std::pair{"PointSelectButton", false}, {"HalfSelectButton", true}, {"HeartSelectButton", false}}) {
        const Node& button = buttons.Find(name);
        EXPECT_EQ(button.Get<Sprite>().color, isHeld ? Color::White() : dimmed) << name;
        EXPECT_EQ(button.Find("Selected").IsActiveSelf(), isHeld) << name;
        EXPECT_EQ(button.Get<Button>().GetState() == Button::State::Disabled, isHeld) << name;
    }
    EXPECT_EQ(Text(buttons, "HalfSelectButton/Selected/Label"), "Processing");
    EXPECT_EQ(Text(member, "Frame/NewPlan/Continue/Month"), "3 Months");
    EXPECT_EQ(member.Find("Frame/NewPlan/Continue/ContinueBonus").IsActiveSelf(), ShopDao::ContinuedBonus == 1);
    EXPECT_EQ(Text(member, "Frame/NewPlan/Birthday/BirthdayInfo"), "07/04/1999");
    buttons.Find<Button>("PointSelectButton").onTap();
    RunSeconds(1);
    EXPECT_NE(Scene::FindComponent<ShopSubscriptionChangeConfirmPopup>(), nullptr);
}

#include <algorithm>

#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/data/MasterDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/economy/coupon/CouponDetailDao.h"
#include "app/economy/coupon/CouponDetailPopup.h"
#include "app/economy/coupon/CouponGetPopup.h"
#include "app/economy/coupon/CouponHWListPopup.h"
#include "app/economy/coupon/CouponListPopup.h"
#include "app/economy/coupon/CouponMessage.h"
#include "app/economy/coupon/CouponStoryContainer.h"
#include "app/economy/unlock/CouponStoryListPopup.h"
#include "app/economy/unlock/GiftPopup.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/draw/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"
#include "tests/support/Gestures.h"

namespace Store = Tarnix::TXPermanentData;

namespace {

CouponListDto Coupon(int id, const std::string& received, const std::string& end, bool isExpired = false) {
    CouponListDto coupon;
    coupon.couponGetItemId = id;
    coupon.getDate = received;
    coupon.startDate = "2027-01-01 00:00:00";
    coupon.endDate = end;
    coupon.expiredFlag = isExpired;
    coupon.name = std::to_string(id);
    return coupon;
}

std::vector<int> Order(std::vector<CouponListDto> coupons, bool (*before)(const CouponListDto&, const CouponListDto&)) {
    std::ranges::stable_sort(coupons, before);
    std::vector<int> ids;
    for (const CouponListDto& coupon : coupons) ids.push_back(coupon.couponGetItemId);
    return ids;
}

}  // namespace

class CouponScreensTest : public CoreTest {
protected:
    /// A story that a coupon applies to, released at the start of 2026.
    static Json CouponStory(const std::string& name, int gstoryId, int titleId) {
        return Json{{"name", name},
                    {"m_gstory_id", gstoryId},
                    {"m_title_id", titleId},
                    {"genre_type", 1},
                    {"release_date", "2026-01-01 00:00:00"},
                    {"image_url", "cover.jpg"}};
    }
    /// The detail of coupon 4, whose answer names these stories.
    Node& ShowCouponFor(const Json& stories) {
        service.Command("fail /api/get_coupon_detail_api.php patch applicable_gstory_list " + stories.Dump());
        Await(MasterDao::Using(false));
        return CouponDetailPopup::Show(4, 1, CouponDetailPopup::NORMAL, {}).GetNode();
    }
};

// Unexpired coupons come first in both orders; among each kind the latest received, or the soonest to end.
TEST_F(CouponScreensTest, TheListPutsUnexpiredCouponsFirstInEitherOrder) {
    const std::vector<CouponListDto> coupons{
        Coupon(1, "2027-01-02 00:00:00", "2027-03-01 00:00:00"),
        Coupon(2, "2026-11-01 00:00:00", "2026-12-01 00:00:00", true),
        Coupon(3, "2027-01-05 00:00:00", "9999-12-31 23:59:59"),
        Coupon(4, "2026-12-24 00:00:00", "2026-12-31 00:00:00", true),
        Coupon(5, "2027-01-01 00:00:00", "2027-02-01 00:00:00"),
    };
    EXPECT_EQ(Order(coupons, CouponListPopup::CompareGetDate), (std::vector<int>{3, 1, 5, 4, 2}));
    EXPECT_EQ(Order(coupons, CouponListPopup::CompareEndDate), (std::vector<int>{5, 1, 3, 2, 4}));
}

// Ten rows at first and ten more at a time, each asked for on the twenty-first frame held at the list's end, behind the
// loading indicator; the rows are numbered on from 1, and an expired coupon has no tap.
// Without coupons the list says so, and only the pull-down goes: the place that holds it stays.
TEST_F(CouponScreensTest, AnEmptyListSaysSoAndHidesThePullDown) {
    CampaignTitleListDao::couponDataDic = std::vector<CouponListDto>{};
    CampaignTitleListDao::isDone = true;
    auto& popup = CommonPopupManager::ShowPopup<CouponListPopup>(KestleConfig::POPUP_COUPON_LIST);
    popup.ShowCouponListPopup();
    RunSeconds(1);
    EXPECT_TRUE(popup.Find("NoCouponLabel").IsActiveSelf());
    EXPECT_EQ(popup.Find<Label>("NoCouponLabel").Text(), "You have no coupons.");
    EXPECT_FALSE(popup.Find("Sort/SortPullDown").IsActiveSelf());
    EXPECT_TRUE(popup.Find("Sort").IsActiveSelf());
}

TEST_F(CouponScreensTest, TheListGrowsByTenAfterTwentyFramesHeldAtItsEnd) {
    std::vector<CouponListDto> coupons;
    for (int id = 1; id <= 25; ++id) {
        coupons.push_back(Coupon(id, Format("2026-12-{0:D2} 00:00:00", id), "2027-02-01 00:00:00", id == 1));
    }
    CampaignTitleListDao::couponDataDic = coupons;
    CampaignTitleListDao::isDone = true;
    auto& popup = CommonPopupManager::ShowPopup<CouponListPopup>(KestleConfig::POPUP_COUPON_LIST);
    popup.ShowCouponListPopup();
    RunSeconds(1);
    Node& grid = popup.Find("ScrollPanel/CouponGrid");
    ASSERT_EQ(grid.ChildCount(), 10);
    EXPECT_EQ(grid.Child(0).name, "1");
    EXPECT_FALSE(grid.Child(0).Find("Coupon/Mask").IsActiveSelf());

    auto& scroll = popup.Find<ScrollView>("ScrollPanel");
    const auto isLoading = [] {
        const LoadingPanel* panel = Scene::FindComponent<LoadingPanel>();
        return panel && panel->GetNode().IsActiveSelf();
    };
    for (const int rows : {20, 25, 25}) {
        const bool grows = grid.ChildCount() < rows;
        DragAndHold(PointOf(popup.Find("ScrollPanel")), {0, -40}, 2);
        for (int frame = 1; frame <= 21; ++frame) {
            scroll.SetAmount(1);
            RunFrames(1);
            EXPECT_EQ(isLoading(), grows && frame == 21) << rows << " " << frame;
        }
        Release();
        RunSeconds(1);
        EXPECT_EQ(grid.ChildCount(), rows);
        EXPECT_FALSE(isLoading());
    }
    EXPECT_EQ(grid.Child(24).name, "25");
    // The oldest coupon, expired, comes last and has no tap.
    EXPECT_TRUE(grid.Child(24).Find("Coupon/Mask").IsActiveSelf());
    EXPECT_TRUE(grid.Child(24).Find<Button>("Coupon/Button").onTap.IsEmpty());
    EXPECT_FALSE(grid.Child(23).Find<Button>("Coupon/Button").onTap.IsEmpty());
}

// The pull-down's own first notice, as it starts, is not a choice; the reader's choice of the expiration order builds
// the rows again in that order, numbered from 1. Beginner tickets open their detail as tickets.
TEST_F(CouponScreensTest, ChoosingTheExpirationOrderRebuildsTheRowsAndTicketsOpenAsTickets) {
    CampaignTitleListDao::couponDataDic = {Coupon(1, "2026-12-25 10:00:00", "2027-01-31 23:59:59"),
                                           Coupon(2, "2026-12-10 09:00:00", "9999-12-31 23:59:59"),
                                           Coupon(3, "2026-12-30 08:00:00", "2026-12-31 23:59:59", true),
                                           Coupon(4, "2026-11-01 00:00:00", "2027-01-15 23:59:59")};
    CampaignTitleListDao::isDone = true;
    auto& popup = CommonPopupManager::ShowPopup<CouponListPopup>(KestleConfig::POPUP_COUPON_LIST);
    popup.ShowCouponListPopup();
    RunSeconds(1);
    const auto rows = [&] {
        std::vector<std::pair<std::string, int>> shown;
        for (const Node* row : popup.Find("ScrollPanel/CouponGrid").Children())
            shown.emplace_back(row->name, std::stoi(row->Find<Label>("Coupon/Name").Text()));
        return shown;
    };
    using Shown = std::pair<std::string, int>;
    EXPECT_THAT(rows(), testing::ElementsAre(Shown{"1", 1}, Shown{"2", 2}, Shown{"3", 4}, Shown{"4", 3}));
    popup.Find<PullDownList>("Sort/SortPullDown").SetValue(Message::CouponSortByExpiration);
    RunSeconds(1);
    EXPECT_EQ(popup.Find<Label>("Sort/SortPullDown/Label").Text(), Message::CouponSortByExpiration);
    EXPECT_THAT(rows(), testing::ElementsAre(Shown{"1", 4}, Shown{"2", 1}, Shown{"3", 2}, Shown{"4", 3}));

    for (const auto& [type, mode] : {std::pair{1, CouponDetailPopup::NORMAL},
                                     {3, CouponDetailPopup::NORMAL},
                                     {4, CouponDetailPopup::TICKET},
                                     {6, CouponDetailPopup::TICKET},
                                     {7, CouponDetailPopup::NORMAL}})
        EXPECT_EQ(CouponDetailPopup::ModeFor(type, CouponDetailPopup::NORMAL), mode) << type;
}

TEST_F(CouponScreensTest, ACouponIsNewUntilTheListHasBeenSeenAfterItCame) {
    const CouponListDto coupon = Coupon(1, "2027-01-05 10:00:00", "9999-12-31 23:59:59");
    EXPECT_TRUE(CouponListPopup::IsNew(coupon));
    Store::SetData(PrefsDataKey::COUPON_LATEST_GET_DATE, "2027-01-05 09:59:59");
    EXPECT_TRUE(CouponListPopup::IsNew(coupon));
    Store::SetData(PrefsDataKey::COUPON_LATEST_GET_DATE, "2027-01-05 10:00:00");
    EXPECT_FALSE(CouponListPopup::IsNew(coupon));
}

TEST_F(CouponScreensTest, TheCardSaysHowLongACouponHolds) {
    const struct {
        std::string end;
        bool isExpired;
        std::string text;
    } cases[] = {
        {"2027-03-09 23:59:59", false, "Valid：2027/1/1 - 2027/3/9"},
        {"9999-12-31 23:59:59", false, "Valid：2027/1/1 - indefinitely"},
        {"9999-12-31 23:59:59", true, "Valid：Expired"},
    };
    for (const auto& [end, isExpired, text] : cases) {
        EXPECT_EQ(CouponDetailPopup::ValidText(Coupon(1, "", end, isExpired)), text) << end;
    }
}

// Four logos to a line; the see-more button's line is counted in the panel's height.
TEST_F(CouponScreensTest, TheTitlePanelGrowsByLinesOfFourLogos) {
    const struct {
        int titles;
        bool isExpanded;
        int rows;
    } cases[] = {{1, true, 1}, {4, true, 1}, {5, true, 2}, {5, false, 1}, {9, true, 3}, {0, true, 1}};
    for (const auto& [titles, isExpanded, rows] : cases) {
        EXPECT_EQ(CouponDetailPopup::RowNumber(titles, isExpanded), rows) << titles;
    }
    EXPECT_EQ(CouponDetailPopup::buttonHeight + 2 * CouponDetailPopup::logoHeight, 150);
}

// The tabs and the stories below the logos move by the open panel's rows less the button's line, 150 for nine titles,
// though the panel itself grows by only 120.
TEST_F(CouponScreensTest, OpeningTheLogosOfNineTitlesMovesTheTabsAndStoriesByTheirRowsLessTheButtonsLine) {
    RegisterReader();
    service.Command("set coupons.4 1");
    service.Command("set repeatTitles 9");
    Json stories = Json::Array();
    for (int title : {1, 2, 3, 4, 5, 6, 1001, 1002, 1003}) {
        stories.Add(CouponStory("A story", 101, title));
    }
    Node& popup = ShowCouponFor(stories);
    ASSERT_TRUE(RunUntil(
        [&] { return popup.Find("ScrollPanel/Content/TitleFrame/TitlePanel/LogoGrid").ChildCount() == 9; }, 10));
    RunSeconds(1);
    // Each logo is named by its title, in the titles' order; closed, the panel shows the first four.
    std::vector<std::string> names;
    for (Node* logo : popup.Find("ScrollPanel/Content/TitleFrame/TitlePanel/LogoGrid").Children()) {
        names.push_back(logo->name + (logo->IsActive() ? "" : " hidden"));
    }
    EXPECT_THAT(names, testing::ElementsAre("1", "2", "3", "4", "5 hidden", "6 hidden", "1001 hidden", "1002 hidden",
                                            "1003 hidden"));
    Node& tabs = popup.Find("ScrollPanel/Content/Tabs");
    Node& storyList = popup.Find("ScrollPanel/Content/StoryContainer");
    Node& panel = popup.Find("ScrollPanel/Content/TitleFrame/TitlePanel");
    const float tabsAt = tabs.position.y, storiesAt = storyList.position.y;
    EXPECT_EQ(panel.Get<Widget>().Height(), 90);

    // Folded, the panel leaves the list 5 lower than its start under a window that stays where it is: the scroll
    // panel 5 below where it lies with its clip unmoved, as the sheet the popup was drawn on has it.
    Node& scrollPanel = popup.Find("ScrollPanel");
    auto& scroll = scrollPanel.Get<ScrollView>();
    const Node& card = popup.Find("ScrollPanel/Content/Card");
    auto cardTop = [&] { return card.TransformTo(popup).Map(Vec2()).y; };
    auto window = [&] { return scrollPanel.TransformTo(popup).MapBounds(scrollPanel.Get<Panel>().ClipRect()); };
    const Rect shown = window();
    const float folded = cardTop();
    scroll.ResetPosition();
    const float start = cardTop();
    EXPECT_EQ(scrollPanel.Get<Panel>().clipOffset, Vec2()) << "our list starts where its clip is unmoved";
    EXPECT_NEAR(folded, start - 5, 0.01f);
    EXPECT_EQ(window(), shown);

    Tap(panel.Find("Button"));
    // They keep their places until the frame after the tap, and then move all the way at once.
    EXPECT_NEAR(tabs.position.y, tabsAt, 0.01f);
    EXPECT_NEAR(storyList.position.y, storiesAt, 0.01f);
    RunFrames(3);
    EXPECT_EQ(panel.Get<Widget>().Height(), 210);
    EXPECT_NEAR(tabs.position.y, tabsAt - 150, 0.01f);
    EXPECT_NEAR(storyList.position.y, storiesAt - 150, 0.01f);

    // Scrolled on, and folded again: the same place.
    scroll.MoveTo(scrollPanel.position + Vec2(0, 60));
    Tap(panel.Find("Button"));
    RunFrames(3);
    EXPECT_EQ(panel.Get<Widget>().Height(), 90);
    EXPECT_NEAR(tabs.position.y, tabsAt, 0.01f);
    EXPECT_NEAR(storyList.position.y, storiesAt, 0.01f);
    EXPECT_NEAR(cardTop(), start - 5, 0.01f);
    EXPECT_EQ(window(), shown);
}

// Narrowed to one title, the list holds that title's stories alone, one under another from the list's top, as the
// whole list did: the rows it had are gone before the new ones are laid out.
TEST_F(CouponScreensTest, AListNarrowedToOneTitleStandsWithoutGaps) {
    RegisterReader();
    service.Command("set coupons.4 1");
    Json stories = Json::Array();
    for (const auto& [story, title] : {std::pair{101, 1}, {102, 2}, {103, 1}, {104, 2}, {105, 1}}) {
        stories.Add(CouponStory("Story " + std::to_string(story), story, title));
    }
    Node& popup = ShowCouponFor(stories);
    Node& grid = popup.Find("ScrollPanel/Content/StoryContainer/StoryGrid");
    ASSERT_TRUE(RunUntil([&] { return grid.ChildCount() == 5; }, 10));
    RunSeconds(1);
    const float top = grid.Child(0).position.y, cell = grid.Get<Grid>().cell.y;

    Tap(popup.Find("ScrollPanel/Content/TitleFrame/TitlePanel/LogoGrid/2/Button"));
    RunSeconds(2);
    ASSERT_EQ(grid.ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(grid.Child(i).Find<Label>("Name").Text(), i == 0 ? "Story 102" : "Story 104");
        EXPECT_NEAR(grid.Child(i).position.y, top - static_cast<float>(i) * cell, 0.01f) << i;
    }
}

TEST_F(CouponScreensTest, TheGiftRefusesAnIdBeforeAskingTheServer) {
    using Check = GiftPopup::IdCheck;
    const std::string own = "901ak41vkt";
    const std::pair<std::string, Check> cases[] = {
        {"", Check::Empty},
        {"a1", Check::Malformed},
        {"1", Check::Malformed},
        {"1 a", Check::Malformed},
        {"1a", Check::Ok},
        {"001Jkt1vkG", Check::Ok},
        {own, Check::Own},
        // The scrambling alphabet holds both signs.
        {"0-1_a", Check::Ok},
    };
    for (const auto& [typed, check] : cases) EXPECT_EQ(GiftPopup::CheckSupportId(typed, own), check) << typed;
}

// The friend of the last answer is kept from one opening to the next, and a lookup that brings no answer changes
// nothing of them; only the id is asked again.
TEST_F(CouponScreensTest, TheGiftKeepsTheLastFriendUntilAnAnswerNamesAnother) {
    RegisterReader();
    GiftPopup::receiveUserId = "901ak41vkt";
    GiftPopup::receiveUserNickName = "Wren";
    GiftPopup::receiveUserLastName = "Hale";
    GiftPopup::exchangePoint = 60;
    GiftPopup::expiredDate = "2027-04-07";
    GiftPopup::checkResult = true;
    GStoryInfoDto story;
    story.exchangeItemId = 100102;  // a story that can be given
    StoryDetailDao::gStoryinfo = story;
    auto& popup = CommonPopupManager::ShowPopup<GiftPopup>(KestleConfig::POPUP_GIFT);
    popup.ShowPopup();
    EXPECT_EQ(GiftPopup::receiveUserId, "");
    EXPECT_EQ(GiftPopup::receiveUserNickName, "Wren");
    popup.Find<TextInput>("Gift/SupportIdInput/LabelSupportId").SetValue("9ZZZ");
    service.Command("fail /api/get_gift_user_info.php http 500 times 1");
    Press("Confirm");
    GiveUp();
    RunSeconds(1);
    EXPECT_EQ(GiftPopup::receiveUserId, "9ZZZ");
    EXPECT_EQ(GiftPopup::receiveUserNickName, "Wren");
    EXPECT_EQ(GiftPopup::receiveUserLastName, "Hale");
    EXPECT_EQ(GiftPopup::exchangePoint, 60);
    EXPECT_EQ(GiftPopup::expiredDate, "2027-04-07");
    EXPECT_TRUE(GiftPopup::checkResult);
    EXPECT_TRUE(popup.Find("Gift").IsActiveSelf());

    // An answer that leaves the names out shows none: the names of the friend asked about before are not this one's.
    service.Command("fail /api/get_gift_user_info.php patch check_result true times 1");
    Press("Confirm");
    ASSERT_TRUE(RunUntil([&] { return popup.Find("Confirm").IsActiveSelf(); }, 3));
    EXPECT_EQ(popup.Find<Label>("Confirm/Rows/FProfile/Detail").PlainText(), "Nickname: \nFirst Name: \nLast Name: ");
}

// A coupon's picture in the lists that pick one fades in when it arrives, as in the list of every coupon.
TEST_F(CouponScreensTest, AChoiceCouponsPictureFadesInOnArrival) {
    auto& popup = CommonPopupManager::ShowPopup<CouponHWListPopup>(KestleConfig::POPUP_COUPON_HW_LIST);
    popup.SetLayout(30, false, {}, {});
    Node& grid = popup.Find("CouponScroll/CouponPanel/Grid");
    Node& row = grid.Find("ItemBase").Clone(grid);
    const std::string picture = Host("coupon.png", Texture::Create(8, 8, Color::White())->EncodePng());
    CouponChoice::ShowItem(0, row, {"10 Hearts off", 1, "2027-01-01 00:00:00", "9999-12-31 23:59:59", picture}, {}, {});
    RunSeconds(1);
    EXPECT_FALSE(row.Find("Texture/Loading").IsActive());
    EXPECT_TRUE(row.Find("Texture").TryGet<TweenAlpha>());
}

// The choice's coupon list raises the popup stack above the player while it is open and lowers it as it leaves, so the
// loading indicator and the input guard stay above every later popup; the next story's list leaves the stack as it is.
TEST_F(CouponScreensTest, TheCouponListsLeaveTheLoadingIndicatorAboveThePopups) {
    auto& choiceList = CommonPopupManager::ShowPopup<CouponHWListPopup>(KestleConfig::POPUP_COUPON_HW_LIST);
    choiceList.SetLayout(30, false, {}, {});
    RunSeconds(1);
    const Node& stack = Scene::Find("PopupPanel");
    EXPECT_EQ(choiceList.GetNode().Parent(), &stack);
    EXPECT_FALSE(choiceList.GetNode().TryGet<Panel>());
    EXPECT_EQ(stack.Get<Panel>().depth, 1020);
    choiceList.ClosePopup();
    EXPECT_EQ(stack.Get<Panel>().depth, 600);
    RunSeconds(1);

    auto& again = CommonPopupManager::ShowPopup<CouponHWListPopup>(KestleConfig::POPUP_COUPON_HW_LIST);
    again.SetLayout(30, false, {}, {});
    RunSeconds(1);
    CommonPopupManager::ClosePopup();
    RunFrames();
    EXPECT_EQ(stack.Get<Panel>().depth, 600) << "closed by the stack";

    auto& nextList = CouponNextStoryListPopup::Show(0);
    RunSeconds(1);
    const int stackDepth = stack.Get<Panel>().depth;
    EXPECT_EQ(stackDepth, 600);
    EXPECT_GT(stack.Find("PopupGuardPanel").Get<Panel>().depth, stackDepth);
    LoadingPanel& loading = CommonWebRequest::GetLoadingPanel();
    loading.Visible();
    EXPECT_GT(loading.Get<Panel>().depth, stackDepth);
    EXPECT_EQ(nextList.GetNode().Parent(), &stack);
    EXPECT_FALSE(nextList.GetNode().TryGet<Panel>());
}

// A beginner ticket's detail shows no close button; a tap beside it closes it.
TEST_F(CouponScreensTest, ATicketsDetailClosesByATapBesideIt) {
    RegisterReader();
    service.Command("set coupons.1 1");
    auto& popup = CouponDetailPopup::Show(1, CouponDetailDao::beginnerTicket1, CouponDetailPopup::TICKET);
    RunSeconds(2);
    EXPECT_FALSE(popup.Find("CloseButton").IsActiveSelf());
    TapAt({240, 846});
    RunSeconds(1);
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
}

// The popup of a coupon received says why, which and how many. Its check opens the coupon's detail above it, with no
// close action of its own: a ticket as a ticket, another as usual, and a birthday coupon in the small form, with the
// layout's icon even for a ticket. Closing the detail shows it again; closing it runs its opener's action once.
TEST_F(CouponScreensTest, AReceivedCouponOpensItsDetailAboveAndClosesWithItsOpenersAction) {
    RegisterReader();
    const auto coupon = [](int id, int type, const char* condition, const char* name, int count) {
        GetCouponInfoDto dto;
        dto.mGetItemId = id;
        dto.couponType = type;
        dto.conditionType = condition;
        dto.couponName = name;
        dto.count = count;
        return dto;
    };
    const struct {
        GetCouponInfoDto dto;
        bool isBirthday;
        bool hasTicketIcon;
        int mode;
        const char* detail;
    } cases[] = {
        {coupon(801, 5, "Login Bonus", "Free Chapter", 2), false, true, CouponDetailPopup::TICKET,
         "[0E143AFF]You have received\n[CE5296FF]Free Chapter:x2\n[0E143AFF]as a bonus for Login Bonus."},
        {coupon(801, 3, "Login Bonus", "Free Chapter", 2), false, false, CouponDetailPopup::NORMAL, nullptr},
        {coupon(803, 6, "x", "y", 1), false, true, CouponDetailPopup::TICKET, nullptr},
        {coupon(804, 7, "x", "y", 1), false, false, CouponDetailPopup::NORMAL, nullptr},
        {coupon(802, 4, "your birthday", "Birthday Ticket", 1), true, false, CouponDetailPopup::MINI,
         "[0E143AFF]You have received\n[CE5296FF]Birthday Ticket:x1\n[0E143AFF]as a bonus for your birthday."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dto.mGetItemId);
        int closed = 0;
        auto& popup =
            CommonPopupManager::ShowPopup<CouponGetPopup>(KestleConfig::POPUP_COUPON_GET, [&closed] { ++closed; });
        const std::string laidOutIcon = popup.Find<Sprite>("HeaderIcon").SpriteName();
        EXPECT_EQ(popup.Find<Label>("ContentHeader/Label").PlainText(), "Get Coupon");
        EXPECT_EQ(popup.Find<Label>("CheckButton/Label").PlainText(), "Confirm");
        EXPECT_EQ(popup.Find<Label>("CancelButton/Label").PlainText(), "Close");
        if (c.isBirthday) {
            // A birthday coupon comes with the home's data in a record of its own, read from the same keys.
            const BirthdayCouponListDto birthday = Json{
                {"m_get_item_id", c.dto.mGetItemId},
                {"coupon_type", c.dto.couponType},
                {"condition_type", c.dto.conditionType},
                {"coupon_name", c.dto.couponName},
                {"count", c.dto.count}}.To<BirthdayCouponListDto>();
            popup.showBirthdayPopup(birthday);
        } else {
            popup.showPopup(c.dto);
        }
        EXPECT_EQ(popup.Find<Sprite>("HeaderIcon").SpriteName(),
                  c.hasTicketIcon ? "unlimited_beginner_ticket" : laidOutIcon);
        if (c.detail) EXPECT_EQ(popup.Find<Label>("DetailLabel").Text(), c.detail);

        Press("Confirm");
        RunSeconds(1);
        const auto* detail = Scene::FindComponent<CouponDetailPopup>();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->GetItemId(), c.dto.mGetItemId);
        EXPECT_EQ(detail->CouponType(), c.dto.couponType);
        EXPECT_EQ(detail->Mode(), c.mode);
        // Whatever the detail says on top of itself goes with it.
        for (int popups = 0; CommonPopupManager::TopPopup() != &popup.GetNode() && popups < 3; ++popups) {
            CommonPopupManager::ClosePopup();
            RunSeconds(1);
        }
        EXPECT_EQ(closed, 0) << "the detail has no close action";
        EXPECT_EQ(CommonPopupManager::TopPopup(), &popup.GetNode());
        Press("Close");
        RunSeconds(1);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
    }
}

// Thirty rows at a time, named on from the last; a read-more with nothing left shows no loading panel. Newest first
// starts again at the top, and the next popup goes back to release order.
TEST_F(CouponScreensTest, TheStoriesComeThirtyAtATimeAndEachPopupStartsInReleaseOrder) {
    RegisterReader();
    service.Command("set coupons.4 1");
    Json stories = Json::Array();
    for (int i = 1; i <= 31; ++i) {
        stories.Add(CouponStory("S" + std::to_string(i), 100 + i, 1));
    }
    Node& popup = ShowCouponFor(stories);
    Node& list = popup.Find("ScrollPanel/Content/StoryContainer");
    auto& container = list.Get<CouponStoryContainer>();
    const Node& grid = list.Find("StoryGrid");
    const auto rows = [&] {
        std::vector<std::string> shown;
        for (const Node* row : grid.Children()) {
            if (row->IsActiveSelf()) shown.push_back(row->name + " " + row->Find<Label>("Name").PlainText());
        }
        return shown;
    };
    const auto& loading = CommonWebRequest::GetLoadingPanel().GetNode();
    ASSERT_TRUE(RunUntil([&] { return rows().size() == 30; }, 10));
    EXPECT_EQ(rows().back(), "029 S30");

    Node::Create("More").StartTask(container.ReadMore());
    RunFrames(2);
    EXPECT_TRUE(loading.IsActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(loading.IsActiveSelf());
    ASSERT_EQ(rows().size(), 31u);
    EXPECT_EQ(rows().back(), "030 S31");
    Node::Create("More").StartTask(container.ReadMore());
    RunFrames(2);
    EXPECT_FALSE(loading.IsActiveSelf());
    EXPECT_EQ(rows().size(), 31u);

    container.OnSortButton();
    container.OnSortButton();  // dropped while the first one rebuilds
    const auto sortLabel = [](const Node& shown) {
        return shown.Find<Label>("ScrollPanel/Content/StoryContainer/StoryHeader/SelectBox/Label").PlainText();
    };
    EXPECT_EQ(sortLabel(popup), "List by Newest");
    RunSeconds(3);
    const std::vector<std::string> newest = rows();
    ASSERT_EQ(newest.size(), 30u);
    EXPECT_EQ(newest.front(), "000 S31");
    EXPECT_EQ(newest.back(), "029 S2");

    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    const Node& next = CouponDetailPopup::Show(4, 1, CouponDetailPopup::NORMAL, {}).GetNode();
    RunSeconds(3);
    EXPECT_EQ(sortLabel(next), "List by Release");
    EXPECT_TRUE(CouponStoryContainer::isSortAscending);
}

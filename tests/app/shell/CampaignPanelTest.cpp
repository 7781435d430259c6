// The gift box on the home's header.
#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/data/CampaignTitleListDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/shell/campaign/CampaignPanel.h"
#include "app/shell/frame/HeaderFooterPanel.h"
#include "framework/store/TXPermanentData.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/app/home/HomeTest.h"

namespace {

class CampaignPanelTest : public HomeTest {
protected:
    static Node& Frame() { return HeaderFooterPanel::Singleton()->GetNode(); }
    static Node& Box() { return Frame().Find("CampaignPanel"); }
    void OpenBox() {
        Tap(Frame().Find("Header/CampaignButton"));
        RunSeconds(1);
    }
};

TEST_F(CampaignPanelTest, WithoutCouponsTheListsTakeTheButtonsRoom) {
    service.Command("set switches.coupon false");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    OpenHome();
    for (int open = 0; open < 2; ++open) {
        OpenBox();
        EXPECT_FALSE(Box().Find("CouponButton").IsActiveSelf());
        Node& scroll = Box().Find("ScrollPanel");
        EXPECT_EQ(scroll.position, CampaignPanel::FromBoxFrame({0, 0}));
        EXPECT_EQ(scroll.Get<Panel>().clipRegion, Rect::Around({0, -160}, {480, 710}));
        // On the screen, in pixels from the bottom left: the lists' window keeps its size, starts where the
        // button's room starts, just below the tabs, and ends on the screen.
        const Camera& camera = *Camera::For(scroll.GetLayer());
        const Rect window =
            camera.WorldToScreen().MapBounds(scroll.WorldTransform().MapBounds(scroll.Get<Panel>().ClipRect()));
        const auto onScreen = [&](const char* path) {
            const Node& frame = *Box().Parent();
            return camera.WorldToScreen().MapBounds(
                frame.WorldTransform().MapBounds(Box().Find<Widget>(path).RectIn(frame)));
        };
        EXPECT_FLOAT_EQ(window.width, 480);
        EXPECT_FLOAT_EQ(window.height, 710);
        EXPECT_FLOAT_EQ(window.Left(), 0);
        EXPECT_GE(window.Bottom(), 0);
        EXPECT_LE(window.Top(), onScreen("ReceiveItemTab").Bottom());
        EXPECT_GE(window.Top(), onScreen("CouponButton").Top());
        Tap(Box().Find("Header/CampaignButton"));
        RunSeconds(1);
    }
}

TEST_F(CampaignPanelTest, TheSelectedTabStandsTallInItsOwnLook) {
    OpenHome();
    OpenBox();
    const auto look = [&](const char* tab) {
        const auto& sprite = Box().Find<Sprite>(tab);
        return std::pair(sprite.SpriteName(), sprite.Height());
    };
    EXPECT_EQ(look("ReceiveItemTab"), std::pair(std::string("bookshelf_tab_selected"), 52));
    EXPECT_EQ(look("GiftTab"), std::pair(std::string("bookshelf_tab_unselected"), 42));
    Tap(Box().Find("GiftTab"));
    RunSeconds(1);
    EXPECT_EQ(look("ReceiveItemTab"), std::pair(std::string("bookshelf_tab_unselected"), 42));
    EXPECT_EQ(look("GiftTab"), std::pair(std::string("bookshelf_tab_selected"), 52));
}

// The box lists its titles newest first and keeps the dates it has shown: the received items' and the gifts' as each
// tab is seen, and the newest of all three once it has loaded, which quiets the header's mark until a later one.
TEST_F(CampaignPanelTest, TheMarksFollowTheDatesSeenAndTheNewestSilencesTheHeader) {
    using namespace Tarnix::TXPermanentData;
    OpenHome();
    const auto titles = MasterDao::mTitleDao.GetDtoList();
    ASSERT_GE(titles.size(), 3u);
    const int t5 = titles[0]->titleId, t8 = titles[1]->titleId, t3 = titles[2]->titleId;
    const auto row = [](int title, const char* date) {
        return "\"" + std::to_string(title) + R"(":[{"campaign_id":)" + std::to_string(title) + R"(,"title_id":)" +
               std::to_string(title) +
               R"(,"name":"c","enable_flag":1,"release_flag":1,"start_date":"2026-12-01 00:00:00","end_date":"2027-02-01 00:00:00","get_date":")" +
               date + "\"}]";
    };
    service.Command("fail /api/get_campaign_title_api.php patch . {\"campaign_list\":{" +
                    row(t5, "2026-12-20 09:00:00") + "," + row(t8, "2026-12-28 12:00:00") + "," +
                    row(t3, "2026-12-25 00:00:00") +
                    R"(},"coupon_list":[],"ustock_latest_date":"2026-12-29 08:00:00"})");
    for (const char* key : {"CAMPAIGN_RECIEVE_ITEM_LATEST_DATE", "GIFT_ITEM_LATEST_DATE", "PRESENT_BOX_LATEST_DATE"})
        Delete(key);
    SessionData::Delete(SessionDataKey::CAMPAIGN_SELECT_TAB);
    CampaignTitleListDao::Reset();
    UserDao::presentLatestDate = "2026-12-30 10:00:00";
    RunFrames();
    EXPECT_TRUE(Frame().Find("Header/CampaignButton/BatchSprite").IsActiveSelf());

    OpenBox();
    // Shown again before the box stored what it shows, it would stand after the close: no tap hides it then.
    EXPECT_FALSE(Frame().Find("Header/CampaignButton/BatchSprite").IsActiveSelf());
    EXPECT_EQ(GetData("PRESENT_BOX_LATEST_DATE"), "2026-12-30 10:00:00");
    EXPECT_EQ(GetData("CAMPAIGN_RECIEVE_ITEM_LATEST_DATE"), "2026-12-28 12:00:00");
    EXPECT_EQ(GetData("GIFT_ITEM_LATEST_DATE"), "");
    EXPECT_EQ(SessionData::Get(SessionDataKey::CAMPAIGN_SELECT_TAB), 1);
    EXPECT_TRUE(Box().Find("ReceiveItemTab/BatchSprite").IsActiveSelf());
    EXPECT_TRUE(Box().Find("GiftTab/BatchSprite").IsActiveSelf());
    std::vector<std::string> names;
    for (Node* button : Box().Find("ScrollPanel/TitleTable/TitleGrid").Children()) {
        if (!button->IsActiveSelf()) continue;
        names.push_back(button->name);
        EXPECT_TRUE(button->Find("TitleTexture/BatchSprite").IsActiveSelf()) << button->name;
    }
    EXPECT_THAT(names, testing::ElementsAre(std::to_string(t8), std::to_string(t3), std::to_string(t5)));
    EXPECT_EQ(Box().Find<Label>("ReceiveItemTab/Label").color, *Color::Parse("#FFFFFF"));
    EXPECT_EQ(Box().Find<Label>("GiftTab/Label").color, *Color::Parse("#CE5296"));

    Tap(Box().Find("GiftTab"));
    RunSeconds(1);
    EXPECT_EQ(SessionData::Get(SessionDataKey::CAMPAIGN_SELECT_TAB), 2);
    EXPECT_FALSE(Box().Find("ReceiveItemTab/BatchSprite").IsActiveSelf());
    EXPECT_TRUE(Box().Find("GiftTab/BatchSprite").IsActiveSelf());
    EXPECT_EQ(GetData("GIFT_ITEM_LATEST_DATE"), "2026-12-29 08:00:00");
    auto& panel = Frame().Get<CampaignPanel>();
    panel.OntapCloseCampaignButton();
    EXPECT_FALSE(Box().Find("GiftTab/BatchSprite").IsActiveSelf());
    EXPECT_FALSE(SessionData::Get(SessionDataKey::CAMPAIGNPOPUP_OPEN_FLAG));
    EXPECT_EQ(SessionData::Get(SessionDataKey::NO_POPUP_WEBVIW), 1);
    RunSeconds(0.2);
    panel.OntapCampaignButton();
    EXPECT_FALSE(panel.IsOpen()) << "isRoll holds until the close slide ends";
    RunSeconds(1);
    // The check only shows the mark, so it is put out here as a new scene's header starts without it.
    Frame().Find("Header/CampaignButton/BatchSprite").SetActive(false);
    UserDao::presentLatestDate = "2026-12-30 10:00:00";
    RunFrames();
    EXPECT_FALSE(Frame().Find("Header/CampaignButton/BatchSprite").IsActiveSelf());
    UserDao::presentLatestDate = "2026-12-31 00:00:00";
    RunFrames();
    EXPECT_TRUE(Frame().Find("Header/CampaignButton/BatchSprite").IsActiveSelf());
}

// The header's marks are only ever shown by the check, each frame, and hidden by the taps: the coupon balloon shows
// for a coupon date after the one last taken (or with none taken), never beside the ticket's count-down, and stays
// when the dates change again until the box is opened or closed.
TEST_F(CampaignPanelTest, TheHeaderMarksAreShownByTheDatesAndHiddenOnlyByTheTaps) {
    using namespace Tarnix::TXPermanentData;
    OpenHome();
    Node& balloon = Frame().Find("Header/CampaignButton/CouponNewBalloon");
    Node& badge = Frame().Find("Header/CampaignButton/BatchSprite");
    Node& ticket = Frame().Find("Header/UnlimitedTicketLabel");
    ticket.SetActive(false);
    struct Row {
        const char* coupon;
        const char* taken;  // nullptr: none stored
        bool ticket, shown;
    };
    for (const Row& row :
         {Row{"2026-12-30 10:00:00", nullptr, false, true}, Row{"2026-12-30 10:00:00", "", false, true},
          Row{"2026-12-30 10:00:00", "2026-12-29 00:00:00", false, true},
          Row{"2026-12-30 10:00:00", "2026-12-30 10:00:00", false, false},
          Row{"2026-12-30 10:00:00", nullptr, true, false}, Row{"", nullptr, false, false}}) {
        balloon.SetActive(false);
        row.taken ? SetData(PrefsDataKey::COUPON_LATEST_GET_DATE, row.taken)
                  : Delete(PrefsDataKey::COUPON_LATEST_GET_DATE);
        UserDao::couponLatestDate = row.coupon;
        ticket.SetActive(row.ticket);
        RunFrames();
        EXPECT_EQ(balloon.IsActiveSelf(), row.shown) << row.coupon << " after " << (row.taken ? row.taken : "none");
    }
    ticket.SetActive(false);
    Delete(PrefsDataKey::COUPON_LATEST_GET_DATE);
    UserDao::couponLatestDate = "2026-12-30 10:00:00";
    UserDao::presentLatestDate = "2099-01-01 00:00:00";
    RunFrames();
    ASSERT_TRUE(balloon.IsActiveSelf());
    ASSERT_TRUE(badge.IsActiveSelf());
    UserDao::couponLatestDate = "";
    UserDao::presentLatestDate = "";
    RunFrames();
    EXPECT_TRUE(balloon.IsActiveSelf()) << "the check only shows";
    EXPECT_TRUE(badge.IsActiveSelf()) << "the check only shows";
    Tap(Frame().Find("Header/CampaignButton"));
    RunFrames();
    EXPECT_FALSE(balloon.IsActiveSelf());
    EXPECT_FALSE(badge.IsActiveSelf());

    // Not while the box is open: the mark would come back under it before the box has stored what it shows, and
    // still stand once the reader has seen it and closed it.
    UserDao::presentLatestDate = "2099-01-01 00:00:00";
    RunSeconds(1);
    EXPECT_FALSE(badge.IsActiveSelf());
    Tap(Box().Find("Header/CampaignButton"));
    RunSeconds(1);
    EXPECT_FALSE(badge.IsActiveSelf());
}

}  // namespace

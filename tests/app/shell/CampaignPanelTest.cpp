// The gift box on the home's header.
#include "app/shell/campaign/CampaignPanel.h"
#include "app/shell/frame/HeaderFooterPanel.h"
#include "platform/ui/Camera.h"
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

}  // namespace

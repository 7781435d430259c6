// The list of gacha events, as the local service fills its two tabs.
#include "app/gacha/list/GachaEventListSceneController.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"

#include <gmock/gmock.h>

namespace {

using namespace SessionDataKey;
namespace Store = Tarnix::TXPermanentData;

class GachaEventListTest : public CoreTest {
protected:
    GachaEventListTest() {
        RegisterReader();
        EXPECT_TRUE(Await(CommonWebRequest::Api(KestleConfig::API_GET_MASTER_CHECK)));
    }

    /// Lists the events of the next list call.
    void NextList(const Json& events) const {
        service.Command("fail /api/gacha_list_api.php patch active_gacha_list " + events.Dump() + " times 1");
    }

    static GachaEventListSceneController& Open() {
        Layout::LoadScene("GachaEventListScene");
        EXPECT_TRUE(RunUntil([] { return Scene::FindComponent<GachaEventListSceneController>() != nullptr; }, 10));
        RunSeconds(2);
        return *Scene::FindComponent<GachaEventListSceneController>();
    }

    static Node& Banner(const char* grid, const char* name) {
        return Scene::Find(std::string("ScrollPanel/") + grid + "/" + name);
    }

    static std::string Tab(const char* name) {
        Node& tab = Scene::Find(std::string("DisplayChangeTab/") + name);
        const auto& sprite = tab.Find<Sprite>("Sprite");
        // The tab's art carries its own colour: the sprite itself is never tinted.
        return sprite.SpriteName() + " " + Format("{0}", sprite.GetNode().Get<Widget>().Height()) + " " +
               tab.Find<Label>("Label").color.ToHex() + " " + sprite.color.ToHex();
    }
};

// Opened on the past events, the list shows what each one's points release; the running events are asked for only
// when their tab is first shown, and either tab is asked for once.
TEST_F(GachaEventListTest, PastEventsShowTheirReleaseAndTheRunningOnesComeWithTheirTab) {
    NextList(Json::Array(
        {Json{{"m_gacha_id", 40}, {"release_point_display_flag", 1}, {"exchange_flag", 1}, {"release_point", 300}},
         Json{{"m_gacha_id", 41}, {"release_point_display_flag", 1}, {"exchange_flag", 0}},
         Json{{"m_gacha_id", 42}, {"release_point_display_flag", 0}}}));
    SessionData::Set(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB, GachaEventListTab::BACK_NUMBER);
    auto& list = Open();
    EXPECT_FALSE(SessionData::Has(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB));
    EXPECT_EQ(service.Calls("/api/gacha_list_api.php").at(0)["params"]["get_list_type"], Json(1));
    EXPECT_EQ(Tab("BackNumber"), "gacha_event_tab_selected 46 FFFFFF FFFFFF");
    EXPECT_EQ(Tab("Active"), "gacha_event_tab_unselected 37 CE5296 FFFFFF");

    Node& paid = Banner("BackNumberGridParent", "000");
    EXPECT_EQ(paid.Find<Label>("ReleaseIcon/ReleasePoint").PlainText(), "300 Coins");
    EXPECT_TRUE(paid.Find("ReleaseIcon/Icon").IsActiveSelf());
    Node& ended = Banner("BackNumberGridParent", "001");
    EXPECT_EQ(ended.Find<Label>("ReleaseIcon/ReleasePoint").PlainText(), "Event finished.");
    EXPECT_EQ(ended.Find("ReleaseIcon/ReleasePoint").position, Vec2(102, 0));
    EXPECT_FALSE(ended.Find("ReleaseIcon/Icon").IsActiveSelf());
    EXPECT_EQ(ended.Find<Sprite>("ReleaseIcon/BackGround").color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(ended.Find<Widget>("ReleaseIcon/BackGround").Width(), 200);
    EXPECT_FALSE(Banner("BackNumberGridParent", "002").Find("ReleaseIcon").IsActiveSelf());

    // A free play newer than the one seen marks the event FREE in place of NEW; an event opened before is not new.
    Store::SetData(Format(PrefsDataKey::GACHA_EVENT_LIST_FREE_GACHA_START_DATE, 50), "2026-12-25 00:00:00");
    Store::SetData(Format(PrefsDataKey::GACHA_EVENT_LIST_ACTIVE_NEW, 51), "1");
    NextList(Json::Array(
        {Json{
             {"m_gacha_id", 50}, {"end_date", "2027-01-09 07:05:00"}, {"free_gacha_start_date", "2027-01-01 00:00:00"}},
         Json{{"m_gacha_id", 51}, {"end_date", "2027-01-09 07:05:00"}},
         Json{{"m_gacha_id", 52}, {"end_date", "2027-01-09 07:05:00"}}}));
    list.OnChangeDisplayTab(GachaEventListSceneController::ACTIVE);
    RunSeconds(2);
    EXPECT_EQ(Tab("Active"), "gacha_event_tab_selected 46 FFFFFF FFFFFF");
    const struct {
        const char* name;
        bool isFree, isNew;
    } marks[] = {{"000", true, false}, {"001", false, false}, {"002", false, true}};
    for (const auto& [name, isFree, isNew] : marks) {
        Node& banner = Banner("ActiveGridParent", name);
        EXPECT_EQ(banner.Find<Label>("EndDateBg/EndDateLabel").PlainText(), "Available until 1/9 07:05") << name;
        EXPECT_EQ(banner.Find("FreeIcon").IsActiveSelf(), isFree) << name;
        EXPECT_EQ(banner.Find("NewIcon").IsActiveSelf(), isNew) << name;
    }
    list.OnChangeDisplayTab(GachaEventListSceneController::BACK_NUMBER);
    RunSeconds(2);
    EXPECT_EQ(service.Calls("/api/gacha_list_api.php").size(), 2u);

    // The top scene's back button comes back to the tab on screen.
    Banner("BackNumberGridParent", "001").Find<Button>("Button").onTap();
    EXPECT_EQ(SessionData::Get(GACHA_EVENT_SCENE_GACHA_ID), 41);
    EXPECT_EQ(SessionData::Get(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB), GachaEventListTab::BACK_NUMBER);
}

// With no running events the running tab's grid says so in its own "Empty"; the past events have no such text.
TEST_F(GachaEventListTest, OnlyTheRunningTabsGridSaysItHasNoEvents) {
    NextList(Json::Array());
    auto& list = Open();
    const Node& empty = Banner("ActiveGridParent", "Empty");
    EXPECT_TRUE(empty.IsActive());
    EXPECT_EQ(empty.Find<Label>("EmptyLabel").PlainText(), "There are currently no Events running.");
    NextList(Json::Array());
    list.OnChangeDisplayTab(GachaEventListSceneController::BACK_NUMBER);
    RunSeconds(2);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_TRUE(Scene::Find("ScrollPanel/BackNumberGridParent").IsActive());
    EXPECT_THAT(Scene::Find("ScrollPanel").AllBelow<Label>(), testing::IsEmpty());
}

}  // namespace

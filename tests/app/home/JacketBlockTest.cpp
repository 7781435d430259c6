/*
 * Checks a home block of title covers in the real scene: how many covers it builds, what each one
 * shows, where a tap leads and when the row takes a press. Each case sets the block through
 * OpenHome and then reads the nodes under BannerGrid. Records and built covers are counted apart,
 * since a record whose title is unknown builds nothing. Opening the home again loads the scene
 * anew, so nodes have to be looked up again after it.
 */
#include <regex>

#include "app/core/SessionData.h"
#include "app/core/scene/SceneName.h"
#include "app/data/MasterDao.h"
#include "platform/data/Format.h"
#include "platform/io/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapArea.h"
#include "tests/app/home/HomeTest.h"
#include "tests/support/Gestures.h"

using namespace SessionDataKey;

namespace {

using JacketBlockTest = HomeTest;

TEST_F(JacketBlockTest, TwentyCoversAtMostNamedByTheirPlaceWithRibbonAndReward) {
    // Three records here and 22 from the loop make 25. Title 99 builds no cover, so the third
    // record becomes "02" and the names have no gap.
    std::string titles = R"([{"title": 1, "endsIn": 259200, "reward": true}, 99, {"title": 1, "reward": true})";
    for (int i = 0; i < 22; ++i) titles += ", 1";
    titles += "]";
    OpenHome(R"([{"id": 44, "type": 22, "kind": "titles", "label": "Covers", "titles": )" + titles + "}]");
    Node& block = Block("0010");
    Node& grid = block.Find("TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid");
    std::vector<std::string> names;
    // Children that are switched off or already doomed are still in the list, and counting them
    // would spoil the figure of 20.
    for (Node* child : grid.Children()) {
        if (child->IsActiveSelf() && !child->IsDoomed()) names.push_back(child->name);
    }
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names.front(), "01");
    EXPECT_EQ(names.back(), "20");
    Node& first = grid.Find("01");
    ASSERT_TRUE(first.Find("Thumbnail/Ribbon").IsActiveSelf());
    const std::string ribbon = first.Find<Label>("Thumbnail/Ribbon/Label").PlainText();
    // The end depends on the clock, so just its form is checked: month and day without a leading
    // zero, hour and minute with two digits, as in "Until 7/4 09:05 JST".
    EXPECT_TRUE(std::regex_match(ribbon, std::regex(R"(Until [1-9][0-9]?/[1-9][0-9]? [0-9]{2}:[0-9]{2} JST)")))
        << ribbon;
    EXPECT_TRUE(first.Find("Thumbnail/Reward").IsActiveSelf());
    // With a ribbon the reward is placed at -67; the second cover, which has none, has its reward
    // elsewhere.
    EXPECT_FLOAT_EQ(first.Find("Thumbnail/Reward").position.y, -67);
    Node& second = grid.Find("02");
    EXPECT_FALSE(second.Find("Thumbnail/Ribbon").IsActiveSelf());
    EXPECT_TRUE(second.Find("Thumbnail/Reward").IsActiveSelf());
    EXPECT_NE(second.Find("Thumbnail/Reward").position.y, -67);
    // 25 records are more than the 20 covers shown, so the link to the rest appears.
    EXPECT_TRUE(block.Find("MoreStory").IsActiveSelf());
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    block.Find<TapArea>("MoreStory/Label").onTap();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("CLICK.SEEMORE.layoutType:22"));
}

TEST_F(JacketBlockTest, TwentyRecordsShowNoMoreLinkAndTheClickActionChoosesTheTarget) {
    // One record and 19 from the loop make exactly 20, the largest number that still needs no
    // link.
    std::string titles = "[1";
    for (int i = 0; i < 19; ++i) titles += ", 1";
    titles += "]";
    OpenHome(R"([{"id": 44, "type": 22, "kind": "titles", "label": "Covers", "action": 5, "titles": )" + titles + "}]");
    EXPECT_FALSE(Block("0010").Find("MoreStory").IsActiveSelf());
    Node& grid = Block("0010").Find("TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid");
    // With action 5 a tap neither leaves the home nor opens the popup. Action 8 opens the popup
    // and action 7 goes to the title's scene.
    grid.Find("01").Get<TapArea>().onTap();
    RunSeconds(1);
    EXPECT_TRUE(IsRunningScene(SceneName::HomeScene));
    EXPECT_FALSE(Scene::TryFind("TitleDetailPopup(Clone)"));

    OpenHome(R"([{"id": 44, "type": 22, "kind": "titles", "label": "Covers", "action": 8, "titles": [1, 2]}])");
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    Block("0010").Find("TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid/01").Get<TapArea>().onTap();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("CLICK.TITLEID:1"));
    RunSeconds(1);
    EXPECT_TRUE(Scene::TryFind("TitleDetailPopup(Clone)"));

    // Title 2 comes first here, so the id found in the session must come from the tapped cover and
    // cannot be a leftover 1.
    OpenHome(R"([{"id": 44, "type": 22, "kind": "titles", "label": "Covers", "action": 7, "titles": [2, 1]}])");
    Block("0010").Find("TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid/01").Get<TapArea>().onTap();
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::TitleScene); }, 5));
    EXPECT_EQ(SessionData::Get(TITLE_SCENE_TITLE_ID), 2);
}

// More than three records make a row that takes a press, which unhooks the page from the finger until it lets go,
// though with fewer than four covers built a drag moves nothing; three records stand still and take no press. Each
// cover is captioned with its title's message.
TEST_F(JacketBlockTest, ARowOfMoreThanThreeTakesAPressThatMovesNothingWithFewerThanFourBuilt) {
    // The patch has no "times" and would stay for later calls, so the one from the previous
    // opening is healed first. Its rows take the place of the banners that the block's own titles
    // would give.
    const auto open = [&](const std::string& rows) -> Node& {
        service.Command("heal /api/home_common_api.php");
        service.Command("fail /api/home_common_api.php patch home.m_home_layout_banner " + rows);
        OpenHome(R"([{"id": 44, "type": 22, "kind": "titles", "label": "Covers", "titles": [1]}])");
        return Block("0010").Find("TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid");
    };
    // Four records but three covers, since title 99 is unknown. The row still takes the press,
    // because the records are what is counted.
    Node& grid = open(R"([{"hlid": 44, "tid": 1, "gsid": 1}, {"hlid": 44, "tid": 99, "gsid": 2},
                         {"hlid": 44, "tid": 2, "gsid": 3}, {"hlid": 44, "tid": 3, "gsid": 4}])");
    Node& first = grid.Find("01");
    ASSERT_TRUE(grid.TryFind("03"));
    ASSERT_FALSE(grid.TryFind("04"));
    EXPECT_TRUE(first.Find("Title").IsActiveSelf());
    EXPECT_EQ(first.Find<Label>("Title/Label").Text(), MasterDao::mTitleDao.GetDto(1)->message);
    const auto& area = first.Get<TapArea>();
    ASSERT_TRUE(area.Scroller());
    const float x = grid.position.x;
    // A press without any movement is already enough to unhook the page.
    DragAndHold(PointOf(first), {}, 1);
    EXPECT_FALSE(area.Scroller()) << "the page is unhooked while the row is held";
    DragOn({60, 0}, 3);
    EXPECT_EQ(grid.position.x, x);
    Release();
    EXPECT_TRUE(area.Scroller());

    Node& still = open(R"([{"hlid": 44, "tid": 1, "gsid": 1}, {"hlid": 44, "tid": 2, "gsid": 3},
                          {"hlid": 44, "tid": 3, "gsid": 4}])");
    ASSERT_TRUE(still.TryFind("03"));
    const auto& stillArea = still.Find("01").Get<TapArea>();
    ASSERT_TRUE(stillArea.Scroller());
    DragAndHold(PointOf(still.Find("01")), {}, 1);
    EXPECT_TRUE(stillArea.Scroller()) << "a centred row takes no press";
    Release();
}

}  // namespace

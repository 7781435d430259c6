#include <regex>

#include "app/core/SessionData.h"
#include "app/core/scene/SceneName.h"
#include "platform/data/Format.h"
#include "platform/io/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapArea.h"
#include "tests/app/home/HomeTest.h"

using namespace SessionDataKey;

namespace {

using JacketBlockTest = HomeTest;

TEST_F(JacketBlockTest, TwentyCoversAtMostNamedByTheirPlaceWithRibbonAndReward) {
    std::string titles = R"([{"title": 1, "endsIn": 259200, "reward": true}, 99, {"title": 1, "reward": true})";
    for (int i = 0; i < 22; ++i) titles += ", 1";
    titles += "]";
    OpenHome(R"([{"id": 44, "type": 22, "kind": "titles", "label": "Covers", "titles": )" + titles + "}]");
    Node& block = Block("0010");
    Node& grid = block.Find("TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid");
    std::vector<std::string> names;
    for (Node* child : grid.Children()) {
        if (child->IsActiveSelf() && !child->IsDoomed()) names.push_back(child->name);
    }
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names.front(), "01");
    EXPECT_EQ(names.back(), "20");
    Node& first = grid.Find("01");
    ASSERT_TRUE(first.Find("Thumbnail/Ribbon").IsActiveSelf());
    const std::string ribbon = first.Find<Label>("Thumbnail/Ribbon/Label").PlainText();
    EXPECT_TRUE(std::regex_match(ribbon, std::regex(R"(Until [1-9][0-9]?/[1-9][0-9]? [0-9]{2}:[0-9]{2} JST)")))
        << ribbon;
    EXPECT_TRUE(first.Find("Thumbnail/Reward").IsActiveSelf());
    EXPECT_FLOAT_EQ(first.Find("Thumbnail/Reward").position.y, -67);
    Node& second = grid.Find("02");
    EXPECT_FALSE(second.Find("Thumbnail/Ribbon").IsActiveSelf());
    EXPECT_TRUE(second.Find("Thumbnail/Reward").IsActiveSelf());
    EXPECT_NE(second.Find("Thumbnail/Reward").position.y, -67);
    EXPECT_TRUE(block.Find("MoreStory").IsActiveSelf());
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    block.Find<TapArea>("MoreStory/Label").onTap();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("CLICK.SEEMORE.layoutType:22"));
}

TEST_F(JacketBlockTest, TwentyRecordsShowNoMoreLinkAndTheClickActionChoosesTheTarget) {
    std::string titles = "[1";
    for (int i = 0; i < 19; ++i) titles += ", 1";
    titles += "]";
    OpenHome(R"([{"id": 44, "type": 22, "kind": "titles", "label": "Covers", "action": 5, "titles": )" + titles + "}]");
    EXPECT_FALSE(Block("0010").Find("MoreStory").IsActiveSelf());
    Node& grid = Block("0010").Find("TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid");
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

    OpenHome(R"([{"id": 44, "type": 22, "kind": "titles", "label": "Covers", "action": 7, "titles": [2, 1]}])");
    Block("0010").Find("TitleBannerTable/BannerPanel/BannerGridPanel/BannerGrid/01").Get<TapArea>().onTap();
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::TitleScene); }, 5));
    EXPECT_EQ(SessionData::Get(TITLE_SCENE_TITLE_ID), 2);
}

}  // namespace

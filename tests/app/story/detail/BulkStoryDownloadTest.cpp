// Fetching a whole story ahead of reading: its progress, the files it fetches again, and the list of stories held.
#include <gmock/gmock.h>

#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/data/MasterDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/detail/BulkStoryDownloadPanel.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/app/core/CoreTest.h"

class BulkStoryDownloadTest : public CoreTest {
protected:
    BulkStoryDownloadTest() {
        RegisterReader();
        Await(MasterDao::Using(false));
        MasterDao::mSrcDomain = UrlOf("");
    }

    static constexpr int kStory = 301;

    /// Puts the three scripts of the story on the content host, each of them `body`, or its own name when `body` is
    /// empty; gives the folder where the story's scripts are kept.
    Files::Path HostScripts(const std::string& body = "") const {
        const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(kStory);
        const Row<MTitleDto> title = story ? MasterDao::mTitleDao.GetDto(story->titleId) : nullptr;
        EXPECT_TRUE(title);
        if (!title) return {};
        for (const char* id : {"501", "502", "503"}) {
            Host(Format("contents/{0}/gstory/301/scripts/{1}.bytes", title->domainName.value_or(""), id),
                 body.empty() ? std::string("script ") + id : body);
        }
        return Files::Path(Tarnix::TXPlugin::GetPersistentDataPath()) / "Story" / std::to_string(story->titleId) /
               "301";
    }
};

// Each script counts a third, shown as a whole percent; a script held already is fetched afresh, and the story moves
// to the end of the stored list.
TEST_F(BulkStoryDownloadTest, CountsEachScriptAndKeepsTheStoryLast) {
    using Tarnix::TXPermanentData::GetData;
    const Files::Path folder = HostScripts();
    Files::Write(folder / "502.bytes", "old");
    Tarnix::TXPermanentData::SetData(PrefsDataKey::BULK_DOWNLOAD_DATA, "301,5");
    service.Command(R"(fail /api/get_script_list_api.php patch . {"script_list":{"a":501,"b":"502","c":503}} times 1)");

    auto& panel = CommonPopupManager::ShowPopup<BulkStoryDownloadPanel>(KestleConfig::PANEL_DL_STORY, [] {});
    RunFrames(1);
    const auto shown = [&](const char* label) { return panel.GetNode().Find<Label>(label).PlainText(); };
    EXPECT_FALSE(panel.GetNode().Find("DownloadPanel").IsActiveSelf());
    std::vector<std::string> percents{shown("DownloadPanel/Percent")}, counts{shown("DownloadPanel/Count")};
    panel.StartStoryDownload(kStory, MasterDao::mGstoryDao.GetDto(kStory)->titleId);
    for (int frame = 0; frame < 600 && counts.back() != "3/3"; ++frame) {
        RunFrames(1);
        if (shown("DownloadPanel/Count") != counts.back()) {
            percents.push_back(shown("DownloadPanel/Percent"));
            counts.push_back(shown("DownloadPanel/Count"));
        }
    }
    EXPECT_THAT(percents, testing::ElementsAre("0%", "33%", "67%", "100%"));
    EXPECT_THAT(counts, testing::ElementsAre("", "1/3", "2/3", "3/3"));
    EXPECT_EQ(Files::TryRead(folder / "502.bytes").value_or(""), "script 502");

    RunSeconds(1.5);
    EXPECT_EQ(GetData(PrefsDataKey::BULK_DOWNLOAD_DATA), "5,301");
    EXPECT_EQ(ShownMarkup(), "[0e1438]Download \ncomplete");
    Press("Yes");
    RunSeconds(2);
    EXPECT_EQ(Scene::FindComponent<BulkStoryDownloadPanel>(), nullptr);
}

// A cancel takes effect between scripts: the one on its way is kept, no later one is fetched, and the story is not
// listed as held.
TEST_F(BulkStoryDownloadTest, ACancelStopsBeforeTheNextScript) {
    using Tarnix::TXPermanentData::GetData;
    const Files::Path folder = HostScripts(std::string(200000, 'x'));
    Tarnix::TXPermanentData::SetData(PrefsDataKey::BULK_DOWNLOAD_DATA, "301,5");
    service.Command(R"(fail /api/get_script_list_api.php patch . {"script_list":{"a":501,"b":502,"c":503}} times 1)");

    auto& panel = CommonPopupManager::ShowPopup<BulkStoryDownloadPanel>(KestleConfig::PANEL_DL_STORY, [] {});
    RunFrames(1);
    panel.StartStoryDownload(kStory, MasterDao::mGstoryDao.GetDto(kStory)->titleId);
    ASSERT_TRUE(RunUntil([&] { return panel.GetNode().Find<Label>("DownloadPanel/Count").PlainText() == "1/3"; }, 10));
    ASSERT_FALSE(Files::Exists(folder / "502.bytes"));
    panel.GetNode().Find<Button>("CancelButton").onTap();
    RunSeconds(2);
    EXPECT_EQ(Scene::FindComponent<BulkStoryDownloadPanel>(), nullptr);
    EXPECT_TRUE(Files::Exists(folder / "502.bytes"));
    EXPECT_FALSE(Files::Exists(folder / "503.bytes"));
    EXPECT_EQ(GetData(PrefsDataKey::BULK_DOWNLOAD_DATA), "301,5");
}

// A list with nothing to fetch is told over the panel, which shows its progress at nothing, and the panel closes with
// the notice; nothing is fetched or listed.
TEST_F(BulkStoryDownloadTest, AListWithNothingToFetchIsToldOverThePanelAtNoProgress) {
    using Tarnix::TXPermanentData::GetData;
    Tarnix::TXPermanentData::SetData(PrefsDataKey::BULK_DOWNLOAD_DATA, "5");
    service.Command(R"(fail /api/get_script_list_api.php patch . {"script_list":{}} times 1)");
    auto& panel = CommonPopupManager::ShowPopup<BulkStoryDownloadPanel>(KestleConfig::PANEL_DL_STORY, [] {});
    RunFrames(1);
    panel.StartStoryDownload(kStory, MasterDao::mGstoryDao.GetDto(kStory)->titleId);
    EXPECT_EQ(ShownMessage(), "There is nothing to download for this story yet.");
    EXPECT_TRUE(panel.GetNode().Find("DownloadPanel").IsActiveSelf());
    EXPECT_EQ(panel.GetNode().Find<Label>("DownloadPanel/Percent").PlainText(), "0%");
    EXPECT_EQ(panel.GetNode().Find<Label>("DownloadPanel/Count").PlainText(), "");
    Press("Yes");
    RunSeconds(2);
    EXPECT_EQ(Scene::FindComponent<BulkStoryDownloadPanel>(), nullptr);
    EXPECT_EQ(GetData(PrefsDataKey::BULK_DOWNLOAD_DATA), "5");
}

#include "app/core/SessionData.h"
#include "app/data/MasterDao.h"
#include "app/economy/ticket/UnlimitedTicketDao.h"
#include "app/story/detail/ChapterList.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "app/story/release/TimeReleaseCountDown.h"
#include "app/story/release/TimeReleaseDao.h"
#include "tests/app/core/CoreTest.h"

using testing::ElementsAre;

class StoryDetailTest : public CoreTest {
protected:
    StoryDetailTest() {
        service.Command("set tutorialsDone true");
        RegisterReader();
        Await(MasterDao::Using(false));
    }

    /// Changes the next reply of the detail call.
    void Patch(const std::string& change) {
        service.Command("fail /api/story_detail_api.php patch " + change + " times 1");
    }
};

TEST_F(StoryDetailTest, AReplyKeepsNothingOfTheStoryBefore) {
    const auto fetch = [] { return Await(StoryDetailDao::Using({{"gstory_id", 102}})); };
    const std::pair<const char*, int (*)()> cases[] = {
        {"best_story_rank 2", [] { return StoryDetailDao::bestStoryRank; }},
        {"review_total_number 7", [] { return StoryDetailDao::reviewTotalNumber; }},
        {"review_list [null]", [] { return int(StoryDetailDao::reviewList.size()); }},
        {R"(gift_info {"display_flag":1,"contains_flag":0})", [] { return StoryDetailDao::giftInfo.displayFlag; }}};
    for (const auto& [change, value] : cases) {
        Patch(change);
        ASSERT_TRUE(fetch());
        EXPECT_NE(value(), 0) << change;
        Patch(std::string(change).substr(0, std::string_view(change).find(' ')));  // a reply without the key
        ASSERT_TRUE(fetch());
        EXPECT_EQ(value(), 0) << change;
    }
}

TEST_F(StoryDetailTest, TheSampleButtonReadsTheFirstChapterThatIsNotLocked) {
    Patch("chapter_info.1.release_type 0");
    StoryDetailPopup::Show(102);
    RunSeconds(1);
    Tap(Scene::Find("Button1"));
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 10221);
    EXPECT_TRUE(Reaches(SceneName::StoryScene));
}

TEST_F(StoryDetailTest, AFailedReleaseCallLeavesNothingOfTheChapterBefore) {
    using enum TimeReleaseStatus;
    const auto& check = TimeReleaseStoryInfoDao::m_Dto;
    const auto& release = TimeReleaseRequestDao::m_Dto;
    service.Command("clock set 1000000");
    service.Command("set stories.104.cleared.1041 999995");
    ASSERT_TRUE(Await(TimeReleaseStoryInfoDao::Using(1042)));
    EXPECT_EQ(check.check_result, can_release);
    EXPECT_EQ(check.release_time, "22:59:55");
    for (TimeReleaseStatus expected : {can_release, relased}) {
        ASSERT_TRUE(Await(TimeReleaseRequestDao::Using(1042)));
        EXPECT_EQ(release.exchange_result, expected);
        EXPECT_EQ(service.Command("get coins"), "970");
    }

    service.Command("fail /api/* http 408");
    Scene::StartTask(TimeReleaseStoryInfoDao::Using(1043));
    GiveUp();
    Scene::StartTask(TimeReleaseRequestDao::Using(1043));
    GiveUp();
    RunSeconds(1);
    EXPECT_EQ(check.check_result, error);
    EXPECT_EQ(check.next_chapter_id, 0);
    EXPECT_EQ(release.exchange_result, error);
    EXPECT_EQ(release.scenario_id, 0);
}

TEST_F(StoryDetailTest, TicketListsNameEachTitleAndCharacterOnce) {
    ASSERT_TRUE(Await(UnlimitedTicketStoryListDao::Using(1, 1)));
    EXPECT_THAT(UnlimitedTicketStoryListDao::CharaIdList(), ElementsAre(12, 13));
    EXPECT_THAT(UnlimitedTicketStoryListDao::GetUnlimitedTicketStoryIdListByCharaId(12), ElementsAre(102, 105));

    service.Command("fail /api/get_unlimited_ticket_title_list_api.php patch m_title_id_list [3,1,3]");
    ASSERT_TRUE(Await(UnlimitedTicketTitleListDao::Using(1)));
    EXPECT_THAT(UnlimitedTicketTitleListDao::titleIdList, ElementsAre(3, 1));

    service.Command("set unlimitedTicket.usedAt 1000000");
    ASSERT_TRUE(Await(UnlimitedTicketHistoryDao::Using()));
    EXPECT_EQ(UnlimitedTicketHistoryDao::unlimitedTicketHistoryList.size(), 1u);
}

// The ending set goes after so many cells that it fills the right half of a line of four.
TEST_F(StoryDetailTest, FillersPutTheEndingSetOnTheRightHalfOfALine) {
    for (int size = 0; size < 9; ++size) {
        const int before = size + ChapterList::FillerCount(size);
        EXPECT_EQ(before % 4, 2) << size;
        EXPECT_LT(ChapterList::FillerCount(size), 4) << size;
    }
    EXPECT_EQ(ChapterList::FillerCount(3), 3);
}

using CountDownTest = SceneTest;

TEST_F(CountDownTest, CountsOnlyARealDurationAndEndsOnce) {
    auto& label = Node::Create("Label").Add<Label>();
    auto& countDown = Node::Create("Clock").Add<TimeReleaseCountDown>();
    int ends = 0;
    countDown.onFinished.Set([&] { ++ends; });
    const std::pair<const char*, const char*> cases[] = {
        {"26:10:5", "in 26:10:03"}, {"00:00:00", "kept"}, {"soon", "kept"}, {"00:00:01", "in 00:00:00"}};
    for (const auto& [time, afterTwoSeconds] : cases) {
        label.SetText("kept");
        countDown.StartCountDown(label, "{0} {1}", {"in", time}, 1);
        RunSeconds(2.5);
        EXPECT_EQ(label.Text(), afterTwoSeconds);
    }
    EXPECT_EQ(ends, 1);
}

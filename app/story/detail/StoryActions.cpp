#include "app/story/detail/StoryActions.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/EventLogConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/story/TimeReleaseDao.h"
#include "app/discover/DiscoverOpeners.h"
#include "app/economy/EconomyOpeners.h"
#include "app/story/bundle/BundleDetailPopup.h"
#include "app/story/detail/HWScorePopup.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "app/story/release/TimeLimitReleaseConfirm.h"
#include "platform/core/Scene.h"

REGISTER_COMPONENT(StoryActions);

using namespace SessionDataKey;
using namespace CommonPopupManager;

namespace {

int SortNoOf(int chapterId) {
    const Row<ChapterInfoDto> chapter = StoryDetailDao::GetChapterInfoDto(chapterId);
    return chapter ? chapter->SortNumber() : 0;
}

/// In a collector's edition, reading again what has been scored leaves the love meter as it is.
bool IsScoredAlready(int chapterId) {
    const int picked = SortNoOf(chapterId);
    if (picked <= 1 || StoryDetailDao::choiceStoryPossessionFlag != 1) return false;
    const int scored = SortNoOf(StoryDetailDao::ContinueInfo().scenarioStatusChapterId);
    return picked < scored ||
           (picked == scored && picked != SortNoOf(StoryDetailDao::ContinueInfo().continueChapterId));
}

/// Lets the home screen open that list again after the reading.
void NoteStartFrom(SessionKey<int> openFlag, SessionKey<int> startFlag) {
    if (SessionData::Get(openFlag) != 1) return;
    SessionData::Set(openFlag, 0);
    SessionData::Set(startFlag, 1);
}

}  // namespace

void StoryActions::Describe(Binder<StoryActions>& bind) {
    bind.Field("onUnlockClosed", &StoryActions::onUnlockClosed);
}

void StoryActions::StartStory(int scenarioId, int chapterStoryType, int chapterId) {
    if (IsScoredAlready(chapterId)) {
        HWScorePopup::Show(scenarioId, chapterStoryType, story,
                           Bind(&StoryActions::StartStoryPastNotice, scenarioId, chapterStoryType));
        return;
    }
    StoryDetailPopup::InitBookshelfFlag();
    ClosePopup();
    StartStoryPastNotice(scenarioId, chapterStoryType);
}

// The notice's start leaves the page and its bookshelf and campaign flags as they are.
void StoryActions::StartStoryPastNotice(int scenarioId, int chapterStoryType) {
    NoteStartFrom(HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG, HOME_FEATURE_STORY_SEEMORE_POPUP_STORY_START_FLAG);
    NoteStartFrom(HOME_RECOMMEND_POPUP_OPEN_FLAG, HOME_RECOMMEND_POPUP_STORY_START_FLAG);
    LoadStory(scenarioId, chapterStoryType);
}

Task StoryActions::StartPlayLimitFirstStory(PlayLimitInfoDto limit) {
    if (!limit.IsWaiting()) co_return StartStory(limit.firstScenarioId, limit.nextChapterStoryType, 0);
    const int asked = story->gstoryId;
    if (co_await Ask(Message::FirstRemind, Message::Yes, Message::No) != Answer::Left) co_return;
    // The page may have turned to another story while the question stood. Going on would erase the progress of the
    // story now shown, which the reader was never asked about, and open the chapter asked for under that story's
    // play mode: lost data and a plainly wrong start. The answer then comes to nothing.
    if (!story || story->gstoryId != asked) co_return;
    StoryDetailPopup::InitBookshelfFlag();
    StartResidentTask(TimeReleaseResetDao::Using({{"gstory_id", story->gstoryId}}));
    // With chapter 1's presentation flags, as any start sets them. Every story that ends clears them, so without them
    // a chat, comic or upright story begun again here would open in the plain player and not in its own
    // presentation: a plainly wrong result.
    const Row<ChapterInfoDto> first = FirstRowWith(StoryDetailDao::ChapterInfoList(), &ChapterInfoDto::chapterNo, 1);
    LoadStory(limit.firstScenarioId, first ? first->chapterStoryType : limit.nextChapterStoryType);
}

void StoryActions::StartPlayLimitNextStory(const PlayLimitInfoDto& limit) {
    if (limit.TimeLeft() > TimeSpan()) {
        // The page goes while the offer is made, and comes back where the reader does not read.
        return TimeLimitReleaseConfirm::Singleton()->ShowPopup(0);
    }
    StartStory(limit.nextScenarioId, limit.nextChapterStoryType, 0);
}

void StoryActions::LoadStory(int scenarioId, int chapterStoryType) const {
    const Row<MGstoryDto> master = MGstoryDao::Singleton().GetDto(story->gstoryId);
    SessionData::Set(STORY_SCENARIO_ID, scenarioId);
    SessionData::Set(STORY_DETAIL_POPUP_FLAG, 1);
    SessionData::Set(PLAY_MODE, story->playMode);
    StoryHelper::SetSpecialStorySession(master ? master->storyType : 0, chapterStoryType);
    EventLogDao::SetStoryStartRoute(EventLogConfig::ROUTE_STORY_DETAIL_POPUP);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}

Action StoryActions::WhenClosed() {
    return Bind([this] { onUnlockClosed(); });
}

void StoryActions::ExchangeItem(int itemId) {
    OpenExchange(itemId, WhenClosed());
}

void StoryActions::ExchangeStory() {
    EventLogDao::SetExchageRoute(EventLogDao::ROUTE_STORY_DETAIL_POPUP);
    if (StoryDetailDao::CouponInfoList().empty()) {
        OpenStoryExchange(story->gstoryId, WhenClosed());
    } else {
        OpenStoryCouponExchange(
            {.itemId = story->exchangeItemId, .storyId = story->gstoryId, .saleFlag = story->saleBeforePoint > 0},
            WhenClosed());
    }
}

void StoryActions::ExchangeAllChoice() {
    if (StoryDetailDao::CouponInfoList().empty()) {
        OpenAllChoiceExchange(StoryDetailDao::allChoiceHeartNumber, story->gstoryId, StoryDetailDao::allChoiceCount);
        return;
    }
    OpenStoryCouponExchange({.itemId = story->getItemId, .storyId = story->gstoryId, .detailHwFlag = true},
                            WhenClosed());
}

void StoryActions::RewardPlayConfirmPopup(const ChapterInfoDto& chapter) {
    const bool isChapterReward = chapter.releaseType == ChapterInfoDto::ReleaseType::RewardChapter;
    // A chapter's own clip can always be played; the story's clips only while the story allows them.
    OpenChapterClip({.gstoryId = story->gstoryId,
                     .isPlayable = isChapterReward || story->rewardEnablePlayFlag == 1,
                     .isChapterReward = isChapterReward,
                     .exchangeItemId = chapter.exchangeItemId,
                     .scenarioId = chapter.scenarioId,
                     .playMode = story->playMode},
                    WhenClosed());
}

void StoryActions::OnTapBundleInfo(int bundleId) {
    Get<StoryDetailPopup>().OnCloseButton();
    BundleDetailPopup::Show(bundleId);
}

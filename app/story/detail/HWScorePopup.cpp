#include "app/story/detail/HWScorePopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/logs/LogCallDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(HWScorePopup);

using namespace SessionDataKey;

void HWScorePopup::Describe(Binder<HWScorePopup>& bind) {
    bind.Handler("OnCloseHWScorePopupp", &HWScorePopup::OnCloseHWScorePopupp);
}

HWScorePopup& HWScorePopup::Show(int scenarioId, int chapterStoryType, Row<GStoryInfoDto> story, Action read) {
    auto& popup = CommonPopupManager::ShowPopup<HWScorePopup>(KestleConfig::POPUP_HW_SCORE_NOTICE);
    const int gstoryId = story ? story->gstoryId : 0;
    popup.story_ = std::move(story);
    popup.read_ = std::move(read);
    popup.ShowHWStoryNotice(scenarioId, chapterStoryType, gstoryId);
    return popup;
}

void HWScorePopup::OnCreate() {
    Find<Label>("Header").SetText(Message::ScoreNoticeHeader);
    Find<Label>("Label").SetText(Message::ScoreNoticeMessage);
    Find<Label>("Buttons/CancelButton/Label").SetText(Message::Back);
    Find<Label>("Buttons/ReadButton/Label").SetText(Message::ScoreNoticeRead);
}

void HWScorePopup::ShowHWStoryNotice(int scenarioId, int chapterStoryType, int) {
    Find<Button>("Buttons/ReadButton").onTap.Set(Bind(&HWScorePopup::StartStory, scenarioId, chapterStoryType));
    Find<Button>("Buttons/CancelButton").onTap.Set(Bind(&HWScorePopup::OnCloseHWScorePopupp));
}

void HWScorePopup::StartStory(int scenarioId, int) {
    // The page that opened the notice, and not whichever story page was loaded last: pages can lie one over another,
    // and the last loaded one would have this page's chapter played and kept as another story's.
    const Row<GStoryInfoDto> story = story_;
    const Action read = read_;
    if (!story) return OnCloseHWScorePopupp();
    const int buyRoute = SessionData::Get(TAPLOG_BUY_ROUTE);
    if (story->storyExCompFlag == 0 && buyRoute != 0) {
        Scene::StartTask(
            LogCallDao::DoLogCallPostAPI(Format(Message::TapBuyRouteStartStory, buyRoute, story->gstoryId, scenarioId),
                                         LogCallDao::LOG_TYPE::TAPLOG, 1.0f));
    }
    CommonPopupManager::ClosePopup();
    SessionData::Set(STORY_GSTORY_ID, story->gstoryId);
    // The rest is the page's own start, which the home screen's lists and the title page come back from.
    if (read) read();
}

void HWScorePopup::OnCloseHWScorePopupp() {
    CommonPopupManager::ClosePopup();
}

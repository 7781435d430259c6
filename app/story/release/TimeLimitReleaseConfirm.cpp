/*
 * Leads the reader from a tap on a waiting chapter to reading it. ShowPopup settles which chapter
 * is meant and asks the server about it; the answer decides between the consent, the message about
 * lacking coins and a plain message, and the consent leads on to the release and the story scene.
 * The record of the last check is shared by all these steps: price, chapter name, chapter id and
 * story id are read from it, so none of them may run before a check has succeeded.
 * isStoryListButtonFlag carries the starting point through the flow and decides what the reader
 * sees when it ends without reading.
 */
#include "app/story/release/TimeLimitReleaseConfirm.h"

#include <algorithm>

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/data/story/TimeReleaseDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/home/HomeOpeners.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "app/story/release/ReleaseMessage.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

using namespace SessionDataKey;
using CommonPopupManager::ClosePopup;
using CommonPopupManager::ShowSmallPopupMessage;
using enum TimeReleaseStatus;

REGISTER_COMPONENT(TimeLimitReleaseConfirm);

// Reuses the component that the scene already has. Make does not look for one and adds a new node
// on each call.
Ref<TimeLimitReleaseConfirm> TimeLimitReleaseConfirm::Singleton() {
    if (const Ref<TimeLimitReleaseConfirm> found = Scene::Single<TimeLimitReleaseConfirm>()) return found;
    return Make();
}

TimeLimitReleaseConfirm& TimeLimitReleaseConfirm::Make() {
    return Node::Create("TimeLimitReleaseConfirm", &Scene::Root()).Add<TimeLimitReleaseConfirm>();
}

void TimeLimitReleaseConfirm::SetCallTrigger(TapArea& eTrigger, int nextChapterId) {
    // The chapter id is fixed when the trigger is set, but a 0 is resolved only at the tap, from
    // the play limit known at that moment.
    eTrigger.onTap.Add(Bind([this, nextChapterId] { ShowPopup(nextChapterId); }));
}

void TimeLimitReleaseConfirm::ShowPopup(int nextChapterId) {
    // Must be taken before a 0 is replaced below, or a call from the story's page would pass for
    // one from a list. With 0 and a play limit that names chapter 12, the flag is false and
    // chapter 12 is checked; without a play limit, 0 itself is sent.
    isStoryListButtonFlag = nextChapterId != 0;
    if (!isStoryListButtonFlag) {
        const Row<PlayLimitInfoDto>& limit = StoryDetailDao::PlayLimitInfo();
        nextChapterId = limit ? limit->nextChapterId : 0;
    }
    ClosePopup();
    StartTask(RequestTimeReleaseInfo(nextChapterId));
}

Task TimeLimitReleaseConfirm::RequestTimeReleaseInfo(int nextChapterId) {
    // A failed call leaves the record of the check before, which may be another chapter's: deciding on it would offer
    // that chapter, and charge for it. The reader is told of the failure instead.
    if (!co_await TimeReleaseStoryInfoDao::Using(nextChapterId)) co_return ShowPlanePopup(Message::ApiErrorUnknown);
    switch (TimeReleaseStoryInfoDao::_Dto().check_result) {
        case lack_of_pt: co_return ShowLackOpPt();
        // Giving up the consent brings back the story's page if the flow began there; from a list
        // it just closes popups.
        case can_release:
            co_return ShowExPTConfirmConsent(
                isStoryListButtonFlag ? Action(ClosePopup) : Action(Bind(&TimeLimitReleaseConfirm::RefreshDetalPopup)),
                Bind(&TimeLimitReleaseConfirm::RequestRelease));
        case relased: co_return ShowPlanePopup(Message::TimeRelease_AlreadyReleased);
        case error: co_return ShowPlanePopup(Message::ApiErrorUnknown);
    }
}

namespace {

// With the pivots set below, the label ends at x 40 and the number starts at x 45, which leaves a
// gap of 5 between them.
constexpr Vec2 kOwnPointPosition{45, 5};
constexpr Vec2 kOwnPointLabelPosition{40, 5};

}  // namespace

// Both release flows use this popup, so it keeps no state of its own: the texts come from the last
// check, and what follows comes in as the two actions.
void TimeLimitReleaseConfirm::ShowExPTConfirmConsent(Action onClosed, Action onExchanged) {
    const TimeReleaseStoryInfoDto& check = TimeReleaseStoryInfoDao::_Dto();
    ClosePopup();
    Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_EXCHANGE, std::move(onClosed));
    Node& container = popup.Find("ExchangeContainer");
    container.Find("HeartwovenMessageLabel").SetActive(true);
    const int coins = UserDao::TotalPoint();
    // The reader's coins move up into the row of the price, which the question already names: the label ends where
    // the number begins.
    auto& own = container.Find<Label>("OwnPoint");
    own.SetText(Format(Message::ExchangePointText, coins));
    own.pivot = Pivot::Left;
    own.GetNode().position = kOwnPointPosition;
    auto& notice = container.Find<Label>("HeartwovenMessageLabel");
    notice.color = Color::White();
    notice.SetText(Message::TimeRelease_NotReread);
    container.Find("ItemPoint").SetActive(false);
    container.Find("ItemPointLabel").SetActive(false);
    auto& ownLabel = container.Find<Label>("OwnPointLabel");
    ownLabel.pivot = Pivot::Right;
    ownLabel.GetNode().position = kOwnPointLabelPosition;
    // The coins left after paying, not below zero: 50 coins at a price of 30 show 20, while 20
    // coins at that price show 0.
    container.Find<Label>("DiffPoint")
        .SetText(Format(Message::ExchangePointText, std::max(0, coins - check.exchange_point)));
    auto& question = container.Find<Label>("MessageLabel");
    question.color = Color::White();  // the text brings its own colours
    question.SetText(Format(Message::TimeRelease_Confirm, check.exchange_point, check.chapter_name));
    // Set, not Add: the button is to run this action alone.
    container.Find<Button>("ExchangeButton").onTap.Set(std::move(onExchanged));
}

// The chapter to pay for is the one the last check named, so the consent and the charge speak of
// the same chapter.
void TimeLimitReleaseConfirm::RequestRelease() {
    ClosePopup();
    StartTask(RequestTimeReleaseStory(TimeReleaseStoryInfoDao::_Dto().next_chapter_id));
}

Task TimeLimitReleaseConfirm::RequestTimeReleaseStory(int nextChapterId) {
    // As for the check: a release that failed opens nothing that an earlier release named.
    const bool isDone = co_await TimeReleaseRequestDao::Using(nextChapterId);
    const TimeReleaseRequestDto& release = TimeReleaseRequestDao::_Dto();
    // A chapter that turns out to be released already is opened just like one released now.
    // Lacking coins at this point ends in the general error message.
    if (isDone && (release.exchange_result == can_release || release.exchange_result == relased)) {
        co_return StartStory(release.scenario_id);
    }
    ShowPlanePopup(Message::ApiErrorUnknown);
}

// The scenario comes from the release, but the story it belongs to comes from the check before it.
// A story that the master data does not know is given type 0.
void TimeLimitReleaseConfirm::StartStory(int scenarioId) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(TimeReleaseStoryInfoDao::_Dto().m_gstory_id);
    SessionData::Set(STORY_SCENARIO_ID, scenarioId);
    // Back from reading, the reader finds this story's page again.
    if (!isStoryListButtonFlag) SessionData::Set(STORY_DETAIL_POPUP_FLAG, 1);
    StoryHelper::SetSpecialStorySession(story ? story->storyType : 0, 0);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}

// Return comes last because it may open the story's page, which the ClosePopup before it would
// otherwise close again.
void TimeLimitReleaseConfirm::ShowPlanePopup(const std::string& msg) {
    ClosePopup();
    ShowSmallPopupMessage(msg, {Message::Close, Bind([this] {
                                    ClosePopup();
                                    ResetHomeTab();  // only while the home is the scene
                                    Return();
                                })});
}

// Opens without closing anything, as ShowPopup has already closed the popup before the check. Both
// ways out end as Return does: the story's page comes back, or the list's flag is cleared.
void TimeLimitReleaseConfirm::ShowLackOpPt() {
    ShowSmallPopupMessage(
        Format(Message::TimeRelease_LackPt, TimeReleaseStoryInfoDao::_Dto().exchange_point, UserDao::TotalPoint()),
        {Message::Shop, Bind([this] {
             // The shop takes this message's place.
             ClosePopup();
             OpenShop(ShopPopupTab::POINT, Bind([this] {
                          if (isStoryListButtonFlag) {
                              isStoryListButtonFlag = false;
                          } else {
                              RefreshDetalPopup();
                          }
                      }));
         }),
         Message::Close, Bind([this] {
             // RefreshDetalPopup closes this message itself, so only the path of the list needs
             // its own ClosePopup.
             if (!isStoryListButtonFlag) return RefreshDetalPopup();
             ClosePopup();
             isStoryListButtonFlag = false;
         })});
}

void TimeLimitReleaseConfirm::Return() {
    if (isStoryListButtonFlag) {
        isStoryListButtonFlag = false;
    } else {
        RefreshDetalPopup();
    }
}

// If no story details are held, this closes the popup and notes the route, but opens no page.
void TimeLimitReleaseConfirm::RefreshDetalPopup() {
    ClosePopup();
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_TIME_LIMIT_RELEASE_CONFIRM);
    if (const Row<GStoryInfoDto>& story = StoryDetailDao::gStoryinfo) StoryDetailPopup::Show(story->gstoryId);
}

#include "app/discover/offers/RewardStoryPopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/services/AdjustSettings.h"
#include "app/core/services/IronSourceManager.h"
#include "app/core/services/RewardedClip.h"
#include "app/data/Reply.h"
#include "app/discover/offers/OffersMessage.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(RewardStoryPopup);

using namespace SessionDataKey;

namespace {

constexpr char kOffer[] = "PlayRewardContainer", kNoMovie[] = "MessageContainer";
constexpr float kFadeTime = 0.3f;

}  // namespace

void RewardStoryPopup::Describe(Binder<RewardStoryPopup>& bind) {
    bind.Handler("OnPlayRewardButton", &RewardStoryPopup::OnPlayRewardButton);
    bind.Handler("OnCloseButton", &RewardStoryPopup::OnCloseButton);
}

void RewardStoryPopup::OnCreate() {
    Find<Label>(std::string(kOffer) + "/PlayRewardButton/Label").SetText(Message::Yes);
    for (const char* container : {kOffer, kNoMovie}) {
        Find<Label>(std::string(container) + "/CloseButton/Label").SetText(Message::Close);
        Find(container).SetActive(false);
    }
}

void RewardStoryPopup::ShowPopupRewardReleaseItemTypeStory(int rewardEnablePlayFlag, int rewardPlayType, int playFlag,
                                                           int exchangeItemId, int scenarioId,
                                                           ScriptEngine::E_PlayMode playMode) {
    mRewardEnablePlayFlag = rewardEnablePlayFlag;
    mRewardPlayType = rewardPlayType;
    mPlayFlag = playFlag;
    mExchangeItemId = exchangeItemId;
    mScenarioId = scenarioId;
    storyPlayMode = playMode;
    mDisplayMode = rewardEnablePlayFlag == FLAG_ON ? DISPLAY_MODE::PLAY : DISPLAY_MODE::NOMOVIE;
    StartTask(ShowTask());
}

Task RewardStoryPopup::ShowTask() {
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_EXCHANGE_ITEM,
                                                      {{PARAM_KEY_NAME_EXCHANGE_ITEM_ID, mExchangeItemId}});
    if (!ReadReply(reply, [this](const Json& data) { data.Required("item_name", mItemName); })) mItemName.clear();
    // The clip's callbacks only leave its outcome for the frame's check. They lapse with this popup: set on a popup
    // gone, they would write into it.
    if (const Ref<IronSourceManager> clips = IronSourceManager::Singleton()) {
        clips->SetClosedCallback(Bind([this] { rewardStatus = IronSourceManager::CLOSED; }));
        clips->SetShowFailedCallback(Bind([this] { rewardStatus = IronSourceManager::FAILED; }));
    }

    if (mDisplayMode == DISPLAY_MODE::NOMOVIE) {
        Find<Label>(std::string(kNoMovie) + "/MessageLabel").SetText(Message::RewardStoryPopupNoPlayMovie);
        co_return ShowContainer(kNoMovie);
    }
    Find<Label>(std::string(kOffer) + "/MessageLabel").SetText(Format(Message::RewardStoryPopupPlayInfo, mItemName));
    ShowContainer(kOffer);
}

void RewardStoryPopup::ShowContainer(const char* name) {
    for (const char* container : {kOffer, kNoMovie}) Find(container).SetActive(false);
    Node& container = Find(name);
    TweenAlpha::Begin(container, 1, kFadeTime).Restart(0, 1);
    container.SetActive(true);
}

void RewardStoryPopup::OnPlayRewardButton() {
    // A tap while the end of a clip is being reported would play another clip for the same chapter.
    if (isReporting_ || mDisplayMode != DISPLAY_MODE::PLAY) return;
    CommonWebRequest::GetLoadingPanel().Visible(LoadingPanel::kOverPopups);
    const Ref<IronSourceManager> clips = IronSourceManager::Singleton();
    if (!clips) return RewardedClip::TellNoClip();
    clips->TapShowReward(IronSourceManager::kRewardStory, mExchangeItemId);
}

void RewardStoryPopup::OnUpdate() {
    if (rewardStatus == IronSourceManager::FAILED) {
        rewardStatus = IronSourceManager::NONE;
        loadErrorFlag = true;
        CommonPopupManager::ClosePopup();
    } else if (rewardStatus == IronSourceManager::CLOSED) {
        rewardStatus = IronSourceManager::NONE;
        mPlayFlag = FLAG_ON;
        StartTask(RegistRewardStory());
        AdjustSettings::TrackEventReward();
    }
    // The popup has closed itself above. Closing the top popup once more would close the story page or the panel
    // beneath, which the reader never asked to leave: a plainly wrong result. Only the message follows.
    if (std::exchange(loadErrorFlag, false)) RewardedClip::TellNoClip();
}

void RewardStoryPopup::RewardRegist() {
    StartTask(RegistRewardStory());
}

Task RewardStoryPopup::RegistRewardStory() {
    isReporting_ = true;
    // The report's answer is not read: once its call has ended, answered or given up, the chapter opens, and what
    // the chapter's own calls are then told is the server's word on it.
    (void)co_await RewardedClip::ReportEnd(mRewardPlayType, PARAM_KEY_NAME_EXCHANGE_ITEM_ID, mExchangeItemId);
    isReporting_ = false;
    if (mPlayFlag != FLAG_ON) co_return;
    Find("Background").SetActive(false);
    Find(kOffer).SetActive(false);
    StartStory(mScenarioId);
}

void RewardStoryPopup::StartStory(int scenarioId) {
    SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, false);
    SessionData::Set(BOOKSHELFPOPUP_OPEN_FLAG, false);
    const auto playMode = storyPlayMode;
    CommonPopupManager::ClosePopup();
    SessionData::Set(STORY_SCENARIO_ID, scenarioId);
    SessionData::Set(STORY_DETAIL_POPUP_FLAG, 1);
    SessionData::Set(PLAY_MODE, playMode);
    StoryHelper::Open(gstoryId, scenarioId);
}

void RewardStoryPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

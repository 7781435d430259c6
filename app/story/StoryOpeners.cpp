/*
 * Passes each opener on to the class that does the work and keeps no state of its own. Some popups
 * have a static Show that takes all they need; the bundle and profile popups are first opened
 * through CommonPopupManager, and the popup it returns is then told what to show.
 */
#include "app/story/StoryOpeners.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/story/StoryPaths.h"
#include "app/story/bundle/BundleDetailPopup.h"
#include "app/story/clear/ClearPopupSceneController.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "app/story/detail/TouchVoicePopup.h"
#include "app/story/play/StorySession.h"
#include "app/story/release/TimeLimitReleaseConfirm.h"
#include "app/story/review/StoryReviewCheckPopup.h"
#include "app/story/review/StoryReviewPanel.h"
#include "app/story/review/StoryReviewUserPagePopup.h"
#include "app/story/title/TitleDetailPopup.h"
#include "platform/core/Scene.h"
#include "platform/layout/Layout.h"

void OpenStoryDetail(int gstoryId, Action close, StoryDetailFrom from) {
    StoryDetailPopup::Show(gstoryId, std::move(close), from);
}

void PlanStoryDetail() {
    Layout::Plan(KestleConfig::POPUP_STORY_DETAIL);
}

bool IsStoryDetailShown() {
    // Looked up in the scene at each call, so there is no flag to keep in step with the popup's
    // opening and closing.
    return Scene::FindComponent<StoryDetailPopup>() != nullptr;
}

void OpenTitleDetail(int titleId) {
    TitleDetailPopup::Show(titleId);
}

void OpenBundleDetail(int bundleId, Action close) {
    // Opened here and not through BundleDetailPopup::Show, which takes no close action to hand to
    // the manager.
    CommonPopupManager::ShowPopup<BundleDetailPopup>(KestleConfig::POPUP_BUNDLE_DETAIL, std::move(close))
        .ShowBundleDetailPopup(bundleId);
}

void OfferEarlyRelease(TapArea& button, int nextChapterId) {
    TimeLimitReleaseConfirm::Singleton()->SetCallTrigger(button, nextChapterId);
}

void ClearStoryEndPopups() {
    ClearPopupSceneController::ClearPopupSession();
}

Task LeaveStory() {
    return StorySession::Leave();
}

void ShowProfilePolicy() {
    // The policy page has no outcome to report, so it gets an empty callback.
    CommonPopupManager::ShowPopup<StoryReviewCheckPopup>(KestleConfig::POPUP_STORY_REVIEW_CHECK)
        .ShowPopup(StoryReviewCheckPopup::PROFILE_POLICY, {});
}

void CheckProfile(std::function<void(bool)> done, Action close) {
    // The two callbacks part here: the manager gets `close`, and the popup gets `done` for the
    // outcome of the check.
    CommonPopupManager::ShowPopup<StoryReviewCheckPopup>(KestleConfig::POPUP_STORY_REVIEW_CHECK, std::move(close))
        .ShowPopup(StoryReviewCheckPopup::PROFILE_CHECK, std::move(done));
}

void ShowOwnReviewerPage(Node& page) {
    // The component is fetched, not added, so `page` must already carry it.
    page.Get<StoryReviewUserPagePopup>().ShowPopupProfile();
}

void AttachStoryReviewPanel(Node& frame) {
    // The layout goes under the frame with a fixed name, while the component that runs it sits on
    // the frame itself, not on the new node.
    Layout::Instantiate("Prefabs/Common/StoryReviewPanel", frame).name = "StoryReviewPanel";
    frame.Add<StoryReviewPanel>();
}

std::optional<Files::Path> TouchVoicePath(const std::string& voiceFileName) {
    return TouchVoicePopup::VoicePath(voiceFileName);
}

TaskOf<AudioClipPtr> LoadTouchVoice(std::string voiceFileName) {
    return TouchVoicePopup::LoadVoice(std::move(voiceFileName));
}

void PlayTouchVoice(Ref<Node>& voice, const AudioClipPtr& clip, float defaultVolume) {
    TouchVoicePopup::PlayKept(voice, clip, defaultVolume);
}

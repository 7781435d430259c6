/*
 * Picks one of three first-time hints from the play limit in StoryDetailDao and steps it forward
 * as the reader taps. ShowTutorial asks UserDao whether that hint is still due and switches its
 * mask and panel on or off together. The tap handlers then swap messages and masks, with a counter
 * holding the step of each two-step hint; the waiting hint has one step and needs none.
 * TutorialUpdateDao::Register records a hint as seen: on showing for the summary and waiting
 * hints, on the closing tap for the other.
 */
#include "app/story/detail/StoryDetailHints.h"

#include "app/core/widgets/TutorialTween.h"
#include "app/data/UserDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(StoryDetailHints);

using enum TutorialType;

namespace {

/// How far above the first chapter the summary hint's second message stands, in world units (the screen's height is
/// two).
constexpr float kMessageAboveChapter = 0.2f;

void ShowMessage(Node& message, const char* text) {
    message.SetActive(true);
    message.Find<Label>("Label").SetText(text);
}

/// The message's pointer bobs from where it stands now.
void StartPointer(Node& message) {
    // Callers move the message before this runs, and Reposition comes before the tween is enabled,
    // so the bob starts from the new place and not the old one.
    auto& pointer = message.Find<TutorialTween>("Pointer");
    pointer.Reposition();
    pointer.Get<TweenPosition>().SetEnabled(true);
}

/// A tap on the panel does not tint it.
void StopPressTint(Node& panel) {
    panel.Find<Button>("Background").tints = false;
}

}  // namespace

void StoryDetailHints::Describe(Binder<StoryDetailHints>& bind) {
    bind.Field("storyGrid", &StoryDetailHints::storyGrid_);
    bind.Handler("OntapTutorialBackground", &StoryDetailHints::OntapTutorialBackground);
    bind.Handler("OntapPlayLimitTutorialBackground", &StoryDetailHints::OntapPlayLimitTutorialBackground);
    bind.Handler("OntapPlayLimitAfterTutorialBackground", &StoryDetailHints::OntapPlayLimitAfterTutorialBackground);
}

void StoryDetailHints::ShowTutorial() {
    const Row<PlayLimitInfoDto> limit = StoryDetailDao::PlayLimitInfo();
    // No play limit means an ordinary story. This test has to stay first, as the next line reads
    // through the row.
    if (!limit) return ShowStoryDetailTutorial();
    if (!limit->IsWaiting()) return ShowPlayLimitTutorial();
    ShowPlayLimitAfterTutorial();
}

// ---- The summary, then the first chapter ----

void StoryDetailHints::ShowStoryDetailTutorial() {
    Node& panel = Find("TutorialPanel");
    StopPressTint(panel);
    // One answer drives both the mask and the panel, so a call for a hint already seen also clears
    // what an earlier opening left on.
    const bool isDue = UserDao::GetDtoTutoriaDisplay(StoryDetailPopupFirstTime, 0);
    Find("TutorialMask").SetActive(isDue);
    panel.SetActive(isDue);
    if (!isDue) return;
    ShowMessage(panel.Find("MessageLabel1"), Message::TutorialMessage1);
    panel.Find("MessageLabel2").SetActive(false);
    // Registered as soon as it shows, so leaving the page before the first tap still uses the hint
    // up.
    TutorialUpdateDao::Register(StoryDetailPopupFirstTime);
}

void StoryDetailHints::OntapTutorialBackground() {
    Node& panel = Find("TutorialPanel");
    Node& chapterMask = Find("TutorialChapterMask");
    // The old value is tested: the first tap sees 0 and goes on to the second message, the next
    // sees 1 and closes.
    if (tutorialCnt++ != 0) {
        panel.SetActive(false);
        chapterMask.SetActive(false);
        return;
    }
    panel.Find("MessageLabel1").SetActive(false);
    Node& message = panel.Find("MessageLabel2");
    ShowMessage(message, Message::TutorialMessage2);
    Find("TutorialMask").SetActive(false);
    chapterMask.SetActive(true);
    // With no chapter to point at, the mask and message stay where they stand and the pointer is
    // not started; the next tap still closes the hint.
    if (storyGrid_->ChildCount() == 0) return;
    const Vec2 chapter = storyGrid_->Child(0).WorldPosition();
    chapterMask.SetWorldPosition(chapter);
    // Only the height follows the chapter: one at y 0.1 puts the message at 0.3, with its x
    // unchanged.
    message.SetWorldPosition({message.WorldPosition().x, chapter.y + kMessageAboveChapter});
    StartPointer(message);
}

// ---- A wait-for-free story with nothing waiting: what it is, then the read button ----

void StoryDetailHints::ShowPlayLimitTutorial() {
    Node& panel = Find("PlayLimitTutorialPanel");
    StopPressTint(panel);
    const bool isDue = UserDao::GetDtoTutoriaDisplay(StoryDetailPopupPlayLimitFirstTime, 0);
    Find("PlayLimitTutorialMask1").SetActive(isDue);
    panel.SetActive(isDue);
    if (!isDue) return;
    ShowMessage(panel.Find("MessageLabel1"), Message::PlayLimitTutorialMessage1);
    panel.Find("MessageLabel2").SetActive(false);
}

void StoryDetailHints::OntapPlayLimitTutorialBackground() {
    Node& panel = Find("PlayLimitTutorialPanel");
    if (playLimitTutorialCnt++ != 0) {
        panel.SetActive(false);
        Find("PlayLimitTutorialMask2").SetActive(false);
        // Only a hint read to its end counts as seen.
        TutorialUpdateDao::Register(StoryDetailPopupPlayLimitFirstTime);
        return;
    }
    Find("PlayLimitTutorialMask1").SetActive(false);
    Find("PlayLimitTutorialMask2").SetActive(true);
    panel.Find("MessageLabel1").SetActive(false);
    Node& message = panel.Find("MessageLabel2");
    ShowMessage(message, Message::PlayLimitTutorialMessage2);
    StartPointer(message);
}

// ---- A chapter waiting: the timer ----

void StoryDetailHints::ShowPlayLimitAfterTutorial() {
    Node& panel = Find("PlayLimitAfterTutorialPanel");
    StopPressTint(panel);
    const bool isDue = UserDao::GetDtoTutoriaDisplay(StoryDetailPopupPlayLimitReadAfter, 0);
    Find("PlayLimitTutorialMask3").SetActive(isDue);
    panel.SetActive(isDue);
    if (!isDue) return;
    ShowMessage(panel.Find("MessageLabel3"), Message::PlayLimitTutorialMessage3);
    TutorialUpdateDao::Register(StoryDetailPopupPlayLimitReadAfter);
}

void StoryDetailHints::OntapPlayLimitAfterTutorialBackground() {
    Find("PlayLimitAfterTutorialPanel").SetActive(false);
    Find("PlayLimitTutorialMask3").SetActive(false);
}

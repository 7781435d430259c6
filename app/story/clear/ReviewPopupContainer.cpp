/*
 * Takes a star rating after a chapter and either sends it alone or passes it on to the review
 * editor. ratingState is the single source for the stars: taps change it, SetReviewButtonColor
 * redraws from it, and both ways out send it as a number. The rating is sent by a task that closes
 * the popup when done, while the editor reports through two callbacks, one for whether a review
 * was posted and one for its closing.
 */
#include "app/story/clear/ReviewPopupContainer.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/FunctionDao.h"
#include "app/data/MasterDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/clear/ReadOnMessage.h"
#include "app/story/clear/StoryRatingRegistDao.h"
#include "app/story/review/StoryReviewEditPopup.h"
#include "platform/core/Color.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(ReviewPopupContainer);

namespace {

constexpr int kStars = 5;

}  // namespace

void ReviewPopupContainer::Describe(Binder<ReviewPopupContainer>& bind) {
    bind.Handler("OnTapReviewButton", &ReviewPopupContainer::OnTapReviewButton);
    bind.Handler("OnOkButton", &ReviewPopupContainer::OnOkButton);
    bind.Handler("OnReviewWriteButton", &ReviewPopupContainer::OnReviewWriteButton);
}

void ReviewPopupContainer::Show() {
    ratingState = RATING5;
    for (Node* shown : {&GetNode(), &Find("../Backgroud"), &Find("../ClosePanel")}) shown->SetActive(true);
    Find<Label>("Message").SetText(Message::ReviewMessage);
    Find<Label>("WriteLabel").SetText(Message::ReviewWriteLabel);
    Find<Label>("WriteNoteLabel").SetText(Message::ReviewWriteNoteLabel);
    Find<Label>("OkButton/Label").SetText(Message::ReviewCloseButton);
    Find<Label>("ReviewWriteButton/Label").SetText(Message::ReviewWriteButton);
    // Clears the message that OnOkButton may have left from an earlier try.
    Find<Label>("ErrorLabel").SetText("");
    SetReviewButtonColor();  // five lit stars, as the rating starts
    SetReview();
}

void ReviewPopupContainer::SetReview() {
    // With reviews enabled the layout stays as designed. Otherwise the writing controls go, and
    // the OK button, now the only one, is centred and recoloured.
    if (FunctionDao::Singleton().isEnableReview()) return;
    for (const char* hidden : {"WriteLabel", "WriteNoteLabel", "ReviewWriteButton", "Icon"})
        Find(hidden).SetActive(false);
    Find("ReviewPanel").position.y -= 20;
    Find<Label>("OkButton/Label").SetText(Message::OK);
    Node& ok = Find("OkButton");
    ok.position.x = 0;
    const Color pink = *Color::Parse("#CE5296FF");
    ok.Get<Widget>().color = pink;
    ok.Get<Button>().SetColors(pink);
}

// From five stars, tapping 5 gives 4 and tapping 3 gives 3; with one star lit, tapping 1 keeps it
// at 1.
void ReviewPopupContainer::OnTapReviewButton(int star) {
    // The number comes from the layout's buttons and is cast to the enum below, so values outside
    // 1 to 5 are dropped here.
    if (star < 1 || star > kStars) return;
    // Tapping the highest lit star turns it off, but for the first.
    ratingState = static_cast<rating>(star > 1 && ratingState == star ? star - 1 : star);
    SetReviewButtonColor();
}

void ReviewPopupContainer::SetReviewButtonColor() {
    for (int star = 1; star <= kStars; ++star) {
        // Stars count from 1 but are compared from 0: star n is filled when n - 1 is below the
        // rating. A rating of 3 fills stars 1, 2 and 3, as 2 < 3, and leaves 4 empty, as 3 < 3 is
        // false.
        SetOneReviewButtonColor(TryFind(Format("ReviewPanel/ReviewButton{0}", star)), static_cast<rating>(star - 1));
    }
}

void ReviewPopupContainer::SetOneReviewButtonColor(Node* target, rating targetRating) {
    // TryFind may give null for a star that the layout lacks; that star is passed over.
    if (target) target->Find<Sprite>("Filled").fillAmount = targetRating < ratingState ? 1.0f : 0.0f;
}

void ReviewPopupContainer::OnOkButton() {
    if (ratingState == RATING0) return Find<Label>("ErrorLabel").SetText(Message::RatingError);
    // Ignores further taps while a rating is on its way, so one rating is not sent twice.
    if (!isSending_) StartTask(RatingRegistTask());
}

Task ReviewPopupContainer::RatingRegistTask() {
    isSending_ = true;
    const int gstoryId = SessionData::Get(REVIEW_GSTORY_ID);
    co_await StoryRatingRegistDao::Using({{"gstory_id", gstoryId}, {"rating_number", static_cast<int>(ratingState)}});
    // Reset only after the call, and whatever its status was, because both branches below end this
    // popup.
    SessionData::Set(REVIEW_GSTORY_ID, 0);
    isSending_ = false;
    if (StoryRatingRegistDao::RatingStatus == 1) {
        // Its one button closes it; the clear popup beneath goes with it.
        CommonPopupManager::ShowSmallPopupMessage(Message::RatingMessage, CommonPopupManager::ClosePopup);
    } else {
        CommonPopupManager::ClosePopup();
    }
}

void ReviewPopupContainer::OnReviewWriteButton() {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(SessionData::Get(GSTORY_ID));
    // The choice of editor goes by the story in GSTORY_ID; the review itself is for
    // REVIEW_GSTORY_ID. A story missing from the tables gets the wide editor.
    const bool isVertical = story && (story->storyType == 8 || story->storyType == 9);
    // When the editor closes after a post, this popup goes with it; otherwise the reader is back at the stars.
    auto& editor = CommonPopupManager::ShowPopup<StoryReviewEditWidePopup>(
        isVertical ? KestleConfig::POPUP_STORY_REVIEW_EDIT_VERTICAL_STORY : KestleConfig::POPUP_STORY_REVIEW_EDIT_WIDE,
        Bind(&ReviewPopupContainer::AfterEditor));
    editor.ShowPopup(SessionData::Get(REVIEW_GSTORY_ID), static_cast<int>(ratingState),
                     Bind(&ReviewPopupContainer::OnEditorDone));
}

void ReviewPopupContainer::OnEditorDone(bool posted) {
    // Only notes the outcome. Closing is left to AfterEditor, which runs when the editor itself
    // has closed.
    isReview = posted;
}

void ReviewPopupContainer::AfterEditor() {
    if (isReview) CommonPopupManager::ClosePopup();
}

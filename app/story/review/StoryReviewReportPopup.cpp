/*
 * Fills in the form that reports one review and hands it to the check popup. ShowPopup stores the
 * review's id and texts, OnTapCheckBox the reason, and OnPressOkButton the typed comment; the
 * check popup reads these public fields through Open(). While that popup is up, isRoll holds back
 * further choices and presses.
 */
#include "app/story/review/StoryReviewReportPopup.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/story/review/ReviewMessage.h"
#include "app/story/review/StoryReviewCheckPopup.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"

REGISTER_COMPONENT(StoryReviewReportPopup);

namespace {

constexpr char kInput[] = "ReportBlock/DetailInput/LabelDetail";
// Where "*required" stands across the screen, in world units (of which the screen's height is two).
constexpr float kReasonNoteWorldX = 0.3f;

// Types count from 1 in the layout as in REPORT_TYPE, so type 3 gives
// "ReportBlock/ReportType/Type3/CheckBox".
std::string BoxPath(int type) {
    return Format("ReportBlock/ReportType/Type{0}/CheckBox", type);
}

}  // namespace

void StoryReviewReportPopup::Describe(Binder<StoryReviewReportPopup>& bind) {
    bind.Handler("OnTapCheckBox", &StoryReviewReportPopup::OnTapCheckBox);
    bind.Handler("OnPressOkButton", &StoryReviewReportPopup::OnPressOkButton);
    bind.Handler("OnTapHelpButton", &StoryReviewReportPopup::OnTapHelpButton);
    bind.Handler("OnCloseButton", &StoryReviewReportPopup::OnCloseButton);
}

void StoryReviewReportPopup::OnCreate() {
    // Published before anything else, since Open() is how the check popup reaches this form.
    open_ = this;
    Find<Label>("Header/Label").SetText(Message::StoryReviewReportHeaderTitle);
    Find<Label>("Message").SetText(Message::StoryReviewReportUpperLabel);
    Find<Label>("MessageUnder").SetText(Message::StoryReviewReportUnderLabel);
    Find<Label>("ReviewBlock/ReviewUserName/Title").SetText(Message::StoryReviewReportReviewUserTitle);
    Find<Label>("ReviewBlock/ReviewComment/Title").SetText(Message::StoryReviewReportReviewCommentTitle);
    Find<Label>("ReportBlock/ReasonLabel").SetText(Message::StoryReviewReportReasonTitle);
    Find<Label>("ReportBlock/ReasonNoteLabel").SetText(Message::StoryReviewReportReasonNote);
    // In the order of REPORT_TYPE: the loop pairs type with reasons[type - 1], so OTHER, 4, gets
    // the fourth text. A new reason needs its enum value, text, layout node and the bound of 4 in
    // both loops changed together.
    const char* reasons[] = {Message::StoryReviewReportReasonTypeLabel1, Message::StoryReviewReportReasonTypeLabel2,
                             Message::StoryReviewReportReasonTypeLabel3, Message::StoryReviewReportReasonTypeLabel4};
    for (int type = 1; type <= 4; ++type) {
        Find<Label>(Format("ReportBlock/ReportType/Type{0}/Message", type)).SetText(reasons[type - 1]);
        Find<Button>(BoxPath(type)).onTap.Set(Bind(&StoryReviewReportPopup::OnTapCheckBox, type));
    }
    Find<Label>("ReportBlock/DetailLabel").SetText(Message::StoryReviewReportReasonDetailTitle);
    Find<Label>("ButtonRegist/Label").SetText(Message::StoryReviewReportButtonLabel);
}

void StoryReviewReportPopup::ShowPopup(int id, std::string name, std::string comment) {
    reviewId = id;
    reviewUserName = std::move(name);
    reviewComment = std::move(comment);
    Find<Label>("ReviewBlock/ReviewUserName/Label").SetText(reviewUserName);
    Find<Label>("ReviewBlock/ReviewComment/Label").SetText(reviewComment);
    Find<TextInput>(kInput).limit = COMMENT_LIMIT;
    Node& note = Find("ReportBlock/ReasonNoteLabel");
    note.SetWorldPosition({kReasonNoteWorldX, note.WorldPosition().y});
}

// The boxes make up one choice: all four are redrawn, so picking 3 after 1 clears box 1, and
// tapping the chosen box again leaves it chosen.
void StoryReviewReportPopup::OnTapCheckBox(int type) {
    if (isRoll || type < SLANDER || type > OTHER) return;
    reportType = type;
    for (int box = 1; box <= 4; ++box) {
        Find<Sprite>(BoxPath(box)).SetSprite(box == type ? CHECK_ON_SPRITE_NAME : CHECK_OFF_SPRITE_NAME);
    }
}

void StoryReviewReportPopup::OnPressOkButton() {
    if (isRoll) return;
    isRoll = true;
    // Copied out of the input before the check popup opens, since that popup reads the form's
    // fields.
    reportComment = Find<TextInput>(kInput).Value();
    CommonPopupManager::ShowPopup<StoryReviewCheckPopup>(KestleConfig::POPUP_STORY_REVIEW_CHECK, Bind([this] {
                                                             // Frees the button, then closes the form if
                                                             // isCompleted is set, so the result has to arrive
                                                             // through the second callback before this one runs.
                                                             // Otherwise the form stays open with its reason and
                                                             // comment kept.
                                                             isRoll = false;
                                                             if (isCompleted) CommonPopupManager::ClosePopup();
                                                         }))
        .ShowPopup(StoryReviewCheckPopup::REPORT_CHECK, Bind([this](bool flag) { isCompleted = flag; }));
}

// Opens the same popup with an empty callback, so isRoll and isCompleted keep their values.
void StoryReviewReportPopup::OnTapHelpButton() {
    CommonPopupManager::ShowPopup<StoryReviewCheckPopup>(KestleConfig::POPUP_STORY_REVIEW_CHECK)
        .ShowPopup(StoryReviewCheckPopup::REVIEW_POLICY, {});
}

void StoryReviewReportPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

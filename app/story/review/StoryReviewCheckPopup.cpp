/*
 * Runs the step between writing a text and sending it, for reviews, reports and profiles, and
 * displays the rules for comments and profiles. Opening it copies the values out of the editor or
 * form that is open, asks the service for a verdict and the rules text, and only then reveals the
 * one section that fits the kind of check. The verdict decides the note and whether the confirming
 * button works. Confirming sends the copied values, not the editor's current ones, and reports
 * success to the opener before the popup closes. Cancelling closes it without a word to the
 * callback.
 */
#include "app/story/review/StoryReviewCheckPopup.h"

#include <cmath>

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/personal/PersonalOpeners.h"
#include "app/story/StoryPaths.h"
#include "app/story/review/ReviewMessage.h"
#include "app/story/review/StoryReviewEditPopup.h"
#include "app/story/review/StoryReviewReportPopup.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(StoryReviewCheckPopup);

namespace Message {
// These join the namespace that ReviewMessage.h also fills, so a name already taken there cannot
// be defined again here.
inline constexpr char StoryReviewCheckHeadTitleProfileCheck[] = "Confirm";
inline constexpr char StoryReviewCheckProfileConfirmMessage[] = "Please confirm.";
inline constexpr char StoryReviewCheckProfileSaveButtonLabel[] = "Save";
inline constexpr char StoryReviewCheckProfileAllRightMessage[] = "Save contents?";
inline constexpr char StoryReviewCheckProfilePrivateLabel[] = "This profile is set to private.";
inline constexpr char StoryReviewCheckProfileEmptyMessage[] = "Nickname and/or introduction has been left blank.";
inline constexpr char StoryReviewCheckProfileNgWordMessage[] = "Contains inappropriate language.";
inline constexpr char StoryReviewCheckProfilePersonalInfoMessage[] = "Content may violate privacy.";
}  // namespace Message

namespace {

// Turns the report_type number back into the wording the reader chose. Zero, the value while no
// reason is set, and any other number give an empty text.
const char* ReasonText(int reportType) {
    switch (reportType) {
        case 1: return Message::StoryReviewReportReasonTypeLabel1;
        case 2: return Message::StoryReviewReportReasonTypeLabel2;
        case 3: return Message::StoryReviewReportReasonTypeLabel3;
        case 4: return Message::StoryReviewReportReasonTypeLabel4;
        default: return "";
    }
}

// Colour and state are set together, because the colour alone would leave a grey button that can
// still be pressed.
void SetButton(Node& section, bool enabled) {
    Node& button = section.Find("ButtonRegist");
    button.Get<Widget>().color = enabled ? KestleConfig::COLOR_PINK : KestleConfig::COLOR_BLUE_GRAY;
    button.Get<Button>().SetEnabled(enabled);
}

// Comes last in the Show methods that use it: the rows are placed by their contents, so texts and
// the switched tags have to be final before Reposition runs.
void Reveal(Node& section) {
    section.SetActive(true);
    section.Find<Table>("ScrollPanel").Reposition();
}

/// The rules are laid out for a long text. A shorter one takes the view's height it needs, and the card closes in
/// around it from above and below, so that it stays in the middle with its heading and its button.
void FitPolicy(Node& popup, Node& section) {
    // Room added to the text's height before it is compared with the view.
    constexpr float kMargin = 16;
    auto& view = section.Find<Panel>("ScrollPanel");
    const float laidOut = view.clipRegion.height;
    // Measures the label as it is now, so the rules have to be set before this function is called.
    const float needed = static_cast<float>(section.Find<Label>("ScrollPanel/TextLabel").Height()) + kMargin;
    if (needed >= laidOut) return;
    // Half the spare height goes to each side. With a view of 600 and a text of 384, needed is 400
    // and inset is 100: heading and view move down 100, the close button moves up 100, and the
    // frame loses 200.
    const float inset = (laidOut - needed) / 2;
    // The centre lies half the new height below zero, which keeps the top edge of the clip at
    // zero, where the text begins.
    view.clipRegion = Rect::Around({view.clipRegion.Center().x, -needed / 2}, {view.clipRegion.width, needed});
    // Looked up from the popup's root, since the heading and its line are outside the section.
    for (const char* above : {"ContentHeader", "Line1"}) popup.Find(above).position.y -= inset;
    view.GetNode().position.y -= inset;
    section.Find("ButtonClose").position.y += inset;
    auto& frame = popup.Find<Widget>("Frame");
    frame.SetHeight(frame.Height() - static_cast<int>(2 * inset));
}

// The colour is written on every call, so an earlier red note does not tint the next one.
void SetNote(Node& section, const std::string& text, Color color = KestleConfig::COLOR_NAVY) {
    auto& note = section.Find<Label>("NoteLabel");
    note.SetText(text);
    note.color = color;
}

}  // namespace

void StoryReviewCheckPopup::Describe(Binder<StoryReviewCheckPopup>& bind) {
    bind.Handler("OnRegistButton", &StoryReviewCheckPopup::OnRegistButton);
    bind.Handler("OnCloseButton", &StoryReviewCheckPopup::OnCloseButton);
}

// Cuts the digits by position, which keeps leading zeros of month and day: 12345678 becomes
// "1234/56/78". An unset birthday of 0 has one digit and gives an empty text.
std::string StoryReviewCheckPopup::BirthdayText(int birthday) {
    const std::string digits = std::to_string(birthday);
    if (digits.size() != 8) return "";
    return Format("{0}/{1}/{2}", digits.substr(0, 4), digits.substr(4, 2), digits.substr(6, 2));
}

// With a score of 3.4, star 3 returns 1, star 4 returns 0.4 and star 5 returns 0. The second test
// is reached only when the score is below the star, so the fraction belongs to that one star. A
// whole score such as 3 gives star 4 a fraction of 0.
float StoryReviewCheckPopup::FillOf(float score, int star) {
    if (score >= static_cast<float>(star)) return 1;
    if (score >= static_cast<float>(star - 1)) return score - std::floor(score);
    return 0;
}

// Everything is hidden until the reply arrives and Show picks one section. TryFind is used because
// a template need not contain all four.
void StoryReviewCheckPopup::OnCreate() {
    for (const char* section : {"ReviewCheck", "Policy", "ProfileCheck", "ReportCheck"}) {
        if (Node* node = TryFind(section)) node->SetActive(false);
    }
}

// The values are copied before the request starts, since CheckTask builds its body from them. The
// two policy kinds copy nothing and need no open editor.
void StoryReviewCheckPopup::ShowPopup(int pCheckType, std::function<void(bool)> pCallback) {
    checkType = pCheckType;
    callback_ = std::move(pCallback);
    if (checkType == REPORT_CHECK) SetReportParam();
    if (checkType == PROFILE_CHECK) SetProfileParam();
    if (checkType == REVIEW_CHECK) SetReviewParam();
    Component::StartTask(CheckTask());
}

void StoryReviewCheckPopup::SetReviewParam() {
    // Open returns null when no editor is up; the fields then keep their initial values.
    const StoryReviewEditPopup* editor = StoryReviewEditPopup::Open();
    if (!editor) return;
    gstoryId = editor->gstoryId;
    ratingNumber = editor->ratingNumber;
    reviewTitle = editor->reviewTitle;
    reviewComment = editor->reviewComment;
    spoilFlag = editor->spoilFlag;
    privateFlag = editor->privateFlag;
}

// Copied now: the check's reply carries the reader's data from before the edit, which replaces what the editor wrote.
// The names are those that the open editor left, the picture, introduction and privacy its own; with none open there
// are none to check.
void StoryReviewCheckPopup::SetProfileParam() {
    const std::optional<ProfileDraft> draft = OpenProfileDraft();
    if (!draft) return;
    selectImageFileId = draft->imageId;
    introductionComment = draft->introduction;
    profilePrivateFlag = draft->privateFlag;
    nickName = UserDao::nickName;
    lastName = UserDao::lastName;
    firstName = UserDao::firstName;
    birthdayNumber = UserDao::birthDay;
    // This text is only for display. Saving sends birthdayNumber, so the number has to be kept
    // beside it.
    birthday = BirthdayText(UserDao::birthDay);
}

void StoryReviewCheckPopup::SetReportParam() {
    const StoryReviewReportPopup* report = StoryReviewReportPopup::Open();
    if (!report) return;
    reviewId = report->reviewId;
    reportType = report->reportType;
    reportComment = report->reportComment;
    reportReviewUserName = report->reviewUserName;
    reportReviewComment = report->reviewComment;
}

Task StoryReviewCheckPopup::CheckTask() {
    // The policy kinds send just this number and read the rules from the reply.
    Json post{{"check_type", checkType}};
    if (checkType == REVIEW_CHECK) {
        post.Set("rating_number", ratingNumber);
        post.Set("review_title", reviewTitle);
        post.Set("review_comment", reviewComment);
    } else if (checkType == PROFILE_CHECK) {
        post.Set("nickname", nickName);
        post.Set("introduction", introductionComment);
    } else if (checkType == REPORT_CHECK) {
        // Only the id and the reason are sent for checking. The details the reader typed go out
        // later, with the registration.
        post.Set("u_story_review_id", reviewId);
        post.Set("report_type", reportType);
    }
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_REVIEW_CHECK, std::move(post));
    // Without a reply that can be read the check goes, and what it was asked about is there to be sent again. Its
    // frame is not left standing empty: every control that closes it lies in a section, so a frame with none shown
    // would hold the reader with no way out.
    if (!reply || !(*reply)["result_code"].IsNumber() || !(*reply)["review_policy"].IsString()) {
        CommonPopupManager::ClosePopup();
        co_return;
    }
    // Both values are stored before Show, which reads them. The test above demands the rules text
    // for every kind of check, even where only the verdict is displayed.
    resultCode = (*reply)["result_code"].ToInt();
    policyText = (*reply)["review_policy"].AsString();
    Show();
}

// Chooses by the kind of check and not by the verdict, so a rejected text is still laid out in
// full, with a note that says why.
void StoryReviewCheckPopup::Show() {
    switch (checkType) {
        case REVIEW_CHECK: return ShowReviewCheck();
        case REVIEW_POLICY:
        case PROFILE_POLICY: return ShowPolicy();
        case PROFILE_CHECK: return ShowProfileCheck();
        case REPORT_CHECK: return ShowReportCheck();
        default: return;
    }
}

void StoryReviewCheckPopup::ShowReviewCheck() {
    Find<Label>("ContentHeader/Label").SetText(Message::StoryReviewCheckHeadTitleReviewCheck);
    Node& section = Find("ReviewCheck");
    section.Find<Label>("ConfirmLabel").SetText(Message::StoryReviewCheckConfirmMessage);
    Node& info = section.Find("ScrollPanel/StoryInfo");
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    // The title is reached through the story's row, so without a story there is no lookup and both
    // labels stay empty.
    const Row<MTitleDto> title = story ? MasterDao::mTitleDao.GetDto(story->titleId) : Row<MTitleDto>();
    info.Find<Label>("StoryLabel").SetText(story ? story->name.value_or("") : "");
    info.Find<Label>("TitleLabel").SetText(title ? title->name.value_or("") : "");
    // The rating is a whole number, so each star is full or empty: with 4, stars 1 to 4 get 1 and
    // star 5 gets 4 - 4 = 0.
    for (int star = 1; star <= 5; ++star) {
        info.Find<Sprite>(Format("ReviewPanel/Review{0}/Filled", star)).fillAmount =
            FillOf(static_cast<float>(ratingNumber), star);
    }
    info.Find<Label>("Label").SetText(Message::StoryReviewCheckStarLabel);
    section.Find<Label>("ScrollPanel/ReviewTitle").SetText(reviewTitle);
    section.Find<Label>("ScrollPanel/ReviewText").SetText(reviewComment);
    Node& spoil = section.Find("ScrollPanel/Spoil");
    spoil.Get<Widget>().color = KestleConfig::COLOR_PINK;
    // The tag's row is switched before Reveal, which then arranges the rows.
    spoil.SetActive(spoilFlag == 1);
    spoil.Find<Label>("Label").SetText(Message::Spoil);
    Node& hidden = section.Find("ScrollPanel/Private");
    hidden.Get<Widget>().color = KestleConfig::COLOR_PINK_RED;
    hidden.SetActive(privateFlag == 1);
    hidden.Find<Label>("Label").SetText(Message::StoryReviewPrivate);
    section.Find<Label>("NoteLabel").color = KestleConfig::COLOR_NAVY;
    section.Find<Label>("ButtonRegist/Label").SetText(Message::StoryReviewCheckReviewButtonLabel);
    section.Find<Label>("ButtonCancel/Label").SetText(Message::Cancel);
    switch (resultCode) {
        case RESULT_CODE_ALL_RIGHT:
            // A private review may still be posted, so the button is enabled in both cases; the
            // red note only reminds the reader that the review will be hidden.
            if (privateFlag == 1)
                SetNote(section, Message::StoryReviewCheckPrivateLabel, KestleConfig::COLOR_PINK_RED);
            else
                SetNote(section, "");
            SetButton(section, true);
            break;
        case RESULT_CODE_EMPTY:
            SetNote(section, Message::StoryReviewCheckEmptyMessage), SetButton(section, false);
            break;
        case RESULT_CODE_NG_WORD:
            SetNote(section, Message::StoryReviewCheckNgWordMessage), SetButton(section, false);
            break;
        case RESULT_CODE_PARSONAL_INFO:
            SetNote(section, Message::StoryReviewCheckPersonalInfoMessage), SetButton(section, false);
            break;
        default: break;
    }
    Reveal(section);
}

void StoryReviewCheckPopup::ShowProfileCheck() {
    // A template without this section leaves the popup as it is, instead of failing in Find.
    Node* found = TryFind("ProfileCheck");
    if (!found) return;
    Node& section = *found;
    Find<Label>("ContentHeader/Label").SetText(Message::StoryReviewCheckHeadTitleProfileCheck);
    section.Find<Label>("ConfirmLabel").SetText(Message::StoryReviewCheckProfileConfirmMessage);
    Node& block = section.Find("ScrollPanel/ProfileBlock");
    const std::string url = MasterDao::mProfileImageDao.GetProfileImage(selectImageFileId);
    // With no address for the chosen image the picture keeps what the template put there.
    if (!url.empty()) LazyLoadTexture::Show(block.Find<Picture>("ImageTexture"), url);
    block.Find<Label>("NickNameTitleLabel").SetText(Message::NickName);
    block.Find<Label>("NickNameLabel").SetText(nickName);
    block.Find<Label>("NameTitleLabel").SetText(Message::LastName);
    block.Find<Label>("NameLabel").SetText(Format("{0} {1}", lastName, firstName));
    block.Find<Label>("BirthdayTitleLabel").SetText(Message::BirthDay);
    block.Find<Label>("BirthdayLabel").SetText(birthday);
    section.Find<Label>("ScrollPanel/IntroductionTitleLabel").SetText(Message::Introduction);
    section.Find<Label>("ScrollPanel/Introduction").SetText(introductionComment);
    section.Find<Label>("ButtonRegist/Label").SetText(Message::StoryReviewCheckProfileSaveButtonLabel);
    section.Find<Label>("ButtonCancel/Label").SetText(Message::Cancel);
    switch (resultCode) {
        case RESULT_CODE_ALL_RIGHT:
            // Tests the privacy of the profile, which is a separate flag from that of a single
            // review.
            if (profilePrivateFlag == 1) {
                SetNote(section, Message::StoryReviewCheckProfilePrivateLabel, KestleConfig::COLOR_PINK_RED);
            } else {
                SetNote(section, Message::StoryReviewCheckProfileAllRightMessage);
            }
            SetButton(section, true);
            break;
        case RESULT_CODE_EMPTY:
            SetNote(section, Message::StoryReviewCheckProfileEmptyMessage), SetButton(section, false);
            break;
        case RESULT_CODE_NG_WORD:
            SetNote(section, Message::StoryReviewCheckProfileNgWordMessage), SetButton(section, false);
            break;
        case RESULT_CODE_PARSONAL_INFO:
            SetNote(section, Message::StoryReviewCheckProfilePersonalInfoMessage), SetButton(section, false);
            break;
        default: break;
    }
    Reveal(section);
}

void StoryReviewCheckPopup::ShowReportCheck() {
    Node* found = TryFind("ReportCheck");
    if (!found) return;
    Node& section = *found;
    Find<Label>("ContentHeader/Label").SetText(Message::StoryReviewCheckHeadTitleReportCheck);
    section.Find<Label>("ConfirmLabel").SetText(Message::StoryReviewCheckReportConfirmMessage);
    Node& scroll = section.Find("ScrollPanel");
    scroll.Find<Label>("UserNameTitle").SetText(Message::StoryReviewCheckReportUserNameLabel);
    scroll.Find<Label>("UserNameLabel").SetText(reportReviewUserName);
    scroll.Find<Label>("ReviewCommentTitle").SetText(Message::StoryReviewCheckReportUserReviewLabel);
    scroll.Find<Label>("ReviewCommentLabel").SetText(reportReviewComment);
    scroll.Find<Label>("ReportTypeTitle").SetText(Message::StoryReviewCheckReportTypeLabel);
    // The form holds only the number, so the wording is looked up again here.
    scroll.Find<Label>("ReportTypeLabel").SetText(ReasonText(reportType));
    scroll.Find<Label>("ReportCommentTitle").SetText(Message::StoryReviewCheckReportComment);
    scroll.Find<Label>("ReportComment").SetText(reportComment);
    section.Find<Label>("ButtonRegist/Label").SetText(Message::StoryReviewCheckReportButtonLabel);
    section.Find<Label>("ButtonCancel/Label").SetText(Message::Cancel);
    // Only these two verdicts set the note and the button: accepted, or no reason chosen.
    if (resultCode == RESULT_CODE_ALL_RIGHT) {
        section.Find<Label>("NoteLabel").SetText(Message::StoryReviewCheckReportAllRight);
        SetButton(section, true);
    } else if (resultCode == RESULT_CODE_EMPTY) {
        section.Find<Label>("NoteLabel").SetText(Message::StoryReviewCheckReportEmptyMessage);
        SetButton(section, false);
    }
    Reveal(section);
}

void StoryReviewCheckPopup::ShowPolicy() {
    Find<Label>("ContentHeader/Label")
        .SetText(checkType == REVIEW_POLICY ? Message::StoryReviewCheckHeadTitleReviewPolicy
                                            : Message::StoryReviewCheckHeadTitleProfilePolicy);
    Node& section = Find("Policy");
    // Has to come before FitPolicy, which measures this label.
    section.Find<Label>("ScrollPanel/TextLabel").SetText(policyText);
    section.Find<Label>("ButtonClose/Label").SetText(Message::Close);
    // Reveal is not used here: the view holds one long text, which FitPolicy sizes, and no table
    // of rows.
    section.SetActive(true);
    // Gets the popup's root as well, because the frame and heading it moves are shared by all
    // sections.
    FitPolicy(GetNode(), section);
}

// Sends the values copied when the popup opened, which are the ones the service checked. The
// policy kinds match no branch and send nothing.
void StoryReviewCheckPopup::OnRegistButton() {
    if (checkType == REPORT_CHECK) {
        Component::StartTask(RegistTask(
            KestleConfig::API_REVIEW_REPORT,
            {{"u_story_review_id", reviewId}, {"report_type", reportType}, {"report_comment", reportComment}}));
    } else if (checkType == PROFILE_CHECK) {
        Component::StartTask(RegistTask(KestleConfig::API_PROFILE_EDIT, {{"profile_image_id", selectImageFileId},
                                                                         {"nickname", nickName},
                                                                         {"introduction", introductionComment},
                                                                         {"first_name", firstName},
                                                                         {"last_name", lastName},
                                                                         {"birthday", birthdayNumber},
                                                                         {"private_flag", profilePrivateFlag}}));
    } else if (checkType == REVIEW_CHECK) {
        Component::StartTask(RegistTask(KestleConfig::API_REVIEW_REGIST, {{"m_gstory_id", gstoryId},
                                                                          {"rating_number", ratingNumber},
                                                                          {"review_title", reviewTitle},
                                                                          {"review_comment", reviewComment},
                                                                          {"spoil_flag", spoilFlag},
                                                                          {"private_flag", privateFlag}}));
    }
}

// A failed call leaves the section as it was, to confirm again or cancel.
Task StoryReviewCheckPopup::RegistTask(std::string path, Json post) {
    // Path and body are parameters by value, so the coroutine owns them while it waits and the
    // caller's temporaries may go.
    const std::optional<Json> reply = co_await CommonWebRequest::Api(std::move(path), std::move(post));
    if (!reply) co_return;
    // A local copy lets the message's handler call it without reaching into this popup.
    auto callback = callback_;
    CommonPopupManager::ShowSmallPopupMessage(Message::StoryReviewCheckCompleteMessage, [callback] {
        // The callback runs before the popup closes. The editor learns of success through it and
        // looks at that flag in its close handler; the other way round it would find the flag
        // still false and stay open. The test covers openers that pass an empty function, as the
        // help button does.
        if (callback) callback(true);
        CommonPopupManager::ClosePopup();
    });
}

void StoryReviewCheckPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

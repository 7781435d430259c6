/*
 * Lets a reader write a review, in a narrow form filled with the reader's earlier review and a
 * wide form that starts blank with a rating given by its opener. Both share one layout routine,
 * which needs the story id set beforehand. Each edit of stars, title or comment updates a field
 * and then re-evaluates whether the post button may be used. Posting sends nothing from here: it
 * opens the check popup, which finds this editor through Open, copies its fields and registers
 * them. When the check closes after a success, the editor reports completion and closes too; after
 * a cancel it stays with its text.
 */
#include "app/story/review/StoryReviewEditPopup.h"
#include "app/personal/PersonalOpeners.h"

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/review/ReviewMessage.h"
#include "app/story/review/StoryReviewCheckPopup.h"
#include "app/story/review/StoryReviewListDao.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/TextInput.h"

REGISTER_COMPONENT(StoryReviewEditPopup);
REGISTER_COMPONENT(StoryReviewEditWidePopup);

namespace {

constexpr char kTitle[] = "ReviewBlock/ReviewTitle/Label";
constexpr char kScroll[] = "ReviewBlock/ReviewComment/ScrollPanel";
constexpr char kComment[] = "ReviewBlock/ReviewComment/ScrollPanel/Comment";
constexpr char kProfile[] = "ReviewBlock/Profile";

// A field without a value becomes an empty text, so an incomplete record from the service can
// still be laid out.
std::string TextOf(const Json& own, const char* key) {
    return own[key].HasValue() ? own[key].ToString() : std::string();
}

// The same for numbers, with 0 for a field without a value. For the rating, PreFill then replaces
// that 0.
int IntOf(const Json& own, const char* key) {
    return own[key].HasValue() ? own[key].ToInt() : 0;
}

}  // namespace

void StoryReviewEditPopup::Describe(Binder<StoryReviewEditPopup>& bind) {
    bind.Handler("OnTapReviewButton", &StoryReviewEditPopup::OnTapReviewButton);
    bind.Handler("OnChangeTitle", &StoryReviewEditPopup::OnChangeTitle);
    bind.Handler("OnChangeComment", &StoryReviewEditPopup::OnChangeComment);
    bind.Handler("OnTapSpoilButton", &StoryReviewEditPopup::OnTapSpoilButton);
    bind.Handler("OnTapPrivateButton", &StoryReviewEditPopup::OnTapPrivateButton);
    bind.Handler("OnTapShareButton", &StoryReviewEditPopup::OnTapShareButton);
    bind.Handler("OnTapProfile", &StoryReviewEditPopup::OnTapProfile);
    bind.Handler("OnTapEdit", &StoryReviewEditPopup::OnTapEdit);
    bind.Handler("OnTapHelpButton", &StoryReviewEditPopup::OnTapHelpButton);
    bind.Handler("OnInquiryButton", &StoryReviewEditPopup::OnInquiryButton);
    bind.Handler("OnClose", &StoryReviewEditPopup::OnClose);
}

void StoryReviewEditWidePopup::Describe(Binder<StoryReviewEditWidePopup>& bind) {
    // Takes over the handlers bound for the base class, so the wide template can use the same
    // names.
    bind.Base<StoryReviewEditPopup>();
}

// The narrow editor wins if both forms are open at once. Callers have to expect null when neither
// is.
StoryReviewEditPopup* StoryReviewEditPopup::Open() {
    if (openNarrow_) return openNarrow_.Get();
    if (openWide_) return openWide_.Get();
    return nullptr;
}

// Tapping the star that equals the rating lowers it by one: at 4, a tap on star 4 gives 3, while a
// tap on star 2 gives 2. Star 1 always gives 1, so a rating cannot be tapped back to 0.
int StoryReviewEditPopup::TapStar(int ratingNumber, int star) {
    if (star <= 1) return 1;
    return ratingNumber == star ? star - 1 : star;
}

// A rating of 0 means that no star was given yet. Only emptiness is tested here; the wording is
// judged by the service in the check.
bool StoryReviewEditPopup::MayPost(const std::string& title, const std::string& comment, int ratingNumber) {
    return !title.empty() && !comment.empty() && ratingNumber != 0;
}

// Each form registers in its own slot, so opening one does not displace the other in Open.
void StoryReviewEditPopup::OnCreate() {
    (IsWide() ? openWide_ : openNarrow_) = this;
    // Remembered before any scrolling, because OnChangeComment works out its positions from this
    // starting point.
    scrollPanelInitalPosition_ = Find(kScroll).position;
    auto& title = Find<TextInput>(kTitle);
    title.limit = TITLE_LIMIT;
    title.onChange.Add(Bind(&StoryReviewEditPopup::OnChangeTitle));
    auto& comment = Find<TextInput>(kComment);
    comment.limit = COMMENT_LIMIT;
    comment.onChange.Add(Bind(&StoryReviewEditPopup::OnChangeComment));
}

void StoryReviewEditPopup::ShowPopup(int id) {
    gstoryId = id;
    SetLayout();
}

// Rating and id are set before SetLayout, which draws them. The wide form skips PreFill, so the
// given rating is not overwritten.
void StoryReviewEditWidePopup::ShowPopup(int id, int rating, std::function<void(bool)> pCallback) {
    gstoryId = id;
    ratingNumber = rating;
    callback_ = std::move(pCallback);
    SetLayout();
}

void StoryReviewEditPopup::PreFill() {
    const Json& own = StoryReviewListDao::ownReviewDic;
    // Without an earlier review the fields keep the values they had.
    if (!own.IsObject() || own.Size() == 0) return;
    nickname = TextOf(own, "nickname");
    imageId = static_cast<int16_t>(IntOf(own, "image_id"));
    ratingNumber = IntOf(own, "rating_number");
    // A record without stars starts with all five, so the rating does not keep the post button
    // disabled.
    if (ratingNumber == 0) ratingNumber = 5;
    reviewTitle = TextOf(own, "review_title");
    // The stored record calls this "comment", while the check and the registration send it as
    // "review_comment".
    reviewComment = TextOf(own, "comment");
    introduction = TextOf(own, "introduction");
    spoilFlag = IntOf(own, "spoil_flag");
    privateFlag = IntOf(own, "private_flag");
    profilePrivateFlag = IntOf(own, "profile_private_flag");
}

void StoryReviewEditPopup::SetLayout() {
    Find<Label>("ContentHeader/Label").SetText(Message::StoryReviewEditHeaderLabel);
    Find<Label>("RatingNumberBlock/Label").SetText(Message::StoryReviewCheckStarLabel);
    Find<Label>("ContentHeader/EditButton/Label").SetText(Message::StoryReviewEditCommentButton);
    // Only the texts are cleared; the rating handed to ShowPopup has to survive.
    if (IsWide()) {
        reviewTitle.clear();
        reviewComment.clear();
    } else {
        PreFill();
    }

    Node& story = Find("StoryBlock");
    if (const Row<MGstoryDto> master = MasterDao::mGstoryDao.GetDto(gstoryId)) {
        story.Find<Label>("StoryLabel").SetText(master->name.value_or(""));
        const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(master->titleId);
        story.Find<Label>("TitleLabel").SetText(title ? title->name.value_or("") : "");
        LazyLoadTexture::Show(story.Find<Picture>("Texture"), master->ImgUrl());
    } else {
        // The editor goes with the message, since there is no story to review.
        Scene::StartTask([]() -> Task {
            // Awaited, so the editor closes only once the message is finished. SetLayout itself
            // goes on meanwhile and fills the rest.
            co_await CommonPopupManager::Tell(Message::DataFileFailed);
            CommonPopupManager::ClosePopup();
        }());
    }
    SetReviewPanel();

    // The profile block is touched only in the narrow form, as is the share button below.
    if (!IsWide()) {
        ShowProfileIcon();
        if (nickname.empty()) nickname = Message::StoryReviewNickname;
        Find<Label>(std::string(kProfile) + "/Name").SetText(nickname);
        Find<Sprite>(std::string(kProfile) + "/ProfileEdit").SetSprite(profileEditSprite);
    }
    // Set without notifying, or the change handlers would run in the middle of the layout. What
    // they would have done, the hint texts, the character count and the button, is therefore done
    // by hand below.
    Find<TextInput>(kTitle).SetValue(reviewTitle, Notify::No);
    Find<TextInput>(kComment).SetValue(reviewComment, Notify::No);
    Find<Label>("ReviewBlock/ReviewTitle/NoLabel").SetText(Message::StoryReviewEditInitialTitle);
    Find<Label>(std::string(kScroll) + "/NoComment").SetText(Message::StoryReviewEditInitialComment);
    Find("ReviewBlock/ReviewTitle/NoLabel").SetActive(reviewTitle.empty());
    Find(std::string(kScroll) + "/NoComment").SetActive(reviewComment.empty());
    Find<Label>("ReviewBlock/ReviewComment/WordCount")
        .SetText(Format(Message::StoryReviewEditCommentChar, Text::Utf16Length(reviewComment)));

    ChangeEditButton();
    ColorSwitch("SpoilButton", spoilFlag, false);
    ColorSwitch("PrivateButton", privateFlag, true);
    Find<Label>("ReviewBlock/IconButtons/SpoilButton/Label").SetText(Message::Spoil);
    Find<Label>("ReviewBlock/IconButtons/PrivateButton/Label").SetText(Message::StoryReviewPrivate);
    if (!IsWide()) Find<Label>("ReviewBlock/IconButtons/ShareButton/Label").SetText(Message::Share);
}

void StoryReviewEditPopup::ShowProfileIcon() {
    Node& profile = Find(kProfile);
    // Image id 0 stands for no picture. That case and an id without an address both end with an
    // empty url and show NoImage.
    const std::string url = imageId != 0 ? MasterDao::mProfileImageDao.GetProfileImage(imageId) : "";
    profile.Find("Texture/NoImage").SetActive(url.empty());
    if (!url.empty()) LazyLoadTexture::Show(profile.Find<Picture>("Texture"), url);
}

void StoryReviewEditPopup::SetReviewPanel() {
    for (int star = 1; star <= 5; ++star) {
        // The reader gives whole stars only, so there is no partial fill as with an average.
        Find<Sprite>(Format("RatingNumberBlock/ReviewPanel/Review{0}/Filled", star)).fillAmount =
            star <= ratingNumber ? 1.0f : 0.0f;
    }
    ChangeEditButton();
}

void StoryReviewEditPopup::OnTapReviewButton(int star) {
    ratingNumber = TapStar(ratingNumber, star);
    SetReviewPanel();
}

void StoryReviewEditPopup::ChangeEditButton() {
    Node& note = Find("ReviewBlock/Note");
    note.Get<Label>().SetText(Message::StoryReviewEditNote);
    Node& link = note.Find("Link");
    // The wide form places the link by its local x, the narrow one by a world x with the height
    // left as it is. Both have to match the word "here" in the note.
    if (IsWide()) {
        link.position.x = InWideNote(kNoteLinkDesignX);
    } else {
        link.SetWorldPosition({kNoteLinkWorldX, link.WorldPosition().y});
    }
    Node& button = Find("ContentHeader/EditButton");
    // The flag isEdited records that the button is already enabled, not that something was edited.
    // It spares the repainting on every further keystroke, and the other branch has to clear it,
    // or the button would not come back once the text is complete again.
    if (MayPost(reviewTitle, reviewComment, ratingNumber)) {
        if (isEdited) return;
        button.Get<Widget>().color = KestleConfig::COLOR_WHITE;
        button.Find<Label>("Label").color = KestleConfig::COLOR_PINK;
        button.Get<Button>().SetEnabled(true);
        note.SetActive(false);
        isEdited = true;
    } else {
        button.Get<Widget>().color = KestleConfig::COLOR_BLUE_GRAY;
        button.Find<Label>("Label").color = KestleConfig::COLOR_WHITE;
        button.Get<Button>().SetEnabled(false);
        note.SetActive(true);
        isEdited = false;
    }
}

// The switch that hides the review lights up red, the others pink; a switch that is off is grey.
void StoryReviewEditPopup::ColorSwitch(const char* path, int flag, bool isHide) {
    const Color on = isHide ? KestleConfig::COLOR_PINK_RED : KestleConfig::COLOR_PINK;
    Find<Widget>(std::string("ReviewBlock/IconButtons/") + path).color =
        flag == FLAG_ON ? on : KestleConfig::COLOR_BLUE_GRAY;
}

void StoryReviewEditPopup::OnTapSpoilButton() {
    // Whatever is not FLAG_ON counts as off, so the first tap turns it on.
    spoilFlag = spoilFlag == FLAG_ON ? FLAG_OFF : FLAG_ON;
    ColorSwitch("SpoilButton", spoilFlag, false);
}

void StoryReviewEditPopup::OnTapPrivateButton() {
    privateFlag = privateFlag == FLAG_ON ? FLAG_OFF : FLAG_ON;
    ColorSwitch("PrivateButton", privateFlag, true);
}

void StoryReviewEditPopup::OnTapShareButton() {
    shareFlag = shareFlag == FLAG_ON ? FLAG_OFF : FLAG_ON;
    ColorSwitch("ShareButton", shareFlag, false);
}

void StoryReviewEditPopup::OnChangeTitle() {
    // The field is updated first, since ChangeEditButton judges the stored text and not the input.
    reviewTitle = Find<TextInput>(kTitle).Value();
    Find("ReviewBlock/ReviewTitle/NoLabel").SetActive(reviewTitle.empty());
    ChangeEditButton();
}

// The end of the comment stays in view while it grows, unless the reader has scrolled away from it.
void StoryReviewEditPopup::OnChangeComment() {
    reviewComment = Find<TextInput>(kComment).Value();
    Find(std::string(kScroll) + "/NoComment").SetActive(reviewComment.empty());
    Find<Label>("ReviewBlock/ReviewComment/WordCount")
        .SetText(Format(Message::StoryReviewEditCommentChar, Text::Utf16Length(reviewComment)));
    ChangeEditButton();

    // Typing within a line leaves the printed height the same, and then there is nothing to move.
    const float height = Find<Label>(std::string(kComment) + "/Label").Printed().size.y;
    if (height == scrollPanelSizeY_) return;
    Node& scroll = Find(kScroll);
    TapArea* tap = Find(kComment).TryGet<TapArea>();
    const float width = Find<Widget>(kComment).Size().x;
    if (height < DEFAULT_COMMENT_SIZE) {
        // A short comment still gets a tap area of the default height, so the empty space under it
        // opens the input too. The centre is half the height below zero because the text runs
        // downward from its top.
        if (tap) tap->center = {0, -DEFAULT_COMMENT_SIZE / 2}, tap->size = Vec2{width, DEFAULT_COMMENT_SIZE};
        scroll.Get<ScrollView>().MoveTo(scrollPanelInitalPosition_);
    } else {
        if (tap) tap->center = {0, -height / 2}, tap->size = Vec2{width, height};
        if (scroll.position.y < scrollPanelBottomY_) return;
        // Only the part beyond the default height is scrolled: a text 40 units taller than
        // DEFAULT_COMMENT_SIZE puts the panel 40 above its starting y. That position is kept, and
        // a panel found below it next time counts as scrolled away.
        const float below = height - DEFAULT_COMMENT_SIZE;
        scroll.Get<ScrollView>().MoveTo({scrollPanelInitalPosition_.x, scrollPanelInitalPosition_.y + below});
        scrollPanelBottomY_ = scrollPanelInitalPosition_.y + below;
    }
    scrollPanelSizeY_ = height;
}

std::string StoryReviewEditPopup::CheckTemplate() const {
    return KestleConfig::POPUP_STORY_REVIEW_CHECK;
}

std::string StoryReviewEditWidePopup::CheckTemplate() const {
    // Story types 8 and 9 get the vertical check. Any other type, and a story that is not in the
    // master data, gets the wide one.
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    const bool isVertical = story && (story->storyType == 8 || story->storyType == 9);
    return isVertical ? KestleConfig::POPUP_STORY_REVIEW_CHECK_VERTICAL_STORY
                      : KestleConfig::POPUP_STORY_REVIEW_CHECK_WIDE;
}

void StoryReviewEditWidePopup::Completed() {
    if (callback_) callback_(true);
}

void StoryReviewEditPopup::OnTapEdit() {
    // Cleared on each attempt, so a cancelled check cannot be taken for a success.
    isCompleted = false;
    CommonPopupManager::ShowPopup<StoryReviewCheckPopup>(CheckTemplate(), Bind([this] {
                                                             // Runs when the check closes, whatever the reason.
                                                             // The check has set the flag by then if the
                                                             // registration went through. Completed comes before
                                                             // the editor is closed, and that second ClosePopup
                                                             // takes away the editor itself.
                                                             if (!isCompleted) return;
                                                             Completed();
                                                             CommonPopupManager::ClosePopup();
                                                         }))
        .ShowPopup(StoryReviewCheckPopup::REVIEW_CHECK, Bind([this](bool flag) { isCompleted = flag; }));
}

void StoryReviewEditPopup::OnTapHelpButton() {
    // Opens the same popup for the rules alone, with an empty callback since nothing is
    // registered.
    CommonPopupManager::ShowPopup<StoryReviewCheckPopup>(CheckTemplate())
        .ShowPopup(StoryReviewCheckPopup::REVIEW_POLICY, {});
}

void StoryReviewEditPopup::OnTapProfile() {
    // Hands over the current profile values and takes the edited ones back into the fields, so
    // opening it a second time starts from the last edit.
    OpenProfileEditor(introduction, profilePrivateFlag, imageId, false,
                      Bind([this](std::string newIntroduction, int newPrivateFlag, int newImageId) {
                          introduction = std::move(newIntroduction);
                          profilePrivateFlag = newPrivateFlag;
                          imageId = newImageId;
                          // The nickname may have been changed there too; the review goes out under the current one.
                          nickname =
                              UserDao::nickName.empty() ? std::string(Message::StoryReviewNickname) : UserDao::nickName;
                          Find<Label>(std::string(kProfile) + "/Name").SetText(nickname);
                          ShowProfileIcon();
                      }));
}

Task StoryReviewEditPopup::OnInquiryButton() {
    const auto answer = co_await CommonPopupManager::Ask(Message::ExternalBrowserMessage, Message::Yes, Message::No);
    // Left is the Yes answer; any other leaves the reader in the editor without opening the
    // browser.
    if (answer == CommonPopupManager::Answer::Left) CommonWebRequest::OpenInquiryPage();
}

void StoryReviewEditPopup::OnClose() {
    // Completed is not called on this way out, so the opener of the wide form is told nothing.
    CommonPopupManager::ClosePopup();
}

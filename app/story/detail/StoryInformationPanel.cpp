/*
 * Fills the upper part of a story's page with its caption, name, cover, marks and rating, and
 * opens the web pages and the comment list from there. SetInformationPanel reads what
 * StoryDetailDao and MTranslateDao hold at that moment, so both must have been fetched before it
 * is called. The same panel is filled again for each story the page moves on to: what is shown is
 * therefore set both ways, and changed sizes are worked out from values saved at first use.
 */
#include "app/story/detail/StoryInformationPanel.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/scene/SceneName.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/RatingStars.h"
#include "app/data/FunctionDao.h"
#include "app/data/MTranslateDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "app/story/review/StoryReviewPanel.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(StoryInformationPanel);

void StoryInformationPanel::Describe(Binder<StoryInformationPanel>& bind) {
    bind.Handler("OnTapTitleGuide", &StoryInformationPanel::OnTapTitleGuide);
    bind.Handler("OnTapLandingPage", &StoryInformationPanel::OnTapLandingPage);
    bind.Handler("OnTapReview", &StoryInformationPanel::OnTapReview);
}

void StoryInformationPanel::SetInformationPanel(const MGstoryDto& master) {
    // Kept for the tap handlers, which then act on the story shown here even when a later fetch
    // has replaced the shared row.
    story_ = StoryDetailDao::gStoryinfo;
    const Row<MTranslateDto> translation = MTranslateDao::gstoryCaptionList;
    // There is no translation in the default language, where StoryDetailPopup clears the list and
    // asks for none.
    Find<Label>("CaptionLabel").SetText(translation ? translation->word : story_->caption);
    Find<Label>("Head/Facts/StoryLabel").SetText(story_->gstoryName);
    Find("Head/Facts/AttentionLabel").SetActive(master.IsVertical());
    // OnTapLandingPage reads the address without a test and relies on the button being hidden when
    // there is none.
    Find("LandingPageButton").SetActive(story_->lpUrl.has_value());
    ShowCover(master);
    ShowHeartwovenMark(master);
    ShowReviews(master);
}

void StoryInformationPanel::ShowCover(const MGstoryDto& master) {
    auto& cover = Find<Picture>("Head/Cover/Picture");
    // Takes the former story's cover away while the new one loads.
    cover.texture = nullptr;
    LazyLoadTexture::Show(cover, master.ImgUrl());
    Find("Head/Cover/NewBand").SetActive(master.newStoryFlag);
}

void StoryInformationPanel::ShowHeartwovenMark(const MGstoryDto& master) {
    const bool isCollected = StoryDetailDao::choiceStoryPossessionFlag == 1;
    Node& mark = Find("Head/Facts/Chapter");
    mark.SetActive(isCollected);
    // A hidden mark keeps the place it last had, which does no harm, as widening starts from the
    // saved one.
    if (isCollected) WidenCollectedMark(mark);

    Node& balloon = Find("Head/Facts/HeartwovenCouponBalloon");
    // Never shown beside the collected mark. A sale outweighs a coupon: with a rate of 30 and the
    // coupon flag at 1, the balloon gives the sale's text with 30 in it.
    balloon.SetActive(!isCollected && (master.hwDiscountRate != 0 || StoryDetailDao::couponHwFlag == 1));
    auto& label = balloon.Find<Label>("Label");
    // Saved before the sale's size can overwrite it, so that a coupon shown after a sale gets its
    // own size back.
    if (!couponBalloonFontSize_) couponBalloonFontSize_ = label.fontSize;
    const bool isOnSale = master.hwDiscountRate != 0;
    label.fontSize = isOnSale ? kSaleBalloonFontSize : *couponBalloonFontSize_;
    label.SetText(isOnSale ? Format(Message::HeartwovenSaleBalloon, master.hwDiscountRate) : Message::HeartwovenCoupon);
}

// The mark takes the collector's edition's longer text by growing leftwards from its place, measured from where it
// stood at first, as the panel is filled again for each story it shows.
void StoryInformationPanel::WidenCollectedMark(Node& mark) {
    auto& sprite = mark.Get<Widget>();
    auto& label = mark.Find<Widget>("Label");
    // Saved once only; measured anew at each fill, the mark would grow and move further left every
    // time.
    if (!collectedMark_) collectedMark_ = MarkPlace{mark.position.x, sprite.Width(), label.Width()};
    mark.position.x = collectedMark_->x - kCollectedMarkLeft;
    sprite.SetWidth(collectedMark_->width + kCollectedMarkWider);
    label.SetWidth(collectedMark_->labelWidth + kCollectedMarkWider);
}

void StoryInformationPanel::ShowReviews(const MGstoryDto& master) {
    // A prologue or a complete story has neither rating nor comment button. TYPE_CAPITALIZATION
    // loses only the rating.
    const bool isReviewed =
        master.storyType != MGstoryDao::TYPE_PROLOGUE && master.storyType != MGstoryDao::TYPE_COMPLETE;
    Node& rating = Find("Head/Facts/ReviewPanel");
    rating.SetActive(isReviewed && master.storyType != MGstoryDao::TYPE_CAPITALIZATION);
    rating.Find<RatingStars>("Stars").SetScore(master.ratingAverage);
    rating.Find<Label>("Label").SetText(Format(Message::ReviewCount, master.ratingCount));

    Node& comments = Find("Head/Facts/ReviewButton");
    // Switching the review feature off hides this button but not the rating above.
    comments.SetActive(isReviewed && FunctionDao::Singleton().isEnableReview());
    comments.Find<Label>("Label").SetText(Format(Message::CheckReview, StoryDetailDao::reviewTotalNumber));
}

void StoryInformationPanel::OnTapTitleGuide() const {
    OpenWebPage(Format(KestleConfig::WEBVIEW_COMMON_TITLE(), story_->titleId));
}

void StoryInformationPanel::OnTapLandingPage() const {
    OpenWebPage(*story_->lpUrl);
}

void StoryInformationPanel::OnTapReview() {
    // Without a review panel no list opens, but the tap is logged all the same.
    if (const auto panel = StoryReviewPanel::Singleton()) panel->OnTapReviewList(story_->gstoryId);
    StartTask(EventLogDao::DoEventLogAPI(
        EventLogDao::ACTION_BUTTON_TAP, ToString(SessionData::Get(SessionDataKey::SCENE_NAME, SceneName::HomeScene)),
        "StoryDetailPopup", "RecommendCommentButton", Format("|story={0}|", story_->gstoryId)));
}

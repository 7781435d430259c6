#include "app/story/detail/StoryDetailTabs.h"

#include "app/core/Message.h"  // StoryReviewReadNext
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/FitToContent.h"
#include "app/core/widgets/ReviewCard.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/FunctionDao.h"
#include "app/data/MasterDao.h"
#include "app/personal/PersonalOpeners.h"
#include "app/story/detail/ChapterTile.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "app/story/detail/TouchVoicePopup.h"
#include "app/story/review/StoryReviewPanel.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(StoryDetailTabs);

namespace {

/// A story of several endings sets its album this much further below the part above it, and gives the album card as
/// much more room at its top and half as much again at its bottom.
constexpr float kEndingsRoom = 20;

/// Comments shown on the page; the rest are in the full list.
constexpr int kReviewDisplayNumber = 2;
/// A comment is cut to five lines, and one taller than the size of five has a way on to the full list.
constexpr int kReviewDefaultLines = 5;
constexpr float kReviewDefaultSize = 156;
/// A comment of one line adds a fixed share; a taller one half its height, or the cut comment's and its button's.
constexpr float kReviewMinSize = 40;
constexpr float kReviewShortShare = 20;
constexpr float kReviewButtonsShare = 78;
/// The heading above the rows and the room below them.
constexpr float kReviewTabMargin = 50;
constexpr Vec2 kReviewListPosition{0, -44};
/// The rows are measured after the frames that lay their texts out.
constexpr double kReviewTabDelay = 0.1;

/// How far the way to the title's page stands below what is above it, in world units (the screen's height is 2):
/// below the middle of the last chapter's tile, of the last picture or secret chapter, or below the comments' card.
constexpr float kTitleBelowChapter = 0.2f, kTitleBelowPicture = 0.25f, kTitleBelowReviews = 0.1f;

}  // namespace

void StoryDetailTabs::Describe(Binder<StoryDetailTabs>& bind) {
    bind.Handler("OnTapReviewList", &StoryDetailTabs::OnTapReviewList);
}

void StoryDetailTabs::Fill() {
    actions_ = GetNode().FindAbove<StoryActions>();
    SetSecretStoryTab();
    SetAlbumTab();
    SetReview();
    // A reload lays the comments out afresh.
    reviewTask_.Stop();
    reviewTask_ = StartTask(SetReivewTab());
}

void StoryDetailTabs::SetSecretStoryTab() {
    Node& tab = Find("SecretStoryTab");
    Node& grid = tab.Find("Stack/SecretGrid");
    grid.DestroyChildren();
    // The card stands for the story's secret chapters, also when every one of them is hidden and it holds no tile.
    const Rows<ChapterInfoDto>& chapters = StoryDetailDao::SecretStoryInfoList();
    tab.SetActive(!chapters.empty());
    // In the reply's order, each named by its sort number; a hidden one has no tile.
    for (const Row<ChapterInfoDto>& chapter : chapters) {
        if (chapter->displayFlag != 0) CreateSecretStoryButton(*chapter);
    }
    if (!chapters.empty()) tab.Find<Label>("Stack/Heading").SetText(Message::SecretStoryTabLabel);
}

void StoryDetailTabs::CreateSecretStoryButton(const ChapterInfoDto& chapter) {
    using enum ChapterInfoDto::ReleaseType;
    Node& tile = Find("SecretStoryTab/Stack/SecretStoryButtonBase").Clone(Find("SecretStoryTab/Stack/SecretGrid"));
    tile.SetActive(true);
    tile.Find("ContinueTexture").SetActive(chapter.chapterId == StoryDetailDao::ContinueInfo().continueChapterId);
    tile.name = Format("{0:0000}", chapter.SortNumber());
    tile.scale = {1, 1};

    const bool isBought = chapter.releaseType == AlreadyExchange;
    tile.Find<Label>("Number").SetText(isBought ? std::to_string(chapter.chapterNo) : "?");
    tile.Find<Label>("Label").SetText(isBought ? chapter.chapterName + "\n(" + Message::PurchaseChapter + ")" : "???");
    if (isBought) ChapterTile::ShowLook(tile, ChapterTile::kNormalLook);
    // One kept from sale is grey, however it was read; the resume mark follows the rule above all the same.
    if (chapter.releaseType == No) {
        ChapterTile::ShowLocked(tile);
    } else {
        // A secret chapter's clear mark is in the app's own pink or navy, whatever the title's colours.
        using ClearType = ChapterInfoDto::ClearType;
        Node& clearMark = tile.Find("IconTexture");
        clearMark.SetActive(chapter.chapterClearType != ClearType::NotCleared);
        TitleTint::Keep(clearMark, chapter.chapterClearType == ClearType::AlbumClear ? KestleConfig::COLOR_PINK
                                                                                     : KestleConfig::COLOR_NAVY);
    }

    auto& button = tile.Get<Button>();
    button.SetEnabled(isBought);
    if (isBought) {
        button.onTap.Set(
            actions_->Bind(&StoryActions::StartStory, chapter.scenarioId, chapter.chapterStoryType, chapter.chapterId));
    }
}

void StoryDetailTabs::SetAlbumTab() {
    Node& tab = Find("AlbumTab");
    Node& grid = tab.Find("Stack/AlbumGrid");
    grid.DestroyChildren();
    Rows<AlbumInfoDto> entries = StoryDetailDao::AlbumInfoList();
    tab.SetActive(!entries.empty());
    for (const Row<AlbumInfoDto>& entry : entries) CreateAlbumButton(*entry);

    const bool hasEndings = StoryDetailDao::choiceStoryMultiEndFlag == 1;
    Node& stack = tab.Find("Stack");
    auto& card = tab.Get<FitToContent>();
    if (!albumStackTop_) {
        albumStackTop_ = stack.position.y;
        albumPadding_ = card.padding;
    }
    Find("EndingsGap").SetActive(hasEndings && !entries.empty());
    stack.position.y = *albumStackTop_ - (hasEndings ? kEndingsRoom : 0);
    card.padding = *albumPadding_ + (hasEndings ? kEndingsRoom / 2 : 0);
}

void StoryDetailTabs::CreateAlbumButton(const AlbumInfoDto& entry) {
    const bool isOpen = entry.releaseFlag != 0;
    Node& button = Find(isOpen ? "AlbumTab/Stack/OpenPicture" : "AlbumTab/Stack/LockedPicture")
                       .Clone(Find("AlbumTab/Stack/AlbumGrid"));
    button.name = Format("{0:00}", entry.SortNumber());
    button.SetActive(true);
    if (!isOpen) return;

    auto& picture = button.Find<Picture>("Thumbnail");
    picture.texture = nullptr;
    LazyLoadTexture::Show(picture, entry.ThumbnailFileName());
    const bool isMovie = entry.albumType == AlbumInfoDto::Type::Movie;
    const bool hasVoices = entry.touchVoiceInfoList.has_value();
    button.Find("MovieMark").SetActive(isMovie);
    button.Find("VoiceMark").SetActive(!isMovie && hasVoices);
    const std::string url = entry.DownloadFileName();
    if (isMovie) {
        button.Get<Button>().onTap.Set(Bind(&StoryDetailTabs::OnTapThumbnailMovie, entry.downloadFileName));
    } else if (hasVoices) {
        button.Get<Button>().onTap.Set(
            Bind(&StoryDetailTabs::OnTapThumbnailTouchVoice, url, *entry.touchVoiceInfoList));
    } else {
        button.Get<Button>().onTap.Set(Bind(&StoryDetailTabs::OnTapThumbnail, url));
    }
}

void StoryDetailTabs::OnTapThumbnailMovie(const std::string& fileName) const {
    // An entry without a file of its own has nothing to play: the bare content host is no movie.
    if (fileName.empty() || !StoryDetailDao::gStoryinfo) return;
    const GStoryInfoDto& story = *StoryDetailDao::gStoryinfo;
    SessionData::Set(SessionDataKey::MOVIE_RETURN_SCENE,
                     SessionData::Get(SessionDataKey::SCENE_NAME, SceneName::HomeScene));
    SessionData::Set(SessionDataKey::STORY_DETAIL_POPUP_FROM_MOVIE_FLAG, 1);
    SessionData::Set(SessionDataKey::MOVIE_GSTORY_ID, story.gstoryId);
    OpenMovie(MasterDao::SetPathUrl(fileName), std::to_string(story.titleId));
}

void StoryDetailTabs::OnTapThumbnail(const std::string& url) const {
    OpenStill(url, true);
}

void StoryDetailTabs::OnTapThumbnailTouchVoice(const std::string& url,
                                               const std::vector<TouchVoiceInfoDto>& voices) const {
    auto& popup = CommonPopupManager::ShowPopup<TouchVoicePopup>("Prefabs/Popup/TouchVoicePopup");
    popup.SetThumnailTexture(url);
    popup.SetTouchVoiceInfoDto(voices);
}

void StoryDetailTabs::SetReview() {
    if (FunctionDao::Singleton().isEnableReview()) return;
    Find("ReviewTab").SetActive(false);
}

Task StoryDetailTabs::SetReivewTab() {
    Node& tab = Find("ReviewTab");
    Node& table = tab.Find("Reviews");
    for (Node* row : table.Children()) {
        if (row->name != "ReviewSeeMore") row->Destroy();
    }
    reviewTabSize_ = 0;
    areReviewsPlaced_ = false;
    const auto& reviews = StoryDetailDao::ReviewList();
    tab.SetActive(FunctionDao::Singleton().isEnableReview() && !reviews.empty());
    if (!tab.IsActiveSelf()) co_return;

    tab.Find<Label>("Heading/ReviewLabel").SetText(Format(Message::CheckReview, StoryDetailDao::reviewTotalNumber));
    for (int i = 0; i < std::ssize(reviews); ++i) CreateReview(i, reviews[i]);
    Node& seeMore = table.Find("ReviewSeeMore");
    seeMore.SetActive(StoryDetailDao::reviewTotalNumber > kReviewDisplayNumber);
    if (seeMore.IsActiveSelf()) {
        seeMore.Find<Label>("Label").SetText(Message::ReviewSeeMoreLabel);
        reviewTabSize_ += seeMore.Get<Widget>().Height();
    }

    co_await WaitSeconds(kReviewTabDelay);
    table.Get<Table>().Reposition();
    table.position = kReviewListPosition;
    reviewTabSize_ += kReviewTabMargin;
    tab.Get<Widget>().SetHeight(static_cast<int>(reviewTabSize_));
    areReviewsPlaced_ = true;
    if (auto* scroll = GetNode().FindAbove<ScrollView>()) FitToContent::Arrange(scroll->GetNode());
    PlaceTitlePanel();
}

// The chapters come first, then the secret chapters, the album and the comments, each part that is shown below the
// one before. The way to the title's page follows the last of them.
void StoryDetailTabs::PlaceTitlePanel() {
    auto* scroll = GetNode().FindAbove<ScrollView>();
    if (!scroll) return;
    const auto lastOf = [](const Node& tab, const char* grid) -> const Node* {
        if (!tab.IsActiveSelf()) return nullptr;
        const std::vector<Node*> items = tab.Find<Grid>(grid).Items();
        return items.empty() ? nullptr : items.back();
    };
    const Node& reviews = Find("ReviewTab");
    float y = 0;
    if (reviews.IsActiveSelf() && areReviewsPlaced_) {
        const Node& popup = actions_->GetNode();
        y = reviews.WorldPosition().y - popup.WorldTransform().Map({0, reviewTabSize_}).y - kTitleBelowReviews;
    } else if (const Node* picture = lastOf(Find("AlbumTab"), "Stack/AlbumGrid")) {
        y = picture->WorldPosition().y - kTitleBelowPicture;
    } else if (const Node* secret = lastOf(Find("SecretStoryTab"), "Stack/SecretGrid")) {
        // Its tiles are as tall as the pictures, and the way stands as far below them.
        y = secret->WorldPosition().y - kTitleBelowPicture;
    } else if (const Node& card = Find("SecretStoryTab"); card.IsActiveSelf()) {
        // A card of hidden chapters only, with no tile: the way stands below the card, as below the comments'.
        y = card.Get<Widget>().WorldRect().Bottom() - kTitleBelowReviews;
    } else {
        // A story without chapters has the line that says so in the place of its first tile.
        const Node& chapters = scroll->GetNode().Find("Content/StoryTab");
        const Node* last = lastOf(chapters, "StoryGrid");
        y = (last ? *last : chapters.Find("NoChapters")).WorldPosition().y - kTitleBelowChapter;
    }
    Node& panel = scroll->GetNode().Find("TitlePanel");
    panel.SetWorldPosition({panel.WorldPosition().x, y});
    scroll->ResetPosition();
}

void StoryDetailTabs::CreateReview(int index, const StoryReviewListDto& review) {
    Node& entry = Find("ReviewTab/ReviewBase").Clone(Find("ReviewTab/Reviews"));
    entry.name = Format("{0:000}", index);
    Node& attention = entry.Find("Attention");
    attention.SetActive(false);
    Node& info = entry.Find("Info");
    reviewTabSize_ += info.Get<Widget>().Height();

    info.Find<Label>("Name").SetText(review.nickname);
    ReviewCard::ShowLikeCount(info.Find<Label>("LikeCount"), review.likeCount);
    info.Find<Label>("Date").SetText(review.editDate);

    // The placeholder stays over the picture until the picture has come, and for good when it does not.
    auto& icon = info.Find<Picture>("Icon");
    const std::string image = MasterDao::mProfileImageDao.GetProfileImage(review.imageId);
    Node& noImage = info.Find("NoImage");
    noImage.SetActive(true);
    icon.SetActive(!image.empty());
    if (!image.empty()) {
        // The table holds whole addresses.
        LazyLoadTexture::Show(icon, image, [placeholder = Ref<Node>(&noImage)](const TexturePtr& picture) {
            if (placeholder && picture) placeholder->SetActive(false);
        });
    }

    ReviewCard::ShowStars(info.Find("ReviewPanel/Stars"), review.ratingNumber);

    info.Find<Label>("ReviewTitle").SetText(review.reviewTitle);
    auto& comment = entry.Find<Label>("Review/ReviewComment");
    comment.maxLines = 0;
    comment.SetText(review.comment);
    // Measured whole, in the comment's own units, before it is cut.
    const float height = comment.Size().y;
    comment.maxLines = kReviewDefaultLines;

    Node& buttons = entry.Find("Buttons");
    buttons.SetActive(height > kReviewDefaultSize);
    if (buttons.IsActiveSelf()) buttons.Find<Label>("Next").SetText(Message::StoryReviewReadNext);

    // Under investigation outweighs a spoiler: the text is not the reader's to see either way.
    if (ReviewCard::ShowCover(attention, review.spoilFlag, review.reportStatus)) {
        attention.SetActive(true);
        info.Find("ReviewTitle").SetActive(false);
        entry.Find("Review").SetActive(false);
        buttons.SetActive(false);
        reviewTabSize_ += attention.Get<Widget>().Height();
    } else if (height > kReviewDefaultSize) {
        reviewTabSize_ += buttons.Get<Widget>().Height() + kReviewButtonsShare;
    } else {
        reviewTabSize_ += height <= kReviewMinSize ? kReviewShortShare : height * 0.5f;
    }

    entry.Get<Table>().Reposition();
    entry.SetActive(true);
}

void StoryDetailTabs::OnTapReviewList() const {
    if (const auto panel = StoryReviewPanel::Singleton()) panel->OnTapReviewList(actions_->story->gstoryId);
}

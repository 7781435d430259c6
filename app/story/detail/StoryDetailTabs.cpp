#include "app/story/detail/StoryDetailTabs.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/FitToContent.h"
#include "app/core/widgets/RatingStars.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/FunctionDao.h"
#include "app/data/MasterDao.h"
#include "app/personal/album/AlbumDownloadPopup.h"
#include "app/personal/album/DownloadMoviePanel.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "app/story/detail/TouchVoicePopup.h"
#include "app/story/review/StoryReviewPanel.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(StoryDetailTabs);

namespace {

/// A story of several endings sets its album this much further below the part above it, and gives the album card as
/// much more room at its top and half as much again at its bottom.
constexpr float kEndingsRoom = 20;

/// Comments shown on the page; the rest are in the full list.
constexpr int kReviewDisplayNumber = 2;
constexpr int kReviewDefaultLines = 5;

}  // namespace

void StoryDetailTabs::Describe(Binder<StoryDetailTabs>& bind) {
    bind.Handler("OnTapReviewList", &StoryDetailTabs::OnTapReviewList);
}

void StoryDetailTabs::Fill() {
    actions_ = GetNode().FindAbove<StoryActions>();
    SetSecretStoryTab();
    SetAlbumTab();
    SetReviewTab();
}

void StoryDetailTabs::SetSecretStoryTab() {
    Node& tab = Find("SecretStoryTab");
    Node& grid = tab.Find("Stack/SecretGrid");
    grid.DestroyChildren();
    Rows<ChapterInfoDto> chapters = StoryDetailDao::secretStoryInfoList;
    std::erase_if(chapters, [](const Row<ChapterInfoDto>& chapter) { return chapter->displayFlag == 0; });
    tab.SetActive(!chapters.empty());
    // In the reply's order, each named by its sort number.
    for (const Row<ChapterInfoDto>& chapter : chapters) CreateSecretStoryButton(*chapter);
}

void StoryDetailTabs::CreateSecretStoryButton(const ChapterInfoDto& chapter) {
    const bool isBought = chapter.releaseType == ChapterInfoDto::ReleaseType::AlreadyExchange;
    Node& tile = Find(isBought ? "SecretStoryTab/Stack/OpenSecret" : "SecretStoryTab/Stack/LockedSecret")
                     .Clone(Find("SecretStoryTab/Stack/SecretGrid"));
    tile.name = Format("{0:0000}", chapter.sortNo);
    tile.SetActive(true);
    tile.Find<Label>("Number").SetText(isBought ? std::to_string(chapter.chapterNo) : "?");
    tile.Find<Label>("Label").SetText(
        isBought ? "[b]" + chapter.chapterName + "[/b]\n(" + Message::PurchaseChapter + ")" : "???");
    using ClearType = ChapterInfoDto::ClearType;
    auto& clearMark = tile.Find<TitleTint>("IconTexture");
    clearMark.SetActive(chapter.chapterClearType != ClearType::NotCleared &&
                        chapter.releaseType != ChapterInfoDto::ReleaseType::No);
    if (chapter.chapterClearType == ClearType::AlbumClear) clearMark.tint = TitleTint::Role::Bg4;
    if (!isBought) return;
    tile.Find("ContinueTexture").SetActive(chapter.chapterId == StoryDetailDao::continueInfo.continueChapterId);
    tile.Get<Button>().onTap.Set(
        actions_->Bind(&StoryActions::StartStory, chapter.scenarioId, chapter.chapterStoryType, chapter.chapterId));
}

void StoryDetailTabs::SetAlbumTab() {
    Node& tab = Find("AlbumTab");
    Node& grid = tab.Find("Stack/AlbumGrid");
    grid.DestroyChildren();
    Rows<AlbumInfoDto> entries = StoryDetailDao::albumInfoList;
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
    button.name = Format("{0:00}", entry.sortNo);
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
    DownloadMoviePanel::Show().LocalMoviePlay(MasterDao::SetPathUrl(fileName), std::to_string(story.titleId));
}

void StoryDetailTabs::OnTapThumbnail(const std::string& url) const {
    CommonPopupManager::ShowPopup<AlbumDownloadPopup>(KestleConfig::POPUP_DL_ALBUM).SetThumnailTexture(url, true);
}

void StoryDetailTabs::OnTapThumbnailTouchVoice(const std::string& url,
                                               const std::vector<TouchVoiceInfoDto>& voices) const {
    auto& popup = CommonPopupManager::ShowPopup<TouchVoicePopup>("Prefabs/Popup/TouchVoicePopup");
    popup.SetThumnailTexture(url);
    popup.SetTouchVoiceInfoDto(voices);
}

void StoryDetailTabs::SetReviewTab() {
    Node& tab = Find("ReviewTab");
    Node& table = tab.Find("Stack/Reviews");
    table.DestroyChildren();
    const auto& reviews = StoryDetailDao::reviewList;
    tab.SetActive(FunctionDao::Singleton().isEnableReview() && !reviews.empty());
    if (!tab.IsActiveSelf()) return;
    tab.Find<Label>("Stack/Heading/Label").SetText(Format(Message::CheckReview, StoryDetailDao::reviewTotalNumber));
    for (int i = 0; i < std::ssize(reviews); ++i) CreateReview(i, reviews[i]);
    tab.Find("Stack/ReviewSeeMore").SetActive(StoryDetailDao::reviewTotalNumber > kReviewDisplayNumber);
}

void StoryDetailTabs::CreateReview(int index, const StoryReviewListDto& review) {
    Node& entry = Find("ReviewTab/Stack/ReviewBase").Clone(Find("ReviewTab/Stack/Reviews"));
    entry.name = Format("{0:000}", index);
    entry.SetActive(true);
    Node& info = entry.Find("Info");
    info.Find<Label>("Name").SetText(review.nickname);
    info.Find<Label>("LikeCount").SetText(Format(Message::ReviewLike, review.likeCount));
    info.Find<Label>("Date").SetText(review.editDate);
    info.Find<RatingStars>("ReviewPanel/Stars").SetScore(review.ratingNumber);

    auto& icon = info.Find<Picture>("Icon");
    const std::string image = MasterDao::mProfileImageDao.GetProfileImage(review.imageId);
    icon.SetActive(!image.empty());
    info.Find("NoImage").SetActive(image.empty());
    if (!image.empty()) LazyLoadTexture::Show(icon, MasterDao::SetPathUrl(image));

    // Under investigation outweighs a spoiler: the text is not the reader's to see either way.
    const bool isHidden = review.spoilFlag == 1 || review.reportStatus == 2;
    Node& attention = entry.Find("Attention");
    attention.SetActive(isHidden);
    attention.Find<Label>("Label").SetText(review.reportStatus == 2 ? Message::StoryReviewJudgeMessage
                                                                    : Message::StoryReviewSpoilMessage);
    entry.Find("ReviewTitle").SetActive(!isHidden);
    entry.Find("Review").SetActive(!isHidden);
    entry.Find("Buttons").SetActive(false);
    if (isHidden) return;

    entry.Find<Label>("ReviewTitle").SetText(review.reviewTitle);
    auto& comment = entry.Find<Label>("Review/ReviewComment");
    comment.maxLines = 0;
    comment.SetText(review.comment);
    const bool isLong = comment.Printed().lineCount > kReviewDefaultLines;
    comment.maxLines = kReviewDefaultLines;
    comment.SetText(review.comment);
    entry.Find("Buttons").SetActive(isLong);
}

void StoryDetailTabs::OnTapReviewList() const {
    if (const auto panel = StoryReviewPanel::Singleton()) panel->OnTapReviewList(actions_->story->gstoryId);
}

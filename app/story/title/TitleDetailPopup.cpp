/*
 * Loads a title's master rows, review figures and prologue detail, fills the popup from them and
 * plays the intro movie when the layout names one. ShowTitleDetailPopup starts a single task that
 * keeps the panel hidden until the prologue's record is in; without that record the Failure node
 * is shown, and Retry runs the whole load again. The DAOs leave their results in static members,
 * so values are read right after a call or copied into the popup's own fields. While the album or
 * the review panel covers the popup the movie is hidden, and OnUpdate brings it back.
 */
#include "app/story/title/TitleDetailPopup.h"

#include "app/personal/PersonalOpeners.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/TitleMovie.h"
#include "app/core/services/SNSShare.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/FitToContent.h"
#include "app/core/widgets/RatingStars.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/FavoriteUpdateDao.h"
#include "app/data/MTranslateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/detail/BestStoryPanel.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "app/story/review/StoryReviewPanel.h"
#include "app/story/title/TitleDetailMessage.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(TitleDetailPopup);

using namespace SessionDataKey;
using Role = TitleTint::Role;

namespace {

// Waited out after a download, failed or not, before the loading sign goes away.
constexpr double kMovieSettleSeconds = 0.5;

}  // namespace

void TitleDetailPopup::Describe(Binder<TitleDetailPopup>& bind) {
    bind.Handler("OnTapTitleInfo", &TitleDetailPopup::OnTapTitleInfo);
    bind.Handler("OnTapAlbumButton", &TitleDetailPopup::OnTapAlbumButton);
    bind.Handler("OnTapShereButton", &TitleDetailPopup::OnTapShereButton);
    bind.Handler("OnTapReviewButton", &TitleDetailPopup::OnTapReviewButton);
    bind.Handler("OnTapPrologueButton", &TitleDetailPopup::OnTapPrologueButton);
    bind.Handler("OnCloseButton", &TitleDetailPopup::OnCloseButton);
    bind.Handler("OnTapBestStory", &TitleDetailPopup::OnTapBestStory);
    // The one handler whose bound name differs from its method's.
    bind.Handler("OnFavoriteEvent", &TitleDetailPopup::FavoriteTask);
    bind.Handler("Retry", &TitleDetailPopup::Retry);
}

// Returns without waiting for the load, so the caller may get a popup that has no data yet.
TitleDetailPopup& TitleDetailPopup::Show(int titleId) {
    auto& popup = CommonPopupManager::ShowPopup<TitleDetailPopup>(KestleConfig::POPUP_TITLE_DETAIL);
    popup.ShowTitleDetailPopup(titleId);
    return popup;
}

// Also the way back in for Retry. Earlier tasks are stopped first, so that two loads never write
// the same fields in turn.
void TitleDetailPopup::ShowTitleDetailPopup(int titleId) {
    titleId_ = titleId;
    StopAllTasks();
    StartTask(ShowTitlePopupTask());
}

Task TitleDetailPopup::ShowTitlePopupTask() {
    // Logged in a task of its own, so the load does not wait for it.
    StartTask(EventLogDao::LogPopupView("TitleDetailPopup", Format("|title={0}|", titleId_)));
    auto& player = Find<VideoPlayer>("PopupPanel/ScrollPanel/Content/Intro/MoviePlane");
    // Unless the flag is 1, the player keeps the volume it already has.
    if (SessionData::Get(MOVIE_SOUND_SET_FLAG) == 1) player.volume = SessionData::Get(MOVIE_SOUND_VOLUME, 0.0f);
    // Failure is hidden too, because a retry starts with it showing.
    for (const char* part : {"PopupPanel", "PopupBackGround", "Failure"}) Find(part).SetActive(false);
    Find("PopupPanel/ScrollPanel/Content/Intro/MoviePlane").SetActive(false);
    Find("PopupPanel/ScrollPanel/Content/Intro/Thumbnail").SetActive(false);

    mTitleDto_ = MasterDao::mTitleDao.GetDto(titleId_);
    const Rows<MTitleLayoutDto> rows = MasterDao::mTitlePageDao.GetDtoListTitle(titleId_);
    const Rows<MCharaDto>* characters = MasterDao::mCharaDao.GetDtoListTitle(titleId_);
    // Missing master data leaves for the error scene; only a missing prologue leads to the Failure
    // node and another try.
    if (!mTitleDto_ || rows.empty() || !characters) co_return co_await CommonSceneManager::ErrorScene();

    // The same popup can run this task more than once, so what an earlier run found is cleared
    // here.
    isThumbnail_ = true;
    isMovie_ = false;
    prologueId_ = 0;
    prologue_ = nullptr;
    for (const Row<MTitleLayoutDto>& row : rows) {
        // isThumbnail_ doubles as "no movie found yet", so the first movie row wins, while for the
        // prologue the last row wins. With rows movie A, prologue 12, movie B, prologue 15, the
        // result is movie A and prologue 15.
        if (row->type == MTitleLayoutDto::TYPE::TITLE_MOVIE && isThumbnail_) {
            movieFile_ = row->File();
            isThumbnail_ = false;
        }
        if (row->type == MTitleLayoutDto::TYPE::PROLOGUE) prologueId_ = std::atoi(row->File().c_str());
    }

    // The three review figures in the next line are static results of this call and have to be
    // read after it.
    co_await MGstoryDao::Using({{"chara_id", characters->front()->charaId}});
    SetReviewData(MGstoryDao::ratingCount, MGstoryDao::ratingAverage, MGstoryDao::reviewTotalNumber);

    // Without the prologue's record there is no caption, flag or play mode to show: the reader may try again.
    MTranslateDao::gstoryCaptionList = nullptr;
    // An id of 0, from no prologue row or from text that atoi cannot read, ends in Failure without
    // a request.
    const bool isFetched = prologueId_ != 0 && co_await StoryDetailDao::Using({{"gstory_id", prologueId_}});
    if (!isFetched || !StoryDetailDao::gStoryinfo) co_return Find("Failure").SetActive(true);
    // A story detail opened from here, through the album, loads another story over the shared record: keep our own.
    prologue_ = StoryDetailDao::gStoryinfo;
    // From here on the popup keeps its own flag, which FavoriteTask updates without touching the
    // shared record.
    favorite_ = prologue_->favoriteFlag;
    // In the default language nothing is fetched and the caption list stays null as cleared above,
    // so the panel falls back to the prologue's own caption.
    if (!LanguageManager::isDefault()) {
        co_await MTranslateDao::Using({{"language_code", LanguageManager::currentLanguage()},
                                       {"translation_type", MTranslateDao::TYPE_GSTORY_CAPTION},
                                       {"id", prologueId_}});
    }

    Find("PopupPanel").SetActive(true);
    Find("PopupBackGround").SetActive(true);
    SetInformationPanel();
    // Comes last because it may have to download the file; the texts can be read meanwhile.
    if (!isThumbnail_) co_await SetMoviePath(movieFile_);
}

// Needs mTitleDto_ and prologue_ to be set, as it reads both unchecked. Texts and tint roles are
// set first, then the colours are painted and the layout arranged.
void TitleDetailPopup::SetInformationPanel() {
    const MTitleDto& title = *mTitleDto_;
    Node& content = Find("PopupPanel/ScrollPanel/Content");
    Node& panel = content.Find("InformationPanel");
    if (isThumbnail_) {
        auto& thumbnail = content.Find<Picture>("Intro/Thumbnail");
        LazyLoadTexture::Show(thumbnail, title.IntroImgUrl());
        thumbnail.SetActive(true);
    }
    LazyLoadTexture::Show(content.Find<Picture>("InformationPanel/Stack/Logo/TitleTexture"), title.ImgUrl());
    Find<Label>("PopupPanel/TitleLabel").SetText(title.name.value_or(""));

    Node& stack = panel.Find("Stack");
    stack.Find<Label>("Buttons/Row1/TitleInfoButton/Label").SetText(Message::TitleGuide);
    stack.Find<Label>("Buttons/Row2/BestStoryButton/Label").SetText(Message::BestStory);
    Find<Label>("BestStoryPanel/BestListPopup/Unselected/Label").SetText(Message::StoryReviewUserPageNoSet);
    // The count leaves out one episode, hence the + 1, and each episode is reckoned at two
    // minutes: a chapterCount of 9 gives "Episode 1 of 10" and 2 * 9 + 2 = "20 min".
    stack.Find<Label>("Length/EpisodeLabel").SetText("Episode 1 of " + std::to_string(MGstoryDao::chapterCount + 1));
    stack.Find<Label>("Length/TimeLabel").SetText(std::to_string(2 * MGstoryDao::chapterCount + 2) + " min");

    const bool isInverted = title.titleId == INVERTED_TITLE_ID;
    const Row<MTranslateDto> translation = MTranslateDao::gstoryCaptionList;
    const std::string caption = translation ? translation->word : prologue_->caption;
    // The colour travels inside the label's text, in front of the caption, so the swap for the
    // inverted title has to be made here as well as in the tints below.
    stack.Find<Label>("CaptionLabel").SetText((isInverted ? title.bgColor1Str : title.textColor1Str) + caption);

    bestStoryRank_ = StoryDetailDao::bestStoryRank;
    ChangeBestStoryIcon();
    ShowFavorite();

    // One title reads light on dark: its panel and its quiet parts swap their two colours.
    panel.Get<TitleTint>().tint = isInverted ? Role::Text1 : Role::Bg1;
    for (const char* part : {"Length/EpisodeLabel", "Length/ClockSprite", "Length/TimeLabel", "Length/LineSprite",
                             "Length/StorySprite", "Rating/ReviewPanel/Label", "Rating/ReviewButton/Label"}) {
        stack.Find<TitleTint>(part).tint = isInverted ? Role::Bg1 : Role::Text1;
    }
    // The stars take their count's colour, or they would vanish into the swapped panel.
    for (TitleTint* star : stack.Find("Rating/ReviewPanel/Stars").AllBelow<TitleTint>(Node::Search::All)) {
        star->tint = isInverted ? Role::Bg1 : Role::Text1;
    }
    // Paint has to follow the roles set above, or the swapped parts would be painted by their old
    // ones.
    TitleTint::Paint(GetNode(), title);
    FitToContent::Arrange(Find("PopupPanel"));
    Find<ScrollView>("PopupPanel/ScrollPanel").ResetPosition();
}

// The count beside the stars is that of the ratings; the button carries the separate total of
// reviews.
void TitleDetailPopup::SetReviewData(int ratingCount, double ratingAverage, int reviewTotalNumber) {
    Node& rating = Find("PopupPanel/ScrollPanel/Content/InformationPanel/Stack/Rating");
    rating.Find<Label>("ReviewPanel/Label").SetText(Format(Message::ReviewCount, ratingCount));
    rating.Find<RatingStars>("ReviewPanel/Stars").SetScore(ratingAverage);
    rating.Find<Label>("ReviewButton/Label").SetText(Format(Message::CheckReview, reviewTotalNumber));
}

// The label names what a tap will do, while the pin shows the present state. Any value other than
// FAVORITE_ON counts as off.
void TitleDetailPopup::ShowFavorite() {
    Node& button = Find("PopupPanel/ScrollPanel/Content/InformationPanel/Stack/Buttons/Row2/FavoriteButton");
    button.Find<Label>("Label").SetText(favorite_ == FAVORITE_ON ? Message::RemoveFromCart : Message::AddToCart);
    button.Find<Sprite>("MarkSprite")
        .SetSprite(favorite_ == FAVORITE_ON ? "story_detail_icon_pin_2" : "story_detail_icon_pin_1");
}

// The flag is the one this call brought back, for this prologue; a call that failed leaves the button as it was.
Task TitleDetailPopup::FavoriteTask() {
    // A second tap is dropped while a request is under way, and so is one before the prologue is
    // loaded.
    if (isFavoriteBusy_ || !prologue_) co_return;
    isFavoriteBusy_ = true;
    // Sends the flag as it stands now, not the wanted one; the new value comes from the answer.
    const Json post{{"favorite_flag", std::to_string(favorite_)}, {"gstory_id", std::to_string(prologueId_)}};
    const std::optional<int> flag = co_await FavoriteUpdateDao::Using(KestleConfig::API_STORY_FAVORITE, post);
    // Cleared before the result is looked at, so that a failed call does not leave the button
    // dead.
    isFavoriteBusy_ = false;
    if (!flag) co_return;
    favorite_ = *flag;
    ShowFavorite();
}

// Shows either the rank's mark or the default sprite, never both. The sprite name has a fixed 0
// before the rank, so rank 2 gives "rank_icon_02"; the unselected value never reaches the name.
void TitleDetailPopup::ChangeBestStoryIcon() {
    Node& button = Find("PopupPanel/ScrollPanel/Content/InformationPanel/Stack/Buttons/Row2/BestStoryButton");
    Node& mark = button.Find("MarkSprite");
    mark.SetActive(bestStoryRank_ != BEST_RANK_UNSELECTED);
    if (bestStoryRank_ != BEST_RANK_UNSELECTED) {
        mark.Get<Sprite>().SetSprite(Format("rank_icon_0{0}", bestStoryRank_));
    }
    button.Find("DefaultSprite").SetActive(bestStoryRank_ == BEST_RANK_UNSELECTED);
}

void TitleDetailPopup::OnTapBestStory() {
    Find<BestStoryPanel>("BestStoryPanel").Open(bestStoryRank_, Bind(&TitleDetailPopup::SelectBest));
}

void TitleDetailPopup::SelectBest(int bestType) {
    // Kept so that the panel opens with this choice the next time.
    bestStoryRank_ = bestType;
    ChangeBestStoryIcon();
    // The mark follows the choice at once; the server hears of it in the background, and its answer is not shown.
    StartResidentTask(CommonWebRequest::Api(KestleConfig::API_BEST_STORY_REGIST,
                                            {{"gstory_id", prologue_->gstoryId}, {"rank", bestType}}, false));
}

// Plays the movie from a local file, downloading it first if it is not there. Without an address
// or a local path the intro is left as it is.
Task TitleDetailPopup::SetMoviePath(std::string url) {
    const std::string address = MasterDao::SetPathUrl(url);
    const std::optional<Files::Path> local = address.empty() ? std::nullopt : TitleMovie::LocalPath(address, titleId_);
    if (!local) co_return;
    // The session gets the local path, not the web address, and gets it even before the file
    // exists.
    SessionData::Set(MOVIE_URL, local->string());
    const bool isThere = Files::Exists(*local);
    if (!isThere) {
        Find("PopupPanel/ScrollPanel/Content/Intro/MovieLoading").SetActive(true);
        const bool isFetched = co_await TitleMovie::Fetch(address, titleId_);
        co_await WaitSeconds(kMovieSettleSeconds);
        Find("PopupPanel/ScrollPanel/Content/Intro/MovieLoading").SetActive(false);
        // After giving up the intro stays empty.
        if (!isFetched) co_return;
    }
    Find<VideoPlayer>("PopupPanel/ScrollPanel/Content/Intro/MoviePlane").SetFile(*local);
    // Set only once the player has its file, since OnUpdate may start the movie as soon as this is
    // true.
    isMovie_ = true;
    StartMovie();
}

// Serves the first start and every return from an overlay. The plane is made active before Play is
// called.
void TitleDetailPopup::StartMovie() {
    Node& plane = Find("PopupPanel/ScrollPanel/Content/Intro/MoviePlane");
    plane.SetActive(true);
    auto& player = plane.Get<VideoPlayer>();
    player.loop = true;
    player.Play();
}

// May be called when no movie is showing: the player is paused only if its plane is active.
void TitleDetailPopup::HideMovie() {
    Node& plane = Find("PopupPanel/ScrollPanel/Content/Intro/MoviePlane");
    if (plane.IsActiveSelf()) plane.Get<VideoPlayer>().Pause();
    plane.SetActive(false);
}

// Hides and resumes the movie around the album and the review panel. Each flag stays set until the
// movie has been started again.
void TitleDetailPopup::OnUpdate() {
    if (!isMovie_) return;
    const Node& plane = Find("PopupPanel/ScrollPanel/Content/Intro/MoviePlane");
    if (isViewPopup_) {
        // If the album was opened during the download, the movie starts beneath it and is hidden
        // here on the next update. Once viewPopup_ tests false and the plane is hidden, the other
        // branch starts it again.
        if (plane.IsActiveSelf() || viewPopup_) {
            if (plane.IsActiveSelf()) HideMovie();
        } else {
            StartMovie();
            isViewPopup_ = false;
        }
    }
    if (isReview_) {
        // Works like the album above, except that the review panel may outlive its view, so
        // isDestroyView also counts as closed.
        if (storyReviewPanel_ && plane.IsActiveSelf()) {
            HideMovie();
        } else if (!plane.IsActiveSelf() && (!storyReviewPanel_ || storyReviewPanel_->isDestroyView)) {
            StartMovie();
            isReview_ = false;
        }
    }
}

void TitleDetailPopup::OnTapTitleInfo() {
    HideMovie();
    CommonPopupManager::ClosePopup();
    SessionData::Set(TITLE_SCENE_TITLE_ID, titleId_);
    // Run as the scene's task and not the popup's, because the popup is being closed.
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}

void TitleDetailPopup::OnTapAlbumButton() {
    HideMovie();
    viewPopup_ = Ref<Node>(&OpenTitleAlbum(titleId_));
    // Tells OnUpdate to watch viewPopup_ and resume the movie when the album is gone.
    isViewPopup_ = true;
}

void TitleDetailPopup::OnTapShereButton() const {
    SNSShare::ShareSNS(mTitleDto_->name.value_or(""));
}

void TitleDetailPopup::OnTapReviewButton() {
    storyReviewPanel_ = StoryReviewPanel::Singleton();
    // Checked before the movie is hidden, so that without a panel the tap changes nothing on
    // screen.
    if (!storyReviewPanel_) return;
    HideMovie();
    storyReviewPanel_->OnTapReviewList(MGstoryDao::firstStoryId);
    isReview_ = true;
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_BUTTON_TAP,
                                         ToString(SessionData::Get(REAL_NOW_SCENE_NAME)), "TitleDetailPopup",
                                         "RecommendCommentButton", Format("|story={0}|", MGstoryDao::firstStoryId)));
}

void TitleDetailPopup::OnTapPrologueButton() {
    // Only the first tap goes through; further ones would close popups and load the scene again.
    if (std::exchange(isRoll_, true)) return;
    HideMovie();
    const auto playMode = prologue_->playMode;
    const Row<MGstoryDto> prologue = MasterDao::mGstoryDao.GetDto(prologueId_);
    CommonPopupManager::ClosePopup();
    StoryHelper::SetContinueSession(prologueId_, 0);
    // A chat or comic prologue needs its presentation's flag as much as a vertical one does: without it the story
    // would open in the plain player and not in its own presentation, a plainly wrong result.
    StoryHelper::SetSpecialStorySession(prologue ? prologue->storyType : 0, 0);
    // The session values are all set before the scene load starts.
    SessionData::Set(PLAY_MODE, playMode);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}

void TitleDetailPopup::OnCloseButton() {
    HideMovie();
    // Ends a load or movie wait still under way, which would otherwise go on to write to a closed
    // popup.
    StopAllTasks();
    CommonPopupManager::ClosePopup();
}

void TitleDetailPopup::Retry() {
    ShowTitleDetailPopup(titleId_);
}

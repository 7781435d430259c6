/*
 * Fills the head of a title's page with either its looping movie or a carousel of announcement
 * banners. Begin picks the movie from the title's layout rows, plays it from disk or downloads it
 * first, and falls back to the banners when there is none. Two flags steer the rest: isBanner says
 * that the banners are in view, isMovie that the player has its file. ShowMovie, SwitchMovie and
 * ShowBanner move between the states by these flags, so Begin has to run before them.
 */
#include "app/discover/title/TitleAnnounceContainer.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/TitleMovie.h"
#include "app/core/services/SystemOpener.h"
#include "app/core/widgets/Carousel.h"
#include "app/core/widgets/IHomeBanner.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/StoryOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(TitleAnnounceContainer);

using namespace SessionDataKey;
using ACTION = MTitleAnnounceBannerDto::ACTION_TYPE;

namespace {

constexpr int kTutorialDays = 6;

// Started on the scene instead of on the container, whose own tasks ClearBanners stops.
void Open(SceneName scene) {
    Scene::StartTask(CommonSceneManager::LoadScene(scene));
}

// A word outside this list opens nothing. The words are data and need not match the scene's name
// here: TitleListScene leads to SearchTop.
void OpenByWord(const std::string& word) {
    if (word == "HomeScene") Open(SceneName::HomeScene);
    if (word == "MyPageScene") Open(SceneName::MyPageScene);
    if (word == "BookshelfScene") Open(SceneName::BookshelfScene);
    if (word == "TitleListScene") Open(SceneName::SearchTop);
}

}  // namespace

void TitleAnnounceContainer::Describe(Binder<TitleAnnounceContainer>&) {}

TitleAnnounceContainer* TitleAnnounceContainer::Running() {
    return Scene::FindComponent<TitleAnnounceContainer>();
}

void TitleAnnounceContainer::Begin(int titleId) {
    titleId_ = titleId;
    auto& player = Find<VideoPlayer>("MoviePlane");
    // The player keeps its own volume unless the session says that one was set.
    if (SessionData::Get(MOVIE_SOUND_SET_FLAG) == 1) player.volume = SessionData::Get(MOVIE_SOUND_VOLUME, 0.0f);
    Find("MoviePlane").SetActive(false);

    const Rows<MTitleLayoutDto> rows = MasterDao::mTitlePageDao.GetDtoListTitle(titleId);
    if (rows.empty()) Scene::StartTask(CommonSceneManager::ErrorScene());
    for (const Row<MTitleLayoutDto>& row : rows) {
        if (row->type != MTitleLayoutDto::TYPE::TITLE_MOVIE) continue;
        movieFile_ = MasterDao::SetPathUrl(row->File());
        isNoMovie = false;
        // The first movie row wins; later ones are ignored.
        break;
    }
    if (isNoMovie) return ShowBanner();

    Find("DotGrid").SetActive(false);
    const std::optional<Files::Path> local = TitleMovie::LocalPath(movieFile_, titleId);
    if (!local) return ShowBanner();
    SessionData::Set(MOVIE_URL, local->string());
    // A file that is already on disk plays at once, without the loading wait.
    if (Files::Exists(*local)) {
        player.SetFile(*local);
        isMovie = true;
        movieActive();
    } else {
        StartTask(DownloadMovie(movieFile_));
    }
}

Task TitleAnnounceContainer::DownloadMovie(std::string movieUrl) {
    Find("MovieLoading").SetActive(!isBanner);
    const bool isFetched = co_await TitleMovie::Fetch(movieUrl, titleId_);
    co_await WaitSeconds(0.5);
    Find("MovieLoading").SetActive(false);
    // After giving up the head stays without its movie, and a later visit tries again; the tabs that show banners
    // still do.
    if (!isFetched) co_return;
    // Begin starts this task only after LocalPath gave a path for the same file and title, which
    // is why the result is used untested.
    Find<VideoPlayer>("MoviePlane").SetFile(*TitleMovie::LocalPath(movieUrl, titleId_));
    // Set even when the reader has moved to the banners meanwhile. movieActive then returns at
    // once, and ShowMovie can start the movie later.
    isMovie = true;
    movieActive();
}

void TitleAnnounceContainer::movieActive() {
    if (isBanner) return;
    Find("DotGrid").SetActive(false);
    // The indicator stands behind the movie, and shows until its first picture covers it.
    Find("MovieLoading").SetActive(true);
    // The banners are emptied while their grid is still active, and ShowBanner fills them anew on
    // the way back.
    ClearBanners();
    Find("BannerGrid").SetActive(false);
    Find("MoviePlane").SetActive(true);
    auto& player = Find<VideoPlayer>("MoviePlane");
    player.loop = true;
    player.Play();
}

void TitleAnnounceContainer::ShowMovie() {
    // Does nothing while the movie is already the chosen view or its file is not there yet; in the
    // second case the banners stay.
    if (!isBanner || !isMovie) return;
    isBanner = false;
    movieActive();
}

void TitleAnnounceContainer::SwitchMovie() {
    if (isBanner || !isMovie) return;
    Node& plane = Find("MoviePlane");
    auto& player = plane.Get<VideoPlayer>();
    Find("MovieLoading").SetActive(true);
    // The plane's own active state tells whether the movie is showing, so the same call hides it
    // and brings it back.
    if (plane.IsActiveSelf()) {
        player.Pause();
        plane.SetActive(false);
    } else {
        movieActive();
    }
}

void TitleAnnounceContainer::ClearBanners() {
    // The dots go with their banners, so that coming back makes one set of each.
    Find<Carousel>("BannerGrid").Fill(0, [](Node&, int) {});
    Find("DotGrid").DestroyChildren();
    // Ends the picture loads that ShowBanner started for the items just removed. The callers come
    // here with the movie's file already set, so no download is cut short.
    StopAllTasks();
}

void TitleAnnounceContainer::ShowBanner() {
    // A second call would fill the carousel and start the picture loads again.
    if (isBanner) return;
    isBanner = true;
    if (Find("MoviePlane").IsActiveSelf()) Find<VideoPlayer>("MoviePlane").Pause();
    Find("MoviePlane").SetActive(false);
    Find("MovieLoading").SetActive(false);
    Find("DotGrid").SetActive(true);
    Find("BannerGrid").SetActive(true);

    banners_ = BannerSort(MasterDao::mTitleAnnounceBannerDao.GetDtoListTitle(titleId_), titleId_);
    Find("NoBanner").SetActive(banners_.empty());
    Find<Carousel>("BannerGrid").Fill(banners_.size(), [&](Node& item, int index) {
        const Row<MTitleAnnounceBannerDto>& banner = banners_[index];
        item.Get<Button>().onTap.Set(Bind(&TitleAnnounceContainer::OnTapBanner, banner));
        StartTask(IHomeBanner::ShowFramedPicture(item, banner->ImgUrl()));
    });
}

Rows<MTitleAnnounceBannerDto> TitleAnnounceContainer::BannerSort(const Rows<MTitleAnnounceBannerDto>& list,
                                                                 int titleId) {
    // A single banner has no order to settle, so the tutorial's state is neither read nor updated
    // for it.
    if (list.size() == 1) return list;
    bool isTutorialFirst = false;
    // With a date of 1 March, 23:00, the tutorial banner leads from 7 March, 00:00, as long as the
    // title is not bought. Before that day, or after a purchase, the tutorial update is sent and
    // the banner goes last.
    if (UserDao::GetDtoTutoriaDisplay(TutorialType::TitleSceneBanner, titleId)) {
        const DateTime since = UserDao::GetShowTutorialTitleDate(titleId);
        // By the calendar: the sixth day after the date counts from its first hour.
        isTutorialFirst =
            since.AddDays(kTutorialDays).Date() <= DateTime::Now().Date() && !UserDao::isTitlePurchase(titleId);
        if (!isTutorialFirst) Scene::StartTask(TutorialUpdateDao::Using(TutorialType::TitleSceneBanner, true, titleId));
    }
    Row<MTitleAnnounceBannerDto> tutorial;
    Rows<MTitleAnnounceBannerDto> sorted;
    for (const Row<MTitleAnnounceBannerDto>& banner : list) {
        if (banner->tutorialId == 1) {
            tutorial = banner;
        } else {
            sorted.push_back(banner);
        }
    }
    if (!tutorial) return sorted;
    // The others keep their order: A, tutorial, B becomes tutorial, A, B or A, B, tutorial.
    sorted.insert(isTutorialFirst ? sorted.begin() : sorted.end(), tutorial);
    return sorted;
}

void TitleAnnounceContainer::OnTapBanner(Row<MTitleAnnounceBannerDto> banner) {
    // The route and the picture are noted before the action is looked at, so a tap whose data
    // turns out unusable is noted too.
    EventLogDao::SetBannerRoute(EventLogDao::ROUTE_TITLE_ANNOUNCE_CONTAINER);
    EventLogDao::SetBannerImageUrl(banner->ImgUrl());
    const std::string& text = banner->actionData;
    // Empty when the text is no whole number. The cases that need an id then open nothing, while
    // scenes and web pages use the text itself.
    const std::optional<int> id = Text::TryParseInt(text);
    switch (banner->actionType) {
        case ACTION::SCENE: return OpenByWord(text);
        case ACTION::STORY_PLAY:
            // Empty text and text that is no number both count as 0 and stop here, so the next
            // line always has a number of at least 1 to read. A fraction is cut off: 12.7 opens
            // scenario 12.
            if (Text::TryParseDouble(text.empty() ? "0" : text).value_or(0) < 1) return;
            SessionData::Set(STORY_SCENARIO_ID, static_cast<int>(*Text::TryParseDouble(text)));
            return Open(SceneName::StoryScene);
        case ACTION::TITLE_PAGE:
            if (!id) return;
            SessionData::Set(TITLE_SCENE_TITLE_ID, *id);
            return Open(SceneName::TitleScene);
        case ACTION::GSTORY_POPUP:
            if (!id) return;
            EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_BANNER);
            OpenStoryDetail(*id);
            return;
        case ACTION::WEB_BROWSER: SystemOpener::Open(text); return;
        case ACTION::WEB_VIEW: OpenWebPage(text); return;
        case ACTION::CAMPAIGN_PAGE:
            OpenCampaignList();
            // The stored date is only replaced by a later one, so opening the list again without a
            // newer campaign writes nothing.
            if (HomeDao::campaignLatestDate > Tarnix::TXPermanentData::GetData(PrefsDataKey::NEW_DISPLAY_CAMPAIGN)) {
                Tarnix::TXPermanentData::SetData(PrefsDataKey::NEW_DISPLAY_CAMPAIGN, HomeDao::campaignLatestDate);
            }
            return;
        default: return;
    }
}

void TitleAnnounceContainer::OnUpdate() {
    // Checked every frame, but the work is done once, as the plane is inactive afterwards. The
    // movie does not resume by itself when the flag clears; SwitchMovie can bring it back.
    if (SessionData::Get(CAMPAIGNPOPUP_OPEN_FLAG) && Find("MoviePlane").IsActiveSelf()) {
        Find<VideoPlayer>("MoviePlane").Pause();
        Find("MoviePlane").SetActive(false);
    }
}

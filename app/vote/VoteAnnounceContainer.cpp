/*
 * Turns the vote home's banner list into carousel items and carries out the action of the one that
 * is tapped. setBanner reads VoteHomeDao's list and binds the action number, data text and picture
 * address to the item's button, so OnTapBanner needs no look-up in the list. OnTapBanner logs the
 * route first, then loads a scene, hands a story id to the stored callback, or opens a page. The
 * session flag NO_POPUP_WEBVIW goes to 0 before a dialog or web page opens here and back to 1
 * afterwards.
 */
#include "app/vote/VoteAnnounceContainer.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/SystemOpener.h"
#include "app/core/widgets/Carousel.h"
#include "app/data/logs/EventLogDao.h"
#include "app/shell/ShellOpeners.h"
#include "app/vote/data/VoteHomeDao.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"

REGISTER_COMPONENT(VoteAnnounceContainer);

using namespace SessionDataKey;

namespace {

// A banner's actionType is compared with these values as a plain number, counted from 1: 2 is
// kChapter and 6 is kWebView. Inserting or reordering entries changes what existing banners do.
enum BannerAction { kScene = 1, kChapter, kTitlePage, kStoryDetail, kBrowser, kWebView };

// The scenes that a banner of the election may open.
constexpr SceneName kScenes[] = {SceneName::VoteHomeScene,  SceneName::SearchTop,        SceneName::MyPageScene,
                                 SceneName::BookshelfScene, SceneName::VoteRankingScene, SceneName::HomeScene,
                                 SceneName::VoteOfficeScene};

void Load(SceneName scene) {
    Scene::StartTask(CommonSceneManager::LoadScene(scene));
}

// The address is taken by value because the coroutine outlives the tap while it waits for the
// answer. The flag goes back to 1 before the answer is looked at, so a refusal restores it too.
Task OpenInBrowser(std::string url) {
    SessionData::Set(NO_POPUP_WEBVIW, 0);
    const auto answer = co_await CommonPopupManager::Ask(Message::ExternalBrowserMessage, Message::Yes, Message::No);
    SessionData::Set(NO_POPUP_WEBVIW, 1);
    if (answer == CommonPopupManager::Answer::Left) SystemOpener::Open(url);
}

}  // namespace

void VoteAnnounceContainer::setBanner(std::function<void(int gstoryId)> showStoryDetail) {
    showStoryDetail_ = std::move(showStoryDetail);
    const auto& banners = VoteHomeDao::mVoteAnnounceBannerList;
    // The callback is already stored at this point, but an empty list leaves the carousel
    // untouched.
    if (banners.empty()) return;
    auto& carousel = Find<Carousel>("BannerGrid");
    carousel.interval = BANNER_SCROLL_INTERVAL;
    carousel.pitch = BANNER_CELL;
    carousel.Fill(static_cast<int>(banners.size()), [&](Node& item, int index) {
        const MVoteAnnounceBannerDto& banner = banners[index];
        item.Get<Button>().onTap.Set(Bind(&VoteAnnounceContainer::OnTapBanner, banner.actionType,
                                          banner.actionData.value_or(""), banner.ImgUrl()));
        StartTask(ShowFramedPicture(item, banner.ImgUrl()));
    });
}

void VoteAnnounceContainer::OnTapBanner(int actionType, const std::string& actionData, const std::string& imageUrl) {
    EventLogDao::SetBannerRoute(EventLogDao::ROUTE_VOTE_ANNOUNCE_CONTAINER);
    EventLogDao::SetBannerImageUrl(imageUrl);
    // Parsed once for the three actions that need an id. Text that is no number gives an empty
    // value, and those cases then return without touching the session or the scene.
    const std::optional<int> id = Text::TryParseInt(actionData);
    switch (actionType) {
        case kScene:
            // The name has to match an entry of kScenes exactly; any other name opens nothing.
            for (SceneName scene : kScenes) {
                if (ToString(scene) == actionData) return Load(scene);
            }
            return;
        case kChapter:
            if (!id) return;
            SessionData::Set(STORY_CHAPTER_ID, *id);
            return Load(SceneName::StoryScene);
        case kTitlePage:
            if (!id) return;
            SessionData::Set(TITLE_SCENE_TITLE_ID, *id);
            return Load(SceneName::TitleScene);
        case kStoryDetail:
            if (!id) return;
            EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_BANNER);
            if (showStoryDetail_) showStoryDetail_(*id);
            return;
        case kBrowser: StartTask(OpenInBrowser(actionData)); return;
        case kWebView:
            SessionData::Set(NO_POPUP_WEBVIW, 0);
            OpenWebPage(actionData, [] { SessionData::Set(NO_POPUP_WEBVIW, 1); });
            return;
        default: return;
    }
}

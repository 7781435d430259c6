/*
 * Runs a title's page from its request to its tabs. OnCreate hides the panel and the tab bodies,
 * and Open fetches the title's data, paints the page, starts the announce header and lets
 * ChooseFirstTab pick a tab from flags that earlier screens left in SessionData. Taps and swipes
 * then go through ChangeTab, which slides the strip of bodies and the underline together and
 * refuses a second change meanwhile. Drags also bring up the top link, which fades after a rest,
 * and the tutorials are shown from here when they are due.
 */
#include "app/discover/title/TitleSceneController.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/master/TitlePageTables.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/discover/DiscoverKeys.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/title/TitleAnnounceContainer.h"
#include "app/discover/title/TitleMessage.h"
#include "app/economy/EconomyOpeners.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/StoryOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/input/Input.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(TitleSceneController);

using namespace SessionDataKey;
using tab = TitleSceneController::tab;

namespace {

// Seconds. After a drag ends, the check starts after 1, waits another 3 and then fades for 0.3, so
// the top link is gone after roughly 4.3.
constexpr float kHideAfter = 1, kHideWait = 3, kFadeTime = 0.3f;
// Indexed by the integer value of tab, like the three tables after it; the empty first entry
// belongs to DEFAULT, when no tab is open yet.
constexpr const char* kTabNames[] = {"", "TopTab", "MainTab", "SubTab"};
constexpr const char* kBodyNames[] = {"", "TopContainer", "MainContainer", "SubContainer"};
// Where the underline stands under each tab, and where each tab's body stands in the strip, which stands at minus the
// open body's x on the scroll view's origin.
constexpr Vec2 kBarPositions[] = {{}, {-160, -26}, {0, -26}, {160, -26}};
constexpr Vec2 kContainerPositions[] = {{}, {0, 15}, {480, 15}, {960, 15}};

bool Contains(const Rows<MGstoryDto>& list, int gstoryId) {
    return std::ranges::any_of(list, [&](const Row<MGstoryDto>& story) { return story->gstoryId == gstoryId; });
}

/// The title that the page about to open shows: that of the story whose detail it reopens, or else the one it was
/// asked for.
int OpeningTitleId() {
    // The request sent ahead and the one in Open both take their title from here, so they name the
    // same one.
    if (SessionData::Get(STORY_DETAIL_POPUP_FLAG) == 1) return SessionData::Get(TITLE_ID, 1);
    return TitleSceneController::TitleId();
}

/// The page's one read goes out at the tap that leads to it, while the screen before fades.
const bool kCallsAhead = [] {
    // The outer lambda runs once, when the constant is initialised, and just registers the inner
    // one. The title is looked up when the inner one is called, so it is the title of that moment.
    CommonSceneManager::SetCallsAhead(SceneName::TitleScene, [] {
        CommonWebRequest::CallAhead(KestleConfig::API_TITLE_TOP, {{"title_id", OpeningTitleId()}});
    });
    return true;
}();

}  // namespace

void TitleSceneController::Describe(Binder<TitleSceneController>& bind) {
    bind.Handler("OnTab", &TitleSceneController::OnTabNumber);
    bind.Handler("OnDragStart", &TitleSceneController::OnDragStart);
    bind.Handler("FricChangeTab", &TitleSceneController::FricChangeTab);
    bind.Handler("OnTopLinkButton", &TitleSceneController::OnTopLinkButton);
}

TitleSceneController* TitleSceneController::Running() {
    return Scene::FindComponent<TitleSceneController>();
}

// Passes an item's drags on to the page. The page is looked up at each drag instead of being
// captured, so the item holds no pointer to a page that has gone.
void TitleSceneController::BindSwipe(Node& item) {
    auto& area = item.Get<TapArea>();
    area.onDragStart.Add([] {
        if (auto* page = Running()) page->OnDragStart();
    });
    area.onDragEnd.Add([] {
        if (auto* page = Running()) page->FricChangeTab();
    });
}

int TitleSceneController::TitleId() {
    return SessionData::Get(TITLE_SCENE_TITLE_ID, 1);
}

void TitleSceneController::OnCreate() {
    CommonSceneManager::AwakeScene("", SelectedFooterButtonType::NONE, true);
    // The log gets 0 when no title was set, while TitleId would answer 1.
    const int loggedId = SessionData::Has(TITLE_SCENE_TITLE_ID) ? SessionData::Get(TITLE_SCENE_TITLE_ID) : 0;
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "TitleScene", "", "",
                                         Format("|title={0}|", loggedId)));

    scrollView_ = Find<ScrollView>("MainCamera/ControllPanel/ScrollPanel");
    slide_ = scrollView_->Find("SlideContainer");
    announce_ = scrollView_->Find("Page/Announce");
    tabs_ = scrollView_->Find("Page/Tabs");
    topLink_ = Find("MainCamera/TopLinkButton/TopLinkButtonBase");
    // The resting height, taken before the reader can scroll; MoveScrollTop springs back to it.
    scrollBaseY_ = scrollView_->GetNode().position.y;
    // Whatever is dragged on the page, a sideways drag changes the tab.
    scrollView_->onDragStart.Add(Bind(&TitleSceneController::OnDragStart));
    scrollView_->onDragEnd.Add(Bind(&TitleSceneController::FricChangeTab));
    Find("MainCamera/ControllPanel").SetActive(false);
    for (tab body : {tab::TOP, tab::MAIN, tab::SUB}) {
        // The bodies stay off until ChangeTab turns one on. The main tab builds itself when first
        // enabled, and by then the data and the character to select must be in place.
        Body(body).SetActive(false);
        Body(body).position = kContainerPositions[static_cast<int>(body)];
    }
    ShowTutorialLp(TitleId());
    topLink_->SetActive(false);
}

Node& TitleSceneController::Body(tab which) const {
    return slide_->Find(kBodyNames[static_cast<int>(which)]);
}

Task TitleSceneController::Open() {
    const int titleId = OpeningTitleId();
    // The main tab reads its title from this key, so it has to agree with the story being
    // reopened.
    if (SessionData::Get(STORY_DETAIL_POPUP_FLAG) == 1) SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
    // Its reply refreshes the master and user data that the tabs read. Without it what is held is an earlier
    // reply's, which the page would show as this visit's: a failure that the reader did not leave on, such as an
    // answer that was not the server's, ends as one that cannot be mended.
    if (!co_await CommonWebRequest::Api(KestleConfig::API_TITLE_TOP, {{"title_id", titleId}})) {
        co_return co_await CommonSceneManager::ErrorScene();
    }
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    if (!title) co_return co_await CommonSceneManager::ErrorScene();

    Find("MainCamera/ControllPanel").SetActive(true);
    CommonSceneManager::AwakeScene(title->name.value_or(""), SelectedFooterButtonType::NONE, false);
    Paint(titleId);
    StartTask(CommonSceneManager::StartScene());
    // Comes before the first tab is chosen, because ChangeTab asks this header for its movie or
    // its banners straight away.
    announce_->Get<TitleAnnounceContainer>().Begin(titleId);

    const Rows<MGstoryDto> subList = MGstoryDao::Singleton().GetDtoListTitleGenre(titleId, MGstoryDao::GENRE_SUB);
    const Rows<MGstoryDto> mainList = MGstoryDao::Singleton().GetDtoListTitleGenre(titleId, MGstoryDao::GENRE_MAIN);
    if (SessionData::Get(FINISH_UNLIMITED_TICKET) == 1) {
        // Cleared before the shop opens, so that a later visit does not open it again.
        SessionData::Set(FINISH_UNLIMITED_TICKET, 0);
        // On the tab that the chapter's end chose.
        OpenShopAsSet();
    }
    // The page chooses its tab once the shop, if open, has closed.
    if (IsShopOpen()) co_await WaitWhile(IsShopOpen);
    ChooseFirstTab(titleId, mainList, subList);
    if (subList.empty()) {
        // Swipes look at this flag and taps go through the TapArea, so both have to be shut for a
        // title without special stories.
        subTabValid = false;
        Node& subTab = tabs_->Find("SubTab");
        subTab.Get<Label>().color = Color(0.5f, 0.5f, 0.5f, 1);
        subTab.Get<TapArea>().SetEnabled(false);
    }
}

// The title must exist, as the row is used unchecked; Open has already tested it.
void TitleSceneController::Paint(int titleId) {
    const MTitleDto& title = *MasterDao::mTitleDao.GetDto(titleId);
    TitleTint::Paint(GetNode(), title);
    const std::pair<tab, const char*> labels[] = {
        {tab::TOP, Message::Top}, {tab::MAIN, Message::MainStory}, {tab::SUB, Message::SpinOffStory}};
    for (const auto& [which, text] : labels) {
        Node& label = tabs_->Find(kTabNames[static_cast<int>(which)]);
        label.Get<Label>().SetText(text);
        auto& tween = label.Get<TweenColor>();
        // From is the colour of a closed tab and to that of the open one: ChangeTab plays the
        // tween forward on the tab it opens and in reverse on the one it leaves.
        tween.from = title.textColor3;
        tween.to = title.textColor4;
        tween.ResetToBeginning();
    }
}

// Goes through the reasons for opening in order: a story's end, a movie's end, a web page, then a
// tab asked for by a web page. The first flag that is set decides, and it is cleared before acting
// so that it works once.
void TitleSceneController::ChooseFirstTab(int titleId, const Rows<MGstoryDto>& mainList,
                                          const Rows<MGstoryDto>& subList) {
    if (SessionData::Get(STORY_DETAIL_POPUP_FLAG) == 1) {
        EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_STORY_END);
        SessionData::Set(STORY_DETAIL_POPUP_FLAG, 0);
        const int story = SessionData::Get(GSTORY_ID);
        OpenStoryDetail(story);
        // The stored tab is dropped, since here the story itself decides the tab.
        SessionData::Take(TITLE_SCENE_SELECT_TAB);
        const tab first = getTab(story, mainList, subList);
        // Has to be set before OnTab: the main tab reads and clears it while it builds.
        if (first == tab::MAIN) SessionData::Set(TITLE_SCENE_SELECT_CHARA, getGstoryCharaId(titleId, story));
        return OnTab(first);
    }
    if (SessionData::Get(STORY_DETAIL_POPUP_FROM_MOVIE_FLAG) == 1) {
        EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_STORY_END);
        SessionData::Set(STORY_DETAIL_POPUP_FROM_MOVIE_FLAG, 0);
        const int story = SessionData::Get(MOVIE_GSTORY_ID);
        OpenStoryDetail(story);
        // Without a tab stored before the movie the page opens on its top.
        const int before = SessionData::Take(TITLE_SCENE_SELECT_TAB);
        if (before == 2) SessionData::Set(TITLE_SCENE_SELECT_CHARA, getGstoryCharaId(titleId, story));
        // 2 and 3 are the values that ChangeTab stores for MAIN and SUB; anything else opens the
        // top.
        return OnTab(before == 3 ? tab::SUB : before == 2 ? tab::MAIN : tab::TOP);
    }
    if (SessionData::Get(WEBVIEW_POPUP_FLAG) == 1) {
        SessionData::Set(WEBVIEW_POPUP_FLAG, 0);
        OpenWebPage(SessionData::Take(WEBVIEW_URL));
        return OnTab(tab::TOP);
    }
    const int asked = SessionData::Get(TITLE_SCENE_SELECT_TAB_FROM_WEBVIEW);
    SessionData::Set(TITLE_SCENE_SELECT_TAB_FROM_WEBVIEW, 0);
    OnTab(asked == 3 ? tab::SUB : asked == 2 ? tab::MAIN : tab::TOP);
}

// The special stories are looked at first, so a story in both lists opens SUB; one in neither
// opens the top.
tab TitleSceneController::getTab(int gstory, const Rows<MGstoryDto>& mainList, const Rows<MGstoryDto>& subList) {
    if (Contains(subList, gstory)) return tab::SUB;
    return Contains(mainList, gstory) ? tab::MAIN : tab::TOP;
}

// Gives 0 for a story that is not found and for a title-wide one alike. The main tab then keeps
// its first character, as long as no character has the id 0.
int TitleSceneController::getGstoryCharaId(int titleId, int gstoryId) {
    for (const Row<MGstoryDto>& story : MGstoryDao::Singleton().GetDtoListTitle(titleId)) {
        if (story->gstoryId == gstoryId) return story->charaId;
    }
    return 0;
}

Task TitleSceneController::ChangeTab(tab nextTab) {
    const bool isSideTab = nextTab == tab::MAIN || nextTab == tab::SUB;
    tabs_->Find("FavoriteButton").SetActive(!isSideTab);
    tabs_->Find("Frame").SetActive(!isSideTab);
    auto& header = announce_->Get<TitleAnnounceContainer>();
    isSideTab ? header.ShowBanner() : header.ShowMovie();
    SessionData::Set(TITLE_SCENE_SELECT_TAB, static_cast<int>(nextTab));
    // Asking for the open tab moves nothing. As nowTab changes only at the end of the slide, a
    // second change begun before that would start from the wrong tab.
    if (nextTab == nowTab || isChanging) co_return;
    const BusyScope changing(isChanging);

    auto& bar = tabs_->Find<TweenPosition>("Bar");
    auto& strip = slide_->Get<TweenPosition>();
    // From no tab yet, both start where the layout leaves them.
    bar.from = tabs_->Find("Bar").position;
    strip.from = slide_->position;
    if (nowTab != tab::DEFAULT) {
        // Later changes start from the tables' places for the tab being left, not from wherever
        // the nodes stand.
        bar.from = kBarPositions[static_cast<int>(nowTab)];
        strip.from = {-Body(nowTab).position.x, 0};
        tabs_->Find<TweenColor>(kTabNames[static_cast<int>(nowTab)]).PlayReverse();
        Body(nowTab).SetActive(false);
    }
    PinScroll();

    bar.to = kBarPositions[static_cast<int>(nextTab)];
    // The strip moves against the body's own place: MAIN stands at 480, so the strip goes to -480
    // and the body ends up at 0.
    strip.to = {-Body(nextTab).position.x, 0};
    tabs_->Find<TweenColor>(kTabNames[static_cast<int>(nextTab)]).PlayForward();
    if (nextTab == tab::TOP) ShowTutorialTitle();
    Body(nextTab).SetActive(true);
    bar.Restart();
    strip.Restart();
    const float wait = std::max(bar.duration, strip.duration);
    // Waits for the longer of the two tweens. The scroll is pinned again in each frame, so that
    // leftover momentum cannot shift the page while the bodies change.
    for (float passed = 0; passed <= wait; passed += Clock::DeltaTime()) {
        PinScroll();
        co_await NextFrame();
    }
    scrollView_->dragEffect = ScrollView::DragEffect::MomentumAndSpring;
    nowTab = nextTab;
}

void TitleSceneController::PinScroll() {
    scrollView_->StopMoving();
    scrollView_->ResetPosition();
}

void TitleSceneController::OnDragStart() {
    // A swipe is measured from where the finger came down, not from where it was first seen to drag; a wheel's
    // scroll, with nothing pressed, from where the pointer stands.
    const Vec2 pointer = Input::IsPressed() ? Input::PressPoint() : Input::Pointer();
    mBeforeX = pointer.x;
    mBeforeY = pointer.y;
    // Makes a running CheckIsScroll give up, so the top link does not fade during a drag.
    isScroll = true;
    ShowScrollButton();
}

// Decides at the end of a drag whether it was a swipe. Too much vertical movement makes it a
// scroll, and a sideways one must cover kSwipePixels. The tabs do not wrap round: a swipe past
// either end does nothing.
void TitleSceneController::FricChangeTab() {
    const Vec2 pointer = Input::Pointer();
    mTotalY = std::abs(pointer.y - mBeforeY);
    if (pointer.x != mBeforeX && mTotalY <= kSwipeSlack) {
        // Positive when the finger went left, which leads to the next tab: pressed at 400 and
        // released at 250 gives 150.
        mTotalX = mBeforeX - pointer.x;
        if (mTotalX >= kSwipePixels) {
            if (nowTab == tab::TOP)
                OnTab(tab::MAIN);
            else if (nowTab == tab::MAIN && subTabValid)
                OnTab(tab::SUB);
        } else if (mTotalX <= -kSwipePixels) {
            if (nowTab == tab::SUB)
                OnTab(tab::MAIN);
            else if (nowTab == tab::MAIN)
                OnTab(tab::TOP);
        }
    }
    isScroll = false;
    // Scheduled after any drag, swipe or not, because OnDragStart has shown the top link in either
    // case.
    After(kHideAfter, Bind(&TitleSceneController::StartHideScrollButton));
}

void TitleSceneController::ShowScrollButton() {
    // An earlier fade may have left the button nearly transparent.
    topLink_->Get<Widget>().color.a = 1;
    topLink_->SetActive(true);
    After(kHideAfter, Bind(&TitleSceneController::StartHideScrollButton));
}

void TitleSceneController::StartHideScrollButton() {
    StartTask(CheckIsScroll());
}

// Waits three seconds without a drag and then fades the top link. It looks at isScroll in each
// frame of the wait, so a drag ends the countdown within a frame.
Task TitleSceneController::CheckIsScroll() {
    for (float passed = 0;; passed += Clock::DeltaTime()) {
        if (passed >= kHideWait) co_return co_await HideScrollBar();
        // A drag begun meanwhile schedules its own check when it ends.
        if (isScroll) co_return;
        co_await NextFrame();
    }
}

Task TitleSceneController::HideScrollBar() {
    auto& button = topLink_->Get<Widget>();
    for (float passed = 0; passed < kFadeTime; passed += Clock::DeltaTime()) {
        button.color.a = 1 - passed / kFadeTime;
        co_await NextFrame();
    }
    // The loop ends before the alpha reaches 0, so switching the node off is what finally removes
    // the button.
    topLink_->SetActive(false);
}

// Ends when the spring has no target left, so a caller that awaits it goes on with the page at
// rest. The x position is kept.
Task TitleSceneController::MoveScrollTop() {
    // The page's head and tabs scroll with its content, so the whole page springs back to its top together.
    const Vec2 top{scrollView_->GetNode().position.x, scrollBaseY_};
    scrollView_->SpringTo(top);
    co_await WaitWhile([this] { return scrollView_->SpringTarget().has_value(); });
}

// On the first visit to a title, opens the web page of its banners marked with tutorial 1. The
// display record is kept by title, so another title has its own first visit.
void TitleSceneController::ShowTutorialLp(int titleId) {
    if (!UserDao::GetDtoTutoriaDisplay(TutorialType::TitleSceneFirstTime, titleId)) return;
    using ACTION = MTitleAnnounceBannerDto::ACTION_TYPE;
    for (const auto& banner : MasterDao::mTitleAnnounceBannerDao.GetDtoListTitle(titleId)) {
        if (banner->actionType == ACTION::WEB_VIEW && banner->tutorialId == 1) OpenWebPage(banner->actionData);
    }
    // Sent even when no banner matched, so a title without such a page is not searched again on
    // later visits.
    StartTask(TutorialUpdateDao::Using(TutorialType::TitleSceneFirstTime, true, titleId));
}

void TitleSceneController::ShowTutorialTitle() {
    if (!UserDao::GetDtoTutoriaDisplay(TutorialType::TitleSceneRegistTitle, 0)) return;
    // The name given below is what this check finds, so coming back to the top tab with the panel
    // still up does not add another.
    if (Find("MainCamera").TryFind(TUTORIAL_FAVORITE_PREFAB_NAME)) return;
    Node& panel = Layout::Instantiate("Prefabs/Panel/Tutorial/TitleFavoriteTutorial", &Find("MainCamera"));
    panel.name = TUTORIAL_FAVORITE_PREFAB_NAME;
    panel.Find("TutorialMask1").SetActive(true);
    panel.Find("CaptionSprite1").SetActive(true);
    panel.Find<TapArea>("BackGround").onTap.Set(Bind(&TitleSceneController::OnTutorialTitleFavorite));
    panel.Find<Label>("CaptionSprite1/Label").SetText(Message::TutorialMessage22);
    panel.Find<Label>("CaptionSprite2/Label").SetText(Message::TutorialMessage23);
    panel.Find("CaptionSprite2").SetActive(false);
    ++tutorialFavoriteCnt;
}

void TitleSceneController::OnTutorialTitleFavorite() {
    if (tutorialFavoriteCnt == 1) {
        tutorialFavoriteCnt = 2;
        return;
    }
    if (Node* panel = Find("MainCamera").TryFind(TUTORIAL_FAVORITE_PREFAB_NAME)) panel->Destroy();
    // Recorded under 0 instead of a title, matching the check in ShowTutorialTitle: this tutorial
    // is shared by all titles.
    StartTask(TutorialUpdateDao::Using(TutorialType::TitleSceneRegistTitle, true, 0));
    ++tutorialFavoriteCnt;
}

void TitleSceneController::OnTutorialSelectCharaClose() {
    Node* panel = Find("MainCamera").TryFind(TUTORIAL_PREFAB_NAME);
    // Without a panel there is nothing to close, and no update is sent.
    if (!panel) return;
    panel->Destroy();
    StartTask(TutorialUpdateDao::Using(TutorialType::TitleSceneSelectChara, true, 0));
}

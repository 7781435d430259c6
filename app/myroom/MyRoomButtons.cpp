/*
 * Turns taps in the room into popups, web pages and scene changes. A scene's argument is first
 * left in SessionData, since MyRoomSceneController::Open is given only the scene's name. The "new"
 * icons of the memories and the closet are lit by SetIconAfterLevel from MyRoomDao's flags and put
 * out by the tap that opens them.
 */
#include "app/myroom/MyRoomButtons.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/myroom/MyRoomAffection.h"
#include "app/myroom/MyRoomCharaListPopup.h"
#include "app/myroom/MyRoomClosetPopup.h"
#include "app/myroom/MyRoomCoffeePopup.h"
#include "app/myroom/MyRoomEntrance.h"
#include "app/myroom/MyRoomKeys.h"
#include "app/myroom/MyRoomNoticePopup.h"
#include "app/myroom/MyRoomPaths.h"
#include "app/myroom/MyRoomSceneController.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/StoryOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Format.h"

REGISTER_COMPONENT(MyRoomButtons);

using namespace SessionDataKey;
using namespace Tarnix;
using Dao = MyRoomDao;

// Handlers are registered under these strings, so a method can be renamed freely but its string
// must stay the one that the layout uses.
void MyRoomButtons::Describe(Binder<MyRoomButtons>& bind) {
    bind.Handler("OnTapCoffee", &MyRoomButtons::OnTapCoffee);
    bind.Handler("OnTapScoreHistory", &MyRoomButtons::OnTapScoreHistory);
    bind.Handler("OnTapHistoryPopIcon", &MyRoomButtons::OnTapHistoryPopIcon);
    bind.Handler("OnTapCharaChangeButton", &MyRoomButtons::OnTapCharaChangeButton);
    bind.Handler("OnTapHistoryButton", &MyRoomButtons::OnTapHistoryButton);
    bind.Handler("OnTapClosetButton", &MyRoomButtons::OnTapClosetButton);
    bind.Handler("OnTapEventButton", &MyRoomButtons::OnTapEventButton);
    bind.Handler("OnTapSubscription", &MyRoomButtons::OnTapSubscription);
    bind.Handler("OnTapNoticeButton", &MyRoomButtons::OnTapNoticeButton);
    bind.Handler("OnTapEntranceNoticeButton", &MyRoomButtons::OnTapEntranceNoticeButton);
    bind.Handler("OnTapViewItemButton", &MyRoomButtons::OnTapViewItemButton);
    bind.Handler("OnTapFreeGachaButton", &MyRoomButtons::OnTapFreeGachaButton);
}

MyRoomSceneController& MyRoomButtons::Room() const {
    return Get<MyRoomSceneController>();
}

void MyRoomButtons::OnTapScoreHistory() {
    OnTapOpenWebView(Format(KestleConfig::WEBVIEW_MYROOM_SCORE_HISTORY, Room().charaId));
}

void MyRoomButtons::OnTapOpenWebView(std::string url) {
    OpenWebPage(url);
}

void MyRoomButtons::OnTapCoffee() {
    // The popup gets a callback bound to the affection component, which redraws the break from
    // MyRoomDao without a pop.
    MyRoomCoffeePopup::Show(Room().Affection().Bind(&MyRoomAffection::SwitchLimitTimeLabel, false));
}

// Runs when the level-up popup has closed, called by MyRoomAffection. It only lights icons, so a
// flag of 0 leaves one lit earlier as it is.
void MyRoomButtons::SetIconAfterLevel() {
    // The icon keeps the story it was shown for: the replies after this one name none.
    if (Dao::releaseGstoryId != 0 && Room().ScrollPanel().Find("HistoryPopIcon").IsActiveSelf())
        releasedStoryId_ = Dao::releaseGstoryId;
    if (Dao::memoryNewFlag == 1) Room().ScrollPanel().Find("HistoryBotton/NewIcon").SetActive(true);
    if (Dao::closetNewFlag == 1) Room().ScrollPanel().Find("ClosetBotton/NewIcon").SetActive(true);
}

void MyRoomButtons::OnStartStory(int gstoryId) {
    // 0 means no story. releasedStoryId_ starts at 0, so a tap on the story icon before any
    // release does nothing.
    if (gstoryId == 0) return;
    SessionData::Set(STORY_GSTORY_ID, gstoryId);
    MyRoomSceneController::Open(SceneName::StoryScene);
}

void MyRoomButtons::OnTapCharaChangeButton() {
    MyRoomCharaListPopup::Show();
}

void MyRoomButtons::OnTapHistoryButton() {
    // Only a liteFlag of exactly 1 picks the lite memories; both popups put out the same two
    // icons.
    CommonPopupManager::ShowPopup(Room().liteFlag == 1 ? KestleConfig::POPUP_MYROOM_MEMORY_LITE
                                                       : KestleConfig::POPUP_MYROOM_MEMORY);
    Room().ScrollPanel().Find("HistoryBotton/NewIcon").SetActive(false);
    Room().ScrollPanel().Find("HistoryBotton/PlayIcon").SetActive(false);
}

void MyRoomButtons::OnTapClosetButton() {
    MyRoomClosetPopup::Show(Room().charaId, MyRoomClosetPopup::TAB::DEFAULT);
    Room().ScrollPanel().Find("ClosetBotton/NewIcon").SetActive(false);
}

void MyRoomButtons::OnTapEventButton() {
    SessionData::Delete(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB);
    // Chosen on each tap, so a tab left in the session by an earlier visit does not decide what
    // the list opens with.
    SessionData::Set(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB, GachaEventListTab::ACTIVE);
    MyRoomSceneController::Open(SceneName::GachaEventListScene);
}

void MyRoomButtons::OnTapSubscription() {
    // The entrance gets the callback because joining the pass in the shop changes what the room
    // may show.
    OpenShop(ShopPopupTab::SUBSCRIBE, Room().Entrance().Bind(&MyRoomEntrance::ReloadIfMember));
}

// The handler passes a number, and any but 0 counts as true for the layout.
void MyRoomButtons::OnTapNoticeButton(int flag) {
    CommonPopupManager::ShowPopup<MyRoomNoticePopup>(KestleConfig::POPUP_MYROOM_NOTICE).SetLayout(flag != 0);
}

// The first tap shows the help page and, through its callback, the notice popup; later taps go
// straight to the popup. Any stored text marks the help as seen, and it is stored before the page
// opens, so closing the app on that page does not bring it back.
void MyRoomButtons::OnTapEntranceNoticeButton() {
    if (!TXPermanentData::GetData(PrefsDataKey::ENDOFBREAK_FIRST_NOTICE_FLAG).empty()) return OnTapNoticeButton(1);
    TXPermanentData::SetData(PrefsDataKey::ENDOFBREAK_FIRST_NOTICE_FLAG, "1");
    OpenWebPage(KestleConfig::WEBVIEW_MYROOM_NOTICE_HELP(), Bind(&MyRoomButtons::OnTapNoticeButton, 1));
}

void MyRoomButtons::ShowPopupStoryDetail(int gid) {
    // The route is noted before the detail opens, so that the log can name the room as the place
    // it was opened from.
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_MY_ROOM_SCENE_CONTROLLER);
    OpenStoryDetail(gid);
}

// The entrance's "Acquired Items": the items of the event the reader last opened in this run, or else the running
// events, to choose one from.
void MyRoomButtons::OnTapViewItemButton() {
    // 0 means that no event has been chosen. Turning down a bonus chance also sets this id, so the
    // items may be those of that series.
    if (SessionData::Get(GACHA_EVENT_SCENE_GACHA_ID) != 0)
        return MyRoomSceneController::Open(SceneName::GachaEventItemListScene);
    OnTapEventButton();
}

// Leads to the same list of running events as the event button, not to one particular gacha.
void MyRoomButtons::OnTapFreeGachaButton() {
    OnTapEventButton();
}

/*
 * Runs the renewed debug menu, whose lists are built from data instead of fixed sub-panels. A tap
 * on its button calls the service first, and the menu opens only if the reader counts as a debug
 * reader after that call. CreateMenu replaces the list on screen with a new one, and each button
 * calls a member function with the panel it stands in, so that the handler can remove that panel.
 * DebugConnect carries the grants, the subscription switches and the gacha calls, and stores what
 * the reply says about gachas, times and the reader. OnUpdate meanwhile repeats the reader check
 * on scene changes and refills the page of values while the menu is open.
 */
#include "app/personal/debug/DebugPanelRe.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/ShortCutStoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/UserDao.h"
#include "app/gacha/GachaOpeners.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/debug/DebugMessage.h"
#include "app/personal/debug/DebugTools.h"
#include "framework/device/TXPlugin.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Placement.h"
#include "platform/ui/ScrollView.h"

REGISTER_COMPONENT(DebugPanelRe);

using namespace SessionDataKey;

namespace {

constexpr Vec2 kButtonPlace{-105, 300};
constexpr int kRowStep = 50;  // each button of a list stands this far below the one before
// A list stands at (86, -12) in the body, each of its buttons at x -86 from 170 down.
constexpr Vec2 kListPlace{86, -12};
constexpr float kButtonX = -86, kFirstButtonY = 170;

// There is one menu for the run; the start scene, seen again, brings no second.
Ref<DebugPanelRe> theMenu;

// The order must match DebugButtonType, because ShowPage uses that enum as an index here.
// CreateMenu also goes through these names to find the list it has to remove, so a list under any
// other name would stay on screen.
const char* kPanelNames[] = {
    "MENULIST",  "RESET", "ADDITEM",    "SWITCH",  "GACHAFULLOPEN", "GACHAAUTOPLAY", "GACHAAUTOPLAYRESULT",
    "LOCALPUSH", "TOP",   "DEVIVEINFO", "SESSION", "PREFS"};

void TellSmall(const std::string& message, int fontSize) {
    CommonPopupManager::ShowSmallPopupMessage(std::string(KestleConfig::LABEL_COLOR_NAVY) + message, {}, fontSize,
                                              {Message::OK, CommonPopupManager::ClosePopup});
}

}  // namespace

void DebugPanelRe::Describe(Binder<DebugPanelRe>& bind) {
    bind.Field("backGround", &DebugPanelRe::backGround);
    bind.Field("menuButton", &DebugPanelRe::menuButton);
    bind.Field("baseInfo", &DebugPanelRe::baseInfo);
    bind.Field("labelInfo", &DebugPanelRe::labelInfo);
    bind.Handler("TapDebugButton", &DebugPanelRe::TapDebugButton);
    bind.Handler("OnTapMenuButton", &DebugPanelRe::OnTapMenuButton);
}

void DebugPanelRe::OnCreate() {
    // A second copy destroys itself before it takes over theMenu or builds a list, so the first
    // menu keeps its state.
    if (theMenu && theMenu.Get() != this) {
        GetNode().Destroy();
        return;
    }
    theMenu = this;
    GetNode().KeepAcrossScenes();
    // Filled before CreateMenu below, which reads it. Open and OnTapMenuButton build the main list
    // again from the same entries.
    mainList = {{"リセット", &DebugPanelRe::OnTapResetList},
                {"付与", &DebugPanelRe::OnTapAddItem, true},
                {"切り替え", &DebugPanelRe::OnTapSwitch, true},
                {"ガチャアイテム勝手に全開放", &DebugPanelRe::OnTapGachaOpen, true},
                {"ガチャアイテム自動プレイ", &DebugPanelRe::OnTapGachaAuto, true},
                {"ガチャ自動プレイ結果", &DebugPanelRe::OnTapGachaResult, true},
                {"ローカルPush", &DebugPanelRe::OnTapLocalPush},
                {"TOPへ", &DebugPanelRe::OnTapSceneTop},
                {"端末情報", &DebugPanelRe::OnTapDeviceinfo},
                {"SESSION情報", &DebugPanelRe::OnTapSession},
                {"PrefsData情報", &DebugPanelRe::OnTapPrefs}};
    Node& button = Find("Menu/DebugButton");
    button.position = kButtonPlace;
    button.Get<Button>().onDrag.Add(Bind(&DebugPanelRe::Drag));
    backGround->SetActive(false);
    CreateMenu("MENULIST", MENULIST, mainList);
}

// The menu shows itself to a debug reader only, and asks again in each scene whether the reader is one.
void DebugPanelRe::OnUpdate() {
    // The button is put back on each update, because dragging is meant for its parent: Drag moves
    // the Menu node, and the button travels along inside it.
    Find("Menu/DebugButton").position = kButtonPlace;
    const SceneName scene = SessionData::Get(SCENE_NAME, SceneName::TopScene);
    // The scene is remembered only when a question is really started. A change that happens during
    // a pending question is therefore still noticed afterwards, and the empty initial value makes
    // the first update ask.
    if (scene != lastScene && !isAsking) {
        lastScene = scene;
        StartTask(AskWhoIAm());
    }
    // A closed menu builds no page text.
    if (!isDebugOpen) return;
    labelInfo->SetText(DebugTools::Page(DebugType));
}

// Keeps the answer in isDebug, where Toggle, Guard and FillHeader read it later. isAsking holds
// OnUpdate back from asking again during the wait.
Task DebugPanelRe::AskWhoIAm() {
    isAsking = true;
    isDebug = co_await DebugTools::IsDebugReader();
    isAsking = false;
    // Nothing of it shows to a reader whom the service does not name a debug reader (the menu's tools are not
    // theirs), and hidden, it costs no drawing.
    Find("Menu").SetActive(isDebug);
    Find("DebugCamera").SetActive(isDebug);
    // Closing also clears isDebugOpen, so the page text is not refilled behind a hidden menu.
    if (!isDebug && isDebugOpen) Close();
}

// Turns screen pixels into the menu's units with the inverse of toScreen, so that the menu keeps
// up with the finger at any screen scale.
void DebugPanelRe::Drag(Vec2 pixels) {
    Node& menu = Find("Menu");
    menu.position += Placement::Of(GetNode()).toScreen.Inverse().MapVector(pixels);
}

// ---- Opening and the lists ----

void DebugPanelRe::TapDebugButton() {
    StartTask(Toggle());
}

// Closes at once, but opens only after a round trip to the service.
Task DebugPanelRe::Toggle() {
    if (isDebugOpen) {
        Close();
        co_return;
    }
    // Type 0 is none of the DebugConnectType actions, which start at 1. The call is awaited
    // because its reply renews isDebug for the check below and the two times that FillHeader
    // prints. If the call fails, isDebug keeps the value it had before.
    co_await DebugConnect(0);
    // Only for a reader whom the service names a debug reader: its resets, grants and the service's debug calls are
    // that reader's right, which opening the menu to anyone would leave unchecked but for the grant.
    if (!isDebug) co_return;
    Open();
}

// Everything is filled while the background is still hidden. DebugType goes back to 0, which is no
// DebugOpenType value, so the page chosen last time does not come back with the main list.
void DebugPanelRe::Open() {
    Find<ScrollView>("Menu/Body/LabelScrollPanel/ScrollPanel").ResetPosition();
    FillHeader();
    DebugType = 0;
    CreateMenu("MENULIST", MENULIST, mainList);
    backGround->SetActive(true);
    isDebugOpen = true;
}

void DebugPanelRe::Close() {
    Find<ScrollView>("Menu/Body/LabelScrollPanel/ScrollPanel").ResetPosition();
    backGround->SetActive(false);
    isDebugOpen = false;
}

// Called from Open alone, so a change made while the menu is open appears in the header the next
// time it opens.
void DebugPanelRe::FillHeader() {
    baseInfo->Find<Label>("BaseInfoLabel")
        .SetText("UID : " + DebugTools::MaskedUid(DebugTools::Uid()) +
                 "    AppliVer : " + Tarnix::TXPlugin::GetAppliVersion());
    baseInfo->Find<Label>("BaseInfoLabelMonth")
        .SetText(UserDao::subscriptionContinuedMonths > 0 ? "「月額会員」" : "「月額非会員」");
    baseInfo->Find<Label>("BaseInfoLabelUserPlayType")
        .SetText(UserDao::playerType == 2 ? "「Marzie」" : "「通常ユーザー」");
    // The service reports a debug time and a real time. If they differ, the header says the reader
    // is living in the future, otherwise in the present. Before the first reply both are empty,
    // which counts as equal. The arrow is followed by the debug time.
    const char* when = debugNowTime != nowTime ? "未来を生きています\n⇨" : "今を生きています\n⇨";
    baseInfo->Find<Label>("BaseInfoLabelDebugUser")
        .SetText(std::string(isDebug ? "(デバッグ)" : "") + when + debugNowTime);
}

void DebugPanelRe::OnTapMenuButton() {
    DebugType = 0;
    CreateMenu("MENULIST", MENULIST, mainList);
}

// Replaces whatever list is shown with a new panel cloned from ButtonScrollPanel, one button for
// each entry. An empty item list is allowed: ShowPage uses it for pages without buttons, and
// CreateGachaMenu adds its own buttons afterwards.
void DebugPanelRe::CreateMenu(const std::string& panelName, DebugButtonType, const std::vector<Entry>& items) {
    for (const char* name : kPanelNames) {
        if (Node* shown = backGround->TryFind(name)) shown->Destroy();
    }
    // The button back to the main list is hidden while the main list itself is shown.
    menuButton->SetActive(panelName != "MENULIST");
    // Running depth of the list. It is a member so that CreateGachaMenu can go on from the value
    // this method leaves.
    heightsixe = 0;
    Node& panel = backGround->Find("ButtonScrollPanel").Clone(&*backGround);
    panel.name = panelName;
    panel.position = kListPlace;
    panel.SetActive(true);
    Node& base = panel.Find("ButtonBase");
    int index = 0;
    for (const Entry& item : items) {
        Node& button = base.Clone(&panel);
        button.name = Format("{0:D3}", index++);
        button.Find<Label>("Label").SetText(item.label);
        // With a step of 50 the buttons stand at y 170, 120, 70 and so on downwards.
        button.position = {kButtonX, kFirstButtonY - heightsixe};
        button.SetActive(true);
        // The handler keeps Refs to the menu and the panel and checks both, so a tap that arrives
        // after either has been destroyed does nothing. The action is copied, since the entries
        // may be gone by then.
        button.Get<Button>().onTap.Set([self = Ref<DebugPanelRe>(this), action = item.action, at = Ref<Node>(&panel)] {
            if (self && at) ((*self).*action)(*at);
        });
        heightsixe += kRowStep;
    }
    base.SetActive(false);
}

// Lists the gachas of the last reply; both the release and the automatic play use it and differ
// only in the action. It relies on CreateMenu with no entries to make the panel and set the depth
// to 0. With no gachas the panel stays empty.
void DebugPanelRe::CreateGachaMenu(void (DebugPanelRe::*action)(int)) {
    CreateMenu("GACHAFULLOPEN", GACHAFULLOPEN, {});
    Node& panel = backGround->Find("GACHAFULLOPEN");
    Node& base = panel.Find("ButtonBase");
    for (const auto& [gachaId, title] : gachaListDic) {
        Node& button = base.Clone(&panel);
        button.name = Format("{0:D3}", gachaId);
        button.Find<Label>("Label").SetText(title);
        button.position = {kButtonX, kFirstButtonY - heightsixe};
        button.SetActive(true);
        // Takes the id by value. DebugConnect empties gachaListDic at the start of each call, so a
        // handler must not refer back into it.
        button.Get<Button>().onTap.Set([self = Ref<DebugPanelRe>(this), action, gachaId] {
            if (self) ((*self).*action)(gachaId);
        });
        heightsixe += kRowStep;
    }
}

// Asked by the main list's grant, switch and gacha entries before they do anything. The check is
// needed in an open menu too, because any DebugConnect reply can change isDebug. A refusal is
// explained in a popup.
bool DebugPanelRe::Guard() {
    if (isDebug) return true;
    TellSmall("本番はデバッグユーザー\nでないと使えません。", 18);
    return false;
}

// Swaps the tapped panel for a sub-list. DebugType returns to 0 so that no page of values remains
// selected beside it.
void DebugPanelRe::ShowSubList(Node& panel, const std::string& name, DebugButtonType type, std::vector<Entry> items) {
    panel.Destroy();
    DebugType = 0;
    CreateMenu(name, type, items);
}

// Selects the page that OnUpdate writes and replaces the buttons with an empty panel, leaving the
// menu button as the way back.
void DebugPanelRe::ShowPage(Node& panel, DebugOpenType page) {
    panel.Destroy();
    DebugType = page;
    Find<ScrollView>("Menu/Body/LabelScrollPanel/ScrollPanel").ResetPosition();
    // The two enums number the same pages differently, so they are mapped by hand: OPEN_SESSION is
    // 2, while SESSION is 10 and gives the name at that index.
    CreateMenu(kPanelNames[page == OPEN_DEVIVEINFO ? DEVIVEINFO
                           : page == OPEN_SESSION  ? SESSION
                           : page == OPEN_PREFS    ? PREFS
                                                   : GACHAAUTOPLAYRESULT],
               MENULIST, {});
    menuButton->SetActive(true);
}

// ---- The debug call ----

Task DebugPanelRe::DebugConnect(int debugType, int gachaId) {
    // Cleared before the wait, so a failed call leaves an empty gacha list and not the one from an
    // earlier call.
    gachaListDic.clear();
    Json post{{"debug_type", debugType}};
    // The id is sent only when it is above 0. Listing the gachas posts debug_type 5 alone, while
    // releasing gacha 12 posts debug_type 5 with gacha_id 12.
    if (gachaId > 0) post.Set("gacha_id", gachaId);
    const auto reply = co_await CommonWebRequest::Api(DebugTools::kDebugApi, post);
    if (!reply || !reply->IsObject()) co_return;
    const Json& list = (*reply)["gacha_list"];
    if (list.IsObject()) {
        for (const auto& [id, entry] : list.Members()) {
            // A key that is no id is skipped rather than taken for one.
            const auto gachaId = Text::TryParseInt(id);
            if (gachaId && entry.IsObject() && entry["title"].IsString())
                gachaListDic[*gachaId] = entry["title"].AsString();
        }
    }
    if ((*reply)["now_datetime"].IsString()) debugNowTime = (*reply)["now_datetime"].AsString();
    if ((*reply)["real_datetime"].IsString()) nowTime = (*reply)["real_datetime"].AsString();
    // The assignment inside the call updates this menu and passes the same value on to DebugTools.
    if ((*reply)["is_debug"].IsBool()) DebugTools::TellDebugReader(isDebug = (*reply)["is_debug"].AsBool());
}

// ---- The main list ----

void DebugPanelRe::OnTapResetList(Node& panel) {
    ShowSubList(panel, "RESET", RESET,
                {{"ALLリセット", &DebugPanelRe::OnTapAllRest},
                 {"端末内素材リセット", &DebugPanelRe::OnTapFileRest},
                 {"UIDリセット", &DebugPanelRe::OnTapPrefsRest}});
}

void DebugPanelRe::OnTapAddItem(Node& panel) {
    if (!Guard()) return;
    ShowSubList(panel, "ADDITEM", ADDITEM,
                {{"500ポイント付与", &DebugPanelRe::OnTapAddPoint}, {"500ハート付与", &DebugPanelRe::OnTapAddHeart}});
}

void DebugPanelRe::OnTapSwitch(Node& panel) {
    if (!Guard()) return;
    // Only the opposite of the present state is offered: a member with 3 continued months sees the
    // entry for leaving, a reader with 0 the one for joining.
    const bool isMember = UserDao::subscriptionContinuedMonths >= 1;
    const bool isMarzie = UserDao::playerType == 2;
    ShowSubList(panel, "SWITCH", SWITCH,
                {isMember ? Entry{"月額非会員になる", &DebugPanelRe::OnTapSwitchNotSubscription}
                          : Entry{"月額会員になる", &DebugPanelRe::OnTapSwitchSubscription},
                 isMarzie ? Entry{"通常ユーザーになる", &DebugPanelRe::OnTapSwitchNotMarzie}
                          : Entry{"Marzieになる", &DebugPanelRe::OnTapSwitchMarzie}});
}

void DebugPanelRe::OnTapGachaOpen(Node& panel) {
    if (!Guard()) return;
    // The main list is removed before the call starts, so its entries cannot be tapped while the
    // gacha list is being fetched.
    panel.Destroy();
    DebugType = 0;
    StartTask(ShowGachaList(true));
}

void DebugPanelRe::OnTapGachaAuto(Node& panel) {
    if (!Guard()) return;
    panel.Destroy();
    DebugType = 0;
    StartTask(ShowGachaList(false));
}

Task DebugPanelRe::ShowGachaList(bool isRelease) {
    // Must finish first, since CreateGachaMenu reads the list that this reply fills.
    co_await DebugConnect(GACHA);
    CreateGachaMenu(isRelease ? &DebugPanelRe::OnTapGachaRelease : &DebugPanelRe::OnTapGachaAutoPlayButton);
}

void DebugPanelRe::OnTapGachaResult(Node& panel) {
    if (!Guard()) return;
    ShowPage(panel, OPEN_GACHARESULT);
}

void DebugPanelRe::OnTapLocalPush(Node& panel) {
    ShowSubList(panel, "LOCALPUSH", LOCALPUSH,
                {{"10秒後飛ぶ", &DebugPanelRe::OnTapLocalPushZyuu},
                 {"1分後飛ぶ", &DebugPanelRe::OnTapLocalPushOne},
                 {"3分後飛ぶ", &DebugPanelRe::OnTapLocalPushThree},
                 {"5分後飛ぶ", &DebugPanelRe::OnTapLocalPushFive},
                 {"キャンセル", &DebugPanelRe::OnTapCancelLocalPush}});
}

void DebugPanelRe::OnTapSceneTop(Node&) {
    // The menu is kept across scenes, so it has to be closed here or it would stay open over the
    // start scene.
    Close();
    LoadScene(SceneName::TopScene);
}

void DebugPanelRe::OnTapDeviceinfo(Node& panel) {
    ShowPage(panel, OPEN_DEVIVEINFO);
}

void DebugPanelRe::OnTapSession(Node& panel) {
    ShowPage(panel, OPEN_SESSION);
}

void DebugPanelRe::OnTapPrefs(Node& panel) {
    ShowPage(panel, OPEN_PREFS);
}

void DebugPanelRe::LoadScene(SceneName scene) {
    StartTask(CommonSceneManager::LoadScene(scene));
}

// ---- Resets ----

void DebugPanelRe::OnTapAllRest(Node&) {
    DebugTools::ResetThenQuit([] {
        DebugTools::DeleteStore();
        DebugTools::DeleteFiles();
        DebugTools::DeleteBackup();
        ShortCutStoryHelper::RemoveStory();
    });
}

void DebugPanelRe::OnTapFileRest(Node&) {
    // Removes the downloaded files and the backup, but leaves the store and the shortcut story
    // alone.
    DebugTools::ResetThenQuit([] {
        DebugTools::DeleteFiles();
        DebugTools::DeleteBackup();
    });
}

void DebugPanelRe::OnTapPrefsRest(Node&) {
    DebugTools::ResetThenQuit([] {
        DebugTools::DeleteStore();
        ShortCutStoryHelper::RemoveStory();
        DebugTools::DeleteBackup();
    });
}

// ---- Grants and switches, which the service makes ----

void DebugPanelRe::OnTapAddPoint(Node&) {
    StartTask(DebugConnect(ADD_POINT));
}

void DebugPanelRe::OnTapAddHeart(Node&) {
    StartTask(DebugConnect(ADD_HEART));
}

// The call goes on while the start scene loads, for the menu outlives the scene.
void DebugPanelRe::OnTapSwitchSubscription(Node&) {
    StartTask(DebugConnect(SWITCH_SUBSCRIPTION));
    Close();
    LoadScene(SceneName::TopScene);
}

void DebugPanelRe::OnTapSwitchNotSubscription(Node&) {
    StartTask(DebugConnect(SWITCH_NOT_SUBSCRIPTION));
    Close();
    LoadScene(SceneName::TopScene);
}

void DebugPanelRe::OnTapSwitchMarzie(Node&) {
    // Written straight to UserDao without a debug call, unlike the subscription switches.
    // OnTapSwitch and FillHeader read the same value, so the next list and header follow it.
    UserDao::playerType = 2;
    Close();
    LoadScene(SceneName::HomeScene);
}

void DebugPanelRe::OnTapSwitchNotMarzie(Node&) {
    UserDao::playerType = 1;
    Close();
    LoadScene(SceneName::HomeScene);
}

// ---- Gachas ----

void DebugPanelRe::OnTapGachaRelease(int gachaId) {
    // The reply refills gachaListDic, but the buttons on screen are not rebuilt; they go on
    // working with the ids they captured.
    StartTask(DebugConnect(GACHA, gachaId));
}

// A gacha's button knows only its id.
void DebugPanelRe::OnTapGachaAutoPlayButton(int gachaId) {
    OnTapGachaAutoPlay(gachaId, 0, 0);
}

// Asks for confirmation before playing. OK closes the popup and then starts the play, provided the
// menu still exists; No only closes the popup.
void DebugPanelRe::OnTapGachaAutoPlay(int gachaId, int type, int playNumber) {
    CommonPopupManager::ShowSmallPopupMessage(
        std::string(KestleConfig::LABEL_COLOR_NAVY) +
            "VIP入会してますか？\n対象のガチャは開放されてますか？\nハートはいっぱい所持してますか？",
        {}, 18,
        {Message::OK,
         [self = Ref<DebugPanelRe>(this), gachaId, type, playNumber] {
             CommonPopupManager::ClosePopup();
             if (self) self->StartTask(self->PlayGacha(gachaId, type, playNumber));
         },
         Message::No, CommonPopupManager::ClosePopup});
}

Task DebugPanelRe::PlayGacha(int gachaId, int type, int playNumber) {
    // The stored result is kept while the same gacha is played again and dropped when another one
    // is chosen. Playing 7, 7 and then 9 deletes nothing at the second play and deletes the
    // results of 7 at the third. The comparison has to come before the id is overwritten below.
    if (gachaId != gachaSereiseId) SessionData::Delete(DEBUG_GCHA_RESULT);
    gachaSereiseId = gachaId;
    gachaType = type;
    gachaPlayNumber = playNumber;
    // The flag and the three values above are static and are set before the draw starts, so code
    // running during the draw can already read them.
    isDebugGachaPlay = true;
    co_await DrawAtOnce(gachaId, type, playNumber);
}

// ---- Reminders ----

void DebugPanelRe::OnTapLocalPushZyuu(Node&) {
    DebugTools::ReservePush(10);
}

void DebugPanelRe::OnTapLocalPushOne(Node&) {
    // The LocalPushTestTime values are seconds, so One is 60, which the list shows as one minute.
    DebugTools::ReservePush(One);
}

void DebugPanelRe::OnTapLocalPushThree(Node&) {
    DebugTools::ReservePush(Three);
}

void DebugPanelRe::OnTapLocalPushFive(Node&) {
    DebugTools::ReservePush(Five);
}

void DebugPanelRe::OnTapCancelLocalPush(Node&) {
    DebugTools::CancelPushes();
}

#include "app/personal/debug/DebugPanelRe.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/ShortCutStoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/core/utility/DeviceInfo.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/core/utility/FileUtility.h"
#include "app/core/NotBuilt.h"
#include "app/data/UserDao.h"
#include "app/home/data/HomeDao.h"
#include "app/personal/debug/DebugMessage.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Placement.h"
#include "platform/ui/ScrollView.h"

REGISTER_COMPONENT(DebugPanelRe);

using namespace SessionDataKey;
namespace Permanent = Tarnix::TXPermanentData;

namespace {

constexpr char kDebugApi[] = "/api/debug_button_api.php";
constexpr Vec2 kButtonPlace{-105, 300};
constexpr int kRowStep = 44;
constexpr int kPushIds[] = {99, 98, 97, 96, 95};

// There is one menu for the run; the start scene, seen again, brings no second.
Ref<DebugPanelRe> theMenu;

const char* kPanelNames[] = {"MENULIST", "RESET", "ADDITEM", "SWITCH", "GACHAFULLOPEN", "GACHAAUTOPLAY",
                             "GACHAAUTOPLAYRESULT", "LOCALPUSH", "TOP", "DEVIVEINFO", "SESSION", "PREFS"};

constexpr const char* kShopTabNames[] = {"SUBSCRIBE", "POINT", "HEART", "UNLIMITED_TICKET", "SUBSCRIBE_HISTORY",
                                         "HISTORY", "HEART_HISTORY", "UNLIMITED_HISTORY"};

std::string Flag(bool flag) {
    return flag ? "True" : "False";
}

std::string Uid() {
    return EncryptUtility::Decode(Permanent::GetData(Permanent::KEY::UID)).value_or("");
}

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

std::string DebugPanelRe::MaskedUid(const std::string& uid) {
    const size_t shown = std::min<size_t>(4, uid.size());
    return std::string(uid.size() - shown, '*') + uid.substr(uid.size() - shown);
}

void DebugPanelRe::OnCreate() {
    if (theMenu && theMenu.Get() != this) {
        GetNode().Destroy();
        return;
    }
    theMenu = this;
    GetNode().KeepAcrossScenes();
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
    Find("Menu/DebugButton").position = kButtonPlace;
    const std::string scene = ToString(SessionData::Get(SCENE_NAME, SceneName::TopScene));
    if (scene != lastScene && !isAsking) {
        lastScene = scene;
        StartTask(AskWhoIAm());
    }
    if (!isDebugOpen) return;
    labelInfo->SetText(PageText());
}

Task DebugPanelRe::AskWhoIAm() {
    isAsking = true;
    auto reply = std::make_shared<std::optional<Json>>();
    auto isDone = std::make_shared<bool>(false);
    CommonWebRequest::AsynchronousAPI(kDebugApi, {{"debug_type", 0}}, {},
                                      [reply, isDone](const std::optional<Json>& data) {
                                          *reply = data;
                                          *isDone = true;
                                      });
    while (!*isDone) co_await NextFrame();
    isAsking = false;
    isDebug = *reply && (**reply)["is_debug"].IsBool() && (**reply)["is_debug"].AsBool();
    Find("Menu").SetActive(isDebug);
    if (!isDebug && isDebugOpen) Close();
}

void DebugPanelRe::Drag(Vec2 pixels) {
    Node& menu = Find("Menu");
    menu.position += Placement::Of(GetNode()).toScreen.Inverse().MapVector(pixels);
}

// ---- Opening and the lists ----

void DebugPanelRe::TapDebugButton() {
    StartTask(Toggle());
}

Task DebugPanelRe::Toggle() {
    if (isDebugOpen) {
        Close();
        co_return;
    }
    co_await DebugConnect(0);
    if (!isDebug) co_return;
    Open();
}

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

void DebugPanelRe::FillHeader() {
    baseInfo->Find<Label>("BaseInfoLabel").SetText("UID : " + MaskedUid(Uid()) + "    AppliVer : " +
                                                   Tarnix::TXPlugin::GetAppliVersion());
    baseInfo->Find<Label>("BaseInfoLabelMonth")
        .SetText(UserDao::subscriptionContinuedMonths > 0 ? "「月額会員」" : "「月額非会員」");
    baseInfo->Find<Label>("BaseInfoLabelUserPlayType").SetText(UserDao::playerType == 2 ? "「Marzie」" : "「通常ユーザー」");
    const char* when = debugNowTime != nowTime ? "未来を生きています\n⇨" : "今を生きています\n⇨";
    baseInfo->Find<Label>("BaseInfoLabelDebugUser").SetText(std::string(isDebug ? "(デバッグ)" : "") + when + debugNowTime);
}

void DebugPanelRe::OnTapMenuButton() {
    DebugType = 0;
    CreateMenu("MENULIST", MENULIST, mainList);
}

void DebugPanelRe::CreateMenu(const std::string& panelName, DebugButtonType, const std::vector<Entry>& items) {
    for (const char* name : kPanelNames) {
        if (Node* shown = backGround->TryFind(name)) shown->Destroy();
    }
    menuButton->SetActive(panelName != "MENULIST");
    heightsixe = 0;
    Node& panel = backGround->Find("ButtonScrollPanel").Clone(&*backGround);
    panel.name = panelName;
    panel.position = {-110, -12};
    panel.SetActive(true);
    Node& base = panel.Find("ButtonBase");
    int index = 0;
    for (const Entry& item : items) {
        Node& button = base.Clone(&panel);
        button.name = Format("{0:D3}", index++);
        button.Find<Label>("Label").SetText(item.label);
        button.position = {0, static_cast<float>(170 - heightsixe)};
        button.SetActive(true);
        button.Get<Button>().onTap.Set(
            [self = Ref<DebugPanelRe>(this), action = item.action, at = Ref<Node>(&panel)] {
                if (self && at) ((*self).*action)(*at);
            });
        heightsixe += kRowStep;
    }
    base.SetActive(false);
}

void DebugPanelRe::CreateGachaMenu(void (DebugPanelRe::*action)(int)) {
    CreateMenu("GACHAFULLOPEN", GACHAFULLOPEN, {});
    Node& panel = backGround->Find("GACHAFULLOPEN");
    Node& base = panel.Find("ButtonBase");
    for (const auto& [gachaId, title] : gachaListDic) {
        Node& button = base.Clone(&panel);
        button.name = Format("{0:D3}", gachaId);
        button.Find<Label>("Label").SetText(title);
        button.position = {0, static_cast<float>(170 - heightsixe)};
        button.SetActive(true);
        button.Get<Button>().onTap.Set([self = Ref<DebugPanelRe>(this), action, gachaId] {
            if (self) ((*self).*action)(gachaId);
        });
        heightsixe += kRowStep;
    }
}

bool DebugPanelRe::Guard() {
    if (isDebug) return true;
    TellSmall("本番はデバッグユーザー\nでないと使えません。", 18);
    return false;
}

void DebugPanelRe::ShowSubList(Node& panel, const std::string& name, DebugButtonType type, std::vector<Entry> items) {
    panel.Destroy();
    DebugType = 0;
    CreateMenu(name, type, items);
}

void DebugPanelRe::ShowPage(Node& panel, DebugOpenType page) {
    panel.Destroy();
    DebugType = page;
    Find<ScrollView>("Menu/Body/LabelScrollPanel/ScrollPanel").ResetPosition();
    CreateMenu(kPanelNames[page == OPEN_DEVIVEINFO ? DEVIVEINFO
                           : page == OPEN_SESSION  ? SESSION
                           : page == OPEN_PREFS    ? PREFS
                                                   : GACHAAUTOPLAYRESULT],
               MENULIST, {});
    menuButton->SetActive(true);
}

// ---- The debug call ----

Task DebugPanelRe::DebugConnect(int debugType, int gachaId) {
    gachaListDic.clear();
    Json post{{"debug_type", debugType}};
    if (gachaId > 0) post.Set("gacha_id", gachaId);
    const auto reply = co_await CommonWebRequest::Api(kDebugApi, post);
    if (!reply || !reply->IsObject()) co_return;
    const Json& list = (*reply)["gacha_list"];
    if (list.IsObject()) {
        for (const auto& [id, entry] : list.Members()) {
            if (entry.IsObject() && entry["title"].IsString()) gachaListDic[std::stoi(id)] = entry["title"].AsString();
        }
    }
    if ((*reply)["now_datetime"].IsString()) debugNowTime = (*reply)["now_datetime"].AsString();
    if ((*reply)["real_datetime"].IsString()) nowTime = (*reply)["real_datetime"].AsString();
    if ((*reply)["is_debug"].IsBool()) isDebug = (*reply)["is_debug"].AsBool();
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

// ---- Resets: each asks first, for it cannot be undone ----

Task DebugPanelRe::ConfirmThen(std::string question, void (DebugPanelRe::*reset)()) {
    const auto answer = co_await CommonPopupManager::Ask(std::string(KestleConfig::LABEL_COLOR_NAVY) + question,
                                                         Message::Yes, Message::No);
    if (answer != CommonPopupManager::Answer::Left) co_return;
    (this->*reset)();
    Runtime::RequestQuit();
}

void DebugPanelRe::OnTapAllRest(Node&) {
    StartTask(ConfirmThen(Message::DebugResetAllQuestion, &DebugPanelRe::ResetAll));
}

void DebugPanelRe::OnTapFileRest(Node&) {
    StartTask(ConfirmThen(Message::DebugResetFilesQuestion, &DebugPanelRe::ResetFiles));
}

void DebugPanelRe::OnTapPrefsRest(Node&) {
    StartTask(ConfirmThen(Message::DebugResetPrefsQuestion, &DebugPanelRe::ResetPrefs));
}

void DebugPanelRe::ResetAll() {
    Prefs::DeleteAll();
    FileUtility::AllDeleteDirectory();
    FileUtility::DeleteDirectory(Files::Path(Tarnix::TXPlugin::GetPersistentDataPath()) / "Data");
    ShortCutStoryHelper::RemoveStory();
}

void DebugPanelRe::ResetFiles() {
    FileUtility::AllDeleteDirectory();
    FileUtility::DeleteDirectory(Files::Path(Tarnix::TXPlugin::GetPersistentDataPath()) / "Data");
}

void DebugPanelRe::ResetPrefs() {
    Prefs::DeleteAll();
    ShortCutStoryHelper::RemoveStory();
    FileUtility::DeleteDirectory(Files::Path(Tarnix::TXPlugin::GetPersistentDataPath()) / "Data");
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
    StartTask(DebugConnect(GACHA, gachaId));
}

// A gacha's button knows only its id.
void DebugPanelRe::OnTapGachaAutoPlayButton(int gachaId) {
    OnTapGachaAutoPlay(gachaId, 0, 0);
}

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
    if (gachaId != gachaSereiseId) SessionData::Delete(DEBUG_GCHA_RESULT);
    gachaSereiseId = gachaId;
    gachaType = type;
    gachaPlayNumber = playNumber;
    isDebugGachaPlay = true;
    NotBuilt("GachaPlayDao");  // Reset, Using(id, type, playNumber, 0, 0), then the result scene by playStatus
    co_return;
}

// ---- Reminders ----

void DebugPanelRe::OnTapLocalPushZyuu(Node&) {
    LocalPushHelper::ReserveLocalPush(UserDao::firstName + "さんへ　10秒ご：ローカルPUSHテスト\U0001F646\U0001F645 ✨", 10,
                                      99);
}

void DebugPanelRe::OnTapLocalPushOne(Node&) {
    LocalPushHelper::ReserveLocalPush(Message::LocalPushFiveDaysLeft, One, 96);
}

void DebugPanelRe::OnTapLocalPushThree(Node&) {
    LocalPushHelper::ReserveLocalPush(Message::LocalPushNineDaysLeft, Three, 97);
}

void DebugPanelRe::OnTapLocalPushFive(Node&) {
    LocalPushHelper::ReserveLocalPush(Message::LocalPushFifteenDaysLeft, Five, 98);
    LocalPushHelper::ReserveLocalPush(Message::LocalPushTwentyDaysLeft, Five, 95);
}

void DebugPanelRe::OnTapCancelLocalPush(Node&) {
    for (const int id : kPushIds) LocalPushHelper::CancelLocalPush(id);
}

// ---- The pages ----

std::string DebugPanelRe::PageText() const {
    std::string text;
    const auto line = [&text](const std::string& label, const std::string& value) {
        text += label + " : " + value + "\n\n";
    };
    switch (DebugType) {
        case OPEN_DEVIVEINFO: {
            using namespace Tarnix::TXPlugin;
            const Files::Path data(GetPersistentDataPath());
            line("UID", MaskedUid(Uid()));
            line("F-name", UserDao::firstName);
            line("L-name", UserDao::lastName);
            line("Point", std::to_string(UserDao::TotalPoint()));
            line("AppliVer.", GetAppliVersion());
            line("Model", GetModel());
            line("OSVersion", GetOSVersion());
            line("Carrier", GetNetworkCarrier());
            line("PlatformID", std::to_string(GetPlatformID()));
            line("SaveFileSize", DeviceInfo::GetDeviceSaveMaterialSize(data));
            line("Time", DeviceInfo::DeviceTime());
            line("ConnectType", std::to_string(DeviceInfo::ConnectType()));
            line("DataPath", data.string());
            line("PushToken", Flag(!GetPushToken().empty()));
            line("TimeZone", GetTimeZone());
            line("Country", DeviceInfo::Country());
            line("Language", DeviceInfo::Language());
            line("Push", Flag(DeviceInfo::PushNotificationSettings()));
            line("QdaqQID", GetQdaqQID());
            line("OldQID", GetOldQID());
            break;
        }
        case OPEN_SESSION:
            line("TITLE_ID", std::to_string(SessionData::Get(TITLE_ID)));
            line("SCRIPT_ID", SessionData::Get(SCRIPT_ID));
            line("SCORE", std::to_string(SessionData::Get(SCORE)));
            line("BRANCH_SCORE", std::to_string(SessionData::Get(BRANCH_SCORE)));
            line("TOTAL_MAX_SCORE", std::to_string(SessionData::Get(TOTAL_MAX_SCORE)));
            line("GSTORY_ID", std::to_string(SessionData::Get(GSTORY_ID)));
            line("CHAPTER_ID", std::to_string(SessionData::Get(CHAPTER_ID)));
            line("TITLE_SCENE_TITLE_ID", std::to_string(SessionData::Get(TITLE_SCENE_TITLE_ID)));
            line("SHOP_POPUP_TAB", kShopTabNames[static_cast<int>(SessionData::Get(SHOP_POPUP_TAB, ShopPopupTab::POINT))]);
            line("RECOMMEND_POPUP_FLAG", std::to_string(SessionData::Get(RECOMMEND_POPUP_FLAG)));
            line("REVIEW_POPUP_FLAG", std::to_string(SessionData::Get(REVIEW_POPUP_FLAG)));
            line("RECOMMEND_POPUP_FLAG", std::to_string(SessionData::Get(RECOMMEND_POPUP_FLAG)));
            line("NEXT_POPUP_FLAG", std::to_string(SessionData::Get(NEXT_POPUP_FLAG)));
            line("GSTORY_POPUP_FLAG", std::to_string(SessionData::Get(GSTORY_POPUP_FLAG)));
            line("RETURN_SCENE_NAME", ToString(SessionData::Get(SCENE_NAME, SceneName::TopScene)));
            line("NEXT_SCENE_NAME", ToString(SessionData::Get(NEXT_SCENE_NAME, SceneName::TopScene)));
            line("MOVIE_URL", SessionData::Get(MOVIE_URL));
            line("MOVIE_RETURN_SCENE", ToString(SessionData::Get(MOVIE_RETURN_SCENE, SceneName::TopScene)));
            line("FOOTER_CHALLENGE_BADGE_FLAG", Flag(SessionData::Get(FOOTER_CHALLENGE_BADGE_FLAG)));
            line("FOOTER_CHALLENGE_CLEAR_COUNT", std::to_string(SessionData::Get(FOOTER_CHALLENGE_CLEAR_COUNT)));
            line("FOOTER_GACHA_FREE_FLAG", Flag(SessionData::Get(FOOTER_GACHA_FREE_FLAG)));
            line("APPLE_USER_ID", SessionData::Get(APPLE_USER_ID));
            line("APPLE_EMAIL", SessionData::Get(APPLE_EMAIL));
            line("APPLE_FULLNAME", SessionData::Get(APPLE_FULLNAME));
            line("APPLE_IDENTITY_TOKEN", Flag(!SessionData::Get(APPLE_IDENTITY_TOKEN).empty()));
            break;
        case OPEN_PREFS: {
            line("UID", MaskedUid(Uid()));
            // The secrets are there or not; their values are never shown.
            line("INSTALL_TOKEN", Flag(!Permanent::GetData(Permanent::KEY::INSTALL_TOKEN).empty()));
            line("PRIVATE_CODE", Flag(!Permanent::GetData(Permanent::KEY::PRIVATE_CODE).empty()));
            line("AES_KEY", Flag(!Permanent::GetData(Permanent::KEY::AES_KEY).empty()));
            for (const char* key : {"BOOKSHELF_SELECT_TAB", "POLICY_VERSION", "BIRTHDAY_CAUTION_POPUP_FLAG",
                                    "RECCOMEND_DATA", "RECCOMEND_NOT_BUY_DATA", "TITLE_SEARCH_WORD", "STORY_CLEAR_COUNT",
                                    "NEW_DISPLAY_NEWS", "NEW_DISPLAY_ENQUETE", "BULK_DOWNLOAD_DATA",
                                    "SUBSCRIPTION_MONTH_CHECK", "NEW_SUBSCRIPTION_MONTH_CHECK", "FIRST_PURCHASED_FLAG",
                                    "FIRST_PURCHASED_SUBSCRIBE_FLAG", "FIRST_PURCHASED_NEW_SUBSCRIBE_FLAG",
                                    "BOOKSHELF_SELECT_TAB"}) {
                line(key, Permanent::GetData(key));
            }
            if (HomeDao::mStartupPopupDao) {
                for (const auto& entry : HomeDao::mStartupPopupDao->GetDtoList()) {
                    const std::string key = Format("STARTUP_POPUP_DATA_{0}", entry->startupPopupId);
                    line(key, Permanent::GetData(key));
                }
            }
            for (const char* key : {"CHALLENGE_START_DATE", "FREE_GACHA_START_DATE", "PREFS_SAVE_JSON_FILE_REMAKE_FLAG"}) {
                line(key, Permanent::GetData(key));
            }
            break;
        }
        case OPEN_GACHARESULT: text = SessionData::Get(DEBUG_GCHA_RESULT) + "\n"; break;
        default: break;
    }
    return text;
}

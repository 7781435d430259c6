/*
 * Runs a debug panel that lives across scenes and is reached through one draggable button. Each
 * scene change starts a check of the reader, and its answer shows or hides the whole menu. Once
 * open, the body shows one sub-panel at a time through ShowOnly, while OnUpdate keeps writing the
 * chosen page of values into the label. The tap handlers either switch sub-panels, hand resets and
 * reminders to DebugTools, or start tasks for service calls and scene loads. Handlers that leave
 * for a fixed scene close the body first, because the panel survives the load and would otherwise
 * stay open over the new scene.
 */
#include "app/personal/debug/DebugPanel.h"

#include "app/core/SessionData.h"
#include "app/core/links/ShortCutStoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/UserDao.h"
#include "app/personal/debug/DebugMessage.h"
#include "app/personal/debug/DebugTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Placement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(DebugPanel);

using namespace SessionDataKey;

namespace {

constexpr char kTestApi[] = "/test/debug_button_api.php";
// ShowOnly can hide only what is listed here, so a new sub-panel has to be added to this list or
// it stays visible behind the others.
constexpr const char* kPanels[] = {"LabelPanel", "ScenePanel", "LocalPanel", "AddItemPanel", "SwitchPanel"};
// Distance between two rows of the scene list, in the list's own units.
constexpr int kRowStep = 44;

// The one surviving panel. OnCreate compares against it to recognise a second copy.
Ref<DebugPanel> thePanel;

}  // namespace

// Binds the handlers by name. Drag and OnTapSceneButton are absent because OnCreate and
// OnTapSceneChange attach them in code.
void DebugPanel::Describe(Binder<DebugPanel>& bind) {
    bind.Handler("TapDebugButton", &DebugPanel::TapDebugButton);
    bind.Handler("OnTapAllRest", &DebugPanel::OnTapAllRest);
    bind.Handler("OnTapFileRest", &DebugPanel::OnTapFileRest);
    bind.Handler("OnTapPrefsRest", &DebugPanel::OnTapPrefsRest);
    bind.Handler("OnTapAddItem", &DebugPanel::OnTapAddItem);
    bind.Handler("OnTapAddPoint", &DebugPanel::OnTapAddPoint);
    bind.Handler("OnTapAddHeart", &DebugPanel::OnTapAddHeart);
    bind.Handler("OnTapSwitch", &DebugPanel::OnTapSwitch);
    bind.Handler("OnTapSwitchSubscription", &DebugPanel::OnTapSwitchSubscription);
    bind.Handler("OnTapSwitchNotSubscription", &DebugPanel::OnTapSwitchNotSubscription);
    bind.Handler("OnTapSwitchMarzie", &DebugPanel::OnTapSwitchMarzie);
    bind.Handler("OnTapSwitchNotMarzie", &DebugPanel::OnTapSwitchNotMarzie);
    bind.Handler("OnTapLocalPush", &DebugPanel::OnTapLocalPush);
    bind.Handler("OnTapLocalPushZyuu", &DebugPanel::OnTapLocalPushZyuu);
    bind.Handler("OnTapLocalPushOne", &DebugPanel::OnTapLocalPushOne);
    bind.Handler("OnTapLocalPushThree", &DebugPanel::OnTapLocalPushThree);
    bind.Handler("OnTapLocalPushFive", &DebugPanel::OnTapLocalPushFive);
    bind.Handler("OnTapCancelLocalPush", &DebugPanel::OnTapCancelLocalPush);
    bind.Handler("OnTapSceneChange", &DebugPanel::OnTapSceneChange);
    bind.Handler("OnTapSceneTop", &DebugPanel::OnTapSceneTop);
    bind.Handler("OnTapDeviceinfo", &DebugPanel::OnTapDeviceinfo);
    bind.Handler("OnTapSession", &DebugPanel::OnTapSession);
    bind.Handler("OnTapPrefs", &DebugPanel::OnTapPrefs);
}

void DebugPanel::OnCreate() {
    // The panel is kept across scenes, so loading the scene that contains it again creates a
    // second one. The newcomer destroys itself and returns before it registers anything, and the
    // first keeps its state.
    if (thePanel && thePanel.Get() != this) {
        GetNode().Destroy();
        return;
    }
    thePanel = this;
    GetNode().KeepAcrossScenes();
    Find("Menu/Body").SetActive(false);
    for (const char* panel : kPanels) Find("Menu/Body").Find(panel).SetActive(false);
    Find<Button>("Menu/DebugButton").onDrag.Add(Bind(&DebugPanel::Drag));
}

void DebugPanel::OnUpdate() {
    const SceneName scene = SessionData::Get(SCENE_NAME, SceneName::TopScene);
    // lastScene starts empty, so the first update already asks. While an answer is pending
    // lastScene is left alone: if the scene goes from A to B during the wait, the first update
    // after the answer still sees B as new and asks again.
    if (scene != lastScene && !isAsking) {
        lastScene = scene;
        StartTask(AskWhoIAm());
    }
    // The text is rewritten on each update while the body is open, so the values stay current and
    // ShowPage only has to set DebugType.
    if (isDebugOpen)
        Find<Label>("Menu/Body/LabelPanel/ScrollPanel/deviceInfo").SetText(DebugTools::Page(DebugType, true));
}

// Asks whether the reader is a debug reader and shows or hides the menu with its camera. isAsking
// is raised around the wait so that OnUpdate does not start a second question meanwhile.
Task DebugPanel::AskWhoIAm() {
    isAsking = true;
    const bool isDebug = co_await DebugTools::IsDebugReader();
    isAsking = false;
    // Hidden, it costs no drawing.
    Find("Menu").SetActive(isDebug);
    Find("DebugPanelCamera").SetActive(isDebug);
    // A reader who is no longer a debug reader also loses an open body; otherwise isDebugOpen
    // would stay true and the hidden label would go on being filled.
    if (!isDebug && isDebugOpen) Close();
}

// The drag comes in screen pixels, while the menu's position is in the panel's own units. The
// inverse of toScreen converts it: at a scale of 2 screen pixels per unit, a drag of 10 pixels
// moves the menu by 5.
void DebugPanel::Drag(Vec2 pixels) {
    Find("Menu").position += Placement::Of(GetNode()).toScreen.Inverse().MapVector(pixels);
}

// Toggles the body. Opening starts on the device page, whatever page was shown before.
void DebugPanel::TapDebugButton() {
    Find<ScrollView>("Menu/Body/LabelPanel/ScrollPanel").ResetPosition();
    if (isDebugOpen) return Close();
    Find("Menu/Body").SetActive(true);
    isDebugOpen = true;
    ShowPage(DebugTools::DEVIVEINFO);
    // Grants and switches belong to the renewed menu, which asks the service first.
    for (const char* entry : {"Menu/Body/Main/AddItem", "Menu/Body/Main/SwitchUserInfo"}) {
        // The tint only shows that the entry is off; SetEnabled(false) is what turns the button
        // off. Both are applied again on each opening.
        auto& button = Find<Button>(entry);
        button.GetNode().Get<Sprite>().color = Color{0.5f, 0.5f, 0.5f, 1};
        button.SetEnabled(false);
    }
}

void DebugPanel::Close() {
    Find("Menu/Body").SetActive(false);
    isDebugOpen = false;
}

void DebugPanel::ShowOnly(const char* shown) {
    // The string_view makes this a comparison of the characters. Two plain char pointers would be
    // compared by address. A name that is not in kPanels hides them all.
    for (const char* panel : kPanels) Find("Menu/Body").Find(panel).SetActive(std::string_view(panel) == shown);
}

// The three pages share LabelPanel and differ only in DebugType, which OnUpdate reads for the
// text. The scroll position is reset so that a new page begins at its top.
void DebugPanel::ShowPage(int page) {
    DebugType = page;
    ShowOnly("LabelPanel");
    Find<ScrollView>("Menu/Body/LabelPanel/ScrollPanel").ResetPosition();
}

// Posts one debug action by number and ignores the reply. The numbers used below, 1 to 4, match
// ADD_POINT to SWITCH_NOT_SUBSCRIPTION in DebugPanelRe, but they go to a different address.
Task DebugPanel::DebugConnect(int debugType) {
    co_await CommonWebRequest::Api(kTestApi, {{"debug_type", debugType}});
}

// ---- Resets ----

void DebugPanel::OnTapAllRest() {
    // Does the work of both narrower resets together: the files and backup of OnTapFileRest, plus
    // the store and shortcut story of OnTapPrefsRest.
    DebugTools::ResetThenQuit([] {
        DebugTools::DeleteStore();
        DebugTools::DeleteFiles();
        DebugTools::DeleteBackup();
        ShortCutStoryHelper::RemoveStory();
    });
}

void DebugPanel::OnTapFileRest() {
    DebugTools::ResetThenQuit([] {
        DebugTools::DeleteFiles();
        DebugTools::DeleteBackup();
    });
}

// Unlike the renewed menu's, this one leaves the settings' backup.
void DebugPanel::OnTapPrefsRest() {
    DebugTools::ResetThenQuit([] {
        DebugTools::DeleteStore();
        ShortCutStoryHelper::RemoveStory();
    });
}

// ---- Grants and switches ----

void DebugPanel::OnTapAddItem() {
    ShowOnly("AddItemPanel");
}

void DebugPanel::OnTapAddPoint() {
    StartTask(DebugConnect(1));
}

void DebugPanel::OnTapAddHeart() {
    StartTask(DebugConnect(2));
}

void DebugPanel::OnTapSwitch() {
    ShowOnly("SwitchPanel");
}

void DebugPanel::OnTapSwitchSubscription() {
    // The task is started and not awaited, so the scene load below begins without waiting for the
    // reply. The panel outlives the scene, and the task with it.
    StartTask(DebugConnect(3));
    Close();
    StartTask(CommonSceneManager::LoadScene(SceneName::TopScene));
}

void DebugPanel::OnTapSwitchNotSubscription() {
    StartTask(DebugConnect(4));
    Close();
    StartTask(CommonSceneManager::LoadScene(SceneName::TopScene));
}

void DebugPanel::OnTapSwitchMarzie() {
    // The player type is changed directly in UserDao with no debug call, and the home scene is
    // then loaded with the new value in place. Type 2 is what the renewed menu labels Marzie, and
    // 1 the ordinary user.
    UserDao::playerType = 2;
    Close();
    StartTask(CommonSceneManager::LoadScene(SceneName::HomeScene));
}

void DebugPanel::OnTapSwitchNotMarzie() {
    UserDao::playerType = 1;
    Close();
    StartTask(CommonSceneManager::LoadScene(SceneName::HomeScene));
}

// ---- Reminders ----

// The quickest test reminder is set at once; the panel offers the others.
void DebugPanel::OnTapLocalPush() {
    DebugTools::ReservePush(10);
    ShowOnly("LocalPanel");
}

void DebugPanel::OnTapLocalPushZyuu() {
    DebugTools::ReservePush(10);
}

void DebugPanel::OnTapLocalPushOne() {
    // The delay is in seconds: 60, 180 and 300 are one, three and five minutes.
    DebugTools::ReservePush(60);
}

void DebugPanel::OnTapLocalPushThree() {
    DebugTools::ReservePush(180);
}

void DebugPanel::OnTapLocalPushFive() {
    DebugTools::ReservePush(300);
}

void DebugPanel::OnTapCancelLocalPush() {
    DebugTools::CancelPushes();
}

// ---- Scenes ----

void DebugPanel::OnTapSceneChange() {
    ShowOnly("ScenePanel");
    if (isSceneListBuilt) return;
    Node& list = Find("Menu/Body/ScenePanel/ScrollPanel");
    Node& base = list.Find("SceneButtonBase");
    int offset = 0;
#define SCENE_VALUE(scene) SceneName::scene,
    // SCENE_NAMES applies the macro to each scene it lists, so a scene added there gets a button
    // here without a change to this method.
    constexpr SceneName kScenes[] = {SCENE_NAMES(SCENE_VALUE)};
#undef SCENE_VALUE
    for (const SceneName scene : kScenes) {
        if (scene == SceneName::SceneConnectScene) continue;
        Node& button = base.Clone(&list);
        button.name = "SceneButton_" + ToString(scene);
        button.Find<Label>("SceneLabel").SetText(ToString(scene));
        // Rows run downwards from y -24 in steps of 44: the first stands at -24, the second at
        // -68, the third at -112. The offset grows only for scenes that get a button, so the
        // skipped one leaves no gap.
        button.position = {0, static_cast<float>(-24 - offset)};
        button.SetActive(true);
        button.Get<Button>().onTap.Set(Bind(&DebugPanel::OnTapSceneButton, ToString(scene)));
        offset += kRowStep;
    }
    // The template is hidden only after the last clone; each clone is switched on by itself in the
    // loop.
    base.SetActive(false);
    isSceneListBuilt = true;
}

void DebugPanel::OnTapSceneButton(const std::string& sceneName) {
    // A name that does not parse to a scene is ignored. The body is not closed here, unlike in
    // OnTapSceneTop.
    if (const auto scene = ParseSceneName(sceneName)) StartTask(CommonSceneManager::LoadScene(*scene));
}

void DebugPanel::OnTapSceneTop() {
    Close();
    StartTask(CommonSceneManager::LoadScene(SceneName::TopScene));
}

// ---- Pages ----

void DebugPanel::OnTapDeviceinfo() {
    ShowPage(DebugTools::DEVIVEINFO);
}

void DebugPanel::OnTapSession() {
    ShowPage(DebugTools::SESSION);
}

void DebugPanel::OnTapPrefs() {
    ShowPage(DebugTools::PREFS);
}

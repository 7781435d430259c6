// The debug menu, for trying the app out on a device: it resets what the device keeps, grants coins and hearts,
// switches the monthly pass and the player type, releases and plays gachas, sets test reminders, and shows the
// device's, the run's and the stored values. It is placed in the start scene and stays for the run, and only a reader
// whom the service marks as a debug reader sees it; the service refuses its actions to anyone else.
#pragma once

#include <optional>

#include <string>
#include <vector>

#include "platform/core/Binder.h"
#include "platform/core/Event.h"
#include "platform/data/OrderedMap.h"

class Label;
class ScrollView;
enum class SceneName;

class DebugPanelRe : public Component {
public:
    enum DebugButtonType {
        MENULIST,
        RESET,
        ADDITEM,
        SWITCH,
        GACHAFULLOPEN,
        GACHAAUTOPLAY,
        GACHAAUTOPLAYRESULT,
        LOCALPUSH,
        TOP,
        DEVIVEINFO,
        SESSION,
        PREFS
    };
    enum DebugConnectType { ADD_POINT = 1, ADD_HEART, SWITCH_SUBSCRIPTION, SWITCH_NOT_SUBSCRIPTION, GACHA };
    enum DebugOpenType { OPEN_DEVIVEINFO = 1, OPEN_SESSION, OPEN_PREFS, OPEN_GACHARESULT };  // as DebugTools::Page
    enum LocalPushTestTime { One = 60, Three = 180, Five = 300 };

    static void Describe(Binder<DebugPanelRe>& bind);

    void TapDebugButton();
    void OnTapMenuButton();

    // The main list.
    void OnTapResetList(Node& panel);
    void OnTapAddItem(Node& panel);
    void OnTapSwitch(Node& panel);
    void OnTapGachaOpen(Node& panel);
    void OnTapGachaAuto(Node& panel);
    void OnTapGachaResult(Node& panel);
    void OnTapLocalPush(Node& panel);
    void OnTapSceneTop(Node& panel);
    void OnTapDeviceinfo(Node& panel);
    void OnTapSession(Node& panel);
    void OnTapPrefs(Node& panel);

    // The sub-lists.
    void OnTapAllRest(Node& panel);
    void OnTapFileRest(Node& panel);
    void OnTapPrefsRest(Node& panel);
    void OnTapAddPoint(Node& panel);
    void OnTapAddHeart(Node& panel);
    void OnTapSwitchSubscription(Node& panel);
    void OnTapSwitchNotSubscription(Node& panel);
    void OnTapSwitchMarzie(Node& panel);
    void OnTapSwitchNotMarzie(Node& panel);
    void OnTapLocalPushZyuu(Node& panel);
    void OnTapLocalPushOne(Node& panel);
    void OnTapLocalPushThree(Node& panel);
    void OnTapLocalPushFive(Node& panel);
    void OnTapCancelLocalPush(Node& panel);
    void OnTapGachaRelease(int gachaId);
    void OnTapGachaAutoPlay(int gachaId, int gachaType = 0, int gachaPlayNumber = 0);

    // The gachas of the last debug call, in its order, and what an automatic gacha play left for its result page.
    static inline OrderedMap<int, std::string> gachaListDic;
    static inline int gachaSereiseId = 0, gachaType = 0, gachaPlayNumber = 0;
    static inline bool isDebugGachaPlay = false;
    static inline std::string gachaResult;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Entry {
        std::string label;
        void (DebugPanelRe::*action)(Node&);
        bool isDebugOnly = false;
    };

    Task Toggle();
    Task AskWhoIAm();
    Task DebugConnect(int debugType, int gachaId = 0);
    void Open();
    void Close();
    void FillHeader();
    void CreateMenu(const std::string& panelName, DebugButtonType panelType, const std::vector<Entry>& items);
    void CreateGachaMenu(void (DebugPanelRe::*action)(int));
    Task ShowGachaList(bool isRelease);
    bool Guard();
    void ShowPage(Node& panel, DebugOpenType page);
    void ShowSubList(Node& panel, const std::string& name, DebugButtonType type, std::vector<Entry> items);
    void Drag(Vec2 pixels);
    Task PlayGacha(int gachaId, int gachaType, int gachaPlayNumber);
    void OnTapGachaAutoPlayButton(int gachaId);
    void LoadScene(SceneName scene);

    Ref<Node> backGround, menuButton, baseInfo;
    Ref<Label> labelInfo;
    bool isDebugOpen = false, isDebug = false, isAsking = false;
    int DebugType = 0;
    std::string debugNowTime, nowTime;
    std::vector<Entry> mainList;
    int heightsixe = 0;
    std::optional<SceneName> lastScene;
};

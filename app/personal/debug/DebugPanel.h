// The older debug panel: fixed sub-panels for the resets, the test reminders, a list of every scene to jump to, and
// the pages of values. Like the renewed menu it stays for the run and shows itself to a debug reader only. Its grant
// and switch entries are greyed out once it opens.
#pragma once

#include <optional>

#include "platform/core/Binder.h"

enum class SceneName;

class DebugPanel : public Component {
public:
    static void Describe(Binder<DebugPanel>& bind);

    void TapDebugButton();
    void OnTapAllRest();
    void OnTapFileRest();
    void OnTapPrefsRest();
    void OnTapAddItem();
    void OnTapAddPoint();
    void OnTapAddHeart();
    void OnTapSwitch();
    void OnTapSwitchSubscription();
    void OnTapSwitchNotSubscription();
    void OnTapSwitchMarzie();
    void OnTapSwitchNotMarzie();
    void OnTapLocalPush();
    void OnTapLocalPushZyuu();
    void OnTapLocalPushOne();
    void OnTapLocalPushThree();
    void OnTapLocalPushFive();
    void OnTapCancelLocalPush();
    void OnTapSceneChange();
    void OnTapSceneButton(const std::string& sceneName);
    void OnTapSceneTop();
    void OnTapDeviceinfo();
    void OnTapSession();
    void OnTapPrefs();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowOnly(const char* panel);
    void ShowPage(int page);
    void Drag(Vec2 pixels);
    Task AskWhoIAm();
    Task DebugConnect(int debugType);
    void Close();

    bool isDebugOpen = false, isAsking = false, isSceneListBuilt = false;
    int DebugType = 0;
    std::optional<SceneName> lastScene;
};

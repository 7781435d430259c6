// Brings back an account that the server has deactivated: this device's own, or one that the reader is transferring.
// Its opener sets the session's `RESTORE_TYPE`, and for a transfer `PRIVATE_CODE` and `PASSWORD`.
#pragma once

#include "app/core/SessionDataKey.h"
#include "platform/core/Binder.h"
#include "platform/data/Json.h"

class UserRestoreSceneController : public Component {
public:
    static constexpr int RESTORE_TYPE_TERMINAL = RestoreType::TERMINAL, RESTORE_TYPE_TRANSFER = RestoreType::TRANSFER;

    static void Describe(Binder<UserRestoreSceneController>& bind);

    Task OnRestoreButton();
    void OnResetButton();
    Task OnYesButton();
    Task OnNoButton() { return ChangePanel(confirmPanel_, announcePanel_); }
    Task OnTopButton();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetLabel();
    Json SendDic() const;
    Task CallGetUserRestoreInfoApi();
    Task callTransferAPI();
    Task ChangePanel(Ref<Node> nowPanel, Ref<Node> nextPanel);

    Ref<Node> announcePanel_, confirmPanel_, resultPanel_;
    /// Takes the taps while the panels change.
    Ref<Node> guard_;

    /// A change of panels is running: another one is not started.
    bool isChanging_ = false;
    int restoreType_ = 0;
    std::string privateCode_, password_;
    bool isGetUserRestoreApiDone_ = false;
};

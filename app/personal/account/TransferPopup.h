// Moving an account between devices. On the old one the reader registers a mail address and a password; on the new
// one the reader enters them and the account is taken over, and the app starts again under it.
//
//     CommonPopupManager::ShowPopup<TransferPopup>(KestleConfig::POPUP_TRANSFER);
#pragma once

#include <string>

#include "app/core/popup/CommonPopupManager.h"
#include "app/personal/PersonalPaths.h"
#include "framework/account/ApiOutcome.h"
#include "platform/core/Binder.h"
#include "platform/core/Color.h"

class TransferPopup : public Component {
public:
    static constexpr Color DEFAULT_TEXT_COLOR = Color::FromBytes(14, 20, 58);

    static void Describe(Binder<TransferPopup>& bind);

    void OnChangeButton();
    void OnCheckMagReg();
    void OnCheckTransfer();
    Task OnRegisterButton();
    Task OnSubmitButton();
    void OnCloseButton();

    /// Not empty, ASCII only, and free of the characters that the transfer refuses.
    static bool checkMail(const std::string& mail);
    /// 6 to 24 letters and digits.
    static bool isValidPassword(const std::string& password);
    /// The mail address and password are accepted for registering; with the password box off only the address counts.
    static bool IsRegistrable(const std::string& mail, const std::string& password, const std::string& confirm,
                              bool checksPassword);
    /// One asterisk a character.
    static std::string Masked(const std::string& password);
    /// No verdict came back, so the take-over may or may not have been made.
    static bool IsUnheard(const Tarnix::ApiOutcome& outcome);
    /// The mail address of a take-over that was sent and never answered, while no other has been; else empty.
    static std::string UnconfirmedMail();
    static void ForgetUnconfirmed();

    std::string private_code, mail_address;
    bool is_registered = false;
    int mag_reg_flag = 0;
    int transfer_check_flag = 1;
    bool is_valid_private_code = false, is_valid_password = false, is_valid_mail_address = false;
    int errorFlag = 0;
    std::string message;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Task checkUserTransferStatus();
    /// False when the check got no answer.
    TaskOf<bool> checkUserTransferInfo(std::string privateCode, std::string password, std::string mailAddress);
    Task registTransferInfo(std::string privateCode, std::string password, std::string mailAddress);
    Task callTransferAPI(std::string privateCode, std::string password, std::string mail);
    void OnTransferResult(const Tarnix::ApiOutcome& outcome, const std::string& password);
    Node& Panel(const char* name) const;

    std::string input_password_label, input_confirm_label;
    bool isSending_ = false;
};

/// What follows a take-over that succeeded: the stored identity is the other account's now, so the app starts again.
namespace TransferDone {
void Restart();
}

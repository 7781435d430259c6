// Buys the story on the story page for a friend, with the reader's own coins: the friend's support id on the first
// page, then who it goes to, what it costs and until when it can be collected, then sending it into the friend's gift
// box.
//
//     CommonPopupManager::ShowPopup<GiftPopup>(KestleConfig::POPUP_GIFT).ShowPopup();
#pragma once

#include <string>

#include "platform/core/Binder.h"

class GiftPopup : public Component {
public:
    static void Describe(Binder<GiftPopup>& bind);

    void ShowPopup();

    /// The support id as the client checks it before asking: empty, malformed or the reader's own.
    enum class IdCheck { Ok, Empty, Malformed, Own };
    static IdCheck CheckSupportId(const std::string& supportId, const std::string& ownUserId);

    // The friend as the last answer gave them, kept from one opening to the next; a lookup that brings no answer leaves
    // them as they are.
    static inline std::string receiveUserId;
    static inline std::string receiveUserLastName, receiveUserFirstName, receiveUserNickName;
    static inline int receiveUserBirthDay = 0;
    static inline int exchangePoint = 0;
    static inline std::string expiredDate;
    static inline bool checkResult = false;
    static inline bool checkSale = false;

private:
    void OnTapConfirm();
    Task GetInfo();
    TaskOf<bool> GetGiftUserInfo();
    void ShowConfirmPopup();
    Task OnTapSendButton();
    Task SendGift();
    void OnGiftHelp();
    void OnCloseButton();

    bool isBusy_ = false;
};

class GiftCompletePopup : public Component {
public:
    static void Describe(Binder<GiftCompletePopup>& bind);

    void OnCloseButton();
};

// Spends one room key on a locked character, or, without one, leads to buying a key. The success popup tells the
// keys left; closing it leaves a fresh character list that shows him open.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class MyRoomCharaReleasePopup : public Component {
public:
    static constexpr int EXCHANGE_KEY_COUNT = 1;

    static void Describe(Binder<MyRoomCharaReleasePopup>& bind);

    void ShowPopup(int point, int getItemId, int exchangeGetItemId, std::string itemName, std::string imagePath,
                   int charaId, int myroomKeyCount);
    void OnTapUseButton();
    void OnCloseButton();

    int userMyroomKeyCount = 0;
    std::string releaseItemName;
    int releasePoint = 0, releaseGetItemId = 0, releaseExchangeGetItemId = 0;

protected:
    void OnCreate() override;

private:
    Task MyroomKeyUseTask();

    bool isUsing_ = false;
};

class MyRoomCharaReleaseSuccessPopup : public Component {
public:
    static void Describe(Binder<MyRoomCharaReleaseSuccessPopup>& bind);

    void ShowPopup(int myroomKeyCount);
    void OnCloseButton();

protected:
    void OnCreate() override;
};

/// The character's picture, with his title's logo, into a "CharaIcon" node: the list's kin show him so.
void ShowCharaIcon(Node& icon, const std::string& imagePath, int charaId);

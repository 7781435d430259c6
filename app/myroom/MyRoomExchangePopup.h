// Confirms buying a closet item (outfit, dialogue, background, music) or a room key for coins, through the common
// exchange, and offers the item's discount set when it has one. The closet and the set's detail open it.
//
//     CommonPopupManager::ShowPopup<MyRoomExchangePopup>(KestleConfig::POPUP_MYROOM_EXCHANGE)
//         .ShowMyRoomClosetExchangePopup(point, exchangeGetItemId, name, picture, MyRoomClosetTab::DRESS_TAB,
//         bundleId);
#pragma once

#include <string>

#include "app/core/SessionDataKey.h"
#include "app/myroom/MyRoomPaths.h"
#include "platform/core/Binder.h"

class MyRoomExchangePopup : public Component {
public:
    static constexpr int ITEM_TYPE_CHARA = 0, ITEM_TYPE_CLOSET = 1;

    static void Describe(Binder<MyRoomExchangePopup>& bind);
    /// The word that names a closet tab's items; empty for no tab.
    static const char* ItemWord(MyRoomClosetTab closetTab);

    void ShowMyRoomClosetExchangePopup(int point, int exchangeGetItemId, const std::string& itemName,
                                       const std::string& imagePath, MyRoomClosetTab closetTab, int bundleId);
    void ShowMyRoomCharaExchangePopup(int point, int exchangeGetItemId, const std::string& itemName,
                                      const std::string& imagePath, int charaId);

    void OnExchangeClosetButton(int getItemId);
    void OnBundlePopupButton(int bundleId);
    void OnCloseButton();

    int itemType = ITEM_TYPE_CLOSET;
    int mBundleId = 0;

protected:
    void OnCreate() override;

private:
    void SetItemBaseLayout(int point, int exchangeGetItemId, const std::string& itemName,
                           const std::string& itemTypeName);
    static void AfterExchange(int itemType, int bundleId);
};

/*
 * Thin forwards that spare a caller the popup classes and their layout paths. Two openers create
 * the popup and fill it through the returned object; two leave that to the popup's own static
 * Show.
 */
#include "app/myroom/MyRoomOpeners.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/myroom/MyRoomBonusChancePopup.h"
#include "app/myroom/MyRoomCharaListPopup.h"
#include "app/myroom/MyRoomClosetPopup.h"
#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomExchangePopup.h"
#include "app/myroom/MyRoomPaths.h"

void OpenBonusChance(int gachaSeriesId) {
    CommonPopupManager::ShowPopup<MyRoomBonusChancePopup>(KestleConfig::POPUP_MYROOM_BONUS_CHANCE)
        .ShowPopup(gachaSeriesId);
}

void OpenCloset(int charaId, MyRoomClosetTab tab) {
    MyRoomClosetPopup::Show(charaId, tab);
}

void OpenCharaList() {
    MyRoomCharaListPopup::Show();
}

void OpenClosetItemPurchase(int point, int exchangeGetItemId, const std::string& itemName, const std::string& imagePath,
                            MyRoomClosetTab tab, int bundleId) {
    CommonPopupManager::ShowPopup<MyRoomExchangePopup>(KestleConfig::POPUP_MYROOM_EXCHANGE)
        .ShowMyRoomClosetExchangePopup(point, exchangeGetItemId, itemName, imagePath, tab, bundleId);
}

// Gives a reference to the shared value, not a copy: a caller that holds on to it sees whatever is
// stored there later.
const std::string& RoomMusic() {
    return MyRoomDao::bgm;
}

/*
 * Fills a purchase dialog for a closet item or a room key, hands the purchase to the common
 * exchange, then brings back the screen the reader came from. Both Show methods first store the
 * item type and bundle id, then call SetItemBaseLayout, which writes the texts and binds the two
 * purchase buttons. A tap closes this popup before the next one opens, so what must outlive it
 * travels as copied values into the static AfterExchange. The route back depends on the item type,
 * the bundle id and the session's closet mark.
 */
#include "app/myroom/MyRoomExchangePopup.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/economy/unlock/ExchangePopup.h"
#include "app/home/onboarding/HomePanels.h"
#include "app/myroom/ClosetMessage.h"
#include "app/myroom/MyRoomCharaListPopup.h"
#include "app/myroom/MyRoomCharaReleasePopup.h"
#include "app/myroom/MyRoomClosetPopup.h"
#include "app/myroom/MyRoomKeysMessage.h"
#include "app/story/StoryOpeners.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(MyRoomExchangePopup);

using namespace SessionDataKey;

namespace {

// Distance of each button from the middle when two are shown: they stand at -80 and 80.
constexpr float kPairedButtonX = 80;

// An empty path leaves the texture as it is, but the icon is still switched on.
void ShowItemPicture(Node& icon, const std::string& imagePath) {
    if (!imagePath.empty()) ShowFadingPicture(icon.Find("Texture"), imagePath);
    icon.SetActive(true);
}

}  // namespace

void MyRoomExchangePopup::Describe(Binder<MyRoomExchangePopup>& bind) {
    // The close button is found by this name; the two purchase buttons get their handlers in
    // SetItemBaseLayout, because those carry ids.
    bind.Handler("OnCloseButton", &MyRoomExchangePopup::OnCloseButton);
}

const char* MyRoomExchangePopup::ItemWord(MyRoomClosetTab closetTab) {
    switch (closetTab) {
        case MyRoomClosetTab::DRESS_TAB: return Message::ClosetPopupDressTab;
        case MyRoomClosetTab::COMMENT_PACK_TAB: return Message::ClosetPopupCommentPackTab;
        case MyRoomClosetTab::BACKGROUND_TAB: return Message::ClosetPopupBackGroundTab;
        case MyRoomClosetTab::BACKGROUNDMUSIC_TAB: return Message::ClosetPopupBackGroundMusicTab;
        default: return "";
    }
}

// The three icons start hidden, so that the Show method that follows brings up just the one that
// fits the item.
void MyRoomExchangePopup::OnCreate() {
    for (const char* icon : {"CharaIcon", "ClosetBackgroundIcon", "ClosetFrameIcon"})
        Find("Panel/IconBase").Find(icon).SetActive(false);
}

void MyRoomExchangePopup::ShowMyRoomClosetExchangePopup(int point, int exchangeGetItemId, const std::string& itemName,
                                                        const std::string& imagePath, MyRoomClosetTab closetTab,
                                                        int bundleId) {
    // Must be set before SetItemBaseLayout, which reads it both to bind the set button and to
    // decide whether that button appears.
    mBundleId = bundleId;
    itemType = ITEM_TYPE_CLOSET;
    SetItemBaseLayout(point, exchangeGetItemId, itemName, ItemWord(closetTab));
    Node& icons = Find("Panel/IconBase");
    switch (closetTab) {
        case MyRoomClosetTab::DRESS_TAB:
        case MyRoomClosetTab::COMMENT_PACK_TAB: ShowItemPicture(icons.Find("ClosetBackgroundIcon"), imagePath); break;
        case MyRoomClosetTab::BACKGROUND_TAB:
        case MyRoomClosetTab::BACKGROUNDMUSIC_TAB: ShowItemPicture(icons.Find("ClosetFrameIcon"), imagePath); break;
        default: break;
    }
}

void MyRoomExchangePopup::ShowMyRoomCharaExchangePopup(int point, int exchangeGetItemId, const std::string& itemName,
                                                       const std::string& imagePath, int charaId) {
    // A room key belongs to no set; the zero hides the set button and later tells AfterExchange to
    // close the popup below.
    mBundleId = 0;
    itemType = ITEM_TYPE_CHARA;
    SetItemBaseLayout(point, exchangeGetItemId, itemName, Message::MyRoomExchangePopupCharaLabel);
    if (MasterDao::mCharaDao.GetDto(charaId)) ShowCharaIcon(Find("Panel/IconBase/CharaIcon"), imagePath, charaId);
}

void MyRoomExchangePopup::SetItemBaseLayout(int point, int exchangeGetItemId, const std::string& itemName,
                                            const std::string& itemTypeName) {
    Node& panel = Find("Panel");
    Node& item = panel.Find("ItemBase");
    item.Find<Label>("ItemLabel").SetText(itemName);
    item.Find<Label>("ConfirmLabel").SetText(Format(Message::MyRoomExchangePopupComfirmMessage, point, itemTypeName));
    item.Find<Label>("PointLabel").SetText(Format(Message::MyRoomExchangePopupPointLabel, UserDao::TotalPoint()));
    panel.Find<Label>("ExchangeButton/Label").SetText(Message::MyRoomExchangePopupExchangeButton);
    panel.Find<Label>("ExchangeBundleButton/Label").SetText(Message::MyRoomExchangePopupBundleExchange);
    panel.Find<Button>("ExchangeButton")
        .onTap.Set(Bind(&MyRoomExchangePopup::OnExchangeClosetButton, exchangeGetItemId));
    panel.Find<Button>("ExchangeBundleButton").onTap.Set(Bind(&MyRoomExchangePopup::OnBundlePopupButton, mBundleId));
    Node& exchange = panel.Find("ExchangeButton");
    Node& bundle = panel.Find("ExchangeBundleButton");
    // Zero means no set: the purchase button then stands alone at x 0. With bundle id 7 it moves
    // to -80 and the set button appears at 80.
    const bool hasBundle = mBundleId != 0;
    bundle.SetActive(hasBundle);
    exchange.position.x = hasBundle ? -kPairedButtonX : 0;
    if (hasBundle) bundle.position.x = kPairedButtonX;
}

void MyRoomExchangePopup::OnExchangeClosetButton(int getItemId) {
    // Copied before ClosePopup, since the callback runs after this popup has been closed and must
    // not reach back into its fields.
    const int type = itemType, bundleId = mBundleId;
    CommonPopupManager::ClosePopup();
    ExchangePopup::Show(getItemId, [type, bundleId] { AfterExchange(type, bundleId); });
}

// Bought or not. Below lies the closet, the character list, or nothing (a set's detail replaced itself by this).
void MyRoomExchangePopup::AfterExchange(int itemType, int bundleId) {
    const bool isFromCloset = SessionData::Get(MYROOM_CLOSET_OPEN_FLAG, false);
    if (itemType == ITEM_TYPE_CHARA) {
        // The list is shown anew after a key, so the popup underneath is closed first; otherwise
        // the new list would lie on top of it.
        if (isFromCloset || bundleId == 0) CommonPopupManager::ClosePopup();
        MyRoomCharaListPopup::Show();
        return;
    }
    // With the closet mark set, or without a set, the return is to the closet. With no mark and
    // bundle id 7, the set's detail 7 is opened again instead, and nothing is closed, as nothing
    // lies below.
    if (isFromCloset || bundleId == 0) {
        CommonPopupManager::ClosePopup();
        SessionData::Delete(MYROOM_CLOSET_OPEN_FLAG);
        MyRoomClosetPopup::Show(0, MyRoomClosetTab::DEFAULT);  // his stored closet, rebuilt with the new item
        return;
    }
    OpenBundleDetail(bundleId);
}

void MyRoomExchangePopup::OnBundlePopupButton(int bundleId) {
    CommonPopupManager::ClosePopup();
    OpenBundleDetail(bundleId);
}

// A purchase given up here leaves no closet mark for a later one elsewhere to find.
void MyRoomExchangePopup::OnCloseButton() {
    SessionData::Delete(MYROOM_CLOSET_OPEN_FLAG);
    CommonPopupManager::ClosePopup();
}

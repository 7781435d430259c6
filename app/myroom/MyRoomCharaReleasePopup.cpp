/*
 * Opens a locked character for one key, or sends the reader to the purchase when he has none.
 * ShowPopup keeps the ids, price, name and key count in fields, and OnTapUseButton picks the path
 * from that count. With a key, MyroomKeyUseTask posts the use and then reads the answer from
 * MyRoomCharaReleaseDao: a 1 brings up the success popup, anything else an error and a reload of
 * the room. The popups lie over the character list, so those beneath are closed before a new list
 * is shown.
 */
#include "app/myroom/MyRoomCharaReleasePopup.h"

#include "app/core/Message.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/FadingPicture.h"
#include "app/data/MasterDao.h"
#include "app/myroom/MyRoomCharaDao.h"
#include "app/myroom/MyRoomCharaExchangePopup.h"
#include "app/myroom/MyRoomCharaListPopup.h"
#include "app/myroom/MyRoomKeysMessage.h"
#include "app/myroom/MyRoomPaths.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(MyRoomCharaReleasePopup);
REGISTER_COMPONENT(MyRoomCharaReleaseSuccessPopup);

// The logo is found through the character's own master row, then his title's. An empty path or a
// missing row leaves that part as it was, and the icon is shown all the same.
void ShowCharaIcon(Node& icon, const std::string& imagePath, int charaId) {
    if (!imagePath.empty()) ShowFadingPicture(icon.Find("Texture"), imagePath);
    if (const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(charaId)) {
        if (const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(chara->titleId))
            LazyLoadTexture::Show(icon.Find<Picture>("TitleLogo"), title->ImgUrl());
    }
    icon.SetActive(true);
}

void MyRoomCharaReleasePopup::Describe(Binder<MyRoomCharaReleasePopup>& bind) {
    bind.Handler("OnTapUseButton", &MyRoomCharaReleasePopup::OnTapUseButton);
    bind.Handler("OnCloseButton", &MyRoomCharaReleasePopup::OnCloseButton);
}

// Each release popup posts once.
void MyRoomCharaReleasePopup::OnCreate() {
    Find("CharaIcon").SetActive(false);
    MyRoomCharaReleaseDao::Reset();
    Find<Label>("Label").SetText(Message::MyRoomCharaReleaseHeaderLabel);
    Find<Label>("MyRoomKeyNumber/Title/Label").SetText(Message::MyRoomCharaReleaseKeyTitleLabel);
    Find<Label>("UseButton/Label").SetText(Message::MyRoomCharaReleaseKeyUseLabel);
}

void MyRoomCharaReleasePopup::ShowPopup(int point, int getItemId, int exchangeGetItemId, std::string itemName,
                                        std::string imagePath, int charaId, int myroomKeyCount) {
    releasePoint = point;
    releaseGetItemId = getItemId;
    releaseExchangeGetItemId = exchangeGetItemId;
    releaseItemName = itemName;
    userMyroomKeyCount = myroomKeyCount;
    Find<Label>("CharaName").SetText(itemName);
    // With 3 keys the labels read 3 and 2; with none both read 0, so no -1 appears.
    const bool hasKey = myroomKeyCount >= 1;
    Find<Label>("MyRoomKeyNumber/BeforeLabel").SetText(hasKey ? std::to_string(myroomKeyCount) : "0");
    Find<Label>("MyRoomKeyNumber/AfterLabel").SetText(hasKey ? std::to_string(myroomKeyCount - 1) : "0");
    ShowCharaIcon(Find("CharaIcon"), imagePath, charaId);
}

void MyRoomCharaReleasePopup::OnTapUseButton() {
    // One key gives 1 - 1 = 0 and is spent; none gives -1 and leads to the purchase.
    if (userMyroomKeyCount - EXCHANGE_KEY_COUNT >= 0) {
        StartTask(MyroomKeyUseTask());
        return;
    }
    // Closing the purchase takes this popup with it.
    CommonPopupManager::ShowPopup<MyRoomCharaExchangePopup>(KestleConfig::POPUP_MYROOM_CHARA_EXCHANGE,
                                                            CommonPopupManager::ClosePopup)
        .ShowMyRoomCharaExchangePopup(releasePoint, releaseExchangeGetItemId, releaseItemName);
}

// Only this call's own answer opens him: the result is cleared before it is asked.
Task MyRoomCharaReleasePopup::MyroomKeyUseTask() {
    // A second tap during the wait ends here, so one key use is sent at a time; the flag is let go
    // once the call is back.
    if (std::exchange(isUsing_, true)) co_return;
    co_await MyRoomCharaReleaseDao::Using({{"m_get_item_id", releaseGetItemId}});
    isUsing_ = false;
    if (MyRoomCharaReleaseDao::useResult == 1) {
        // Closing the success popup runs this callback: the first close takes this release popup,
        // the second the old list, and Show comes last so that neither takes the new list.
        CommonPopupManager::ShowPopup<MyRoomCharaReleaseSuccessPopup>(KestleConfig::POPUP_MYROOM_CHARA_RELEASE_SUCCESS,
                                                                      [] {
                                                                          CommonPopupManager::ClosePopup();
                                                                          CommonPopupManager::ClosePopup();
                                                                          MyRoomCharaListPopup::Show();
                                                                      })
            .ShowPopup(MyRoomCharaReleaseDao::myroomKeyCount);
        co_return;
    }
    // A failed call lands here too, as useResult is then 0. The room is reloaded in place of
    // showing the list again.
    CommonPopupManager::ShowSmallPopupMessage(Message::ApiErrorUnknown, [] {
        CommonPopupManager::ClosePopup();
        Scene::StartTask(CommonSceneManager::LoadScene(SceneName::MyRoomScene));
    });
}

void MyRoomCharaReleasePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

void MyRoomCharaReleaseSuccessPopup::Describe(Binder<MyRoomCharaReleaseSuccessPopup>& bind) {
    bind.Handler("OnCloseButton", &MyRoomCharaReleaseSuccessPopup::OnCloseButton);
}

void MyRoomCharaReleaseSuccessPopup::OnCreate() {
    Find<Label>("Label").SetText(Message::MyRoomCharaReleaseSuccessHeaderLabel);
    Find<Label>("MyRoomKeyLabel").SetText(Message::MyRoomCharaReleaseSuccessKeyLabel);
    Find<Label>("MyRoomKeyNumber/Title/Label").SetText(Message::MyRoomCharaReleaseSuccessKeyTitleLabel);
    Find<Label>("CloseButton/Label").SetText(Message::Close);
}

void MyRoomCharaReleaseSuccessPopup::ShowPopup(int myroomKeyCount) {
    Find<Label>("MyRoomKeyNumber/AfterLabel").SetText(std::to_string(myroomKeyCount));
}

// The callback given at opening does the rest, so this popup needs to know nothing of those under
// it.
void MyRoomCharaReleaseSuccessPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

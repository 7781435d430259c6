// The characters a room may be kept with. A released one is chosen and set (the room reloads for him); a locked one
// that a key opens leads to the key's use, or to buying one. Opened with the room's status: 0 changes the character
// of a room, any other is the first choice at the entrance.
//
//     CommonPopupManager::ShowPopup<MyRoomCharaListPopup>(KestleConfig::POPUP_MYROOM_CHARA_LIST)
//         .ShowMyRoomCharaListPopup(MyRoomDao::myRoomStatus);
#pragma once

#include <string>

#include "app/myroom/MyRoomPaths.h"
#include "platform/core/Binder.h"

class Label;
struct MyRoomCharaDto;

class MyRoomCharaListPopup : public Component {
public:
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0;

    static void Describe(Binder<MyRoomCharaListPopup>& bind);
    /// Pushes a fresh list with the room's status.
    static MyRoomCharaListPopup& Show();

    void ShowMyRoomCharaListPopup(int status);

    void OnTapChara(int charaId, Ref<Node> row, int isStoryFlag, int liteFlag);
    void OnTapExchangeChara(int charaId, int point, int getItemId, int exchangeGetItemId, std::string itemName,
                            std::string imagePath, int isStoryFlag, int liteFlag);
    void OnTapSubmitCharaButton();
    void OnCloseButton();

    /// The "Lite" or "no story yet" attention, whose "Yes" closes it and then runs `next`.
    static void ShowAttention(int liteFlag, const std::string& name, Action next);

    int firstStatus = 0;
    Ref<Node> OnTapObject;
    int OnTapCharaId = 0, OnTapCharaIsStory = 0, OnTapCharaLiteFlag = 0;

    Ref<Node> mItemGrid, mItemBase;
    Ref<Label> mHeaderLabel, mAttentionLabel, mKeyNumberLabel, mUnitLabel;

protected:
    void OnCreate() override;

private:
    Task ShowTask();
    void SetMyroomKeyInfo();
    void SetCharaInfo();
    void CreateItem(const MyRoomCharaDto& chara, int index);
    void Select(Node& row, int charaId, int isStoryFlag, int liteFlag);
    void OnTapSubmitCharaAddStoryCheck(const std::string& name, int isStory);
    void OpenConfirmPopup(const std::string& message);
    static Task SetCharaTask(int charaId);

    float unitX_ = 0;
    bool isSetting_ = false;
};

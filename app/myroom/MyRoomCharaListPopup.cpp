/*
 * Lays out the characters as a grid of cells and carries the reader's choice to the room. Opening
 * stores the room's status and starts ShowTask, which asks for the list anew, fills in the key
 * count and builds the cells. Taps on released cells move the selection held in the OnTap fields;
 * taps on locked ones that a key opens lead to the release popup. Submitting reads that selection,
 * may show an attention first, and after a confirmation ends in SetCharaTask, which stores the
 * character and reloads the room.
 */
#include "app/myroom/MyRoomCharaListPopup.h"

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/FadingPicture.h"
#include "app/data/MasterDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/myroom/MyRoomCharaDao.h"
#include "app/myroom/MyRoomCharaReleasePopup.h"
#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomKeysMessage.h"
#include "app/myroom/MyRoomPaths.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(MyRoomCharaListPopup);

namespace {

constexpr int kColumns = 3, kAttentionFontSize = 16;
constexpr float kUnitShiftTens = 10, kUnitShiftHundreds = 20;
constexpr Color kLockedPriceTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void MyRoomCharaListPopup::Describe(Binder<MyRoomCharaListPopup>& bind) {
    bind.Field("mItemGrid", &MyRoomCharaListPopup::mItemGrid);
    bind.Field("mItemBase", &MyRoomCharaListPopup::mItemBase);
    bind.Field("mHeaderLabel", &MyRoomCharaListPopup::mHeaderLabel);
    bind.Field("mAttentionLabel", &MyRoomCharaListPopup::mAttentionLabel);
    bind.Field("mKeyNumberLabel", &MyRoomCharaListPopup::mKeyNumberLabel);
    bind.Field("mUnitLabel", &MyRoomCharaListPopup::mUnitLabel);
    bind.Handler("OnTapSubmitCharaButton", &MyRoomCharaListPopup::OnTapSubmitCharaButton);
    bind.Handler("OnCloseButton", &MyRoomCharaListPopup::OnCloseButton);
}

MyRoomCharaListPopup& MyRoomCharaListPopup::Show() {
    auto& popup = CommonPopupManager::ShowPopup<MyRoomCharaListPopup>(KestleConfig::POPUP_MYROOM_CHARA_LIST);
    popup.ShowMyRoomCharaListPopup(MyRoomDao::myRoomStatus);
    return popup;
}

void MyRoomCharaListPopup::OnCreate() {
    mHeaderLabel->SetText(Message::MyRoomCharaListPopupHeaderLabel);
    mAttentionLabel->SetText(Message::MyRoomCharaListPopupAttentionLabel);
    mItemBase->Find<Label>("NoLabel/Label").SetText(Message::MyRoomCharaReleaseNoLabel);
    // The starting place is kept before any shift, as the base for each later one.
    unitX_ = mUnitLabel->GetNode().position.x;
}

void MyRoomCharaListPopup::ShowMyRoomCharaListPopup(int status) {
    firstStatus = status;
    StartTask(ShowTask());
}

// Laid out whether or not the call succeeded: a failed one leaves the list of the run's last.
Task MyRoomCharaListPopup::ShowTask() {
    // Using sends nothing while a reply is held, so without the reset the popup would show the old
    // keys and locks after a release.
    MyRoomCharaListDao::Reset();
    co_await MyRoomCharaListDao::Using();
    SetMyroomKeyInfo();
    SetCharaInfo();
    Find<Button>("CharaChangeButton/Button").onTap.Set(Bind(&MyRoomCharaListPopup::OnTapSubmitCharaButton));
}

void MyRoomCharaListPopup::SetMyroomKeyInfo() {
    const int count = MyRoomCharaListDao::myroomKeyCount;
    mKeyNumberLabel->SetText(std::to_string(count));
    // A count of 7 leaves the unit in place, 12 moves it by 10 and 100 by 20. The shift is added
    // to unitX_, not to the present position, so repeated calls do not push it further.
    const float shift = count >= 100 ? kUnitShiftHundreds : count >= 10 ? kUnitShiftTens : 0;
    mUnitLabel->GetNode().position.x = unitX_ + shift;
}

void MyRoomCharaListPopup::SetCharaInfo() {
    mItemGrid->DestroyChildren();
    const std::vector<MyRoomCharaDto>& list = MyRoomCharaListDao::CharaList();
    for (int index = 0; index < static_cast<int>(list.size()); ++index) CreateItem(list[index], index);
    // Cells are built with their frames off; the chosen one gets its frame here, after the loop,
    // when a later active record can no longer take the selection over. The selected frame stands
    // in place of the lite frame.
    if (OnTapObject) {
        OnTapObject->Find("Frame").SetActive(true);
        OnTapObject->Find("LiteFrame").SetActive(false);
    }
    // A record without its master rows makes no cell, but still counts for the filler.
    const int count = static_cast<int>(list.size());
    // Seven records leave 7 % 3 = 1, so two fillers complete the last row; nine leave 0 and need
    // none.
    if (count % kColumns != 0) {
        for (int filler = 0; filler < kColumns - count % kColumns; ++filler)
            mItemBase->Parent()->Find("DummySprite").Clone(*mItemGrid).SetActive(true);
    }
    mItemBase->SetActive(false);
    mItemGrid->Get<Grid>().Reposition();
}

void MyRoomCharaListPopup::CreateItem(const MyRoomCharaDto& chara, int index) {
    const Row<MCharaDto> master = MasterDao::mCharaDao.GetDto(chara.charaId);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(chara.titleId);
    // The name and the logo come from the master rows, so a record lacking either is skipped
    // before anything is cloned.
    if (!master || !title) return;

    Node& row = mItemBase->Clone(*mItemGrid);
    // Three padded digits keep the names in list order even when compared as text: "002" comes
    // before "010".
    row.name = Format("{0:D3}", index);
    row.Find<Label>("CharaLabel").SetText(master->name.value_or(""));
    if (const std::string url = chara.ImageFilePath(); !url.empty())
        ShowFadingPicture(row.Find("Portrait/Texture"), url);
    LazyLoadTexture::Show(row.Find<Picture>("TitleLogo"), title->ImgUrl());

    const bool isFirstChoice = firstStatus != MyRoomDao::MYROOM_STATUS_PLAYING;
    Node& locked = row.Find("NoLabel");
    auto& button = row.Get<Button>();
    if (chara.releaseFlag == FLAG_ON) {
        locked.SetActive(false);
        const bool showsLevel = chara.liteFlag == FLAG_OFF && chara.level >= 1;
        row.Find("LevelLabel").SetActive(showsLevel);
        row.Find<Label>("LevelLabel/Level").SetText(Format(Message::MyRoomCharaListPopupLevelLabel, chara.level));
        button.onTap.Set(
            Bind(&MyRoomCharaListPopup::OnTapChara, chara.charaId, Ref<Node>(row), chara.isStoryFlag, chara.liteFlag));
    } else {
        locked.SetActive(true);
        row.Find("LevelLabel").SetActive(false);
        if (chara.exchangeFlag == FLAG_ON) {
            locked.Find<Label>("Price/KeyNum").SetText("1");
            locked.Find<Label>("Price/Label").SetText(std::to_string(chara.point));
            button.onTap.Set(Bind(&MyRoomCharaListPopup::OnTapExchangeChara, chara.charaId, chara.point,
                                  chara.getItemId, chara.exchangeGetItemId, master->name.value_or(""),
                                  chara.ImageFilePath(), chara.isStoryFlag, chara.liteFlag));
        } else {
            // No key opens this one: a dash and the no-price text stand on a dimmed sprite, and
            // the tap is cleared because it would lead nowhere.
            locked.Find<Label>("Price/KeyNum").SetText("-");
            locked.Find<Label>("Price/Label").SetText(Message::ShopPriceNo);
            locked.Find<Sprite>("Price").color = kLockedPriceTint;
            button.onTap.Clear();
        }
        locked.Find<Label>("ScoreLabel/Score")
            .SetText(Format(Message::MyRoomCharaListPopupScoreLabel, chara.totalScore));
        locked.Find("ScoreLabel").SetActive(chara.totalScore != 0 && !isFirstChoice);
    }
    // On the first choice the score moves from the lock's label to the pop, shown only above 0,
    // and the level is hidden even on released cells.
    if (isFirstChoice) {
        row.Find("LevelLabel").SetActive(false);
        row.Find("FirstScorePop").SetActive(chara.totalScore > 0);
        row.Find<Label>("FirstScorePop/Score").SetText(Format(Message::MyRoomCharaListPopupScorePop, chara.totalScore));
    }
    // The first record is the default choice, and a later active one overrides it: with the third
    // record active, Select runs for index 0 and then for index 2.
    if (chara.activeFlag == FLAG_ON || index == 0) Select(row, chara.charaId, chara.isStoryFlag, chara.liteFlag);
    row.Find("Frame").SetActive(false);
    row.Find("LiteFrame").SetActive(chara.liteFlag == FLAG_ON);
    row.Find("PlayIcon").SetActive(chara.compelMessageFlag == FLAG_ON);
    row.SetActive(true);
}

// These four fields describe one cell and must change together, since submitting takes the name
// from the node and the id from OnTapCharaId. The frames are left to the caller.
void MyRoomCharaListPopup::Select(Node& row, int charaId, int isStoryFlag, int liteFlag) {
    OnTapObject = Ref<Node>(row);
    OnTapCharaId = charaId;
    OnTapCharaIsStory = isStoryFlag;
    OnTapCharaLiteFlag = liteFlag;
}

void MyRoomCharaListPopup::OnTapChara(int charaId, Ref<Node> row, int isStoryFlag, int liteFlag) {
    if (!row) return;
    if (!row->Find("Frame").IsActiveSelf()) {
        if (OnTapObject) {
            OnTapObject->Find("Frame").SetActive(false);
            // OnTapCharaLiteFlag still belongs to the old cell here, so its lite frame has to be
            // put back before Select overwrites the flag.
            if (OnTapCharaLiteFlag == FLAG_ON) OnTapObject->Find("LiteFrame").SetActive(true);
        }
        row->Find("Frame").SetActive(true);
        row->Find("LiteFrame").SetActive(false);
        Select(*row, charaId, isStoryFlag, liteFlag);
    }
    OnTapCharaIsStory = isStoryFlag;
}

void MyRoomCharaListPopup::ShowAttention(int liteFlag, const std::string& name, Action next) {
    const std::string text = liteFlag == FLAG_ON ? std::string(Message::MyRoomCharaLiteAttention)
                                                 : Format(Message::MyRoomCharaStoryAddLaterAttention, name);
    // The attention closes before next runs, because next may open a popup, which a close coming
    // afterwards would take instead.
    const auto onYes = [next = std::move(next)] {
        CommonPopupManager::ClosePopup();
        if (next) next();
    };
    CommonPopupManager::ShowSmallPopupMessage(text, {}, kAttentionFontSize, {Message::Yes, onYes});
}

void MyRoomCharaListPopup::OnTapExchangeChara(int charaId, int point, int getItemId, int exchangeGetItemId,
                                              std::string itemName, std::string imagePath, int isStoryFlag,
                                              int liteFlag) {
    // Captured by value, as the lambda may run once the attention is answered, after this call has
    // returned. The key count alone is read when it runs.
    const auto release = [=] {
        CommonPopupManager::ShowPopup<MyRoomCharaReleasePopup>(KestleConfig::POPUP_MYROOM_CHARA_RELEASE)
            .ShowPopup(point, getItemId, exchangeGetItemId, itemName, imagePath, charaId,
                       MyRoomCharaListDao::myroomKeyCount);
    };
    if (isStoryFlag != 0) return release();
    ShowAttention(liteFlag, itemName, release);
}

void MyRoomCharaListPopup::OnTapSubmitCharaButton() {
    if (!OnTapObject) return;  // nothing to set: the list came empty
    const std::string name = OnTapObject->Find<Label>("CharaLabel").Text();
    if (firstStatus == MyRoomDao::MYROOM_STATUS_PLAYING) {
        return OpenConfirmPopup(Format(Message::MyRoomCharaListPopupComfirmMessage, name));
    }
    OnTapSubmitCharaAddStoryCheck(name, OnTapCharaIsStory);
}

void MyRoomCharaListPopup::OnTapSubmitCharaAddStoryCheck(const std::string& name, int isStory) {
    const std::string confirm = Format(Message::MyRoomCharaListPopupComfirmFirstMessage, name);
    if (isStory != 0) return OpenConfirmPopup(confirm);
    ShowAttention(OnTapCharaLiteFlag, name, Bind(&MyRoomCharaListPopup::OpenConfirmPopup, confirm));
}

// The message stays until the room has reloaded; its buttons act once.
void MyRoomCharaListPopup::OpenConfirmPopup(const std::string& message) {
    // The id is fixed when the question opens, so the answer sets the character named in the
    // message.
    const int charaId = OnTapCharaId;
    const auto onOkay = [this, charaId] {
        // The first press sets isSetting_ and goes on; a later press finds it true and stops, so
        // one list popup posts a single setting.
        if (std::exchange(isSetting_, true)) return;
        // Static and given its id by value, the task needs nothing from the popup while the scene
        // is being replaced.
        Scene::StartTask(SetCharaTask(charaId));
    };
    CommonPopupManager::ShowSmallPopupMessage(
        message, {}, MessagePopup::DEFAULT_FONT_SIZE,
        {Message::MyRoomCharaListPopupSubmitButton, Bind(onOkay), Message::MyRoomCharaListPopupCancelButton,
         CommonPopupManager::ClosePopup});
}

// The room reloads whatever the answer: a refusal is told by the call's own error.
Task MyRoomCharaListPopup::SetCharaTask(int charaId) {
    co_await MyRoomSettingDao::Using(KestleConfig::API_MYROOM_SETTING, {{"chara_id", charaId}});
    co_await CommonSceneManager::LoadScene(SceneName::MyRoomScene);
}

void MyRoomCharaListPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

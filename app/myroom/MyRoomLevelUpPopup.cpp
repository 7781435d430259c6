/*
 * Shows either the ordinary level-up, with its burst and list of released things, or the one-time
 * first level without them. OnStart chooses by a stored flag, and SetFirstLevel deletes that flag.
 * The popup takes no arguments: character, level and releases come from the static fields of
 * MyRoomDao, which must be filled before it starts.
 */
#include "app/myroom/MyRoomLevelUpPopup.h"

#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomEffects.h"
#include "app/myroom/MyRoomMessage.h"
#include "app/myroom/MyRoomSceneController.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(MyRoomLevelUpPopup);

using Tarnix::TXPermanentData::GetData;

void MyRoomLevelUpPopup::Describe(Binder<MyRoomLevelUpPopup>& bind) {
    bind.Handler("OnCloseButton", &MyRoomLevelUpPopup::OnCloseButton);
}

void MyRoomLevelUpPopup::OnStart() {
    if (GetData(PrefsDataKey::MYROOM_FIRST_FLAG) == "1") return SetFirstLevel();
    SetLevelUp();
    // The texts are set first, and the contents' animation is left to the effect's callback, so
    // the panel is ready when it plays.
    Find<MyRoomLevelUpEffectController>("LevelUpEffect").PlayLevelUpEffect(Bind([this] {
        Find<Animator>("Panel").Play("MyRoomLevelUpEffect_Contents");
    }));
}

void MyRoomLevelUpPopup::SetLevelUp() {
    const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(MyRoomDao::charaId);
    // Without a master row the panel's texts and item area stay untouched, though OnStart still
    // plays the effect.
    if (!chara) return;
    Node& panel = Find("Panel");
    panel.Find<Label>("LevelUpInfo/CharaLabel").SetText(Format(Message::MyRoomLevelUpChara, chara->name.value_or("")));
    panel.Find<Label>("LevelUpInfo/LevelLabel").SetText(Format(Message::MyRoomLevelUpLevel, MyRoomDao::level));
    panel.Find<Label>("LevelUpInfo/Label").SetText(Message::MyRoomLevelCaption);
    const bool hasItems = !MyRoomDao::releaseCategoryList.empty();
    if (hasItems) {
        for (int index = 0; const std::string& text : MyRoomDao::releaseCategoryList) CreateItem(index++, text);
        // The popup may run without the room scene; the history icon is touched only when a room
        // is running, and shows when the level released a story.
        if (auto* room = MyRoomSceneController::Running())
            room->Find("MainCamera/ScrollPanel/HistoryPopIcon").SetActive(MyRoomDao::releaseGstoryId != 0);
        panel.Find<Label>("Item/GetLabel").SetText(Message::MyRoomLevelUpGet);
    } else {
        panel.Find<Label>("Item/NoLabel").SetText(Message::MyRoomLevelUpNone);
    }
    // The three switches are set both ways, so either the "none" text shows, or the caption with
    // its grid.
    panel.Find("Item/NoLabel").SetActive(!hasItems);
    panel.Find("Item/GetLabel").SetActive(hasItems);
    panel.Find("Item/Grid").SetActive(hasItems);
}

void MyRoomLevelUpPopup::CreateItem(int index, const std::string& data) {
    Node& grid = Find("Panel/Item/Grid");
    Node& item = Find("Panel/Item/ItemBase").Clone(grid);
    // Two digits make the names sort as text in list order: 2 becomes "02" and stays before "10".
    item.name = Format("{0:D2}", index);
    item.SetActive(true);
    item.Find<Label>("Label").SetText(data);
}

void MyRoomLevelUpPopup::SetFirstLevel() {
    // Deleted before anything else, so the next start takes the ordinary path even if the
    // character's row is missing below.
    Tarnix::TXPermanentData::Delete(PrefsDataKey::MYROOM_FIRST_FLAG);
    Find("LevelUpFirst_en").SetActive(true);
    Find("LevelUpEffect").SetActive(false);
    // Without the burst the contents rise at once.
    Find<Animator>("Panel").Play("MyRoomLevelUpEffect_Contents");
    const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(MyRoomDao::charaId);
    if (!chara) return;
    Node& panel = Find("Panel");
    panel.Find<Label>("LevelUpInfo/CharaLabel")
        .SetText(Format(Message::MyRoomLevelUpFirstChara, chara->name.value_or("")));
    Node& level = panel.Find("LevelUpInfo/LevelLabel");
    // The first-level layout has its own place for the level, so the node is moved before its text
    // is set.
    level.position = {100, 6};
    level.Get<Label>().SetText(Format(Message::MyRoomLevelUpLevel, MyRoomDao::level));
    panel.Find<Label>("LevelUpInfo/Label").SetText(Message::MyRoomLevelUpFirstLabel);
    panel.Find("FirstTexture_en").SetActive(true);
    // The first level lists no releases; the whole item area is hidden instead of filled.
    panel.Find("Item").SetActive(false);
    panel.SetActive(true);
}

void MyRoomLevelUpPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

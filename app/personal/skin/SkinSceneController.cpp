#include "app/personal/skin/SkinSceneController.h"

#include <algorithm>

#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/WindowMargin.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/logs/EventLogDao.h"
#include "app/personal/skin/SkinDao.h"
#include "app/personal/skin/SkinMessage.h"
#include "app/shell/ShellOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(SkinSceneController);

void SkinSceneController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::SkinSceneName, SelectedFooterButtonType::NONE, true);
    StartResidentTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "SkinScene", "", "", ""));
    Node& scroll = Find("MainCamera/Frame/Skins/ScrollPanel");
    mGrid = scroll.Find("Grid");
    mSkinsButtonBase = scroll.Find("SkinBase");
}

void SkinSceneController::OnStart() {
    Component::StartTask(StartTask());
}

Task SkinSceneController::StartTask() {
    co_await SkinDao::Using();
    for (const SkinDto& skin : SkinDao::SkinList()) CreateSkinButton(skin);
    GridSort();
    mSkinsButtonBase->SetActive(false);
    co_await CommonSceneManager::StartScene();
}

// In the order of the entries' names, the texts of their sort numbers: "10" comes before "2".
void SkinSceneController::GridSort() {
    std::vector<Node*> entries = mGrid->Children();
    std::ranges::stable_sort(entries, {}, [](const Node* entry) { return entry->name; });
    for (int index = 0; Node * entry : entries) entry->SetSiblingIndex(index++);
    mGrid->Get<Grid>().Reposition();
}

void SkinSceneController::CreateSkinButton(const SkinDto& skin) {
    Node& entry = mSkinsButtonBase->Clone(*mGrid);
    entry.name = std::to_string(skin.sortNo);
    entry.scale = {1, 1};
    entry.SetActive(true);
    entry.Find<Label>("ApplyButton/Label").SetText(Message::ApplyLabel);
    entry.Find<Label>("ContentHeader/Label").SetText(skin.name);
    entry.Find<Button>("ApplyButton").onTap.Set([skinId = skin.skinId, color = skin.menuColor] {
        OnTapApplyButton(skinId, color);
    });
    LazyLoadTexture::Show(entry.Find<Picture>("SkinTexture"), skin.ImgFileName(),
                          [entry = Ref<Node>(entry)](const TexturePtr& texture) {
                              if (!texture || !entry) return;
                              entry->Find("SkinTexture/Loading").SetActive(false);
                              TweenAlpha::Begin(entry->Find("SkinTexture"), 1, 0.3f).Restart(0, 1);
                          });
}

void SkinSceneController::OnTapApplyButton(int skinId, const std::string& color) {
    Prefs::SetInt("skin_bg_name", skinId);
    Prefs::SetString("skin_color", color);
    Prefs::Save();
    RecolorHeader();
    WindowMargin::Create().SetMaskTexture();
}

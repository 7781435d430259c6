/*
 * Creates the loading indicator on demand and switches it on and off. GetLoadingPanel hands out
 * one shared panel, OnCreate dresses it for the running scene, and LoadingScope ties its
 * visibility to the scope's own lifetime.
 */
#include "app/core/net/LoadingPanel.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/scene/Overlay.h"
#include "app/core/scene/SceneName.h"
#include "app/data/MasterDao.h"
#include "platform/animation/Tween.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(LoadingPanel);

namespace {

constexpr int kOverCover = 501;

struct CharacterSet {
    std::string_view name;
    int count;
};
constexpr CharacterSet kSets[] = {{"set1", 9}, {"set2", 12}, {"set3", 7}, {"set4", 6},
                                  {"set5", 6}, {"set6", 5},  {"set7", 9}};

/// The set stays for the whole run, and the picture until the next reply from the server.
std::string ChooseCharacter() {
    const CharacterSet* set = std::ranges::find(kSets, MasterDao::loadingIconName, &CharacterSet::name);
    if (set == std::end(kSets)) set = &kSets[Random::Int(0, std::size(kSets))];
    MasterDao::loadingIconName = set->name;
    // Zero means no picture is chosen yet. The upper bound is exclusive, so "set2" with its count
    // of 12 gives 1 to 12, and 12 makes the path "Common/tibi_chara/set2/loading_012".
    if (MasterDao::tibiIconNum == 0) MasterDao::tibiIconNum = Random::Int(1, set->count + 1);
    return Format("Common/tibi_chara/{0}/loading_0{1}", set->name, MasterDao::tibiIconNum);
}

}  // namespace

LoadingPanel& CommonWebRequest::GetLoadingPanel() {
    static Ref<LoadingPanel> mLoadingPanel;
    // The reference empties when the panel is destroyed with its scene, so the next request builds
    // a new one. It starts hidden, since asking for the panel must not show it.
    if (!mLoadingPanel) {
        mLoadingPanel = Overlay::Add("Prefabs/Common/LoadingPanel").Get<LoadingPanel>();
        mLoadingPanel->Invisibul();
    }
    return *mLoadingPanel;
}

void LoadingPanel::OnCreate() {
    Find<Picture>("Icon_tibi").texture = Texture::TryLoad(ChooseCharacter());

    using enum SceneName;
    if (IsRunningScene(PlayScene) || IsRunningScene(PlaySceneChatMode) || IsRunningScene(PlaySceneNovelMode)) {
        auto& icon = Find<Picture>("Icon");
        icon.texture = Texture::Load("Common/loading_icon");
        icon.SetSize(50, 50);
        icon.Get<TweenRotation>().duration = 1;
        Find("Icon_tibi").SetActive(false);
    }
}

void LoadingPanel::Visible(int panelDepth) {
    // The popup camera decides layer and depth together: without it a plain call gives "UI" at
    // 501, with it "Popup" at 700.
    const bool hasPopups = Scene::TryFind("PopupCamera");
    GetNode().SetLayer(hasPopups ? "Popup" : "UI");
    Get<Panel>().depth = hasPopups ? panelDepth : kOverCover;
    SetActive(true);
}

LoadingScope::LoadingScope(bool show) : isWanted_(show) {
    Show();
}

void LoadingScope::Show() {
    if (!isWanted_) return;
    panel_ = CommonWebRequest::GetLoadingPanel();
    panel_->Visible();
}

void LoadingScope::Hide() {
    if (panel_) panel_->Invisibul();
    // Emptying the reference makes a second Hide, such as the destructor's, leave alone an
    // indicator that someone else has shown since.
    panel_ = nullptr;
}

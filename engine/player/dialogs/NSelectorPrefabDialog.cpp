/*
 * Makes the mini-game that a selector of style ANIMATION names, and tells by the result of Show
 * whether it can be played. The load calls OnLoaded, which creates the game, fills its captions
 * and activates the dialog, all before Show makes its last check. If the load throws or yields
 * nothing usable, Destroy drops the selector again, so the dialog is free for the next choice.
 */
#include "engine/player/dialogs/NSelectorPrefabDialog.h"

#include "engine/Log.h"
#include "engine/player/cache/ResourceManager.h"
#include "platform/core/Trace.h"
#include "platform/data/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapArea.h"

namespace ScriptEngine {

REGISTER_COMPONENT(NSelectorPrefabDialog);

void NSelectorPrefabDialog::OnCreate() {
    _Resource = GetNode().Add<ResourceManager>().AddResource<ResourceDirectory>();
    SceneDialog::OnCreate();
}

bool NSelectorPrefabDialog::Show(std::shared_ptr<ArticleSelector> selector) {
    if (_Selector || selector->Style != SelectorStyleType::ANIMATION) return false;
    _Selector = std::move(selector);
    try {
        // The built-in resources answer at once.
        _Resource->LoadObjectTemplate(_Selector->Prefab.value_or(""), [this](Layout game) { OnLoaded(game); });
    } catch (const std::exception& error) {
        Log::Singleton().Error("No Instantiate :" + _Selector->Prefab.value_or("") + "@" + error.what() + "\n" +
                               CurrentTrace());
    }
    // This check relies on the load having answered already. A game without a tap area could never
    // be answered, so it is removed.
    if (!_Prefab || !_Prefab->FindBelow<TapArea>(Node::Search::All)) Destroy();
    return IsShown();
}

void NSelectorPrefabDialog::OnLoaded(Layout game) {
    // An empty template or a second answer is ignored, so there is at most one game.
    if (!game || _Prefab) return;
    _Prefab = game.Instantiate(GetNode());
    FillCaptions();
    SetActive(true);
}

void NSelectorPrefabDialog::FillCaptions() {
    constexpr std::string_view kPrefix = "Caption";
    for (Label* label : _Prefab->AllBelow<Label>(Node::Search::All)) {
        const std::string& name = label->GetNode().name;
        // Caption1 gives 1. Other names fall back to -1, and a label keeps its text when no choice
        // is found.
        const auto index = name.starts_with(kPrefix) ? Text::TryParseInt(name.substr(kPrefix.size())) : std::nullopt;
        if (const auto choice = _Selector->NthChoice(index.value_or(-1))) label->SetText(choice->Text.value_or(""));
    }
}

void NSelectorPrefabDialog::Destroy() {
    if (const auto game = std::exchange(_Prefab, nullptr)) game->Destroy();
    _Selector.reset();
    SetActive(false);
}

}  // namespace ScriptEngine

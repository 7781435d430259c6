// A choice as a mini-game (engine/player/games), made from the built-in template that the selector names. The game's
// labels named "Caption0", "Caption1" ... get the texts of the choices.
#pragma once

#include "engine/model/Article.h"
#include "engine/player/dialogs/SceneDialog.h"
#include "platform/layout/Layout.h"

namespace ScriptEngine {

class ResourceManager;

class NSelectorPrefabDialog : public SceneDialog<NSelectorPrefabDialog> {
public:
    // False while busy, for any style but ANIMATION, and when the game cannot be made or has nothing to tap.
    bool Show(std::shared_ptr<ArticleSelector> selector);
    void Hide() { Destroy(); }
    void Destroy();
    bool IsShown() const { return static_cast<bool>(_Prefab); }

protected:
    void OnCreate() override;

private:
    void OnLoaded(Layout game);
    void FillCaptions();

    Ref<ResourceManager> _Resource;
    std::shared_ptr<ArticleSelector> _Selector;
    Ref<Node> _Prefab;
};

}  // namespace ScriptEngine

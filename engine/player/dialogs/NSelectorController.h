// The one way to put a choice on screen. It gives the selector to the dialog of its style, and the reader's pick, the
// choice's position from 0, to `Host::OnChoiceSelected`.
#pragma once

#include "engine/model/Article.h"
#include "engine/player/Player.h"
#include "platform/core/Scene.h"

namespace ScriptEngine {

class NSelectorController : public Component {
public:
    static Ref<NSelectorController> Singleton() { return Scene::Single<NSelectorController>(); }

    // A picture menu without pictures and a mini-game that cannot be made are shown as text buttons.
    void Show(std::shared_ptr<ArticleSelector> selector, SelectChoiceHandler handler);
    void SelectChoice(int index);
    void Hide();
    bool IsShown() const;

private:
    SelectChoiceHandler _OnSelectChoice;
};

}  // namespace ScriptEngine

// The one way to put a choice on screen. It gives the selector to the dialog of its style, and the reader's pick, the
// choice's position from 0, to `Host::OnChoiceSelected`.
#pragma once

#include "engine/model/Article.h"
#include "engine/player/BlockData.h"
#include "platform/core/Scene.h"

namespace ScriptEngine {

class NSelectorController : public Component {
public:
    static Ref<NSelectorController> Singleton() { return Scene::Single<NSelectorController>(); }

    // A picture menu without pictures and a mini-game that cannot be made are shown as text buttons.
    void Show(std::shared_ptr<ArticleSelector> selector, SelectChoiceHandler handler);
    // Call it once the dialog has closed, since the story may go straight on to another choice.
    void SelectChoice(int index);
    void Finish(int index);  // for a mini-game: closes it, and then answers
    void Hide();
    bool IsShown() const;

private:
    SelectChoiceHandler _OnSelectChoice;
};

}  // namespace ScriptEngine

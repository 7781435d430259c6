// Keeps a mini-game's pick, and reports it once the result has played. It also names the states and parameters that a
// template's animators must have. See docs/story-engine.md.
#pragma once

#include "platform/core/Scene.h"

namespace ScriptEngine::Selector {

enum class E_SLECTOR_STAT { NONE, SELECTED, NOT_SELECTED };  // the values of the parameter "Selected"

class SelectorManager : public Component {
public:
    static constexpr auto NN_TIMEUP = "TimeUp";
    static constexpr auto NN_COMPLETEALL = "CompleteAll";
    static constexpr auto PN_TIMEUP = "TimeUp";
    static constexpr auto PN_SELECTED = "Selected";
    static constexpr auto PN_SELECTNUMBER = "SelectNumber";
    static constexpr auto PN_DRAGGING = "Dragging";

    static Ref<SelectorManager> Singleton() { return Scene::Single<SelectorManager>(); }

    void OnSelected(int selectedNumber) { _selectedNumber = selectedNumber; }
    void OnResultEffectComplete();

private:
    int _selectedNumber = 0;  // without a pick, the first choice
};

}  // namespace ScriptEngine::Selector

// Asks whether to skip ahead: to the next choice or, once every choice is answered, to the end.
#pragma once

#include "engine/player/dialogs/SceneDialog.h"
#include "platform/ui/Label.h"

namespace ScriptEngine {

class NJumpDialog : public SceneDialog<NJumpDialog> {
public:
    static constexpr auto EXIST_CHOICE = "選択肢までストーリーを\nスキップします";
    static constexpr auto NO_CHOICE = "ストーリーをスキップします";

    static void Describe(Binder<NJumpDialog>& bind);

    void Show(bool areFilled);
    void OnPressYes();
    void OnPressNo() { Hide(); }
    void OnPressClose() { Hide(); }

    Ref<Label> LabelNotice;

private:
    bool _AreFilled = false;
};

}  // namespace ScriptEngine

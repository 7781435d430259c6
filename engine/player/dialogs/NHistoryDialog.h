// Lists the texts read so far, scrolled to the latest. A press beside the list closes it.
#pragma once

#include "engine/player/dialogs/SceneDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapArea.h"

namespace ScriptEngine {

class NHistoryDialog : public SceneDialog<NHistoryDialog>, public TapListener {
public:
    static void Describe(Binder<NHistoryDialog>& bind);

    void Show(const std::vector<std::string>& texts);  // each a speaker, a line break and a message
    void OnClose() { Hide(); }
    void OnPress(bool isDown) override;

    Ref<::ScrollView> ScrollView;
    Ref<Label> LabelComponent;
};

}  // namespace ScriptEngine

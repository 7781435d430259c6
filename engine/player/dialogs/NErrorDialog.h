// Shows one of the engine's errors until the reader presses retry. It waits off screen, so that it keeps its updates.
#pragma once

#include "engine/Error.h"
#include "engine/player/dialogs/SceneDialog.h"
#include "platform/ui/Label.h"

namespace ScriptEngine {

class NErrorDialog : public SceneDialog<NErrorDialog> {
public:
    static void Describe(Binder<NErrorDialog>& bind);

    // Both do nothing while an error is shown.
    void Show(const Error::Item& error);
    void ShowAsync(const Error::Item& error);  // in the next update, unless a later one replaces it
    void Hide();
    bool IsShown() const { return _Error.has_value(); }
    void OnPressRetry();

    Ref<Label> LabelMessage;

protected:
    void OnCreate() override { Hide(); }
    void OnUpdate() override;

private:
    Task Showing();

    std::optional<Error::Item> _ErrorCache;
    std::optional<Error::Item> _Error;
};

}  // namespace ScriptEngine

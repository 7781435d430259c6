// The menu of the landscape and vertical stages. It slides in from the right edge, by a tap or a drag on its handle.
// Layout: Prefabs/Story/NMenuDialog.
#pragma once

#include "engine/player/TextProgress.h"
#include "platform/core/Scene.h"
#include "platform/ui/TapArea.h"

class NMenuDialog : public Component, public TapListener {
public:
    enum class StepCode { Shown, Hidden, Showing, Hiding };
    static constexpr float STEP_MAX = 0.5f;

    static void Describe(Binder<NMenuDialog>& bind);
    static Ref<NMenuDialog> Singleton() { return Scene::Single<NMenuDialog>(); }

    /// Also while it slides either way.
    bool IsShown() const { return _Step != StepCode::Hidden; }
    bool IsActive() const { return _Step == StepCode::Shown || _Step == StepCode::Showing; }

    /// Once the scene's bridge is ready. It ends auto and skip.
    void Show();
    void Hide();
    void ShowSoon();
    void HideSoon();
    /// Whether the handle takes taps. A bridge switches it off while a card is up.
    void SetTappable(bool isTappable) { Get<TapArea>().SetEnabled(isTappable); }

    void OnPress(bool isDown) override;
    void OnDrag(Vec2 delta) override;

    void OnPressSkip();
    void OnPressAuto();
    void OnPressBack();
    void OnPressHistory();
    void OnPressOption();
    void OnPressFinish();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Task HideOnceHostExists();
    void Slide(StepCode direction);
    void ChangeProgress(const std::function<void(ScriptEngine::TextProgress&)>& change);
    void StartPlay(const std::function<void(ScriptEngine::TextProgress&)>& change);
    void OpenDialog(const Action& show);

    StepCode _Step = StepCode::Shown;
    /// From 0, shown, to `STEP_MAX`, hidden.
    float _StepCount = 0;
    float _ShownX = -150;
    float _HiddenX = 0;
};

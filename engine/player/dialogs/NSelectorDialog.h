// A choice as text buttons that slide in, with their prices and, for the style WITH_CONFIRM, a yes-or-no question.
#pragma once

#include "engine/Host.h"
#include "engine/model/Article.h"
#include "engine/player/dialogs/SceneDialog.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace ScriptEngine {

class NSelectorDialog : public SceneDialog<NSelectorDialog> {
public:
    enum class StepStatus { Hidden, Showing, Shown, Confirm, Hiding };

    static void Describe(Binder<NSelectorDialog>& bind);

    // False while busy, and for the styles that have a dialog of their own.
    bool Show(std::shared_ptr<ArticleSelector> selector);
    bool ShowAsText(std::shared_ptr<ArticleSelector> selector);  // whatever its style
    void Hide();                                                 // leaves the dialog busy until `HideSoon`
    void HideSoon() { Destory(); }
    bool IsShown() const { return _Step != StepStatus::Hidden; }

    // Each has a `Button`, whose `face` is the sprite to tint.
    Node* GetChoice(int index) const;  // null when there is none
    const std::vector<Ref<Node>>& GetChoices() const { return _ChoiceObjects; }

    void OnPressChoice(int index);
    void OnPressYes();
    void OnPressNo();

    StepStatus _Step = StepStatus::Hidden;
    Layout ChoicePrefab;  // a widget with a `Button`; below it a sprite, a "Label" and perhaps a `SelectPayEffect`
    Ref<Widget> ButtonYes, ButtonNo;
    Ref<Widget> SpriteConfirm;
    Ref<Label> LabelChoice;
    Ref<ParticleSystem> EmitParticles;  // optional
    int VerticalWidgetWidth = 440;
    int VerticalLabelWidgetWidth = 420;

protected:
    void OnCreate() override;

private:
    Node& MakeChoice(int index);
    ChoicePrice PriceOf(int index) const;
    void ShowPrice(Node& choice, const ChoicePrice& price);
    void EmitFor(int index);
    void ShowConfirmation(bool isShown);
    Task ResetChoicesPosition();
    Task ShowingConfirm();
    Task Hiding();
    void Fade(float progress);
    void Destory();

    float highest_ = 1000, lowest_ = -1000;  // between which the middle of every button stays
    int _SelectedIndex = -1;
    std::shared_ptr<ArticleSelector> _Selector;
    std::vector<Ref<Node>> _ChoiceObjects;
    std::vector<std::shared_ptr<ArticleChoice>> _Choices;
};

}  // namespace ScriptEngine

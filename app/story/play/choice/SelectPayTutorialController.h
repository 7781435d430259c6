// The two first-time tutorials of paid choices. One explains them on the selector that the server has marked, and makes
// the reader take a choice with a gift of hearts. The other explains the score counter, alone or in between.
// Layout: Prefabs/Story/PaidChoices.
#pragma once

#include "platform/core/Binder.h"
#include "platform/core/Scene.h"

class Label;

class SelectPayTutorialController : public Component {
public:
    static Ref<SelectPayTutorialController> Singleton() { return Scene::Single<SelectPayTutorialController>(); }
    static void Describe(Binder<SelectPayTutorialController>& bind);

    // Whether each is due at the selector that the story has reached.
    static bool IsTutorial();
    static bool IsScoreTutorial();
    static bool IsAnyTutorial() { return IsTutorial() || IsScoreTutorial(); }

    // Both begin when the selector has been shown. Only text choices are explained.
    Task PlayStart();
    Task StartScoreTutorial();
    /// The reader has taken the choice: the gift leaves the counter.
    Task Selected();

    void OnMask();

    enum class TutorialStep { None, Discription, Score, AddHeart };
    /// The step that is explained, or was last; None before the first of the scene.
    TutorialStep tutorialStep = TutorialStep::None;

    /// Until the frames' time has reached `wait_time`, and then one frame more.
    static Task waitTime(float wait_time);

private:
    Task StartAddHeartTutorial();
    Task TutorialUpdate();
    Task AddPoint(int addPoint);
    /// Shows the group with its balloon, which goes over the target choice where asked.
    void Explain(Node& group, const std::string& text, bool isOverTarget);
    void OnStart() override;

    Ref<Label> _Label_HeartPt;
    Ref<Node> _mask;
    /// The groups' roots, which are shown and put away by their place. Each has a balloon, "message", with a "Label".
    Ref<Node> _Choice, _heartPt, _Score;
};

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

private:
    enum class TutorialStep { None, Discription, Score, AddHeart };

    Task StartAddHeartTutorial();
    Task TutorialUpdate();
    Task AddPoint(int addPoint);
    void Explain(TutorialStep step, Node& group, const std::string& text);

    Ref<Label> _Label_HeartPt;
    Ref<Node> _mask;
    /// Each has a balloon, "message", with a "Label".
    Ref<Node> _Choice, _heartPt, _Score;
    TutorialStep tutorialStep = TutorialStep::None;
};

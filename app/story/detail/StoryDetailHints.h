// The story detail's three first-time hints. Each is a panel of messages over a mask that dims the page but for what
// the hint is about; a tap anywhere on the panel goes on to its next step.
#pragma once

#include "platform/core/Binder.h"

class StoryDetailHints : public Component {
public:
    static void Describe(Binder<StoryDetailHints>& bind);

    /// Shows the hint that fits the story when the reader has not had it yet, and hides it otherwise. It ends every
    /// opening of the page.
    void ShowTutorial();

    void OntapTutorialBackground();
    void OntapPlayLimitTutorialBackground();
    void OntapPlayLimitAfterTutorialBackground();

    /// Taps on the first two hints over the page's whole life: a hint that shows again after a reload goes on from
    /// where its count stands.
    int tutorialCnt = 0;
    int playLimitTutorialCnt = 0;

private:
    void ShowStoryDetailTutorial();
    void ShowPlayLimitTutorial();
    void ShowPlayLimitAfterTutorial();

    Ref<Node> storyGrid_;
};

// The first-time hints of the story detail: each step lights up one part of the page, and a tap goes on to the next.
#pragma once

#include <optional>
#include <vector>

#include "app/data/tutorial/TutorialType.h"
#include "platform/core/Binder.h"

class StoryDetailHints : public Component {
public:
    static void Describe(Binder<StoryDetailHints>& bind);

    /// Shows the hint that fits the story, unless the reader has had it.
    void ShowTutorial();

private:
    struct Step {
        Ref<Node> target;
        const char* text;
    };

    /// False when the hint is not due.
    bool Begin(TutorialType type, std::vector<Step> steps);
    void ShowStep();
    void OnTap();

    Ref<Node> summary_, buttons_, chapters_;
    std::vector<Step> steps_;
    /// A hint that counts as seen only once it has been read to its end.
    std::optional<TutorialType> registerAtEnd_;
};

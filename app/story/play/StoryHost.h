// What the story engine gets from the app.
#pragma once

#include "engine/Host.h"

// Lets the story engine ask the app about the story's presentation, its title, the reader's name
// and what choices cost, and passes back the reader's pick through a handler that takes an int.
class StoryHost : public ScriptEngine::Host {
public:
    bool IsVerticalStory() const override;
    bool IsChatOrComicStory() const override;
    void ClearStoryFlags() override;
    int TitleId() const override;
    std::string ReaderFirstName() const override;
    std::string ReaderLastName() const override;

    std::vector<ScriptEngine::ChoicePrice> ChoicePrices(int count) const override;
    bool IsChoiceCouponAvailable() const override;
    bool IsChoiceTutorial() const override;
    void OnChoiceSelected(int index, const std::function<void(int)>& handler) override;

    void LogReturnToTop() override;
};

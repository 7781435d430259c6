// Warns, before a chapter of a choice story is read again from the middle, that the love meter will not change.
#pragma once

#include "platform/core/Binder.h"

class HWScorePopup : public Component {
public:
    static void Describe(Binder<HWScorePopup>& bind);
    /// Over the open story detail, whose story it is about.
    static HWScorePopup& Show(int scenarioId, int chapterStoryType, int gstoryId);

    void ShowHWStoryNotice(int scenarioId, int chapterStoryType, int gstoryId);
    void StartStory(int scenarioId, int chapterStoryType);
    void OnCloseHWScorePopupp();

protected:
    void OnCreate() override;
};

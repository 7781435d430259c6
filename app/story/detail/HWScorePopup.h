// Warns, before a chapter of a choice story is read again from the middle, that the love meter will not change.
#pragma once

#include "app/data/Row.h"
#include "platform/core/Binder.h"

struct GStoryInfoDto;

class HWScorePopup : public Component {
public:
    static void Describe(Binder<HWScorePopup>& bind);
    /// Over the story detail that opens it, about that page's story; `read` starts the chapter as the page does.
    static HWScorePopup& Show(int scenarioId, int chapterStoryType, Row<GStoryInfoDto> story, Action read);

    void ShowHWStoryNotice(int scenarioId, int chapterStoryType, int gstoryId);
    void StartStory(int scenarioId, int chapterStoryType);
    void OnCloseHWScorePopupp();

protected:
    void OnCreate() override;

private:
    Row<GStoryInfoDto> story_;
    Action read_;
};

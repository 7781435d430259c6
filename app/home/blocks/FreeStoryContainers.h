// The blocks that hold another block of stories: those free in full (two to a row), those that open a chapter at
// a time (in rows with their waits), and the earlier releases by month.
#pragma once

#include "app/core/widgets/IHomeBanner.h"

class FreeStoryContainer : public IHomeBanner {
public:
    static constexpr std::size_t SEE_MORE_STORY_COUNT = 20;

    static void Describe(Binder<FreeStoryContainer>& bind);
    /// All the stories free in full, whatever their layout.
    void SetFreeStoryLayout(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& stories);

    /// Seconds since the block was made, counted until just over one: through its first second the block lays its
    /// table out again each frame, while its pictures and rows settle.
    float tmpTime = 0;

protected:
    void OnUpdate() override;

private:
    void OnHelpButton();
};

class ScenarioChoiceStoryContainer : public IHomeBanner {
public:
    static constexpr std::size_t SEE_MORE_STORY_COUNT = 20;

    static void Describe(Binder<ScenarioChoiceStoryContainer>& bind);
    /// Those of the list that belong to this layout.
    void SetScenarioChoiceStoryLayout(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& stories);

private:
    void OnHelpButton();
};

class PastReleaseStoryContainer : public IHomeBanner {
public:
    void SetHomeBanner(const MHomeLayoutDto& layout);
};

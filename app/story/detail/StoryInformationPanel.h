// The head of the story detail: cover, name, rating and summary, with the links to pages about the story.
#pragma once

#include "app/data/master/MGstoryDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "platform/core/Binder.h"

class StoryInformationPanel : public Component {
public:
    static void Describe(Binder<StoryInformationPanel>& bind);

    void SetInformationPanel(const MGstoryDto& master);

private:
    void ShowCover(const MGstoryDto& master);
    void ShowHeartwovenMark(const MGstoryDto& master);
    void WidenCollectedMark(Node& mark);
    void ShowReviews(const MGstoryDto& master);

    void OnTapTitleGuide() const;
    void OnTapLandingPage() const;
    /// The full list of comments, and a note of the tap in the event log.
    void OnTapReview();

    struct MarkPlace {
        float x;
        int width, labelWidth;
    };
    static constexpr float kCollectedMarkLeft = 30;
    static constexpr int kCollectedMarkWider = 60;

    Row<GStoryInfoDto> story_;
    std::optional<MarkPlace> collectedMark_;
    /// A heart sale's balloon is in smaller type than the layout's, which the coupons' keeps.
    static constexpr int kSaleBalloonFontSize = 11;
    std::optional<int> couponBalloonFontSize_;
};

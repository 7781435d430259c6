// Below a story's chapters: its secret chapters, its album and its first comments. Each part hides itself when it has
// nothing to show.
#pragma once

#include "app/story/detail/StoryActions.h"

class StoryDetailTabs : public Component {
public:
    static void Describe(Binder<StoryDetailTabs>& bind);

    void Fill();
    /// Puts the way to the title's page under the last part of the page that is shown, and the list at its start.
    /// The comments' card counts once it has been laid out.
    void PlaceTitlePanel();

private:
    void SetSecretStoryTab();
    void CreateSecretStoryButton(const ChapterInfoDto& chapter);
    void SetAlbumTab();
    void CreateAlbumButton(const AlbumInfoDto& entry);
    /// Hides the comments where the feature is off.
    void SetReview();
    Task SetReivewTab();
    /// One comment, whose share of the tab's height it adds.
    void CreateReview(int index, const StoryReviewListDto& review);

    void OnTapThumbnailMovie(const std::string& fileName) const;
    void OnTapThumbnail(const std::string& url) const;
    void OnTapThumbnailTouchVoice(const std::string& url, const std::vector<TouchVoiceInfoDto>& voices) const;
    void OnTapReviewList() const;

    Ref<StoryActions> actions_;
    float reviewTabSize_ = 0;
    bool areReviewsPlaced_ = false;
    TaskHandle reviewTask_;
    // The album card's own layout, before a story of several endings gives it more room.
    std::optional<float> albumStackTop_, albumPadding_;
};

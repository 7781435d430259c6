// Up to three stories recommended after a chapter, each opening its own popup. The container closes its clear popup
// when there is nothing to recommend.
#pragma once

#include "app/story/clear/RecommendThumbnails.h"
#include "platform/core/Binder.h"

/// Stories like the one just read, by its title and character.
class RecommendPopupContainer : public Component {
public:
    /// The frame's height while the container shows.
    int frameHeight = 392;

    static void Describe(Binder<RecommendPopupContainer>& bind);

    virtual void Show();
    void OnTapThumbnail(int gstory);

protected:
    /// The post; nothing when no call is to be made.
    virtual std::optional<Json> Request() const;
    virtual const char* IdKey() const { return "gstory_list"; }
    virtual const char* CaptionKey() const { return "reccomend_gstory_caption_list"; }
    virtual const char* MessageText() const;
    virtual void LogTap(int) {}

    void ShowFrame();
    Task Load();

    RecommendList recommend_;

private:
    void ShowPopup(const std::vector<int>& list);
};

/// Free stories for a reader who has not paid, after the free next-story offer.
class FreeGstoryRecommendPopupContainer : public RecommendPopupContainer {
public:
    static constexpr int FLAG_ON = 1;

    void Show() override;

protected:
    std::optional<Json> Request() const override;
    const char* IdKey() const override { return "free_gstory_id_list"; }
    const char* CaptionKey() const override { return "reccomend_free_gstory_caption_list"; }
    const char* MessageText() const override;
    void LogTap(int gstory) override;
};

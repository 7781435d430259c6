// The review editor: stars, a title, a comment and the switches "Spoilers" and "Hide Comment". Post goes through
// the check popup, which sends the review and tells the editor whether it went through.
//
// The narrow popup edits the reader's own review from a story's review list, and shows the reader's profile and a
// share switch. The wide one, opened after a story's end with the stars just given, starts empty and reports a
// review that went through to its caller.
//
//     CommonPopupManager::ShowPopup<StoryReviewEditPopup>(KestleConfig::POPUP_STORY_REVIEW_EDIT, reload).ShowPopup(id);
#pragma once

#include <functional>
#include <string>

#include "app/story/StoryPaths.h"
#include "platform/core/Binder.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

class StoryReviewEditPopup : public Component {
public:
    static constexpr int TITLE_LIMIT = 30, COMMENT_LIMIT = 1000;
    static constexpr float DEFAULT_COMMENT_SIZE = 158;
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0;
    /// Where the narrow editor's inquiry link stands across the screen, in world units (two over the screen's height).
    static constexpr float kNoteLinkWorldX = -0.05f;
    /// Where the wide editors' inquiry link stands along their note, as the design measures it.
    static constexpr float kNoteLinkDesignX = 865;
    /// A place along the wide note's design, in our note: the design's note begins 680 left of our note's middle, so
    /// that its link at 865 lies over the word "here", which our note prints 185 right of its middle.
    static constexpr float InWideNote(float designedX) { return designedX - 680; }

    static void Describe(Binder<StoryReviewEditPopup>& bind);
    /// The editor that is open, the narrow one before the wide one; what the check popup reads.
    static StoryReviewEditPopup* Open();

    void ShowPopup(int id);

    /// Star n sets n stars, or takes one away when n are lit already; the first star always sets one.
    static int TapStar(int ratingNumber, int star);
    /// Whether a review with these may be posted.
    static bool MayPost(const std::string& title, const std::string& comment, int ratingNumber);

    void OnTapReviewButton(int star);
    void OnChangeTitle();
    void OnChangeComment();
    void OnTapSpoilButton();
    void OnTapPrivateButton();
    void OnTapShareButton();
    void OnTapProfile();
    void OnTapEdit();
    void OnTapHelpButton();
    Task OnInquiryButton();
    void OnClose();

    int gstoryId = 0;
    int ratingNumber = 5;
    std::string reviewTitle, reviewComment;
    int spoilFlag = 0, privateFlag = 0;
    std::string nickname;
    int shareFlag = 0;
    int imageId = 0;
    std::string introduction;
    int profilePrivateFlag = 0;
    std::string profileEditSprite = "icon_profile_en";
    bool isEdited = false;
    bool isCompleted = false;

protected:
    void OnCreate() override;
    /// The wide popup's differences.
    virtual bool IsWide() const { return false; }
    virtual std::string CheckTemplate() const;
    virtual void Completed() {}

    void SetLayout();

private:
    void PreFill();
    void SetReviewPanel();
    void ChangeEditButton();
    void ColorSwitch(const char* path, int flag, bool isHide);
    void ShowProfileIcon();

    static inline Ref<StoryReviewEditPopup> openNarrow_, openWide_;
    Vec2 scrollPanelInitalPosition_;
    float scrollPanelBottomY_ = 0;
    float scrollPanelSizeY_ = 0;
};

class StoryReviewEditWidePopup : public StoryReviewEditPopup {
public:
    static void Describe(Binder<StoryReviewEditWidePopup>& bind);

    void ShowPopup(int id, int rating, std::function<void(bool)> pCallback);

protected:
    bool IsWide() const override { return true; }
    std::string CheckTemplate() const override;
    void Completed() override;

private:
    std::function<void(bool)> callback_;
};

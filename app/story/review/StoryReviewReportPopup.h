// The form that reports another reader's review: who wrote it and what, one of four reasons and a comment. Confirm
// goes through the check popup, which sends the report; once it went through the form closes.
#pragma once

#include <string>

#include "platform/core/Binder.h"
#include "platform/core/Ref.h"

class StoryReviewReportPopup : public Component {
public:
    enum REPORT_TYPE { SLANDER = 1, OBSCENE = 2, PARSONAL = 3, OTHER = 4 };
    static constexpr int COMMENT_LIMIT = 1000;
    static constexpr char CHECK_ON_SPRITE_NAME[] = "btn_check_on";
    static constexpr char CHECK_OFF_SPRITE_NAME[] = "btn_check_off";

    static void Describe(Binder<StoryReviewReportPopup>& bind);
    /// The form that is open; what the check popup reads.
    static StoryReviewReportPopup* Open() { return open_.Get(); }

    void ShowPopup(int id, std::string name, std::string comment);
    void OnTapCheckBox(int type);
    void OnPressOkButton();
    void OnTapHelpButton();
    void OnCloseButton();

    int reviewId = 0;
    int reportType = 0;  // none chosen yet
    std::string reportComment, reviewUserName, reviewComment;
    bool isRoll = false;
    bool isCompleted = false;

protected:
    void OnCreate() override;

private:
    static inline Ref<StoryReviewReportPopup> open_;
};

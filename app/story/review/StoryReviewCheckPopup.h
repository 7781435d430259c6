// The one confirmation step of reviews, reports and profiles, and the rules for comments and for profiles. The
// service checks the text first; only text that passes may be sent, and it is sent from here.
//
//     CommonPopupManager::ShowPopup<StoryReviewCheckPopup>(KestleConfig::POPUP_STORY_REVIEW_CHECK, onClose)
//         .ShowPopup(StoryReviewCheckPopup::REPORT_CHECK, Bind([this](bool done) { isCompleted = done; }));
#pragma once

#include <functional>
#include <string>

#include "platform/core/Binder.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"

class StoryReviewCheckPopup : public Component {
public:
    enum CHECK_TYPE { REVIEW_CHECK = 1, REVIEW_POLICY = 2, PROFILE_CHECK = 3, PROFILE_POLICY = 4, REPORT_CHECK = 5 };
    static constexpr int RESULT_CODE_ALL_RIGHT = 1, RESULT_CODE_EMPTY = 2, RESULT_CODE_NG_WORD = 3,
                         RESULT_CODE_PARSONAL_INFO = 4, RESULT_CODE_ERROR = 9;

    static void Describe(Binder<StoryReviewCheckPopup>& bind);

    /// `pCallback` hears true once a registration went through and its "Done" was closed; never false.
    void ShowPopup(int pCheckType, std::function<void(bool)> pCallback);
    void OnRegistButton();
    void OnCloseButton();

    /// The birthday number yyyymmdd as year/month/day; empty for any other length.
    static std::string BirthdayText(int birthday);
    /// Stars by an average: full up to it, the star above by the fraction, none beyond.
    static float FillOf(float score, int star);

    int checkType = 0;
    // What is checked.
    int gstoryId = 0, ratingNumber = 0;
    std::string reviewTitle, reviewComment;
    int spoilFlag = 0, privateFlag = 0;
    int profilePrivateFlag = 0, selectImageFileId = 0;
    std::string introductionComment, nickName, firstName, lastName, birthday;
    int birthdayNumber = 0;  // yyyyMMdd, as the editor left it
    int reviewId = 0, reportType = 0;
    std::string reportComment, reportReviewUserName, reportReviewComment;
    // The answer.
    int resultCode = 0;
    std::string policyText;

protected:
    void OnCreate() override;

private:
    void SetReviewParam();
    void SetProfileParam();
    void SetReportParam();
    Task CheckTask();
    void Show();
    void ShowReviewCheck();
    void ShowProfileCheck();
    void ShowReportCheck();
    void ShowPolicy();
    Task RegistTask(std::string path, Json post);

    std::function<void(bool)> callback_;
};

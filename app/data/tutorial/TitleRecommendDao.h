// One step of the title finder, the questionnaire that leads to a recommended title.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct TitleRecommendInfoDao {
    // An answer leads to the next question or, when that is 0, to a title.
    struct QuestionListDto {
        void Read(const Json& row);

        std::string answerImageName;  // a path on the content host
        int nextQuestionId = 0;
        int titleId = 0;
        std::string titleCaption;
    };

    void Read(const Json& row);

    // None when the reply has none, or null.
    std::optional<std::string> displayMessage;
    std::optional<std::vector<QuestionListDto>> mQuestionList;
};

class TitleRecommendDao {
public:
    // Question 0 is the first. Once answered it asks nothing until the next `Reset`.
    static TaskOf<bool> Using(int questionId);
    static void Reset() { isDone = false; }

    static inline bool isDone = false;
    static inline TitleRecommendInfoDao titleRecommendInfoDao;
};

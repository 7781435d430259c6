#include "app/data/tutorial/TitleRecommendDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

void TitleRecommendInfoDao::QuestionListDto::Read(const Json& row) {
    row.Required("answer_image_name", answerImageName);
    row.Required("next_m_title_recommend_question_id", nextQuestionId);
    row.Required("title_id", titleId);
    row.Required("title_caption", titleCaption);
}

void TitleRecommendInfoDao::Read(const Json& row) {
    // Whatever the question is sent as, it is shown as text.
    if (row["display_message"].HasValue()) displayMessage = row["display_message"].ToString();
    if (row["question_list"].HasValue()) mQuestionList = row.Get<std::vector<QuestionListDto>>("question_list");
}

TaskOf<bool> TitleRecommendDao::Using(int questionId) {
    if (isDone) co_return true;
    Json post = Json::Object();
    if (questionId != 0) post.Set("m_title_recommend_question_id", questionId);
    std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_TITLE_RECOMMEND, post);
    // An answer that lacks a key is logged by its trace only.
    isDone = ReadReply(
        reply, [](const Json& data) { data.Optional("title_recommend_info", titleRecommendInfoDao); }, "");
    co_return isDone;
}

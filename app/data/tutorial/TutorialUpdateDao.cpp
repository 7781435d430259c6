/*
 * Posts that a hint was shown and keeps the returned flag, either awaited through `Using` or left
 * running through `Register`.
 */
#include "app/data/tutorial/TutorialUpdateDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

TaskOf<bool> TutorialUpdateDao::Using(TutorialType tutorialId, bool isShow, int titleId) {
    Json post{{"display_flag", isShow ? 1 : 0}, {"title_id", titleId}, {"tutorial_id", tutorialId}};
    // The call outlasts this task when the hint's screen closes.
    auto isRead = std::make_shared<bool>(false);
    // The callback shares ownership of `isRead`, so it can still write its result after this
    // coroutine's frame is gone.
    co_await CommonWebRequest::AsynchronousAPI(
        KestleConfig::API_TUTORIAL_REGIST, post, {}, [isRead](const auto& reply) {
            *isRead = ReadReply(reply, [](const Json& data) { data.Optional("display_flag", displayFlag); });
        });
    co_return *isRead;
}

void TutorialUpdateDao::Register(TutorialType tutorialId) {
    StartResidentTask(Using(tutorialId));
}

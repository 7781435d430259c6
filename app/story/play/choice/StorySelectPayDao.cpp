#include "app/story/play/choice/StorySelectPayDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/play/PersonalConfig.h"
#include "engine/player/StoryHandler.h"
#include "framework/Debug.h"

void StorySelectPayDto::Read(const Json& reply) {
    if (int status = 0; reply.Optional("exchange_result", status)) {
        const bool isKnown = status == int(Status::LackOfPoint) || status == int(Status::Success);
        pay_result = isKnown ? Status(status) : Status::Error;
    }
    reply.Optional("score", score);
    reply.Optional("exchange_heart", exchangeHeart);
    if (const Json& flag = reply["beginner_set_heart_status_flag"]; !flag.IsAbsent()) {
        beginnerSetHeartStatusFlag = flag.AsBool();
    }
}

void StorySelectPayDao::init() {
    if (!isDone) Debug::LogError("StorySelectPayDaoへのアクセスはUsing後!!");
}

StorySelectPayDto& StorySelectPayDao::_StorySelectPay() {
    init();
    return m_storySelectPay;
}

TaskOf<bool> StorySelectPayDao::Using(int choiced_select_index, int coupon_id) {
    isDone = false;
    const auto config = PersonalConfig::Current();
    Json post{{"gstory_id", config->GstoryId},
              {"scenario_id", std::to_string(config->MScenarioId)},
              {"sheet_id", ScriptEngine::StoryHandler::Singleton()->Player.CurrentSheetNumber()},
              {"choice_answer", choiced_select_index + 1},
              {"coupon_m_get_item_id", coupon_id}};
    if (UserDao::GetDtoTutoriaDisplay(TutorialType::SelectPay)) post.Set("tutorial_id", TutorialType::SelectPay);

    // A call that fails, or a reply that names no result, is no sale: kept from the last answer, a "Success" would
    // play the paid choice though nothing was charged for it. A reply that breaks off after its result keeps that.
    m_storySelectPay.pay_result = StorySelectPayDto::Status::Error;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_STORY_PAIDSELECT_SELECTED, post);
    isDone = ReadReply(reply, [](const Json& data) { m_storySelectPay.Read(data); });
    co_return isDone;
}

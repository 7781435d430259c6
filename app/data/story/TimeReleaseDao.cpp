#include "app/data/story/TimeReleaseDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

namespace {

TimeReleaseStatus ReadStatus(const Json& data, std::string_view key) {
    using enum TimeReleaseStatus;
    const TimeReleaseStatus status = data.Get(key, error);
    return status >= lack_of_pt && status <= relased ? status : error;
}

// What plays once a chapter is open must be named, or what would open is a chapter 0.
void RequireScenario(TimeReleaseStatus status, int scenarioId) {
    if (status == TimeReleaseStatus::relased && scenarioId <= 0) throw JsonError("The opened chapter is not named");
}

// A damaged reply, such as one whose ids are null, leaves the record empty, and so saying `error`.
template <class Dto>
TaskOf<bool> AskAboutChapter(const char* path, int chapterId, Dto* record) {
    *record = {};
    const auto reply = co_await CommonWebRequest::Api(path, {{"chapter_id", chapterId}});
    co_return ReadReply(reply, [&](const Json& data) { *record = data.To<Dto>(); });
}

}  // namespace

void TimeReleaseStoryInfoDto::Read(const Json& data) {
    check_result = ReadStatus(data, "check_result");
    data.Optional("chapter_name", chapter_name);
    data.Optional("exchange_point", exchange_point);
    data.Optional("release_time", release_time);
    OptionalId(data, "next_chapter_id", next_chapter_id);
    OptionalId(data, "next_scenario_id", next_scenario_id);
    OptionalId(data, "m_gstory_id", m_gstory_id);
    RequireScenario(check_result, next_scenario_id);
}

void TimeReleaseRequestDto::Read(const Json& data) {
    exchange_result = ReadStatus(data, "exchange_result");
    OptionalId(data, "next_scenario_id", scenario_id);
    RequireScenario(exchange_result == TimeReleaseStatus::can_release ? TimeReleaseStatus::relased : exchange_result,
                    scenario_id);
}

TaskOf<bool> TimeReleaseStoryInfoDao::Using(int chapter_id) {
    return AskAboutChapter(KestleConfig::API_GET_TIME_RELEASE_INFO, chapter_id, &m_Dto);
}

TaskOf<bool> TimeReleaseRequestDao::Using(int chapter_id) {
    return AskAboutChapter(KestleConfig::API_TIME_RELASE_REQUEST, chapter_id, &m_Dto);
}

TaskOf<bool> TimeReleaseResetDao::Using(int gstoryId) {
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_TIME_RELASE_CLEAR, {{"gstory_id", gstoryId}});
    co_return ReadReply(reply, [](const Json& data) { data.Required("reset_flag", resetResult); });
}

/*
 * Asks about a chapter that opens after a wait, pays to open it, and resets a story. The first two
 * calls run through `AskAboutChapter`, which works on any class with a static `m_Dto` and `isDone`
 * and takes the state as a member pointer, since it is named differently in each record. Replies
 * are read straight into the static records, so `Using` must have returned true before `_Dto()` or
 * `ResetResult()` is relied on.
 */
#include "app/data/story/TimeReleaseDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "framework/Debug.h"

namespace {

// Gives nothing when the key is not there, so the caller keeps the state it holds. A number
// outside 0 to 2 becomes `error`: 2 is `relased`, while 5 and -1 both end as `error`.
std::optional<TimeReleaseStatus> ReadStatus(const Json& data, std::string_view key) {
    using enum TimeReleaseStatus;
    if (!data.Has(key)) return std::nullopt;
    const TimeReleaseStatus status = data.Get(key, error);
    return status >= lack_of_pt && status <= relased ? status : error;
}

// What plays once a chapter is open must be named, or what would open is a chapter 0.
void RequireScenario(TimeReleaseStatus status, int scenarioId) {
    if (status == TimeReleaseStatus::relased && scenarioId <= 0) throw JsonError("The opened chapter is not named");
}

// A damaged reply, such as one whose ids are null, makes the record say `error`, so that no chapter 0 is opened;
// what it read before the damage stays.
template <class Dao>
TaskOf<bool> AskAboutChapter(const char* path, int chapterId, TimeReleaseStatus Dao::Dto::*status) {
    Dao::isDone = false;
    const auto reply = co_await CommonWebRequest::Api(path, {{"chapter_id", chapterId}});
    // Without any reply the state stays as it was; it turns to `error` further down, when a reply
    // came but could not be read.
    if (!reply) co_return false;
    Dao::isDone = ReadReply(reply, [](const Json& data) { Dao::m_Dto.Read(data); });
    if (!Dao::isDone) Dao::m_Dto.*status = TimeReleaseStatus::error;
    co_return Dao::isDone;
}

template <class Dao>
typename Dao::Dto& Checked(const char* line) {
    // Logging does not stop the caller: it still gets the record, with whatever values that holds.
    if (!Dao::isDone) Debug::LogError(line);
    return Dao::m_Dto;
}

}  // namespace

void TimeReleaseStoryInfoDto::Read(const Json& data) {
    if (const auto status = ReadStatus(data, "check_result")) check_result = *status;
    data.Optional("chapter_name", chapter_name);
    data.Optional("exchange_point", exchange_point);
    data.Optional("release_time", release_time);
    OptionalId(data, "next_chapter_id", next_chapter_id);
    OptionalId(data, "next_scenario_id", next_scenario_id);
    OptionalId(data, "m_gstory_id", m_gstory_id);
    // Has to come last, because it judges the state and the scenario together as they stand after
    // the merge.
    RequireScenario(check_result, next_scenario_id);
}

void TimeReleaseRequestDto::Read(const Json& data) {
    OptionalId(data, "next_scenario_id", scenario_id);
    if (const auto status = ReadStatus(data, "exchange_result")) exchange_result = *status;
    // After a payment `can_release` also means that the chapter opens, so it is held to the same
    // demand as `relased`: an "exchange_result" of 1 with scenario 0 throws.
    RequireScenario(exchange_result == TimeReleaseStatus::can_release ? TimeReleaseStatus::relased : exchange_result,
                    scenario_id);
}

TaskOf<bool> TimeReleaseStoryInfoDao::Using(int chapter_id) {
    return AskAboutChapter<TimeReleaseStoryInfoDao>(KestleConfig::API_GET_TIME_RELEASE_INFO, chapter_id,
                                                    &TimeReleaseStoryInfoDto::check_result);
}

TimeReleaseStoryInfoDto& TimeReleaseStoryInfoDao::_Dto() {
    return Checked<TimeReleaseStoryInfoDao>("TimeRelaseStoryInfoDaoへのアクセスはUsing後!!");
}

TaskOf<bool> TimeReleaseRequestDao::Using(int chapter_id) {
    return AskAboutChapter<TimeReleaseRequestDao>(KestleConfig::API_TIME_RELASE_REQUEST, chapter_id,
                                                  &TimeReleaseRequestDto::exchange_result);
}

TimeReleaseRequestDto& TimeReleaseRequestDao::_Dto() {
    return Checked<TimeReleaseRequestDao>("TimeReleaseRequestDaoへのアクセスはUsing後!!");
}

TaskOf<bool> TimeReleaseResetDao::Using(Json sendDic) {
    isDone = false;
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_TIME_RELASE_CLEAR, std::move(sendDic));
    isDone = ReadReply(reply, [](const Json& data) { data.Required("reset_flag", resetResult); });
    co_return isDone;
}

int TimeReleaseResetDao::ResetResult() {
    if (!isDone) Debug::LogError("TimeReleaseClearDaoへのアクセスはUsing後!!");
    return resetResult;
}

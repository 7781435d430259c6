// The calls of a story whose next chapter opens after a wait, or at once for coins.
// Each record lives for the run and is overwritten key by key: what a reply leaves out, and all of it after a call
// that failed, keeps the value before (on the run's first call 0, `lack_of_pt` for a state).
#pragma once

#include <string>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

enum class TimeReleaseStatus { lack_of_pt, can_release, relased, error = 9 };

struct TimeReleaseStoryInfoDto {
    void Read(const Json& data);

    TimeReleaseStatus check_result = TimeReleaseStatus::lack_of_pt;
    std::string chapter_name;
    int exchange_point = 0;
    std::string release_time;  // the wait still to run, as hours:minutes:seconds
    int next_chapter_id = 0;
    int next_scenario_id = 0;
    int m_gstory_id = 0;
};

/// Asks whether a chapter is open, and what opening it now would cost.
class TimeReleaseStoryInfoDao {
public:
    using Dto = TimeReleaseStoryInfoDto;

    static TaskOf<bool> Using(int chapter_id);
    /// The record, which logs that it is read before a call has succeeded.
    static TimeReleaseStoryInfoDto& _Dto();

    static inline TimeReleaseStoryInfoDto m_Dto;
    /// False from the start of a call until its reply is read.
    static inline bool isDone = false;
};

struct TimeReleaseRequestDto {
    void Read(const Json& data);

    TimeReleaseStatus exchange_result = TimeReleaseStatus::lack_of_pt;  // `can_release` once it is paid for
    int scenario_id = 0;
};

/// Spends the coins.
class TimeReleaseRequestDao {
public:
    using Dto = TimeReleaseRequestDto;

    static TaskOf<bool> Using(int chapter_id);
    /// The record, which logs that it is read before a call has succeeded.
    static TimeReleaseRequestDto& _Dto();

    static inline TimeReleaseRequestDto m_Dto;
    /// False from the start of a call until its reply is read.
    static inline bool isDone = false;
};

/// Puts a story back to its first chapter. Its callers change the scene, so they use `StartResidentTask`.
class TimeReleaseResetDao {
public:
    /// Posts `sendDic` as it is: its callers give the story about to start from its first chapter as "gstory_id".
    static TaskOf<bool> Using(Json sendDic);
    /// The reset flag, which logs that it is read before a call has succeeded.
    static int ResetResult();

    static inline int resetResult = 0;
    /// False from the start of a call until its reply is read.
    static inline bool isDone = false;
};

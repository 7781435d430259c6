// The calls of a story whose next chapter opens after a wait, or at once for coins.
// After a call that failed, its record is blank and says `error`: nothing of an earlier chapter is left in it.
#pragma once

#include <string>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

enum class TimeReleaseStatus { lack_of_pt, can_release, relased, error = 9 };

struct TimeReleaseStoryInfoDto {
    void Read(const Json& data);

    TimeReleaseStatus check_result = TimeReleaseStatus::error;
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
    static TaskOf<bool> Using(int chapter_id);

    static inline TimeReleaseStoryInfoDto m_Dto;
};

struct TimeReleaseRequestDto {
    void Read(const Json& data);

    TimeReleaseStatus exchange_result = TimeReleaseStatus::error;  // `can_release` once it is paid for
    int scenario_id = 0;
};

/// Spends the coins.
class TimeReleaseRequestDao {
public:
    static TaskOf<bool> Using(int chapter_id);

    static inline TimeReleaseRequestDto m_Dto;
};

/// Puts a story back to its first chapter. Its callers change the scene, so they use `StartResidentTask`.
class TimeReleaseResetDao {
public:
    static TaskOf<bool> Using(int gstoryId);

    static inline int resetResult = 0;
};

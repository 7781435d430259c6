/*
 * Resets what the last script left in the session and logs reads of the wrong type.
 */
#include "app/core/SessionData.h"

#include <limits>

#include "framework/Debug.h"

void SessionData::ScenarioSessionDataClear() {
    using namespace SessionDataKey;
    Delete(SCRIPT_ID, STORY_TITLE_ID, STORY_GSTORY_ID, STORY_SCENARIO_ID, STORY_CHAPTER_ID, TUTORIAL_TITLE_TOKEN_ID,
           SCORE_BASE_LIST);
    Set(NEXT_CHAPTER_ID, 0);
    Set(CHAPTER_ID, 0);
    // The lowest int, so that an unset score cannot pass for a real 0.
    Set(SCORE, std::numeric_limits<int>::min());
    Set(BRANCH_SCORE, 9);
    Set(TOTAL_MAX_SCORE, 0);
}

void SessionData::ReportOtherType(std::string_view name) {
    Debug::LogError("【SessionData】保持データと要求データの型が異なります：" + std::string(name));
}

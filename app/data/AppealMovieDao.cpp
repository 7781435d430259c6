/*
 * Holds the movie table as raw JSON and converts its first record on each request. A faulty record
 * thus shows up in GetDtoFirst() as no movie, not as a failed load.
 */
#include "app/data/AppealMovieDao.h"

void AppealMovieDto::Read(const Json& row) {
    row.Optional("m_title_id", mTitleId);
    row.Optional("m_gstory_id", mGstoryId);
    row.Optional("m_scenario_id", mScenarioId);
    row.Optional("action_type", actionType);
    row.Optional("action_data", actionData);
    row.Required("image_file_name", imageFileName);
    row.Required("movie_file_name", movieFileName);
    row.Required("message", message);
    row.Required("button_label", buttonLabel);
}

void AppealMovieDao::SetList(const Json& dataList) {
    // Checked before the assignment, so a refused table leaves the former one in place.
    if (!dataList.IsArray()) throw JsonError("A table is not a list");
    mDtoList_ = dataList;
}

Row<AppealMovieDto> AppealMovieDao::GetDtoFirst() const {
    if (mDtoList_.Items().empty()) return nullptr;
    try {
        return mDtoList_.Items().front().To<AppealMovieDto>();
    } catch (const JsonError&) {
        return nullptr;
    }
}

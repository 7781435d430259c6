#include "app/data/AppealMovieDao.h"

void AppealMovieDto::Read(const Json& row) {
    row.Optional("m_title_id", mTitleId);
    row.Optional("m_gstory_id", mGstoryId);
    row.Optional("m_scenario_id", mScenarioId);
    row.Optional("action_type", actionType);
    row.Required("action_data", actionData);
    row.Required("image_file_name", imageFileName);
    row.Required("movie_file_name", movieFileName);
    row.Required("message", message);
    row.Required("button_label", buttonLabel);
}

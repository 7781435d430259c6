// The promotional movies of the master data. Only the first is ever shown.
#pragma once

#include <string>

#include "app/data/Row.h"

struct AppealMovieDto {
    void Read(const Json& row);

    int mTitleId = 0;
    int mGstoryId = 0;
    int mScenarioId = 0;
    int actionType = 0;
    std::string actionData, imageFileName, movieFileName, message, buttonLabel;
};

class AppealMovieDao {
public:
    static AppealMovieDao& Singleton() {
        static AppealMovieDao movies;
        return movies;
    }

    /// Keeps the list as it came: only its first record is read, when it is asked for, so that the records after it
    /// need not have the same form.
    void SetList(const Json& dataList);
    /// None when the list is empty or its first record cannot be read.
    Row<AppealMovieDto> GetDtoFirst() const;

private:
    Json mDtoList_ = Json::Array();
};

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

    void SetList(const Json& dataList) { mDtoList_ = ReadRows<AppealMovieDto>(dataList); }
    Row<AppealMovieDto> GetDtoFirst() const { return mDtoList_.empty() ? nullptr : mDtoList_.front(); }

private:
    Rows<AppealMovieDto> mDtoList_;
};

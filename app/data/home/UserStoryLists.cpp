#include "app/data/home/UserStoryLists.h"

void UFavoritesDto::Read(const Json& row) {
    row.Required("tid", titleId);
    row.Optional("gsid", gstoryId);
    row.Optional("get_date", getDate);
    row.Required("story_release_date", storyReleaseDate);
}

void UStoryDto::Read(const Json& row) {
    row.Optional("hlid", homeLayoutId);
    row.Optional("tid", titleId);
    row.Optional("gsid", gstoryId);
    row.Optional("date", date);
}

void UStoryDao::Read(const Json& lists) {
    if (lists["story"].IsArray()) lists.Required("story", mStoryDtoList);
    if (lists["title"].IsArray()) lists.Required("title", mTitleDtoList);
}

void UStoryDao::SetDtoList(const OrderedMap<std::string, Rows<UStoryDto>>& lists) {
    if (const auto* stories = lists.Find("story")) AppendNewRows(mStoryDtoList, *stories);
    if (const auto* titles = lists.Find("title")) AppendNewRows(mTitleDtoList, *titles);
}

/*
 * Reads the reader's favourites and story lists, and merges further story records into them
 * without duplicates. Records count as the same when title id and story id both match; dates and
 * layout ids play no part, so the record that came first stays.
 */
#include "app/data/home/UserStoryLists.h"

#include <algorithm>

void UFavoritesDto::Read(const Json& row) {
    row.Required("tid", titleId);
    row.Optional("gsid", gstoryId);
    row.Optional("get_date", getDate);
    row.Required("story_release_date", storyReleaseDate);
}

// The same title with another story is a different favourite: title 5 with story 7 doesn't match
// title 5 with story 0.
bool UFavoritesDao::isSetDto(const UFavoritesDto& targetDto) const {
    return std::ranges::any_of(mDtoList, [&](const Row<UFavoritesDto>& dto) {
        return dto->titleId == targetDto.titleId && dto->gstoryId == targetDto.gstoryId;
    });
}

void UStoryDto::Read(const Json& row) {
    row.Optional("hlid", homeLayoutId);
    row.Optional("tid", titleId);
    row.Optional("gsid", gstoryId);
    row.Optional("date", date);
}

void UStoryDao::Read(const Json& lists) {
    // A member that is missing or no array is skipped, and the list keeps what it had.
    if (lists["story"].IsArray()) lists.Required("story", mStoryDtoList);
    if (lists["title"].IsArray()) lists.Required("title", mTitleDtoList);
}

namespace {

bool Holds(const Rows<UStoryDto>& list, const UStoryDto& targetDto) {
    return std::ranges::any_of(list, [&](const Row<UStoryDto>& dto) {
        return dto->titleId == targetDto.titleId && dto->gstoryId == targetDto.gstoryId;
    });
}

}  // namespace

void UStoryDao::SetDtoList(const DtoList& setDtoList) {
    for (const auto& [key, given] : setDtoList) {
        const bool isTitle = key == "title";
        if (!isTitle && key != "story") continue;
        // A copy, as the list given may be this one's own.
        for (const Row<UStoryDto>& dto : Rows<UStoryDto>(given)) {
            // The check sees rows added a moment ago, so repeats within the given list are dropped
            // too: 5/7, 5/7, 5/0 adds two records to an empty list.
            if (isTitle ? isSetTitleDto(*dto) : isSetStoryDto(*dto)) continue;
            (isTitle ? mTitleDtoList : mStoryDtoList).push_back(dto);
        }
    }
}

bool UStoryDao::isSetTitleDto(const UStoryDto& targetDto) const {
    return Holds(mTitleDtoList, targetDto);
}

bool UStoryDao::isSetStoryDto(const UStoryDto& targetDto) const {
    return Holds(mStoryDtoList, targetDto);
}

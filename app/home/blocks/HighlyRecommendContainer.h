// Today's story among the new ones, with its character's picture and words, over the latest releases.
#pragma once

#include "app/core/widgets/IHomeBanner.h"

struct StoryInfoDto;

class HighlyRecommendContainer : public IHomeBanner {
public:
    void SetHomeBanner(Row<MHomeLayoutDto> homeLayoutDto);

private:
    void CreateBanner();
    void CreateBannerNewStoryList(const std::vector<StoryInfoDto>& gstoryList);
    void ShowPopupStoryDetail(int gstoryId);

    Row<MHomeLayoutDto> dto;
};

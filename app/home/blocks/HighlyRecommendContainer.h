// Today's story among the new ones, with its character's picture and words, over the latest releases.
#pragma once

#include "app/home/blocks/IHomeBanner.h"

struct StoryInfoDto;

class HighlyRecommendContainer : public IHomeBanner {
public:
    void SetHomeBanner(Row<MHomeLayoutDto> homeLayoutDto);
    /// The character's widget for a picture of that size: 300 wide when it is at least as wide as high, else 250, and
    /// as high as its proportions make that.
    static Vec2 CharaSize(Vec2 picture);

private:
    void CreateBanner();
    void CreateBannerNewStoryList(const std::vector<StoryInfoDto>& gstoryList);
    void ShowPopupStoryDetail(int gstoryId);

    /// Where the list of the latest releases begins: under the panel, or at the block's top edge without it.
    Vec2 storyListPosition{0, -140};
    Row<MHomeLayoutDto> dto;
};

// Stories two to a row: a block of its own, the stories free in full, or one month of earlier releases.
#pragma once

#include "app/core/widgets/IHomeBanner.h"
#include "app/home/blocks/BlockCaptions.h"

class Story2BaseContainer : public IHomeBanner {
public:
    static constexpr int kBlockRows = 3, kFreeRows = 10;

    /// 14 and 15 show at most 3 rows and see more beyond 6 stories, 15 and 18 with captions and ratings; any other
    /// type at most 10 rows. `header` gives the label, which is also the route of the details, and the icon.
    void SetHomeBanner(const MHomeLayoutDto& header, E_HomeLayoutType layoutType,
                       const Rows<MHomeLayoutBannerDto>& bannerList);

protected:
    void OnUpdate() override;

private:
    /// Puts the story into the row's first free place, and tells whether the row is full now.
    bool CreateBanner(Node& row, const MHomeLayoutBannerDto& entry);
    void SetLayout(Node& place, const MHomeLayoutBannerDto& entry);
    void ShowPopupStoryDetail(int gstoryId);

    E_HomeLayoutType homeLayoutType{};
    bool isCaption = false;
    int baneerCount = 0;
    bool isCompNewList = false;
    std::string headerLabel;
    BlockCaptions captions_;
};

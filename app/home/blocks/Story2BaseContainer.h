// Stories two to a row: a block of its own, the stories free in full, or one month of earlier releases.
#pragma once

#include "app/core/widgets/IHomeBanner.h"
#include "app/home/blocks/BlockCaptions.h"

class Story2BaseContainer : public IHomeBanner {
public:
    static constexpr int kBlockRows = 3, kFreeRows = 10;

    /// A point of the row as the design gives it, whose depth only puts what lies there behind the places.
    struct DesignedPoint {
        float x, y, z;
    };
    /// The design's row has its places' middles 125 either side of its own and its middle 40 below its origin; ours
    /// has them 116 either side, and hangs from its top edge, `rowHeight` high. Depth is drawing order here: the row's
    /// tap area lies under its places as their parent's.
    static constexpr Vec2 InOurRow(DesignedPoint designed, float rowHeight) {
        return {designed.x / kDesignedPlaceX * kPlaceX, designed.y - kDesignedMiddleY - rowHeight / 2};
    }

    /// 14 and 15 show at most 3 rows and see more beyond 6 stories, 15 and 18 with captions and ratings; any other
    /// type at most 10 rows. `header` gives the label, which is also the route of the details, and the icon.
    void SetHomeBanner(const MHomeLayoutDto& header, E_HomeLayoutType layoutType,
                       const Rows<MHomeLayoutBannerDto>& bannerList);

protected:
    void OnUpdate() override;

private:
    static constexpr float kDesignedPlaceX = 125, kDesignedMiddleY = -40, kPlaceX = 116;

    /// Puts the story into the row's first free place, and tells whether the row is full now.
    bool CreateBanner(Node& row, const MHomeLayoutBannerDto& entry);
    void SetLayout(Node& place, const MHomeLayoutBannerDto& entry);
    void ShowPopupStoryDetail(int gstoryId);
    /// A frame after the rows are filled: they are laid out, and the captions that are missing are asked for.
    static Task LayOutNextFrame(Ref<Story2BaseContainer> block);

    E_HomeLayoutType homeLayoutType{};
    bool isCaption = false;
    int baneerCount = 0;
    bool isCompNewList = false;
    std::string headerLabel;
    BlockCaptions captions_;
};

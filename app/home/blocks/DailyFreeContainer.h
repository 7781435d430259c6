// A banner for each story that can be read free once a day, and below each a picture that invites the reader to
// meet its character. Either opens that offer.
#pragma once

#include "app/core/widgets/IHomeBanner.h"

class Tween;

class DailyFreeContainer : public IHomeBanner {
public:
    static constexpr int kBannerPitch = 206;

    static void Describe(Binder<DailyFreeContainer>& bind);
    void SetBanner(const MHomeLayoutDto& layout, const std::optional<Rows<DailyFreeListDto>>& dailyFreeList);

    /// The design's height over the screen's, in pixels, as the block was built.
    float mScreenRate = 1;

private:
    void CreateBanner(int index, const Row<DailyFreeListDto>& offer);
    /// The lighting of a page dot.
    Tween* GetDotGridTween(int index);
    void OnTapBanner(Row<DailyFreeListDto> offer);
    void OnHelpButton();
    Task LoadOffer(Ref<Node> banner, std::string url);
    Task LoadMeet(Ref<Node> banner, std::string url);

    int mBannerDotNum = 0;
};

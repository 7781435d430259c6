// A row of title covers: the server's choice, or the reader's favourite titles.
#pragma once

#include "app/core/widgets/IHomeBanner.h"

class Carousel;

class JacketLayoutContainer : public IHomeBanner {
public:
    static constexpr std::size_t scrollLimitCount = 20;
    static constexpr std::size_t displayLimitCount = 3;

    static void Describe(Binder<JacketLayoutContainer>& bind);
    void SetJacketLayout(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& homeBannerList);
    void SetFavoritesJacketLayout(const MHomeLayoutDto& layout, const Rows<UFavoritesDto>& list);

    bool labelFlag = false;

private:
    template <class Entry>
    void Fill(const MHomeLayoutDto& layout, const Rows<Entry>& entries);
    void ShowDetail(int titleId, MHomeLayoutDto::ACTION_TYPE actionType);
    /// Where the row goes to stand centred on a place of the block, as a row whose pivot is its middle would.
    static Vec2 CentredRow(const Carousel& row, Vec2 designed);
};

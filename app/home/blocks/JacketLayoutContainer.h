// A row of title covers: the server's choice, or the reader's favourite titles.
#pragma once

#include "app/core/widgets/IHomeBanner.h"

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
};

// A block with an endless strip of title banners: the server's choice, or the reader's favourites.
#pragma once

#include "app/core/widgets/IHomeBanner.h"
#include "app/data/master/MTitleDao.h"

class TitleContainer : public IHomeBanner {
public:
    void SetHomeBanner(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& bannerList);
    void SetHomeFavoritesBanner(const MHomeLayoutDto& layout, const Rows<UFavoritesDto>& list);

private:
    template <class Entry>
    void Fill(const MHomeLayoutDto& layout, const Rows<Entry>& entries, bool isThumbnail);
    static void AddLogoAndLabel(Node& banner, const MTitleDto& title);
    void ShowDetail(int titleId, MHomeLayoutDto::ACTION_TYPE actionType);
};

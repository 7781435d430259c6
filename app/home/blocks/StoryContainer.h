// A block with one row of story tiles: the server's choice, the latest releases, or one of the reader's own lists.
#pragma once

#include "app/core/widgets/IHomeBanner.h"
#include "app/data/master/MGstoryDao.h"
#include "app/data/master/MTitleDao.h"

class StoryContainer : public IHomeBanner {
public:
    static constexpr int MaxDisplayCount = 6;

    void SetHomeBanner(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& bannerList);
    void SetNewHomeBanner(const MHomeLayoutDto& layout, const std::vector<int>& gstoryIds);
    void SetStoryList(const MHomeLayoutDto& layout, const Rows<UStoryDto>& storyList);

private:
    template <class Entry>
    void Fill(const MHomeLayoutDto& layout, const Rows<Entry>& entries);
    static void FillTile(Node& tile, const MGstoryDto& story, const MTitleDto& title);
    void ShowDetail(Row<MGstoryDto> story);

    std::string headerLabel_;
    MHomeLayoutDto::ACTION_TYPE defaultActionType_{};
};

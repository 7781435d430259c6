#include "app/home/scene/HomeFirstPictures.h"

#include <algorithm>

#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/home/data/HomeLayoutTables.h"

namespace HomeFirstPictures {
namespace {

/// What a first screen of 854 units shows under the carousel: three blocks, the first four entries of each.
constexpr std::size_t kBlocks = 3, kEntriesOfABlock = 4;

void AddEntry(const MHomeLayoutBannerDto& entry, std::vector<std::string>& urls) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(entry.gstoryId);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(story ? story->titleId : entry.titleId);
    if (story) urls.push_back(story->ImgUrl());
    if (title && !story) urls.push_back(title->IntroImgUrl());
    if (title) urls.push_back(title->ImgUrl());
}

}  // namespace

std::vector<std::string> Of(const Json& data) {
    std::optional<MHomeLayoutDao> layouts;
    std::optional<MHomeLayoutBannerDao> entries;
    std::optional<MAnnounceBannerDao> banners;
    try {
        const Json& home = data["home"];
        home.Optional("m_home_layout_list", layouts);
        home.Optional("m_home_layout_banner", entries);
        home.Optional("m_announce_banner_list", banners);
    } catch (const std::exception&) {
        return {};
    }
    if (!layouts) return {};

    Rows<MHomeLayoutDto> rows = layouts->GetDtoList();
    std::ranges::stable_sort(rows, {}, [](const Row<MHomeLayoutDto>& row) { return row->sortNumber; });
    std::vector<std::string> urls;
    // The carousel shows the last of the banner rows, as the home does.
    const auto carousel = std::ranges::find(rows.rbegin(), rows.rend(), E_HomeLayoutType::bannerLayoutType,
                                            [](const Row<MHomeLayoutDto>& row) { return row->homeLayoutType; });
    if (carousel != rows.rend() && banners) {
        // The first, and the edges of the next and of the last, which wraps round before it.
        const Rows<MAnnounceBannerDto> shown = banners->GetDtoListLayout((*carousel)->homeLayoutId);
        if (!shown.empty()) urls.push_back(shown.front()->ImgUrl());
        if (shown.size() > 1) urls.push_back(shown[1]->ImgUrl());
        if (shown.size() > 2) urls.push_back(shown.back()->ImgUrl());
    }
    // A block without entries of its own here, such as the reader's own lists, is left to the home, and the next one
    // is counted in its place.
    std::size_t blocks = 0;
    for (const Row<MHomeLayoutDto>& row : rows) {
        if (row->homeLayoutType == E_HomeLayoutType::bannerLayoutType || !entries) continue;
        const Rows<MHomeLayoutBannerDto> shown = entries->GetDtoListLayout(row->homeLayoutId);
        if (shown.empty()) continue;
        for (const std::string& own : {row->IconImagePath(), row->ImagePath(), row->BannerImagePath()}) {
            if (!own.empty()) urls.push_back(own);
        }
        for (std::size_t i = 0; i < std::min(kEntriesOfABlock, shown.size()); ++i) AddEntry(*shown[i], urls);
        if (++blocks == kBlocks) break;
    }
    return urls;
}

void Prefetch(const Json& data) {
    CommonWebRequest::Prefetch(Of(data));
}

}  // namespace HomeFirstPictures

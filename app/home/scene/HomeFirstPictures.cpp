#include "app/home/scene/HomeFirstPictures.h"

#include <algorithm>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/utility/CoverAhead.h"
#include "app/data/MasterDao.h"
#include "app/data/home/HomeLayoutTables.h"
#include "app/data/home/HomeOffers.h"
#include "app/discover/DiscoverOpeners.h"
#include "app/home/HomeKeys.h"
#include "app/home/HomePaths.h"

namespace HomeFirstPictures {
namespace {

using CommonWebRequest::PictureAhead;

/// What a first screen of 854 units shows under the carousel: three blocks, the first four entries of each.
constexpr std::size_t kBlocks = 3, kEntriesOfABlock = 4;

using CoverAhead::SizeIn;

/// Where the first screen shows each kind of picture, read once from the layouts.
struct Sizes {
    Vec2 banner = SizeIn(KestleConfig::PREFAB_HOME_LAYOUT_ANNOUNCE, "$banner");
    Vec2 icon = SizeIn("Theme/Home", "Piece[@name='BlockHeader']//*[@name='Texture']");
    Vec2 storyCover = SizeIn(KestleConfig::PREFAB_HOME_LAYOUT_STORY, "$cover");
    Vec2 storyLogo = SizeIn(KestleConfig::PREFAB_HOME_LAYOUT_STORY, ".//*[@name='TitleLogo']");
    Vec2 titleBanner = SizeIn(KestleConfig::PREFAB_HOME_LAYOUT_TITLE, "$banner");
    Vec2 titleLogo = SizeIn(KestleConfig::PREFAB_HOME_LAYOUT_TITLE, ".//*[@name='TitleLogo']");
    Vec2 iconButton = SizeIn("Prefabs/Scene/Home/IconButton", "*[@name='Icon']");
};

const Sizes& Shown() {
    static const Sizes sizes;
    return sizes;
}

PictureAhead At(std::string url, Vec2 size) {
    return {std::move(url), CoverAhead::Of(size)};
}

void AddEntry(const MHomeLayoutBannerDto& entry, E_HomeLayoutType type, std::vector<PictureAhead>& pictures) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(entry.gstoryId);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(story ? story->titleId : entry.titleId);
    // Sizes are known for the kinds of block that a first screen is made of; the others' pictures are only saved.
    const bool isStories = type == E_HomeLayoutType::storyLayoutType;
    const bool isTitles = type == E_HomeLayoutType::titleLayoutType;
    if (story) pictures.push_back(At(story->ImgUrl(), isStories ? Shown().storyCover : Vec2()));
    if (title && !story) pictures.push_back(At(title->IntroImgUrl(), isTitles ? Shown().titleBanner : Vec2()));
    if (title)
        pictures.push_back(At(title->ImgUrl(), isStories ? Shown().storyLogo : isTitles ? Shown().titleLogo : Vec2()));
}

/// The icon buttons beside the blocks: the vote's and the random free offers'. One that the home then leaves out costs
/// only its fetch.
void AddIconButtons(const Json& home, std::vector<PictureAhead>& pictures) {
    try {
        if (home["vote_event"].HasValue()) {
            MVoteEventDto vote;
            vote.Read(home["vote_event"]);
            if (!vote.imgUrl.empty()) {
                pictures.push_back(At(MasterDao::SetPathUrl(vote.imgUrl, MasterDao::KEY::m_vote,
                                                            MasterDao::SUB_KEY::image_file_name, 0, 0, vote.mVoteId),
                                      Shown().iconButton));
            }
        }
        for (const RandomFreeDto& offer : home.Get<std::vector<RandomFreeDto>>("random_free", {})) {
            pictures.push_back(At(MasterDao::SetPathUrl(offer.iconFileName), Shown().iconButton));
        }
    } catch (const std::exception&) {
        // The home reports a reply that it cannot read.
    }
}

}  // namespace

std::vector<PictureAhead> Of(const Json& data) {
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
    std::vector<PictureAhead> pictures;
    AddIconButtons(data["home"], pictures);

    Rows<MHomeLayoutDto> rows = layouts->GetDtoList();
    std::ranges::stable_sort(rows, {}, [](const Row<MHomeLayoutDto>& row) { return row->sortNumber; });
    // The carousel shows the last of the banner rows, as the home does.
    const auto carousel = std::ranges::find(rows.rbegin(), rows.rend(), E_HomeLayoutType::bannerLayoutType,
                                            [](const Row<MHomeLayoutDto>& row) { return row->homeLayoutType; });
    if (carousel != rows.rend() && banners) {
        // The first, and the edges of the next and of the last, which wraps round before it.
        const Rows<MAnnounceBannerDto> shown = banners->GetDtoListLayout((*carousel)->homeLayoutId);
        if (!shown.empty()) pictures.push_back(At(shown.front()->ImgUrl(), Shown().banner));
        if (shown.size() > 1) pictures.push_back(At(shown[1]->ImgUrl(), Shown().banner));
        if (shown.size() > 2) pictures.push_back(At(shown.back()->ImgUrl(), Shown().banner));
    }
    // A block without entries of its own here, such as the reader's own lists, is left to the home, and the next one
    // is counted in its place.
    std::size_t blocks = 0;
    for (const Row<MHomeLayoutDto>& row : rows) {
        if (row->homeLayoutType == E_HomeLayoutType::bannerLayoutType || !entries) continue;
        const Rows<MHomeLayoutBannerDto> shown = entries->GetDtoListLayout(row->homeLayoutId);
        if (shown.empty()) continue;
        if (!row->IconImagePath().empty()) pictures.push_back(At(row->IconImagePath(), Shown().icon));
        for (const std::string& own : {row->ImagePath(), row->BannerImagePath()}) {
            if (!own.empty()) pictures.push_back(At(own, {}));
        }
        for (std::size_t i = 0; i < std::min(kEntriesOfABlock, shown.size()); ++i) {
            AddEntry(*shown[i], row->homeLayoutType, pictures);
        }
        if (++blocks == kBlocks) break;
    }
    return pictures;
}

std::vector<std::string> BonusPictures(const Json& data) {
    std::vector<std::string> urls;
    try {
        for (const char* series : {"beginner_bonus", "comeback_bonus"}) {
            const Json& records = data["home"][series];
            if (!records.IsArray()) continue;
            for (const Json& record : records.Items()) {
                const Json& days = record["item_info"];
                if (!days.IsArray()) continue;
                for (const Json& day : days.Items()) {
                    const std::string name = day.IsObject() ? day.Get<std::string>("image_file_name", "") : "";
                    const std::string url = name.empty() ? "" : MasterDao::SetPathUrl(name);
                    if (!url.empty() && std::ranges::find(urls, url) == urls.end()) urls.push_back(url);
                }
            }
        }
    } catch (const std::exception&) {
        return {};
    }
    return urls;
}

void Prefetch(const Json& data) {
    CommonWebRequest::Prefetch(Of(data));
    // The days of a beginner's or come-back series, whose card opens over the home once its effect has played.
    std::vector<std::string> bonuses = BonusPictures(data);
    CommonWebRequest::Prefetch(bonuses);
    for (std::string& url : bonuses) CommonWebRequest::DecodeAhead(std::move(url));
    // The starred titles, shown over the home once a start when the reply asks for them.
    bool showsStarred = false;
    try {
        data["home"].Optional("favorite_title_popup_flag", showsStarred);
    } catch (const std::exception&) {
        return;
    }
    if (showsStarred && !SessionData::Get(SessionDataKey::FAVORITE_TITLE_POPUP_FLAG)) {
        FetchFavoriteTitlesAhead();
    }
}

}  // namespace HomeFirstPictures

// The calls, pages and layouts that only this feature uses, in the namespace of the shared table in
// app/core/config/KestleConfig.h.
#pragma once

namespace KestleConfig {

// Paths on the API host
inline constexpr char API_GET_HOME[] = "/api/home_common_api.php";
// API paths start with a slash because they follow the host; the layout paths below have neither a
// leading slash nor a file extension.
inline constexpr char API_GET_HOME_CAPTION[] = "/api/home_caption_api.php";
inline constexpr char API_GET_SEEMORE_INFO[] = "/api/get_seemore_info_api.php";

// Layouts
inline constexpr char PREFAB_HOME_FREE[] = "Prefabs/Scene/Home/Tab/FreeTab";
inline constexpr char PREFAB_HOME_NEW[] = "Prefabs/Scene/Home/Tab/NewTab";
inline constexpr char PREFAB_HOME_FEATURE[] = "Prefabs/Scene/Home/Tab/FeatureTab";
inline constexpr char PREFAB_HOME[] = "Prefabs/Scene/Home/Tab/HomeTab";
inline constexpr char PREFAB_HOME_RANKING[] = "Prefabs/Scene/Home/Tab/RankingTab";
inline constexpr char PREFAB_HOME_LAYOUT_TITLE[] = "Prefabs/Scene/Home/Layout/Title";
inline constexpr char PREFAB_HOME_LAYOUT_STORY[] = "Prefabs/Scene/Home/Layout/Story";
// Built as an AnnounceContainer, which looks up a Carousel at "BannerGrid"; renaming that node in
// the layout breaks the block.
inline constexpr char PREFAB_HOME_LAYOUT_ANNOUNCE[] = "Prefabs/Scene/Home/Layout/Announce";
inline constexpr char PREFAB_HOME_LAYOUT_BG_IMAGE_STORY[] = "Prefabs/Scene/Home/Layout/BgImageStory";
inline constexpr char PREFAB_HOME_LAYOUT_CAPTION_TITLE[] = "Prefabs/Scene/Home/Layout/CaptionTitle";
inline constexpr char PREFAB_HOME_LAYOUT_FEATURE[] = "Prefabs/Scene/Home/Layout/Feature";
// Built as a SmallAnnounceContainer. It needs a Carousel at "BannerGrid", and each of its items
// needs a Picture at "Texture" for the banner to be loaded into.
inline constexpr char PREFAB_HOME_LAYOUT_SMALL_ANNOUNCE[] = "Prefabs/Scene/Home/Layout/SmallAnnounce";
inline constexpr char PREFAB_HOME_LAYOUT_BUNDLE[] = "Prefabs/Scene/Home/Layout/Bundle";
inline constexpr char PREFAB_HOME_LAYOUT_DAILY_FREE[] = "Prefabs/Scene/Home/Layout/DailyFree";
// Built as an ImageAppealContainer. It needs a Grid at "BannerTable/BannerGrid" holding a child
// "BannerBase", which is cloned for each banner and must itself have a "Texture" picture.
inline constexpr char PREFAB_HOME_LAYOUT_IMAGE_APPEAL[] = "Prefabs/Scene/Home/Layout/ImageAppeal";
// Built as a MiniScrollBannerContainer. It needs a Carousel at
// "BannerTable/BannerPanel/BannerGrid" and a node "BannerTable/DotGrid", which is hidden for one
// or two banners; the whole "BannerPanel" is shifted to centre them.
inline constexpr char PREFAB_HOME_LAYOUT_MINI_SCROLL[] = "Prefabs/Scene/Home/Layout/MiniScrollBanner";
inline constexpr char PREFAB_HOME_LAYOUT_STORY_2BASE[] = "Prefabs/Scene/Home/Layout/Story2Base";
inline constexpr char PREFAB_HOME_LAYOUT_STORY_LIST[] = "Prefabs/Scene/Home/Layout/StoryList";
inline constexpr char PREFAB_HOME_LAYOUT_RECOMMEND[] = "Prefabs/Scene/Home/Layout/HighlyRecommend";
inline constexpr char PREFAB_HOME_LAYOUT_FREE_STORY[] = "Prefabs/Scene/Home/Layout/FreeStory";
inline constexpr char PREFAB_HOME_LAYOUT_SCENARIO_CHOICE[] = "Prefabs/Scene/Home/Layout/ScenarioChoiceStory";
inline constexpr char PREFAB_HOME_LAYOUT_PAST_RELEASE[] = "Prefabs/Scene/Home/Layout/PastReleaseStory";
inline constexpr char PREFAB_HOME_LAYOUT_HOME_RECOMMEND[] = "Prefabs/Scene/Home/Layout/HomeRecommend";
inline constexpr char PREFAB_HOME_LAYOUT_JACKET[] = "Prefabs/Scene/Home/Layout/Jacket";
inline constexpr char PREFAB_HOME_LAYOUT_RANKING[] = "Prefabs/Scene/Home/Layout/Ranking";
inline constexpr char PREFAB_HOME_LAYOUT_EMPTY_LABEL[] = "Prefabs/Scene/Home/Layout/EmptyLabel";

}  // namespace KestleConfig

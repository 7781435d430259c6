// The home screen: the blocks of catalogue/home.json, the reader's own lists, and the notifications.
#include <algorithm>

#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Campaigns.h"
#include "sample/server/features/Gacha.h"
#include "sample/server/features/HomeBlocks.h"
#include "sample/server/features/HomeLayout.h"
#include "sample/server/features/MyRoom.h"
#include "sample/server/features/Offers.h"
#include "sample/server/features/ProfileIcons.h"
#include "sample/server/features/Progress.h"

namespace {

constexpr int kNoCategory = 0, kCommonCategory = 1;
constexpr int kTitlePageAction = 3, kStoryPopupAction = 4;
constexpr std::size_t kMostRecommended = 6;
// Used only for a block without a `type` of its own. The numbers of `feature`, `storyList` and
// `scenarioChoice` stand again as constants in HomeBlocks.cpp, so the two places must agree.
const std::map<std::string, int> kLayoutTypes{{"titles", 1},           {"stories", 2},      {"banners", 3},
                                              {"feature", 6},          {"dailyFree", 13},   {"storyList", 16},
                                              {"highlyRecommend", 17}, {"freeStories", 18}, {"scenarioChoice", 19},
                                              {"pastRelease", 20},     {"randomFree", 24},  {"titleThumbnails", 23}};

// A block's own `type` wins over its `kind`, which is then not looked up. With no `type`, a `kind`
// missing from kLayoutTypes makes `at` throw std::out_of_range.
Object LayoutRow(View block, int sort) {
    const std::string kind = block["kind"].Text();
    return {{"hlid", block["id"].Int()},
            {"type", block["type"].Exists() ? block["type"].Int() : kLayoutTypes.at(kind)},
            {"name", block["name"].Text()},
            {"category", block["atHead"].Flag() ? kNoCategory : kCommonCategory},
            {"label", block["label"].Text()},
            {"sort", sort},
            {"layout_action_type", block["action"].Int(kind == "stories" ? kStoryPopupAction : kTitlePageAction)},
            {"img", block["img"].Text()},
            {"bnimg", block["banner"].Text()},
            {"icon", block["icon"].Exists() ? "home/" + block["icon"].Text() + ".png" : ""},
            {"mpid", block["popup"].Int()}};
}

// A title's banner leads to its first story. A banner without an A/B test of its own is in the home's, if it names one.
Object AnnounceRow(const Catalogue& catalogue, int layoutId, int number, View banner) {
    const bool isOfTitle = banner["title"].Exists();
    // If a banner names both a title and a story, the title decides. `at(0)` throws for a title
    // that has no stories.
    const Story& story =
        isOfTitle ? catalogue.GetTitle(banner["title"].Int()).stories.at(0) : catalogue.GetStory(banner["story"].Int());
    // Left empty for a title, so that the path below gives the title's own banner.jpg. For story
    // 12 it is "stories/12/", and the picture is that story's banner, still under its title's
    // path.
    const std::string folder = isOfTitle ? "" : "stories/" + std::to_string(story.id) + "/";
    // The id joins block and place: the third banner of block 7 is 703. Ids of neighbouring blocks
    // stay apart as long as no block has 100 banners or more.
    return {{"habid", layoutId * 100 + number},
            {"hlid", layoutId},
            {"img", banner["picture"].Text(catalogue.GetTitle(story.titleId).Path(folder + "banner.jpg"))},
            {"type", banner["action"].Int(kStoryPopupAction)},
            {"data", banner["data"].Text(std::to_string(story.id))},
            {"abid", banner["abtest"].Int(catalogue.File("home")["abtest"].Int(0))}};
}

}  // namespace

// An entry is either a bare id or an object that holds the id under `kind`, with room for an offer
// beside it: 12 and {"story": 12} both give 12.
int EntryId(View entry, const char* kind) {
    return entry[kind].Exists() ? entry[kind].Int() : entry.Int();
}

namespace {

// The end of an entry's free offer, so many seconds from now, and whether it is read after a clip.
void AddOffer(const Call& call, Object& row, View entry) {
    // Counted from the time of the call, not from a stored date, so an `endsIn` of 3600 reads as
    // one hour ahead in each reply. Without an offer the key is left out of the row altogether.
    if (entry["endsIn"].Exists()) row["end_date"] = DateText(call.now + entry["endsIn"].Long());
    if (entry["reward"].Flag()) row["reward_flag"] = 1;
}

}  // namespace

// Writes three flat tables that are joined by the block's id: one row per block, one per title or
// story in it, and one per picture banner. `keys` names the tables, so the same rows can be
// written under other names.
void AddLayout(const Call& call, Field home, const std::vector<View>& blocks, const LayoutKeys& keys) {
    // Only a table that is missing is created, and rows already there are kept. A table therefore
    // exists as an array even when no block has a row for it.
    for (const char* table : {keys.layouts, keys.banners, keys.announces}) {
        if (!home[table].Exists()) home[table] = Array();
    }
    for (int sort = 0; View block : blocks) {
        const int id = block["id"].Int();
        // The default is worked out even when the block brings its own `sort`, so the count moves
        // on for each block. If the second of three blocks says 5, the three get 10, 5 and 30.
        home[keys.layouts].Add(LayoutRow(block, block["sort"].Int(sort += 10)));
        for (View title : block["titles"].Items()) {
            // A story id of 0 marks the row as one for the whole title. Story rows in the same
            // table carry both ids, the title's being looked up in the catalogue.
            Object row{{"hlid", id}, {"tid", EntryId(title, "title")}, {"gsid", 0}};
            AddOffer(call, row, title);
            home[keys.banners].Add(row);
        }
        for (View entry : block["stories"].Items()) {
            const Story& story = call.catalogue.GetStory(EntryId(entry, "story"));
            Object row{{"hlid", id}, {"tid", story.titleId}, {"gsid", story.id}};
            AddOffer(call, row, entry);
            home[keys.banners].Add(row);
        }
        // Raised before use, so the numbers that AnnounceRow builds ids from start at 1 in each
        // block.
        for (int number = 0; View banner : block["banners"].Items()) {
            home[keys.announces].Add(AnnounceRow(call.catalogue, id, ++number, banner));
        }
    }
}

namespace {

void AddBlocks(const Call& call, Field home) {
    home["m_home_layout_list"] = Array();
    home["m_home_layout_banner"] = Array();
    home["m_announce_banner_list"] = Array();
    AddLayout(call, home, HomeBlocksOf(call));
}

using Stories = std::vector<const Story*>;

// The pointers lead into the catalogue's own vectors, so they hold only while those are left
// unchanged. The result is in catalogue order, which the stable sorts of the callers keep between
// equals.
Stories StoriesWhere(const Call& call, const std::function<bool(const Story&)>& test) {
    Stories found;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            if (test(story)) found.push_back(&story);
        }
    }
    return found;
}

// The latest first.
Stories BeingRead(const Call& call) {
    // A position of 0 counts as not being read, so such a story stays out even if it has a reading
    // time.
    Stories stories = StoriesWhere(call, [&](const Story& story) { return Progress(call, story).Position() != 0; });
    std::ranges::stable_sort(stories, std::greater(), [&](auto* story) { return Progress(call, *story).ReadAt(); });
    return stories;
}

// Unread stories of the titles that the reader has looked into lately.
Stories Recommended(const Call& call) {
    // The spelling of this key is the one the request is read by, so changing it here alone would
    // lose the list.
    const View opened = call.params["reccomend_list"];
    Stories stories = StoriesWhere(call, [&](const Story& story) {
        // A story passes if it is not in the list itself, has never been read, and shares its
        // title with one that is. With stories 4, 5 and 6 in a title and only 4 in the list, 5 and
        // 6 pass while unread.
        return !opened.Contains(story.id) && Progress(call, story).ReadAt() == 0 &&
               std::ranges::any_of(call.catalogue.GetTitle(story.titleId).stories,
                                   [&](const Story& sibling) { return opened.Contains(sibling.id); });
    });
    std::ranges::stable_sort(stories, std::greater(), [](auto* story) { return story->row["rating"].Number(); });
    // The cut comes after the sort, so it keeps the best rated. The minimum matters for short
    // lists: resizing two stories to six would append four null pointers, which StoryList would
    // then follow.
    stories.resize(std::min(stories.size(), kMostRecommended));
    return stories;
}

Object StoryList(const Stories& stories) {
    return {{"story", Each(stories,
                           [](auto* story) {
                               return Object{{"tid", story->titleId}, {"gsid", story->id}};
                           })},
            {"title", Array()}};
}

void AddReadersLists(const Call& call, Field home) {
    const Stories reading = BeingRead(call);
    home["currently_reading"] = StoryList(reading);
    // The list is sorted latest first, so its front is the story to go on with. Both ids are 0
    // when nothing is being read, as `front` may not be called on an empty vector.
    home["latest_continue_gstory_id"] = reading.empty() ? 0 : reading.front()->id;
    home["latest_continue_title_id"] = reading.empty() ? 0 : reading.front()->titleId;
    home["recommend"] = StoryList(Recommended(call));
    home["read_later"] = StoryList(
        StoriesWhere(call, [&](const Story& story) { return call.reader["favouriteStories"][story.id].Flag(); }));
    home["purchased"] = StoryList(StoriesWhere(call, [&](const Story& story) { return Owns(call, story); }));

    home["favorites"] = Array();
    for (const Title& title : call.catalogue.titles) {
        if (!call.reader["favouriteTitles"][title.id].Flag()) continue;
        home["favorites"].Add(Object{{"tid", title.id}, {"story_release_date", title.row["releaseDate"].Text()}});
    }
}

// Leaves out the notices whose flag MarkNotificationsSeen has set under the same id in the
// reader's `seenNotifications`.
Array UnseenNotifications(const Call& call) {
    Array rows;
    for (View notice : call.catalogue.File("home")["notifications"].Items()) {
        const int id = notice["id"].Int();
        if (call.reader["seenNotifications"][id].Flag()) continue;
        rows.push_back(Object{{"npid", id}, {"type", notice["type"].Int()}, {"now_time", notice["time"].Text()}});
    }
    return rows;
}

// The pages shown as the home starts, in order: none but those the reader value `startupPages` lists.
Array StartupPages(const Call& call) {
    Array rows;
    for (View page : call.reader["startupPages"].Items()) {
        rows.push_back(Object{{"stpid", page["id"].Int()}, {"url", page["url"].Text()}, {"di", page["hours"].Int()}});
    }
    return rows;
}

// The block is filled first, then copied into the reply, and the reply is completed last. Anything
// written to `block` after the copy would not reach the app.
Object GetHome(Call& call) {
    Json block = Object{{"now_data_timestamp", call.now},
                        {"startup_popup_list", StartupPages(call)},
                        {"notification_popup_list", UnseenNotifications(call)}};
    if (View picture = call.catalogue.File("home")["notificationPicture"]; picture.Exists()) {
        block.as_object()["notification_button_image"] = call.catalogue.WeeklyCached(picture.Text());
    }
    AddBlocks(call, Field(block));
    AddReadersLists(call, Field(block));
    // Has to come before AddHomeBlockTables, which reads the exchange flag under `daily_free` and
    // then replaces that whole entry.
    AddOffersToHome(call, Field(block));
    block.as_object()["campaign_latest_date"] = CampaignLatestDate(call);
    for (Contribution add : Routes::All().homeBlock) add(call, Field(block));
    // Coupons that the contributions gave go beside the block, where every reply carries them.
    Json reply = Object{{"check_home_datetime", DateText(call.now)}};
    if (Json* coupons = block.as_object().if_contains("get_coupon_data")) {
        // Copied before the erase, because `coupons` points into the block and dangles once the
        // entry is gone.
        reply.as_object()["get_coupon_data"] = *coupons;
        block.as_object().erase("get_coupon_data");
    }
    reply.as_object()["home"] = block;
    // Takes the whole reply rather than the home block, since it also adds `free` and `new` beside
    // it.
    AddHomeBlockTables(call, reply);
    AddTabs(call, Field(reply));
    return reply.as_object();
}

Object CheckUser(Call& call) {
    // The free draw of a running event: the footer marks it until the event list has been seen.
    const std::string freeStart = GachaFreeStart(call);
    Json home = Object{{"now_data_timestamp", call.now},
                       {"free_gacha_flag", !freeStart.empty()},
                       {"free_gacha_start_date", freeStart}};
    AddMyRoomTrial(call, Field(home));
    AddMyRoomMessages(call, Field(home));
    AddProfileMarks(call, Field(home));
    return {{"home", home}};
}

Object GetRecommendedReviews(Call& call) {
    return RecommendedReviews(call);
}

Object GetCaptions(Call& call) {
    Object captions;
    for (View id : call.Param("gstory_id").Items()) {
        // The keys of a JSON object are strings, hence the conversion. An id that is sent twice
        // just writes the same caption again.
        captions[std::to_string(id.Int())] = CaptionOf(call, call.catalogue.GetStory(id.Int()));
    }
    return {{"caption_list", captions}};
}

Object MarkNotificationsSeen(Call& call) {
    // Sets a flag per id, so marking a notice a second time changes nothing.
    for (View id : call.Param("m_notification_popup_id").Items()) call.reader["seenNotifications"][id.Int()] = true;
    return {};
}

const Feature kHome([](Routes& routes) {
    routes.Api("/api/home_common_api.php", GetHome);
    // Both come with the home call, which has brought the reader's balances: from before the day's bonuses, which
    // the cards then add.
    routes.Api("/api/home_user_check_api.php", CheckUser, {.quiet = true});
    routes.Api("/api/home_recommend_api.php", GetRecommendedReviews, {.quiet = true});
    routes.Api("/api/home_caption_api.php", GetCaptions);
    routes.Api("/api/post_notification_api.php", MarkNotificationsSeen);
});

}  // namespace

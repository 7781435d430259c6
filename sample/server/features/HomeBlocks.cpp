// The home blocks that need more than rows of ids: stories that open by waiting, stories free in full, the latest
// releases, the daily free offers, feature tiles, recommended reviews, the rankings and the coupons of a story.
#include <algorithm>

#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/HomeBlocks.h"
#include "sample/server/features/HomeLayout.h"
#include "sample/server/features/Progress.h"
#include "sample/server/features/RankedCopies.h"
#include "sample/server/features/Script.h"

namespace {

// Sent as the release time when no chapter is waited for, so that the field is there in every row.
constexpr char kNoDate[] = "0000-00-00 00:00:00";
constexpr int kStoryListType = 16, kScenarioChoiceType = 19, kFeatureType = 6;
// The first two fill `rt` in the ranking rows, the time span. The other three fill `st`, which
// says whether the row's `id` is that of a title, a character or a story.
constexpr int kRangeWeek = 1, kRangeMonth = 2, kSummaryTitle = 1, kSummaryChara = 2, kSummaryStory = 3;

// Goes title by title in catalogue order. AddFeatures picks stories by their place in this list,
// so reordering the catalogue changes its tiles.
std::vector<const Story*> AllStories(const Call& call) {
    std::vector<const Story*> stories;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) stories.push_back(&story);
    }
    return stories;
}

// Where the reader stands in a story that opens one chapter at a time, on the service's clock.
Object WaitingProgress(const Call& call, const Story& story) {
    // Finds the first chapter that has an opening time and is not cleared yet. A chapter without
    // such a time is passed over, cleared or not. The time is not compared with now, so a chapter
    // stays the next one until the reader clears it.
    const auto inLine = std::ranges::find_if(story.chapters, [&](const Chapter& chapter) {
        return OpensAt(call, chapter) && !Progress(call, story).ClearedAt(chapter);
    });
    const bool isWaiting = inLine != story.chapters.end();
    // With nothing to wait for, the first chapter stands in: its name, number and opening scene
    // are sent, but with a chapter id of 0 and kNoDate. `at(0)` throws for a story without
    // chapters.
    const Chapter& next = isWaiting ? *inLine : story.chapters.at(0);
    return {{"first_scenario_id", Script::OpeningOf(story.chapters.at(0))},
            {"now_time", DateText(call.now)},
            {"next_release_time", isWaiting ? DateText(*OpensAt(call, next)) : kNoDate},
            {"next_chapter_id", isWaiting ? next.id : 0},
            {"chapter_name", next.name},
            {"next_scenario_id", Script::OpeningOf(next)},
            {"now_chapter_no", next.number},
            {"all_chapter_no", story.chapters.size()}};
}

// The same three keys as the banner rows of AddLayout. Callers add to the row what their own table
// needs.
Object BannerRow(int layoutId, const Story& story) {
    return {{"hlid", layoutId}, {"tid", story.titleId}, {"gsid", story.id}};
}

// Keeps the order of `ids` and drops the stories that are not sold by waiting, so callers can pass
// a mixed list or even the whole catalogue. An id that is given twice yields two rows.
Array WaitingRows(const Call& call, int layoutId, const std::vector<int>& ids) {
    Array rows;
    for (int id : ids) {
        const Story& story = call.catalogue.GetStory(id);
        if (story.sold != "wait") continue;
        Object row = BannerRow(layoutId, story);
        row["scenario_choice_data"] = WaitingProgress(call, story);
        rows.push_back(row);
    }
    return rows;
}

// Every other story has its caption at once; the rest only when the app asks for them.
Object EarlyCaptions(const Call& call) {
    Object captions;
    for (const Story* story : AllStories(call)) {
        // Story 10 has its caption in the home reply, while that of story 11 is left to
        // GetCaptions, which builds it with the same CaptionOf.
        if (story->id % 2 == 0) captions[std::to_string(story->id)] = CaptionOf(call, *story);
    }
    return captions;
}

std::string Picture(const Call& call, const Story& story, const std::string& file) {
    return call.catalogue.GetTitle(story.titleId).Path("stories/" + std::to_string(story.id) + "/" + file);
}

// Offers the first two titles of the catalogue. Their ids are the places 1 and 2, not title ids,
// and the reader's `dailyFreeSeen` is kept by these numbers: another order of titles would hand a
// seen mark to a different title.
Object DailyFree(const Call& call, bool mustExchange) {
    Array offers;
    for (int id = 1; const Title& title : call.catalogue.titles) {
        if (id > 2) break;
        offers.push_back(Object{{"m_daily_free_id", id},
                                {"name", title.name},
                                {"image_file_name", title.Path("banner.jpg")},
                                {"is_first_flag", !call.reader["dailyFreeSeen"][id].Flag()},
                                {"is_chara_update_flag", id == 1}});
        ++id;
    }
    return {{"new_daily_free_info", Object{{"m_daily_free_id", 1}, {"is_confirm_flag", mustExchange}}},
            {"daily_free_list", offers}};
}

// Tiles in lines of one, two and three, each leading somewhere else.
void AddFeatures(const Call& call, int layoutId, Field home) {
    // The tiles below take stories by fixed places up to 24, so the catalogue needs at least 25
    // stories. With fewer, `at` throws std::out_of_range and the home reply fails with it.
    const std::vector<const Story*> stories = AllStories(call);
    // Each tile is split in two: its looks go into `lines` under the line number, and where it
    // leads goes into `entries` under its group. The group number is in both and joins them again.
    Json lines = Object(), entries = Object();
    // What `data` holds depends on `type`: a story id for 1 and 4, a title id for 3, a web address
    // or path for 5 and 6, and the name of a scene for 7.
    const auto tile = [&](int group, int line, int type, const std::string& label, const Story& story,
                          const std::string& data) {
        Field(lines)[std::to_string(line)].Add(Object{{"hlid", layoutId},
                                                      {"grid", group},
                                                      {"line", line},
                                                      {"type", type},
                                                      {"label", label},
                                                      {"img", Picture(call, story, "banner.jpg")},
                                                      {"bg_col", "#CE5296"},
                                                      {"ch_col", "#FFFFFF"},
                                                      {"sort", group},
                                                      {"mpid", 0}});
        Field(entries)[std::to_string(group)].Add(Object{{"grid", group}, {"data", data}});
    };
    // The group is the block's id times ten plus the tile's place, so block 7 has groups 71 to 76.
    // That keeps the blocks apart in `m_feature_list`, which they all share, as long as a block
    // has fewer than ten tiles.
    tile(layoutId * 10 + 1, 1, 4, "Tonight’s pick", *stories.at(2), std::to_string(stories.at(2)->id));
    tile(layoutId * 10 + 2, 2, 3, "A whole world", *stories.at(7), std::to_string(stories.at(7)->titleId));
    tile(layoutId * 10 + 3, 2, 6, "How to play", *stories.at(12), "/webview/howtoplay.php");
    tile(layoutId * 10 + 4, 3, 7, "Search", *stories.at(17), "TitleListScene");
    tile(layoutId * 10 + 5, 3, 5, "Our page", *stories.at(20), "https://example.org/amberwick");
    tile(layoutId * 10 + 6, 3, 1, "Short\nreads", *stories.at(24), std::to_string(stories.at(24)->id));
    // The lines are stored under the block's id and replace what was there, while the entries are
    // added one by one beside those of other feature blocks.
    home["m_feature_group"][std::to_string(layoutId)] = lines;
    for (const auto& [group, list] : entries.as_object()) home["m_feature_list"][std::string(group)] = list;
}

Json FreeBlock(const Call& call, const std::vector<View>& blocks) {
    Json free = Object{{"daily_free_help_url", "/webview/howtoplay.php"},
                       {"scenario_choice_help_url", "/webview/howtoplay.php"},
                       {"free_story_help_url", "/webview/howtoplay.php"},
                       {"m_home_daily_free",
                        Object{{"daily_free_image_on", call.catalogue.WeeklyCached("home/daily_free_meet_on.png")},
                               {"daily_free_image_off", call.catalogue.WeeklyCached("home/daily_free_meet_off.png")}}},
                       {"m_all_free_story_list", Array()},
                       {"m_scenario_choice_story_list", Array()}};
    std::vector<const Story*> stories = AllStories(call);
    // From here on the list holds only stories that are sold as "free", and the numbers in the
    // loop below count these, not the whole catalogue.
    std::erase_if(stories, [](const Story* story) { return story->sold != "free"; });
    for (int number = 0; const Story* story : stories) {
        Object row = BannerRow(0, *story);
        // A few are free only until the end of the week, one of them after a clip.
        if (number % 5 == 1) row["end_date"] = DateText(call.now + 3 * 86400);
        // The count starts at 0, so the end date goes to numbers 1, 6, 11 and so on, and the clip
        // to number 6, which has both. The increment sits in this test because it must follow the
        // one above.
        if (number++ == 6) row["reward_flag"] = 1;
        Field(free)["m_all_free_story_list"].Add(row);
    }
    // Each block of this type gets every waiting story, with the block's own id in the rows. Two
    // such blocks therefore list the same stories twice, under different ids.
    for (View block : blocks) {
        if (block["type"].Int() != kScenarioChoiceType) continue;
        std::vector<int> ids;
        for (const Story* story : AllStories(call)) ids.push_back(story->id);
        for (Json row : WaitingRows(call, block["id"].Int(), ids)) Field(free)["m_scenario_choice_story_list"].Add(row);
    }
    // Their captions come with them.
    Object captions;
    // Reads the finished rows back instead of the blocks, so there is a caption for exactly the
    // stories listed. They are keyed by id, and a story listed twice has one caption.
    for (View row : View(free)["m_scenario_choice_story_list"].Items()) {
        const Story& story = call.catalogue.GetStory(row["gsid"].Int());
        captions[std::to_string(story.id)] = CaptionOf(call, story);
    }
    free.as_object()["m_scenario_choice_story_caption_list"] = captions;
    return free;
}

// The pick's character on a clear ground, the picture that the new tab's card shows at its own proportions. The
// reader's own character has none, and a story of hers shows the title's.
std::string PickPicture(const Call& call, const Story& story) {
    const Title& title = call.catalogue.GetTitle(story.titleId);
    if (story.characterId == title.heroine.id) return title.Path("intro.jpg");
    return title.Path("characters/" + call.catalogue.GetCharacter(story.characterId).row["key"].Text() +
                      "_standing.png");
}

Object NewBlock(const Call& call) {
    std::vector<const Story*> stories = AllStories(call);
    // Sorting by the flag in falling order brings the new stories to the front. As the sort is
    // stable, catalogue order holds within the new ones and within the rest.
    std::ranges::stable_sort(stories, std::greater(), [](const Story* story) { return story->row["new"].Flag(); });
    // Needs at least one story in the catalogue, as `at(0)` throws otherwise.
    const Story& pick = *stories.at(0);
    Array latest, months;
    // The release dates are made up from the place in the list: the first is dated now, the next a
    // day earlier, and the fifth four days earlier. A shorter catalogue gives a shorter list.
    for (std::size_t index = 0; index < 5 && index < stories.size(); ++index) {
        latest.push_back(Object{{"gsid", stories[index]->id}, {"rd", DateText(call.now - index * 86400)}});
    }
    for (int month : {12, 11, 10}) {
        Array list;
        // Continues after the five latest, with seven stories a month: places 5 to 11 for
        // December, 12 to 18 for November and 19 to 25 for October. Where the stories run out, a
        // month is still sent, with a short or empty list.
        const int first = 5 + (12 - month) * 7;
        for (int index = first; index < first + 7 && index < std::ssize(stories); ++index) {
            list.push_back(Object{{"gsid", stories[index]->id}, {"rd", ""}});
        }
        months.push_back(Object{{"release_month", month}, {"story_list", list}});
    }
    // All stories are passed, since WaitingRows keeps only those that open by waiting. The 0 given
    // there as the layout id ties the rows to no block.
    std::vector<int> ids;
    for (const Story* story : stories) ids.push_back(story->id);
    const Object recommended{{"gsid", pick.id},
                             {"rd", DateText(call.now)},
                             {"chara_image_file_name", call.catalogue.WeeklyCached(PickPicture(call, pick))},
                             {"chara_comment", "I saved you a seat. Stay for one chapter, and then we’ll see."}};
    // The same pick by story, beside the next of the latest, whose character has nothing to say.
    Array recommendedByStory{recommended};
    if (stories.size() > 1) recommendedByStory.push_back(Object{{"gsid", stories[1]->id}, {"rd", DateText(call.now)}});
    return {{"highly_recommend_info", recommended},
            {"highly_recommend_info_list", recommendedByStory},
            {"latest_release_story_list", latest},
            {"past_release_story_info", months},
            {"m_scenario_choice_story_list", WaitingRows(call, 0, ids)}};
}

// Puts stories, titles and characters into one list of rows, each with a row for the week and one
// for the month. Ids of different kinds may be equal, so a row is identified by `id`, `rt` and
// `st` together.
Object GetRanking(Call& call) {
    Array rows, captions;
    for (const Story* story : AllStories(call)) {
        // Stands for the month as it is. For the week it is divided by 2 to 6, depending on the
        // id: 100 reviews of story 7 are divided by 2 + 7 % 5 = 4 and give 25. The division is
        // between integers and drops the remainder.
        const int count = story->row["ratingCount"].Int();
        const double average = story->row["rating"].Number();
        // The week counts fewer reviews, and not in the same proportion for every story.
        rows.push_back(Object{{"id", story->id},
                              {"rt", kRangeWeek},
                              {"st", kSummaryStory},
                              {"rc", count / (2 + story->id % 5)},
                              {"ra", average},
                              {"dc", count * 3}});
        rows.push_back(Object{{"id", story->id},
                              {"rt", kRangeMonth},
                              {"st", kSummaryStory},
                              {"rc", count},
                              {"ra", average},
                              {"dc", count * 12}});
        captions.push_back(Object{{"gsid", story->id}, {"cptn", CaptionOf(call, *story)}});
    }
    // Called while `rows` holds nothing but story rows. Those of titles and characters are added
    // only afterwards, so moving this call down would hand them over too.
    AddRankedCopies(call, rows, captions);
    // A title counts the reviews of all its stories; a character those of its first story.
    Array charaStories;
    for (const Title& title : call.catalogue.titles) {
        int count = 0;
        double total = 0;
        for (const Story& story : title.stories) {
            count += story.row["ratingCount"].Int();
            total += story.row["rating"].Number();
        }
        // The plain mean of the stories' ratings, not weighted by reviews: 4.0 and 5.0 give 4.5
        // however many readers rated each. A title without stories gets 0 instead of a division by
        // zero.
        const double average = title.stories.empty() ? 0 : total / title.stories.size();
        for (int range : {kRangeWeek, kRangeMonth}) {
            rows.push_back(Object{{"id", title.id},
                                  {"rt", range},
                                  {"st", kSummaryTitle},
                                  {"rc", range == kRangeWeek ? count / 4 : count},
                                  {"ra", average},
                                  {"dc", count}});
        }
        for (const Character& character : title.characters) {
            // Takes the first story in the title's order that belongs to this character. A
            // character without one is skipped, and has neither a ranking row nor an entry in
            // `ranking_chara_story`.
            const auto first = std::ranges::find(title.stories, character.id, &Story::characterId);
            if (first == title.stories.end()) continue;
            charaStories.push_back(Object{{"chid", character.id}, {"gsid", first->id}});
            const int reviews = first->row["ratingCount"].Int();
            for (int range : {kRangeWeek, kRangeMonth}) {
                rows.push_back(Object{{"id", character.id},
                                      {"rt", range},
                                      {"st", kSummaryChara},
                                      {"rc", range == kRangeWeek ? reviews / 3 : reviews},
                                      {"ra", first->row["rating"].Number()},
                                      {"dc", reviews}});
            }
        }
    }
    return {
        {"ranking",
         Object{{"ranking_list", rows}, {"ranking_chara_story", charaStories}, {"ranking_story_caption", captions}}}};
}

Object GetCoupons(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("m_gstory_id").Int());
    // Coupons are offered only for a story that has an item to buy it with and that the reader
    // does not own yet. The list is empty otherwise, while the item's id is sent in either case.
    const bool isForSale = ItemOf(story) != 0 && !Owns(call, story);
    return {{"coupon_list", isForSale ? StoryCoupons(call) : Object()}, {"m_exchange_get_item_id", ItemOf(story)}};
}

const Feature kHomeBlocks([](Routes& routes) {
    routes.Api("/api/home_ranking_api.php", GetRanking);
    routes.Api("/api/get_coupon_list_api.php", GetCoupons);
});

}  // namespace

// Only a count of exactly one takes the singular, so a story without chapters reads "0 chapters".
std::string CaptionOf(const Call& call, const Story& story) {
    const std::size_t chapters = story.chapters.size();
    return std::to_string(chapters) + (chapters == 1 ? " chapter" : " chapters") + " · " +
           call.catalogue.GetCharacter(story.characterId).name + "’s story";
}

// A reader's own list replaces the catalogue's as a whole; the two are not merged. AddBlocks and
// AddHomeBlockTables both ask here, which keeps the layout rows and the tables that go with them
// on the same blocks.
std::vector<View> HomeBlocksOf(const Call& call) {
    const View own = call.reader["homeBlocks"];
    return (own.Exists() ? own : call.catalogue.File("home")["blocks"]).Items();
}

// Expects `home` to be in the reply already, with the offers added. The exchange flag is read from
// the old `daily_free` entry before the new one is assigned over it, so it survives the
// replacement.
void AddHomeBlockTables(const Call& call, Json& reply) {
    const std::vector<View> blocks = HomeBlocksOf(call);
    Field home = Field(reply)["home"];
    // Emptied once before the loop, as several story list blocks may add to it. Their rows are
    // told apart by the block's id.
    home["m_scenario_choice_story_list"] = Array();
    home["home_caption_list"] = EarlyCaptions(call);
    // Whether the next character costs hearts is the offer's to say.
    home["daily_free"] = DailyFree(call, home["daily_free"]["new_daily_free_info"]["is_confirm_flag"].Flag());
    for (View block : blocks) {
        const int type = block["type"].Int();
        if (type == kStoryListType) {
            std::vector<int> ids;
            for (View entry : block["stories"].Items()) ids.push_back(EntryId(entry, "story"));
            for (Json row : WaitingRows(call, block["id"].Int(), ids)) {
                home["m_scenario_choice_story_list"].Add(row);
            }
        }
        if (type == kFeatureType) AddFeatures(call, block["id"].Int(), home);
    }
    reply.as_object()["free"] = FreeBlock(call, blocks);
    reply.as_object()["new"] = NewBlock(call);
}

Object RecommendedReviews(const Call& call) {
    static constexpr std::array<const char*, 4> kTitles{"Could not put it down", "The ending!", "Slow start, worth it",
                                                        "My favourite of the year"};
    Array reviews;
    for (int number = 0; const Story* story : AllStories(call)) {
        // Takes the first five stories whose id leaves 1 when divided by 3, such as 1, 4, 7, 10
        // and 13. The stop at five also keeps `number` within the five like counts below, which
        // are indexed without a check.
        if (story->id % 3 != 1 || number == 5) continue;
        const std::string comment =
            number % 2 == 0 ? "Short and sweet."
                            : "I started it on the bus and missed my stop. The second chapter turns everything around, "
                              "and the last scene had me reading it twice over before I could sleep.";
        // The texts and figures follow from `number` and the story, so they stay the same from
        // call to call. Story 7 has review id 507. The ratings run 5, 4, 3, 5, 4, and the fifth
        // review takes the first title again, as there are only four.
        reviews.push_back(
            Object{{"u_story_review_id", 500 + story->id},
                   {"m_gstory_id", story->id},
                   {"m_title_id", story->titleId},
                   {"review_title", kTitles[number % kTitles.size()]},
                   {"review_comment", comment},
                   {"like_count", std::array{0, 5, 42, 250, 12}[number]},
                   {"rating_number", 5 - number % 3},
                   {"story_title", story->name},
                   {"story_icon_url",
                    call.site.origin + "/" + call.catalogue.WeeklyCached(Picture(call, *story, "cover.jpg"))},
                   {"review_get_type", 1},
                   {"favorite_flag", call.reader["favouriteStories"][story->id].Int()}});
        // Reached only for stories that were taken, so `number` counts reviews and not stories.
        ++number;
    }
    return {{"recommend_review_list", reviews}, {"header_image_file_name", "common/home/recommend_header.png"}};
}

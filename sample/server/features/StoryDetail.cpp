// The page of one story, and the reader's list of stories to read later.
#include "sample/server/core/Feature.h"
#include "sample/server/core/Pages.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Bundles.h"
#include "sample/server/features/Gifts.h"
#include "sample/server/features/Offers.h"
#include "sample/server/features/Progress.h"
#include "sample/server/features/Reading.h"
#include "sample/server/features/Reviews.h"

namespace {

// Sent as next_release_time when no chapter of the story is waited for.
constexpr char kNoDate[] = "0000-00-00 00:00:00";
constexpr int kLocked = 0, kFree = 1, kForSale = 2, kBought = 3, kForPlayVideo = 4, kForVideo = 5;
constexpr int kNotCleared = 0, kCleared = 1, kClearedWithPicture = 2;
constexpr int kStoryCoupon = 1, kHeartCoupon = 2;
constexpr int kVoicePicture = 3;
// A kind that is not in this map makes the album's `at` lookup throw std::out_of_range, so a new
// kind in the catalogue needs a row here.
const std::map<std::string, int> kAlbumKinds = {{"still", 1}, {"movie", 2}, {"voice", kVoicePicture}, {"live2d", 4}};

int StoryTypeOf(const Call& call, const Chapter& chapter) {
    return Script::Get(call.catalogue, Script::OpeningOf(chapter)).ChapterStoryType();
}

// The story that lies `step` places on in its title; 0 past either end.
int Neighbour(const Title& title, const Story& story, int step) {
    // Story numbers count from 1 and indexes from 0. In a title of three stories, story 3 with
    // step 1 gives index 3, which is past the end, and story 1 with step -1 gives -1.
    const int index = story.number - 1 + step;
    return index >= 0 && index < std::ssize(title.stories) ? title.stories[index].id : 0;
}

// An item of 0 means that no video opens the chapter. Secret chapters are not looked at.
bool HasRewardChapters(const Call& call, const Story& story) {
    return std::ranges::any_of(story.chapters, [&](const Chapter& chapter) { return RewardItemOf(call, chapter); });
}

// A chapter that a video opens is offered for that, not for coins.
int ItemForChapter(const Call& call, const Chapter& chapter) {
    const int rewardItem = RewardItemOf(call, chapter);
    return rewardItem ? rewardItem : ItemOf(call, chapter);
}

Object StoryInfo(const Call& call, const Story& story) {
    const Title& title = call.catalogue.GetTitle(story.titleId);
    return {{"gstory_id", story.id},
            {"gstory_name", story.name},
            {"title_id", title.id},
            {"title_name", title.name},
            {"caption", story.row["caption"].Text()},
            {"favorite_flag", call.reader["favouriteStories"][story.id].Int()},
            {"point", PriceOf(call, story)},
            {"sale_before_point", story.row["priceBeforeSale"].Int()},
            {"story_exchange_flag", story.sold == "wait" ? 0 : 1},
            {"story_ex_comp_flag", Owns(call, story) ? 1 : 0},
            {"trial_story_flag", 1},
            {"exchange_item_id", ItemOf(story)},
            {"back_gstory_id", Neighbour(title, story, -1)},
            {"next_gstory_id", Neighbour(title, story, 1)},
            {"play_mode", story.row["presentation"].Text() == "novel" ? 2 : 1},
            {"get_item_id", 0},
            {"prologu_gstory_id", 0},
            {"special_info_flag", story.row["endingHelp"].Flag() ? 1 : 0},
            {"reward_enable_play_flag", HasRewardChapters(call, story)},
            {"file_size", story.row["fileSize"].Text()}};
}

// For a closed chapter a video comes before coins, as in ItemForChapter, so the type and the item
// offered agree; with neither it is locked.
int ReleaseType(const Call& call, const Chapter& chapter) {
    if (!MayOpen(call, chapter)) {
        if (RewardItemOf(call, chapter)) return chapter.row["rewardPlay"].Flag() ? kForPlayVideo : kForVideo;
        return ItemOf(call, chapter) ? kForSale : kLocked;
    }
    // The first of the ordinary chapters counts as free even in an owned story. A later one counts
    // as bought when owned and as free when it is open for another reason; an open secret chapter
    // counts as bought.
    return chapter.isSecret || (chapter.number > 1 && Owns(call, chapter)) ? kBought : kFree;
}

// The rich world's album entries, each given when its chapter is cleared, its ending reached or its ending set bought.
bool IsGiven(const Call& call, const Story& story, const View& entry) {
    const Progress progress(call, story);
    // The first condition that the entry has decides alone, so one with both `after` and `ending`
    // goes by `after`. An entry with none of the three hangs on the story's own album picture.
    if (entry["after"].Exists()) return progress.ClearedAt(call.catalogue.GetChapter(entry["after"].Int())) != 0;
    if (entry["ending"].Exists()) return progress.IsFinished() && progress.Ending() == entry["ending"].Int();
    if (entry["endingSet"].Flag()) return call.reader["endingSets"][story.id].Flag();
    return progress.HasAlbumPicture();
}

// A chapter after which a picture was given is marked apart from one only read.
int ClearType(const Call& call, const Progress& progress, const Story& story, const Chapter& chapter) {
    if (!progress.ClearedAt(chapter)) return kNotCleared;
    const auto givesPicture = [&](const View& entry) {
        // Only an entry whose `after` names this chapter marks it; a picture given for an ending
        // or an ending set leaves the chapter as plainly cleared.
        return entry["after"].Int() == chapter.id && IsGiven(call, story, entry);
    };
    return std::ranges::any_of(story.row["album"].Items(), givesPicture) ? kClearedWithPicture : kCleared;
}

Object ChapterInfo(const Call& call, const Progress& progress, const std::vector<Chapter>& chapters) {
    Object rows;
    for (const Chapter& chapter : chapters) {
        const Story& story = call.catalogue.GetStory(chapter.storyId);
        // Rows are keyed by chapter number, so of two chapters in the list with the same number
        // the later one's row stays.
        rows[std::to_string(chapter.number)] = Object{{"chapter_id", chapter.id},
                                                      {"chapter_no", chapter.number},
                                                      {"chapter_name", chapter.name},
                                                      {"chapter_clear_type", ClearType(call, progress, story, chapter)},
                                                      {"chapter_story_type", StoryTypeOf(call, chapter)},
                                                      {"release_type", ReleaseType(call, chapter)},
                                                      {"scenario_id", Script::OpeningOf(chapter)},
                                                      {"point", PriceOf(call, chapter)},
                                                      {"exchange_item_id", ItemForChapter(call, chapter)},
                                                      {"display_flag", chapter.row["hidden"].Flag() ? 0 : 1}};
    }
    return rows;
}

// An owned story always has somewhere to go on: its beginning, if nowhere else.
Object ContinueInfo(const Call& call, const Story& story) {
    const int position = Progress(call, story).Position();
    // The Script is gone at the end of this line, but its `chapter` refers to the catalogue's own
    // object, so the pointer stays good after it.
    const Chapter* chapter = position ? &Script::Get(call.catalogue, position).chapter : nullptr;
    // For an owned story without a position, the opening script is given while the chapter fields
    // stay 0; for one not owned, all are 0. `at` throws for an owned story without chapters.
    const int beginning = Owns(call, story) ? Script::OpeningOf(story.chapters.at(0)) : 0;
    return {{"continue_scenario_id", position ? position : beginning},
            {"continue_chapter_no", chapter ? chapter->number : 0},
            {"continue_chapter_id", chapter ? chapter->id : 0},
            {"scenario_status_chapter_id", chapter ? chapter->id : 0}};
}

Object PlayLimitInfo(const Call& call, const Story& story) {
    // Finds the first chapter that has an opening time and is not cleared yet. With chapters 1 and
    // 2 cleared and 3 timed, the reply names chapter 3.
    const auto inLine = std::ranges::find_if(story.chapters, [&](const Chapter& chapter) {
        return OpensAt(call, chapter) && !Progress(call, story).ClearedAt(chapter);
    });
    const bool isWaiting = inLine != story.chapters.end();
    // With nothing to wait for, the first chapter fills the name, script and number, while
    // next_chapter_id is 0 and the time is kNoDate; those two tell the cases apart.
    const Chapter& next = isWaiting ? *inLine : story.chapters.at(0);
    return {{"first_scenario_id", Script::OpeningOf(story.chapters.at(0))},
            {"next_release_time", isWaiting ? DateText(*OpensAt(call, next)) : kNoDate},
            {"now_time", DateText(call.now)},
            {"next_chapter_id", isWaiting ? next.id : 0},
            {"chapter_name", next.name},
            {"next_scenario_id", Script::OpeningOf(next)},
            {"next_chapter_story_type", StoryTypeOf(call, next)},
            {"now_chapter_no", next.number},
            {"all_chapter_no", story.chapters.size()},
            {"play_limit_time", story.row["waitHours"].Int()}};
}

Object Spots(const View& voices) {
    Object spots;
    for (const View& voice : voices.Items()) {
        // A voice without a file or a line leaves that member out. Spots are keyed by number, so a
        // later voice for the same spot replaces the earlier one.
        Object spot;
        if (voice["file"].Exists()) spot["voice_file_name"] = voice["file"].Text();
        if (voice["line"].Exists()) spot["display_comment"] = voice["line"].Text();
        spots[std::to_string(voice["spot"].Int())] = spot;
    }
    return spots;
}

// A story of the rich world lists many pictures: stills, a movie, speaking and moving ones, secret ones, and ones that
// are not drawn yet, whose names a deployment leaves as "UNKNOWN".
Object ListedAlbum(const Call& call, const Story& story) {
    const Title& title = call.catalogue.GetTitle(story.titleId);
    Object album;
    for (int n = 0; const View& entry : story.row["album"].Items()) {
        const std::string kind = entry["kind"].Text();
        // "UNKNOWN" has to stay the bare word: it gets no title path here and no WeeklyCached
        // below.
        const std::string picture =
            entry["picture"].Text() == "UNKNOWN" ? "UNKNOWN" : title.Path(entry["picture"].Text());
        Object row{{"release_flag", IsGiven(call, story, entry) ? 1 : 0},
                   {"album_type", kAlbumKinds.at(kind)},
                   {"thumbnail_file_name", picture == "UNKNOWN" ? picture : call.catalogue.WeeklyCached(picture)},
                   {"download_file_name", entry["file"].Exists() ? title.Path(entry["file"].Text()) : picture},
                   {"secret_flag", entry["secret"].Flag() ? 1 : 0}};
        if (entry["voices"].Exists()) row["touch_voice_info"] = Spots(entry["voices"]);
        // Counted up before use, so the keys run 01, 02 and on to 10; the leading zero keeps their
        // order as text up to 99.
        ++n;
        album[(n < 10 ? "0" : "") + std::to_string(n)] = row;
    }
    return album;
}

// The story's still, and the same picture with spots that speak when the story has lines for them.
Object Album(const Call& call, const Story& story) {
    // A listed album takes the place of the built one; the two are never mixed.
    if (story.row["album"].Exists()) return ListedAlbum(call, story);
    Object album{{"1", AlbumEntry(call, story)}};
    if (!story.row["albumVoices"].Exists()) return album;
    Object voiced = AlbumEntry(call, story);
    voiced["album_type"] = kVoicePicture;
    voiced["touch_voice_info"] = Spots(story.row["albumVoices"]);
    album["2"] = voiced;
    return album;
}

// A page of sample pictures: in the richer world that of a story whose row has `samplePage`, or the reader's own
// `landingPages.ID` (an address, or null). It opens by itself the first time she looks at the story.
void AddLandingPage(const Call& call, const Story& story, Object& info) {
    const View own = call.reader["landingPages"][story.id];
    const bool hasPage = own.Exists() || (call.isRichWorld && story.row["samplePage"].Flag());
    if (!hasPage) return;
    info["lp_url"] =
        own.Exists() ? own.Copy() : Json("/webview/story_samples.php?gstory_id=" + std::to_string(story.id));
    const Field seen = call.reader["detailsSeen"][story.id];
    // The flag has to be read before the time is written, or the first visit would already count
    // as seen. A story without a page returns above, so its visits are not noted.
    info["story_detail_history_flag"] = seen.Exists() ? 0 : 1;
    if (!seen.Exists()) seen = call.now;
}

Response ShowSamples(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("gstory_id").Int());
    const Title& title = call.catalogue.GetTitle(story.titleId);
    const std::string folder = "/" + title.Path("stories/" + std::to_string(story.id) + "/");
    return RenderPage(call, "webview/story_samples",
                      {{"title", title.name},
                       {"name", story.name},
                       {"caption", story.row["caption"].Text()},
                       {"story", story.id},
                       {"pictures", Array{Json(folder + "banner.jpg"), Json(folder + "still.jpg")}}});
}

// Objects are laid over member by member; any other value, and an empty object, takes the place of what is there.
void LayOver(const Field& at, const View& changes) {
    // Laying {"a": {"y": 3}} over {"a": {"x": 1, "y": 2}} goes down into `a` and changes `y`
    // alone; laying {"a": {}} leaves `a` empty. Where the target has no members, the change is put
    // there whole.
    if (changes.Members().empty() || at.Members().empty()) {
        at = changes;
        return;
    }
    for (const auto& [key, value] : changes.Members()) LayOver(at[key], value);
}

Object GetDetail(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("gstory_id").Int());
    const Progress progress(call, story);
    // A copy, since the secret chapters may be appended and the catalogue must not change.
    std::vector<Chapter> listed = story.chapters;
    // A deployment may list the secret chapters among the others too; the page shows them in their own tab only.
    if (story.row["secretsAmongChapters"].Flag()) std::ranges::copy(story.secretChapters, std::back_inserter(listed));
    Object info = StoryInfo(call, story);
    // The page's fields have to be in `info` before it is moved into the reply below; this also
    // notes the first visit with the reader.
    AddLandingPage(call, story, info);
    Object reply{{"gstory_info", std::move(info)},
                 {"chapter_info", ChapterInfo(call, progress, listed)},
                 {"secret_story_info", ChapterInfo(call, progress, story.secretChapters)},
                 {"album_info", Album(call, story)},
                 {"continue_info", ContinueInfo(call, story)},
                 {"best_story_rank", call.reader["bestStories"][story.id].Int()},
                 {"review_total_number", ReviewTotal(call, story)},
                 {"gift_info", GiftInfo(call, story)}};
    // No reviews means no review_list at all, not an empty one; the members below likewise appear
    // only when they apply.
    if (Array reviews = StoryPageReviews(call, story); !reviews.empty()) reply["review_list"] = std::move(reviews);
    if (story.sold == "wait") reply["play_limit_info"] = PlayLimitInfo(call, story);
    if (const View set = story.row["endingSet"]; set.Exists()) {
        reply["special_item_info"] = Object{{"special_item_exchange_flag", call.reader["endingSets"][story.id].Int()},
                                            {"point", set["price"].Int()},
                                            {"exchange_item_id", EndingSetItemOf(story)}};
    }
    if (story.row["severalEndings"].Flag()) reply["choice_story_multi_end_flag"] = 1;
    if (story.row["heartCoupons"].Flag()) reply["hw_coupon_flag"] = 1;
    // Every paid choice unlocked at once makes the reader's copy a collector's edition.
    if (call.reader["allChoices"][story.id].Flag()) reply["choice_story_possession_flag"] = 1;
    if (View bundle = BundleOf(call, story.id); bundle.Exists()) {
        reply["bundle_info"] =
            Object{{"bundle_id", bundle["id"].Int()}, {"bundle_story_popup_caption", bundle["label"].Text()}};
    }
    // Coupons for the story are listed only while it can still be bought: it has an item to pay
    // with and is not owned yet.
    if (ItemOf(story) && !Owns(call, story)) reply["story_coupon_list"] = StoryCoupons(call);
    if (const View offer = story.row["allChoices"]; offer.Exists() && !call.reader["allChoices"][story.id].Flag()) {
        reply["is_exchange_all_choice_flag"] = 1;
        reply["all_choice_heart_number"] = offer["hearts"].Int();
        reply["all_choice_count"] = offer["choices"].Int();
        // Replaces the list that may have been set above, as both share one key: while the choices
        // can still be unlocked, the coupons for hearts win over those for the story. The order of
        // the two blocks decides this.
        reply["story_coupon_list"] = StoryCoupons(call, kHeartCoupon);
    }
    // What a journey sets for one story is laid over the rest: a value, a null, or an empty list in place of one.
    Json whole = std::move(reply);
    // Runs last, so that it can change whatever was put in above. A member that the reply does not
    // have yet is added.
    for (const auto& [key, value] : call.reader["stories"][story.id]["page"].Members())
        LayOver(Field(whole)[key], value);
    return std::move(whole.as_object());
}

// What the reader can buy after a chapter: the next chapter for coins, for a video or free to members, and the whole
// story, on the reader's time sale while it runs.
Object GetOffer(Call& call) {
    const Chapter& next = call.catalogue.GetChapter(call.Param("next_chapter_id").Int());
    const Story& story = call.catalogue.GetStory(next.storyId);
    const int rewardItem = RewardItemOf(call, next);
    // Once the chapter may be opened, the video is no longer offered, even if a reward item is
    // set.
    const bool isForVideo = rewardItem != 0 && !MayOpen(call, next);
    const bool isOnSale = IsOnTimeSale(call, story.id);
    Object offer{
        {"gstory_id", story.id},
        {"gstory_name", story.name},
        {"title_id", story.titleId},
        {"title_name", call.catalogue.GetTitle(story.titleId).name},
        {"thumnail_file_name",
         call.catalogue.GetTitle(story.titleId).Path("stories/" + std::to_string(story.id) + "/cover.jpg")},
        {"caption", '"' + call.catalogue.GetChapter(call.Param("chapter_id").Int()).name + "\"."},
        {"story_exchange_flag", ItemOf(story) ? 1 : 0},
        {"exchange_item_id", ItemOf(story)},
        {"point", PriceOf(call, story)},
        {"before_point", story.row["priceBeforeSale"].Int()},
        {"next_gstory_exchange_point_number", PriceOf(call, story)},
        {"first_exchange_story_flag", call.reader["ownedChapters"].Exists() || call.reader["ownedStories"].Exists()},
        {"no_subscription_exchange_flag", IsOffPass(story) ? 1 : 0},
        {"time_sale_flag", isOnSale},
        {"story_coupon_list", StoryCoupons(call)}};
    if (isOnSale) {
        // `timeSale` is one record for the reader, not one for each story, so its end is used only
        // after IsOnTimeSale has confirmed this story.
        offer["sale_time_limit"] = DateText(call.reader["timeSale"]["endsAt"].Long());
        offer["sale_time_limit_now"] = DateText(call.now);
        offer["sale_before_point"] = RegularPriceOf(call, story);
    }
    // What opens the next chapter without coins is told beside the story, where the reader's ways on are chosen.
    const bool isPlayVideo = next.row["rewardPlay"].Flag();
    offer["member_free_flag"] = next.row["memberFree"].Flag() ? 1 : 0;
    // At most one of the two is 1: `rewardPlay` picks which, and both are 0 when no video is
    // offered.
    offer["reward_flag"] = isForVideo && isPlayVideo ? 1 : 0;
    offer["chapter_reward_flag"] = isForVideo && !isPlayVideo ? 1 : 0;
    // scenario_id and script_id carry the same number, once as a number and once as text. While a
    // video opens the chapter, chapter_exchange_flag is 0 and the item is the video's, not the one
    // for coins.
    return {{"gstory_info", offer},
            {"chapter_info", Object{{"chapter_no", "Episode " + std::to_string(next.number)},
                                    {"scenario_id", Script::OpeningOf(next)},
                                    {"script_id", std::to_string(Script::OpeningOf(next))},
                                    {"release_flag", MayOpen(call, next) ? 1 : 0},
                                    {"chapter_exchange_flag", !isForVideo && ItemOf(call, next) ? 1 : 0},
                                    {"chapter_exchange_item_id", isForVideo ? rewardItem : ItemOf(call, next)},
                                    {"chapter_point", PriceOf(call, next)}}}};
}

// The app sends the state that it shows, so the same request twice has the same outcome.
Object ToggleFavourite(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("gstory_id").Int());
    // The stored value is not read: a request with 1 stores 0, and one with 0 stores 1.
    const int flag = call.Param("favorite_flag").Flag() ? 0 : 1;
    call.reader["favouriteStories"][story.id] = flag;
    return {{"favorite_flag", flag}};
}

Response ShowHelp(Call& call) {
    // The story's whole row is handed to the page, so whatever the catalogue adds to a row is
    // there for the template as well.
    return RenderPage(call, "webview/special_item",
                      call.catalogue.GetStory(call.Param("g").Int()).row.Copy().as_object());
}

const Feature kStoryDetail([](Routes& routes) {
    routes.Api("/api/story_detail_api.php", GetDetail);
    routes.Api("/api/story_end_next_detail_api.php", GetOffer);
    routes.Api("/api/story_favorite_api.php", ToggleFavourite);
    routes.Plain("/webview/special_item.php", ShowHelp, {.anyone = true});
    routes.Plain("/webview/story_samples.php", ShowSamples, {.anyone = true});
});

}  // namespace

// The rows are keyed by coupon id. A coupon is left out when none is in hand, when it is of
// another type than asked, or when TermsOf does not find it valid.
Object StoryCoupons(const Call& call, int type) {
    Object rows;
    for (const auto& [id, count] : call.reader["coupons"].Members()) {
        if (count.Int() < 1) continue;
        View coupon = call.catalogue.File("coupons")[id];
        const CouponTerms terms = TermsOf(call, coupon);
        // A type below kStoryCoupon is raised to it, so a coupon with type 0 counts as a story
        // coupon and is sent with that type.
        if (std::max<int>(coupon["type"].Int(), kStoryCoupon) != type || !terms.isValid) continue;
        // The key has to begin with a number, or std::stoi throws.
        rows[id] = Object{{"m_get_item_id", std::stoi(id)}, {"coupon_type", type},
                          {"name", coupon["name"].Text()},  {"discount_point", coupon["discount"].Int()},
                          {"count", count.Int()},           {"start_date", terms.start},
                          {"end_date", terms.end},          {"image_url", terms.image}};
    }
    return rows;
}

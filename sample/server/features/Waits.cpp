// Wait-for-free stories: opening the next chapter early, and starting over.
#include <cstdio>

#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Progress.h"
#include "sample/server/features/Waits.h"
#include "sample/server/features/Wallet.h"

namespace {

// These numbers go out as they are in "check_result" and "exchange_result", so changing a value
// changes the replies.
constexpr int kLacksCoins = 0, kCanRelease = 1, kReleased = 2, kNotInLine = 9;

// The checks run in order: no opening time, already open (an opening time equal to now counts),
// then coins. Free and bought coins are pooled, as Spend draws on both: 30 free and 50 bought
// cover a price of 80.
int StatusOf(const Call& call, const Chapter& chapter) {
    const std::optional<int64_t> opensAt = OpensAt(call, chapter);
    if (!opensAt) return kNotInLine;
    if (*opensAt <= call.now) return kReleased;
    const int coins = call.reader[kCoins.free].Int() + call.reader[kCoins.bought].Int();
    return coins < PriceOf(call, chapter) ? kLacksCoins : kCanRelease;
}

// Hours are not wrapped into days: 3661 gives "01:01:01" and 90000 gives "25:00:00".
std::string DurationText(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// Changes nothing. A chapter with no opening time, or one already past, counts as opening now, so
// "release_time" is "00:00:00" and never negative.
Object Check(Call& call) {
    const Chapter& chapter = call.catalogue.GetChapter(call.Param("chapter_id").Int());
    return {{"check_result", StatusOf(call, chapter)},
            {"chapter_name", chapter.name},
            {"exchange_point", PriceOf(call, chapter)},
            {"release_time", DurationText(std::max(OpensAt(call, chapter).value_or(0), call.now) - call.now)},
            {"next_chapter_id", chapter.id},
            {"next_scenario_id", Script::OpeningOf(chapter)},
            {"m_gstory_id", chapter.storyId}};
}

Object Release(Call& call) {
    const Chapter& chapter = call.catalogue.GetChapter(call.Param("chapter_id").Int());
    // Taken before ReleaseNow changes the reader, so a chapter opened by this call is answered
    // with 1, not 2.
    const int status = StatusOf(call, chapter);
    ReleaseNow(call, chapter);
    return {{"exchange_result", status}, {"next_scenario_id", Script::OpeningOf(chapter)}};
}

Object StartOver(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("gstory_id").Int());
    if (story.sold != "wait") return {{"reset_flag", 0}};
    Progress(call, story).StartOver();
    // Early openings are forgotten with the progress; no coins are granted back here.
    for (const Chapter& chapter : story.chapters) call.reader["releasedAt"][chapter.id].Remove();
    return {{"reset_flag", 1}};
}

}  // namespace

bool ReleaseNow(Call& call, const Chapter& chapter) {
    // The status comes first, so a chapter that is open or not in line never reaches the payment.
    if (StatusOf(call, chapter) != kCanRelease || !Spend(call.reader, kCoins, PriceOf(call, chapter))) return false;
    // Written only once the payment has succeeded.
    call.reader["releasedAt"][chapter.id] = call.now;
    return true;
}

namespace {

const Feature kWaits([](Routes& routes) {
    routes.Api("/api/get_play_limit_release_api.php", Check);
    routes.Api("/api/post_play_limit_release_api.php", Release);
    routes.Api("/api/post_play_limit_reset_api.php", StartOver);
});

}  // namespace

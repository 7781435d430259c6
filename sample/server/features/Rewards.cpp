// Rewarded videos. A video watched for a chapter opens it until the end of that day.
#include <ctime>

#include "sample/server/core/Feature.h"
#include "sample/server/features/Closet.h"
#include "sample/server/features/Offers.h"
#include "sample/server/features/Roulette.h"

namespace {

// Sorts each video report by reward type: roulette and room clips go to their own features, and
// the end of another video opens the chapter behind its item id. That id is `kRewardItems` plus
// the chapter's id.
constexpr int kPlayEnded = 1, kRoulette = 1, kRoomBreak = 4;

// The first second of the next day in the server's local time: a video ended at 22:10 opens its
// chapter for 110 minutes.
int64_t EndOfDay(int64_t now) {
    const std::time_t time = now;
    std::tm local{};
    localtime_r(&time, &local);
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 59;
    return std::mktime(&local) + 1;
}

// Takes the offset off, then has RewardItemOf confirm the id, so a chapter not in `rewardChapters`
// gives null.
const Chapter* RewardedChapter(const Call& call, int itemId) {
    if (itemId < kRewardItems) return nullptr;
    const Chapter& chapter = call.catalogue.GetChapter(itemId - kRewardItems);
    return RewardItemOf(call, chapter) == itemId ? &chapter : nullptr;
}

// The start of a video is only acknowledged; its end opens what it was watched for.
Object PlayReward(Call& call) {
    if (call.params["reward_type"].Int() == kRoulette) {
        NoteRouletteClip(call, call.params["play_flag"].Int() == kPlayEnded);
        return {};
    }
    // A room clip is noted at its start; its end changes nothing here.
    if (call.params["reward_type"].Int() == kRoomBreak) {
        if (call.params["play_flag"].Int() != kPlayEnded) NoteRoomClip(call, call.params["m_chara_id"].Int());
        return {};
    }
    if (call.params["play_flag"].Int() != kPlayEnded) return {};
    if (const Chapter* chapter = RewardedChapter(call, call.params["m_exchange_item_id"].Int())) {
        // A second video that day writes the same time, so openings don't add up.
        call.reader["openUntil"][chapter->id] = EndOfDay(call.now);
    }
    return {};
}

const Feature kRewards([](Routes& routes) { routes.Api("/api/reward_play_api.php", PlayReward); });

}  // namespace

int RewardItemOf(const Call& call, const Chapter& chapter) {
    // Zero means that no video is offered for the chapter.
    return call.catalogue.File("offers")["rewardChapters"].Contains(chapter.id) ? kRewardItems + chapter.id : 0;
}

std::string RewardItemName(const Call& call, int itemId) {
    const Chapter* chapter = RewardedChapter(call, itemId);
    if (!chapter) throw ApiError("This is not for sale.");
    return "“" + call.catalogue.GetStory(chapter->storyId).name + "” " + chapter->name;
}

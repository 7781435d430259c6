/*
 * Fetches the rankings once and answers lookups on them from memory. Using fills a fresh
 * RankingDao from the reply and publishes it in rankingDao when the reading is over; the row types
 * check their keys as they are read. The lookups are plain searches in the reply's order, so the
 * first match wins where one value is asked for.
 */
#include "app/home/tabs/RankingTabDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "framework/Debug.h"

void RankingDto::Read(const Json& row) {
    row.Required("id", id);
    row.Required("rt", rangeType);
    row.Required("st", summaryType);
    row.Required("rc", ratingCount);
    row.Required("ra", ratingAverage);
    row.Required("dc", downloadCount);
}

void RankingCharaStoryDto::Read(const Json& row) {
    row.Required("chid", charaId);
    row.Required("gsid", storyId);
}

// The key must be there but may be null, which leaves the caption unset; a missing key throws.
void RankingStoryCaptionDto::Read(const Json& row) {
    row.Required("gsid", storyId);
    if (!row.Has("cptn")) throw JsonError("A ranking caption has no \"cptn\"");
    row.Optional("cptn", caption);
}

std::vector<RankingDto> RankingDao::GetDtoList(int rangeType, int summaryType) const {
    std::vector<RankingDto> found;
    std::ranges::copy_if(mRankingList, std::back_inserter(found), [&](const RankingDto& row) {
        return row.rangeType == rangeType && row.summaryType == summaryType;
    });
    return found;
}

// Answers 0 for a character without a story, so callers must treat 0 as none.
int RankingDao::GetCharaStory(int charaId) const {
    const auto found = std::ranges::find(mCharaStory, charaId, &RankingCharaStoryDto::charaId);
    return found == mCharaStory.end() ? 0 : found->storyId;
}

// An unknown story and a story whose caption is null both give nullopt.
std::optional<std::string> RankingDao::GetStoryCaption(int storyId) const {
    const auto found = std::ranges::find(mStoryCaption, storyId, &RankingStoryCaptionDto::storyId);
    return found == mStoryCaption.end() ? std::nullopt : found->caption;
}

// Without a reply isDone stays false and the next call asks again. Once a reply has come it is
// final, even if reading it failed: what was read is published and no later call fetches more.
Task RankingTabDao::Using() {
    if (isDone) co_return;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_RANKING_TAB);
    if (!reply) co_return;

    // What was read before a bad row stays.
    auto ranking = std::make_shared<RankingDao>();
    const bool isRead = ReadReply(reply, [&](const Json& data) {
        const Json& block = data.At("ranking");
        if (!block.IsObject()) return;
        if (block["ranking_list"].HasValue()) ranking->SetRankingList(block["ranking_list"]);
        if (block["ranking_chara_story"].HasValue()) ranking->SetCahraStory(block["ranking_chara_story"]);
        if (block["ranking_story_caption"].HasValue()) ranking->SetStoryCaption(block["ranking_story_caption"]);
    });
    if (!isRead) Debug::LogError("ランキングデータ取得失敗");
    rankingDao = std::move(ranking);
    isDone = true;
}

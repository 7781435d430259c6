/*
 * Fetches the rankings and answers lookups on them. `RankingTabDao::Using` makes the call, fills a
 * new `RankingDao` from the reply and sets `isDone`, after which it returns at once until `Reset`.
 * The lookups scan the lists of that object from the start at each call.
 */
#include "app/data/home/RankingTabDao.h"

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

void RankingStoryCaptionDto::Read(const Json& row) {
    row.Required("gsid", storyId);
    row.Required("cptn", caption);
}

Rows<RankingDto> RankingDao::GetDtoList(int rangeType, int summaryType) const {
    return RowsWhere(mRankingList, [&](const RankingDto& row) {
        return row.rangeType == rangeType && row.summaryType == summaryType;
    });
}

int RankingDao::GetCharaStory(int charaId) const {
    const Row<RankingCharaStoryDto> found = FirstRowWith(mCharaStory, &RankingCharaStoryDto::charaId, charaId);
    // A result of 0 means that the character has no entry, so test for it before using the number
    // as a story id.
    return found ? found->storyId : 0;
}

std::optional<std::string> RankingDao::GetStoryCaption(int storyId) const {
    const Row<RankingStoryCaptionDto> found = FirstRowWith(mStoryCaption, &RankingStoryCaptionDto::storyId, storyId);
    // An entry whose caption is itself none looks the same as no entry.
    return found ? found->caption : std::nullopt;
}

Task RankingTabDao::Using() {
    if (isDone) co_return;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_RANKING_TAB, Json::Object());
    // `isDone` stays false here and the former rankings stay in place, so the next `Using` calls
    // the server again.
    if (!reply) co_return;
    // What was read before a bad row stays.
    auto ranking = std::make_shared<RankingDao>();
    rankingDao = ranking;
    try {
        const Json& data = *reply;
        const Json& block = data["ranking"];
        if (block.IsAbsent()) throw JsonError("the reply has no ranking");
        // A null or some other value is empty rankings, and no fault of the reply's.
        if (block.IsObject()) {
            // The order counts when a row is bad: with a bad second row in the character list, the
            // rankings are complete, that list holds one row and the captions stay empty.
            if (block["ranking_list"].HasValue()) ranking->SetRankingList(block["ranking_list"]);
            if (block["ranking_chara_story"].HasValue()) ranking->SetCahraStory(block["ranking_chara_story"]);
            if (block["ranking_story_caption"].HasValue()) ranking->SetStoryCaption(block["ranking_story_caption"]);
        }
    } catch (const std::runtime_error& error) {
        Debug::LogError("ランキングデータ取得失敗");
        Debug::LogException(error);
    }
    // Also reached after a caught error, so a malformed reply isn't asked for again before
    // `Reset`.
    isDone = true;
}

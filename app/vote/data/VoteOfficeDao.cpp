#include "app/vote/data/VoteOfficeDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/vote/VotePaths.h"

namespace {

// An object of records under decimal ids, into a new map; anything but an object leaves the new map empty.
template <class T>
void ReplaceTable(const Json& value, OrderedMap<int, T>& table) {
    if (value.IsNull()) return;
    table = {};
    if (!value.IsObject()) return;
    for (const auto& [key, row] : value.Members()) table.Set(Json(key).To<int>(), row.To<T>());
}

std::vector<VoteCharaRankingDto> RankingList(const Json& value) {
    if (!value.IsArray()) throw JsonError("a ranking is not a list");
    std::vector<VoteCharaRankingDto> list;
    for (const Json& row : value.Items()) list.push_back(row.To<VoteCharaRankingDto>());
    return list;
}

}  // namespace

TaskOf<bool> VoteOfficeDao::Using(Json sendDic) {
    if (isDone) co_return true;
    VoteInfoListDao.reset();
    VoteEventDto.reset();
    MVoteTitleDic = {};
    MGroupDtoDic = {};
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_VOTE_OFFICE, sendDic);
    if (!reply || !reply->IsObject()) co_return false;
    isDone = ReadReply(reply, [](const Json& data) {
        for (const auto& [key, value] : data.Members()) {
            if (value.IsNull()) continue;
            if (key == "m_vote_title_list") {
                if (!value.IsObject()) throw JsonError("m_vote_title_list is not an object");
                for (const auto& [id, row] : value.Members()) {
                    if (!row.IsObject()) throw JsonError("a title is not an object");
                    MVoteTitleDic.Set(Json(id).To<int>(), row.To<MVoteTitleDto>());
                }
            }
            if (key == "vote_info_list") {
                if (!value.IsArray()) throw JsonError("vote_info_list is not a list");
                VoteInfoListDao.emplace(value);
            }
            if (key == "m_vote_group_info") ReplaceTable(value, MGroupDtoDic);
            if (key == "vote_event") {
                if (!value.IsObject()) throw JsonError("vote_event is not an object");
                VoteEventDto = value.To<::VoteEventDto>();
            }
        }
    });
    co_return isDone;
}

TaskOf<bool> VoteRankingMasterDao::Using(Json sendDic) {
    if (isDone) co_return true;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_VOTE_RANKING, sendDic);
    if (!reply || !reply->IsObject()) co_return false;
    isDone = ReadReply(reply, [](const Json& data) {
        for (const auto& [key, value] : data.Members()) {
            if (key == "active_status" && !value.IsNull()) ActiveStatus = VoteValue::IntOf(value);
            if (key == "m_vote_id") VoteId = VoteValue::IntOf(value);
            if (key == "latest_update_date")
                LatestUpdateDate = value.IsNull() ? std::nullopt : std::optional(value.AsString());
            if (key == "m_vote_chara") ReplaceTable(value, MVoteCharaDtoDic);
            if (key == "m_vote_group") ReplaceTable(value, MVoteGroupDtoDic);
            if (key == "m_vote_title") ReplaceTable(value, MVoteTitleDtoDic);
            if (key == "total_ranking" && !value.IsNull()) {
                TotalRankingList.clear();
                TotalRankingList = RankingList(value);
            }
            if (key == "group_ranking" && !value.IsNull()) {
                GroupRankingDic = {};
                if (!value.IsObject()) continue;
                for (const auto& [id, list] : value.Members())
                    GroupRankingDic.Set(Json(id).To<int>(), RankingList(list));
            }
        }
    });
    co_return isDone;
}

// The office's candidates and the rankings. Both are read once a visit; the ranking's tables are its store for the
// whole run, and a reply that leaves a table out keeps the one held.
#pragma once

#include <optional>
#include <vector>

#include "app/vote/data/VoteRecords.h"
#include "platform/core/Task.h"
#include "platform/data/OrderedMap.h"

class VoteOfficeDao {
public:
    /// Takes "m_vote_group_id".
    static TaskOf<bool> Using(Json sendDic);
    static void Reset() { isDone = false; }
    static const MVoteTitleDto* GetTitle(int titleId) { return MVoteTitleDic.Find(titleId); }
    static const MVoteGroupDto* GetGroupDto(int groupId) { return MGroupDtoDic.Find(groupId); }

    static inline bool isDone = false;
    static inline std::optional<::VoteInfoListDao> VoteInfoListDao;
    static inline std::optional<::VoteEventDto> VoteEventDto;
    static inline OrderedMap<int, MVoteGroupDto> MGroupDtoDic;
    static inline OrderedMap<int, MVoteTitleDto> MVoteTitleDic;
};

class VoteRankingMasterDao {
public:
    /// Takes "latest_update_date", that of the data held.
    static TaskOf<bool> Using(Json sendDic);
    static void Reset() { isDone = false; }
    static const VoteRankingCharaDto* GetVoteCharaDto(int id) { return MVoteCharaDtoDic.Find(id); }
    static const VoteRankingGroupDto* GetVoteGroupDto(int id) { return MVoteGroupDtoDic.Find(id); }
    static const VoteRankingTitleDto* GetVoteTitleDto(int id) { return MVoteTitleDtoDic.Find(id); }

    static inline bool isDone = false;
    static inline int ActiveStatus = 0, VoteId = 0;
    /// As the server wrote it; none for a null.
    static inline std::optional<std::string> LatestUpdateDate;
    static inline OrderedMap<int, VoteRankingCharaDto> MVoteCharaDtoDic;
    static inline OrderedMap<int, VoteRankingGroupDto> MVoteGroupDtoDic;
    static inline OrderedMap<int, VoteRankingTitleDto> MVoteTitleDtoDic;
    static inline std::vector<VoteCharaRankingDto> TotalRankingList;
    static inline OrderedMap<int, std::vector<VoteCharaRankingDto>> GroupRankingDic;
};

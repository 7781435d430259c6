// The vote home's data, the characters' comments, and the record that a vote tutorial was shown. Each class is
// class-wide and keeps what the last reply of the run gave; a key that a reply leaves out keeps its value.
#pragma once

#include <optional>
#include <vector>

#include "app/data/tutorial/TutorialType.h"
#include "app/vote/data/VoteRecords.h"
#include "platform/core/Task.h"

class VoteHomeDao {
public:
    /// Once read it sends nothing until `Reset`. False when this call got no readable reply.
    static TaskOf<bool> Using();
    static void Reset() { isDone = false; }

    static inline bool isDone = false;
    /// Raised by the shop and the story exchange while the vote home is shown; the home re-reads its ticket count.
    static inline bool UpdateTicketFlag = false;
    static inline std::optional<MVoteDto> mVoteDto;
    static inline std::vector<MVoteAnnounceBannerDto> mVoteAnnounceBannerList;
    static inline std::vector<MVoteNewsTopicDto> mVoteNewsTopicList;
    static inline std::optional<MFeverDto> mFeverDto;
    static inline std::vector<MVoteHelpTopicDto> mVoteHelpTopicList;
    static inline std::vector<MVoteInfoDto> mVoteInfoList;  // the characters voted for most recently
    static inline std::optional<MVoteImageInfoDto> mVoteImageInfoDto;
    static inline int totalTicketCount = 0;
};

class VoteCharaCommentDao {
public:
    static TaskOf<bool> Using();
    static void Reset() { isDone = false; }

    static inline bool isDone = false;
    static inline std::optional<MCharaCommentVoteDto> mCharaCommentVoteDto;
    static inline std::vector<MVoteCharaCommentDto> mVoteCharaCommentList;
};

class VoteTutorialUpdateDao {
public:
    static TaskOf<bool> Using(int voteId, VoteTutorialType votetutorialId);

    static inline int UpdateStatus = 0;
};

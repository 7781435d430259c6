// The reader's missions as the server keeps them: the timed and the standing ones (one call for each kind), and those
// already completed. The server counts all progress and grants every reward; these only hold what it last sent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

/// Where a mission's row leads: the values of `ChallengePopup::TransitionType`.
struct TransitionInfoDto {
    void Read(const Json& row);

    int transitionType = 0;
    int gstoryId = 0;
    int titleId = 0;
    int charaId = 0;  // for a title: the character whose page opens; 0 for the title's own
    std::optional<std::string> explainText;
};

struct ChallengeListDto {
    void Read(const Json& row);
    /// The reward icon's address.
    std::string ImgUrl() const;

    // The texts are none where the reply sends null.
    int ChallengeId = 0;
    std::optional<std::string> ChallengeName, ChallengeDetails;
    int AddPoint = 0, AddHeart = 0;
    std::optional<std::string> StartDate, LimitTime;
    int MaxClearCount = 0, NowClearCount = 0;
    std::optional<std::string> imgUrl;
    std::optional<std::string> LabelMessage;
    std::optional<TransitionInfoDto> transitionInfo;  // none: the row leads nowhere
};

struct ClearChallengeListDto {
    void Read(const Json& row);
    std::string ImgUrl() const;

    int MChallengeId = 0;
    std::optional<std::string> ChallengeName, ChallengeDetails;
    int AddPoint = 0, AddHeart = 0;
    int ChallengeStatus = 0;  // 1: completed since the reader last looked
    std::optional<std::string> ClearDate;
    std::optional<std::string> imgUrl;
    std::optional<std::string> LabelMessage;
};

class ChallengeListDao {
public:
    static constexpr int LIMITED = 1, NORMAL = 0;

    /// Takes "challenge_type": 1 for the timed list, 0 for the standing one. Only that kind's list is replaced; it is
    /// empty when the reply did not come, and holds the rows read so far when one could not be read.
    static TaskOf<bool> Using(Json sendDic);

    /// The lists as the last call left them; read before a call has ended, they are empty, and the log says so.
    static const std::vector<ChallengeListDto>& LimitedChallengeList();
    static const std::vector<ChallengeListDto>& NormalChallengeList();

    static inline bool isDone = false;
    static inline std::vector<ChallengeListDto> limitedChallengeList, normalChallengeList;
    // Each keeps its last value when a reply leaves it out.
    static inline std::optional<std::string> nowTime;  // none until a reply tells it
    static inline int clearChallengeCount = 0;
    static inline int newClearChallengeCount = 0;  // only the standing list's reply sets it
};

class ClearChallengeListDao {
public:
    static TaskOf<bool> Using();

    /// As the last call left it; empty before one has ended, and the log says so.
    static const std::vector<ClearChallengeListDto>& ClearChallengeList();

    static inline bool isDone = false;
    static inline std::vector<ClearChallengeListDto> clearChallengeList;
    static inline int newClearChallengeCount = 0;
};

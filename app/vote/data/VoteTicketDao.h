// What a vote for one character offers, casting it, and the rate of hearts to vote tickets. The reader's tickets are
// held here twice and once in the vote home's data; each call fills its own copy.
#pragma once

#include <optional>
#include <string>

#include "app/vote/data/VoteRecords.h"
#include "platform/core/Task.h"

class VoteSelectNumberDao {
public:
    /// Takes "vote_id", "vote_chara_id", "group_id" and, from some screens, "ambassador_flag". Sends every time.
    static TaskOf<bool> Using(Json sendDic);
    static std::string CharaImgUrl();
    static std::string FeverImageFileName();
    static VoteText ImageFileName();  // null without a name

    static inline std::optional<::VoteActiveStatusDto> VoteActiveStatusDto;
    static inline int TicketNumber = 0;
    static inline std::string CharaName, CharaTitle;
    static inline int GroupId = 0;  // 0: the general ranking
    static inline std::string GroupName;
    static inline int FeverOdds = 0;  // 1: no fever
    static inline std::string charaImgFileName, feverImageFileName, imageFileName;
};

class PostVoteTicketDao {
public:
    /// Takes "vote_id", "vote_chara_id", "group_id", "use_ticket", "rate" and "ambassador_flag". Once answered, also
    /// by a reply without an object, it sends no second vote until `Reset`. False when this call got no readable
    /// reply, so that a lost answer is never read as an outcome.
    static TaskOf<bool> Using(Json sendDic);
    static void Reset() { isDone = false; }

    static inline bool isDone = false;
    static inline int NeedTicket = 0;
    static inline int VoteStatus = 0;  // as VoteConfirmPopup::VoteStatus
    static inline int GroupId = 0;
    static inline std::string GroupName;
};

// The vote ticket's name and the reader's hearts, paid and free.
struct VoteTicketCheckDto {
    void Read(const Json& row);

    VoteText Name;  // the vote ticket's name
    int Heart = 0, FreeHeart = 0;
};

class VoteTicketCheckDao {
public:
    using TicketCheckDto = VoteTicketCheckDto;

    static TaskOf<bool> Using(std::string url, Json sendDic);
    static VoteText ImageFileName();  // null without a name

    static inline TicketCheckDto TicketCheckData;
    static inline int TicketExchangeRatio = 0;  // tickets per heart
    static inline int TotalTicketCount = 0;
    static inline std::string imageFileName;
};

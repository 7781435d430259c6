// What belongs to an unlimited-reading ticket. The running ticket itself comes with every reply: see `UserDao`.
// A call that fails leaves its lists empty.
#pragma once

#include <string>
#include <vector>

#include "app/data/Row.h"
#include "app/data/user/UserRecords.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct UnlimitedTicketHistoryDto {
    void Read(const Json& row);

    int type = 0;  // 1 bought, 2 free
    std::string useDate, name;
    int limitTime = 0;  // hours
};

// Each list's accessors note in the log a read before the list's call has answered.
class UnlimitedTicketHistoryDao {
public:
    static TaskOf<bool> Using();
    static const std::vector<UnlimitedTicketHistoryDto>& UnlimitedTicketHistoryList();

    /// An answer has been read; down while a call runs.
    static inline bool isDone = false;
    static inline std::vector<UnlimitedTicketHistoryDto> unlimitedTicketHistoryList;
};

using UnlimitedTicketInfoStoryDto = UnlimitedTicketInfoDto;

struct UnlimitedTikectStoryDto {
    void Read(const Json& row);

    int gstoryId = 0;
    std::vector<int> charaIdList;
};

/// The stories of one title that a ticket covers.
class UnlimitedTicketStoryListDao {
public:
    /// Posts the caller's "m_unlimited_ticket_id" and "m_title_id".
    static TaskOf<bool> Using(Json sendDic);
    static const Row<UnlimitedTicketInfoStoryDto>& UnlimitedTicketInfo();
    static const std::vector<UnlimitedTikectStoryDto>& UnlimitedTicketStoryDtoList();

    static std::vector<int> GstoryIdList();
    /// Each once, in the order met.
    static std::vector<int> CharaIdList();
    /// For 0 or less, all.
    static std::vector<int> GetUnlimitedTicketStoryIdListByCharaId(int charaId);
    /// Whether a running ticket opens the story: a beginner's opens any, an unlimited one those of the last call.
    static bool IsTicketReading(int gstoryId);

    static inline bool isDone = false;
    static inline Row<UnlimitedTicketInfoStoryDto> unlimitedTicketInfo;
    static inline std::vector<UnlimitedTikectStoryDto> unlimitedTicketStoryDtoList;
};

class UnlimitedTicketTitleListDao {
public:
    /// Posts the caller's "m_unlimited_ticket_id".
    static TaskOf<bool> Using(Json sendDic);
    static const Row<UnlimitedTicketInfoStoryDto>& UnlimitedTicketInfo();
    static const std::vector<int>& TitleIdList();

    static inline bool isDone = false;
    static inline Row<UnlimitedTicketInfoStoryDto> unlimitedTicketInfo;
    static inline std::vector<int> titleIdList;
};

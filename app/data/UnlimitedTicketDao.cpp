/*
 * Keeps the answers of three ticket queries: the history of use, the stories of a title and the
 * titles. Each `Using` lowers `isDone` and empties its static members before it awaits, then sets
 * `isDone` from the outcome of the reading. The accessors hand out those members in either state
 * and merely log a read that comes while `isDone` is down. `IsTicketReading` combines the story
 * list with the ticket state held by `UserDao`.
 */
#include "app/data/UnlimitedTicketDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "framework/Debug.h"

namespace {

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Keeps the order of first meeting: adding 3, 5, 5, 2 gives 3, 5, 2. Every call scans the list
// from the start.
void AddOnce(std::vector<int>& ids, int id) {
    if (!Holds(ids, id)) ids.push_back(id);
}

// Does not stop the caller, which goes on to return whatever it holds at that moment.
void CheckRead(bool isDone, std::string_view className) {
    if (!isDone) Debug::LogError(std::string(className) + "へのアクセスはUsing後!!");
}

}  // namespace

void UnlimitedTicketHistoryDto::Read(const Json& row) {
    row.Required("type", type);
    RequiredText(row, "use_date", useDate);
    RequiredText(row, "name", name);
    row.Required("limit_time_interval", limitTime);
}

TaskOf<bool> UnlimitedTicketHistoryDao::Using() {
    // Lowered and cleared before the await: other code can run while the call is pending and must
    // not take the old history for the new one.
    isDone = false;
    unlimitedTicketHistoryList.clear();
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_UNLIMITED_TIKCET_HISTORY);
    isDone = ReadReply(reply, [](const Json& data) {
        for (const Json& row : data["u_unlimited_ticket_history"].Items()) {
            unlimitedTicketHistoryList.push_back(row.To<UnlimitedTicketHistoryDto>());
        }
    });
    co_return isDone;
}

const std::vector<UnlimitedTicketHistoryDto>& UnlimitedTicketHistoryDao::UnlimitedTicketHistoryList() {
    CheckRead(isDone, "UnlimitedTicketHistoryDao");
    return unlimitedTicketHistoryList;
}

// Neither key is demanded. A story sent without characters has an empty list, so it is found when
// all stories are asked for but not under a character.
void UnlimitedTikectStoryDto::Read(const Json& row) {
    row.Optional("m_gstory_id", gstoryId);
    row.Optional("m_chara_id_list", charaIdList);
}

TaskOf<bool> UnlimitedTicketStoryListDao::Using(Json sendDic) {
    isDone = false;
    unlimitedTicketInfo = nullptr;
    unlimitedTicketStoryDtoList.clear();
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_UNLIMITED_TICKET_STORY_LIST, std::move(sendDic));
    isDone = co_await ReadReplyOrRestart(reply, [](const Json& data) {
        data.Optional("unlimited_ticket_info", unlimitedTicketInfo);
        const Json& stories = data["m_gstory_data_list"];
        // A list walks as no members, so an empty one would pass for an empty object.
        if (stories.HasValue() && !stories.IsObject()) throw JsonError("m_gstory_data_list is not an object");
        // The member's key is not used; the story's id is the "m_gstory_id" inside the value.
        for (const auto& [key, story] : stories.Members()) {
            unlimitedTicketStoryDtoList.push_back(story.To<UnlimitedTikectStoryDto>());
        }
    });
    co_return isDone;
}

const Row<UnlimitedTicketInfoStoryDto>& UnlimitedTicketStoryListDao::UnlimitedTicketInfo() {
    CheckRead(isDone, "UnlimitedTicketStoryListDao");
    return unlimitedTicketInfo;
}

const std::vector<UnlimitedTikectStoryDto>& UnlimitedTicketStoryListDao::UnlimitedTicketStoryDtoList() {
    CheckRead(isDone, "UnlimitedTicketStoryListDao");
    return unlimitedTicketStoryDtoList;
}

std::vector<int> UnlimitedTicketStoryListDao::GstoryIdList() {
    CheckRead(isDone, "UnlimitedTicketStoryListDao");
    return GetUnlimitedTicketStoryIdListByCharaId(0);
}

std::vector<int> UnlimitedTicketStoryListDao::CharaIdList() {
    CheckRead(isDone, "UnlimitedTicketStoryListDao");
    std::vector<int> ids;
    for (const UnlimitedTikectStoryDto& story : unlimitedTicketStoryDtoList) {
        for (int id : story.charaIdList) AddOnce(ids, id);
    }
    return ids;
}

// Makes no `isDone` check of its own and does not drop repeated ids. If story 10 has characters 1
// and 2 and story 11 has only 2, character 1 gives 10, while 2 or 0 gives 10 and 11.
std::vector<int> UnlimitedTicketStoryListDao::GetUnlimitedTicketStoryIdListByCharaId(int charaId) {
    std::vector<int> ids;
    for (const UnlimitedTikectStoryDto& story : unlimitedTicketStoryDtoList) {
        if (charaId <= 0 || Holds(story.charaIdList, charaId)) ids.push_back(story.gstoryId);
    }
    return ids;
}

bool UnlimitedTicketStoryListDao::IsTicketReading(int gstoryId) {
    // The order of the tests also spares the log: `GstoryIdList` reports a read before its call
    // has answered, so it is reached only when no beginner's ticket is in use and an unlimited one
    // is.
    return IsInUse(UserDao::usedBeginnerTicketData) ||
           (IsInUse(UserDao::unlimitedTicketInfo) && Holds(GstoryIdList(), gstoryId));
}

TaskOf<bool> UnlimitedTicketTitleListDao::Using(Json sendDic) {
    isDone = false;
    unlimitedTicketInfo = nullptr;
    titleIdList.clear();
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_UNLIMITED_TICKET_TITLE_LIST, std::move(sendDic));
    isDone = co_await ReadReplyOrRestart(reply, [](const Json& data) {
        data.Optional("unlimited_ticket_info", unlimitedTicketInfo);
        // The ids pass through `AddOnce`, so 7, 9, 7 is kept as 7, 9.
        for (const Json& id : data["m_title_id_list"].Items()) AddOnce(titleIdList, id.ToInt());
    });
    co_return isDone;
}

const Row<UnlimitedTicketInfoStoryDto>& UnlimitedTicketTitleListDao::UnlimitedTicketInfo() {
    CheckRead(isDone, "UnlimitedTicketTitleListDao");
    return unlimitedTicketInfo;
}

const std::vector<int>& UnlimitedTicketTitleListDao::TitleIdList() {
    CheckRead(isDone, "UnlimitedTicketTitleListDao");
    return titleIdList;
}

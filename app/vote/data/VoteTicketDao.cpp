/*
 * Asks what a vote for a character offers, casts the vote, and fetches the rate of hearts to
 * tickets. A call sends its request, waits, turns away a missing or non-object reply, and has
 * `ReadReply` copy the rest into static members, which stay until a later call writes them.
 * Picture accessors build addresses from those members when asked, so the matching call must have
 * finished first. Casting a vote also sets a flag that blocks further sends until `Reset`.
 */
#include "app/vote/data/VoteTicketDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/vote/VotePaths.h"

using KEY = MasterDao::KEY;
using SUB_KEY = MasterDao::SUB_KEY;
using namespace VoteValue;

namespace {

// The folder depends on the event as well as the key, and the event comes from the last
// `VoteSelectNumberDao` reply. Before one has brought an active status the event id is 0.
std::string VotePicture(KEY key, const std::string& fileName) {
    const int eventId =
        VoteSelectNumberDao::VoteActiveStatusDto ? VoteSelectNumberDao::VoteActiveStatusDto->mVoteId : 0;
    return MasterDao::mSrcDomain + MasterDao::GetVoteSrcFilePath(key, SUB_KEY::image_file_name, eventId) +
           MasterDao::SetCacheType(key, SUB_KEY::image_file_name, fileName);
}

// No address at all for an empty name.
VoteText PlainPicture(const std::string& fileName) {
    if (fileName.empty()) return std::nullopt;
    return MasterDao::SetPathUrl(fileName);
}

}  // namespace

TaskOf<bool> VoteSelectNumberDao::Using(Json sendDic) {
    // Cleared before the wait, so that a failed call leaves no status, counts or names of the
    // character asked about before.
    VoteActiveStatusDto.reset();
    TicketNumber = GroupId = FeverOdds = 0;
    charaImgFileName = CharaName = CharaTitle = GroupName = feverImageFileName = "";
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_VOTE_SELECT_NUMBER, std::move(sendDic));
    if (!reply || !reply->IsObject()) co_return false;
    co_return ReadReply(reply, [](const Json& data) {
        // The leading `::` is needed: inside the class the static member of the same name hides
        // the record type.
        if (data["active_status"].HasValue()) VoteActiveStatusDto = data.Get<::VoteActiveStatusDto>("active_status");
        data.Optional("ticket_number", TicketNumber);
        if (data.Has("chara_img_url")) charaImgFileName = AnyText(data["chara_img_url"]);
        if (data.Has("chara_name")) CharaName = AnyText(data["chara_name"]);
        if (data.Has("chara_title")) CharaTitle = AnyText(data["chara_title"]);
        data.Optional("group_id", GroupId);
        if (data.Has("group_name")) GroupName = AnyText(data["group_name"]);
        data.Optional("fever_odds", FeverOdds);
        if (data.Has("fever_image_file_name")) feverImageFileName = AnyText(data["fever_image_file_name"]);
        if (data["image_file_name"].HasValue()) imageFileName = AnyText(data["image_file_name"]);
    });
}

std::string VoteSelectNumberDao::CharaImgUrl() {
    return VotePicture(KEY::m_vote_chara, charaImgFileName);
}

std::string VoteSelectNumberDao::FeverImageFileName() {
    return VotePicture(KEY::m_vote_fever, feverImageFileName);
}

VoteText VoteSelectNumberDao::ImageFileName() {
    return PlainPicture(imageFileName);
}

TaskOf<bool> PostVoteTicketDao::Using(Json sendDic) {
    if (isDone) co_return true;
    // Cleared only past the guard above, so a repeated call after a finished vote returns true
    // with that vote's outcome still in the members.
    VoteStatus = GroupId = NeedTicket = 0;
    GroupName = "";
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_POST_VOTE_TICKET, std::move(sendDic));
    // Without any reply `isDone` stays false, so the next call sends the vote again.
    if (!reply) co_return false;
    // The vote was answered, with nothing to read: it counts as done, with the members as cleared.
    if (!reply->IsObject()) {
        isDone = true;
        co_return false;
    }
    isDone = ReadReply(reply, [](const Json& data) {
        data.Optional("need_ticket", NeedTicket);
        data.Optional("vote_status", VoteStatus);
        data.Optional("group_id", GroupId);
        if (data.Has("group_name")) GroupName = AnyText(data["group_name"]);
    });
    co_return isDone;
}

void VoteTicketCheckDto::Read(const Json& row) {
    Name = Text(row, "name");
    Heart = Int(row, "heart");
    FreeHeart = Int(row, "free_heart");
}

TaskOf<bool> VoteTicketCheckDao::Using(std::string url, Json sendDic) {
    const std::optional<Json> reply = co_await CommonWebRequest::Api(std::move(url), std::move(sendDic));
    if (!reply || !reply->IsObject()) co_return false;
    co_return ReadReply(reply, [](const Json& data) {
        data.Optional("exchange_ratio", TicketExchangeRatio);
        data.Optional("total_ticket", TotalTicketCount);
        if (data["image_file_name"].HasValue()) imageFileName = Text(data, "image_file_name").value_or("");
        // Read from the reply object itself, not from a nested one. Its keys are required, so a
        // failure here comes after the ratio and the total have been stored.
        TicketCheckData = data.To<TicketCheckDto>();
    });
}

VoteText VoteTicketCheckDao::ImageFileName() {
    return PlainPicture(imageFileName);
}

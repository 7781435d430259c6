#include "app/vote/data/VoteRecords.h"

#include <algorithm>
#include <utility>

#include "app/data/MasterDao.h"
#include "app/vote/data/VoteHomeDao.h"
#include "app/vote/data/VoteOfficeDao.h"
#include "platform/data/Text.h"

using KEY = MasterDao::KEY;
using SUB_KEY = MasterDao::SUB_KEY;

namespace VoteValue {

int IntOf(const Json& value) {
    // A text must hold a whole number in decimals: "7.0" is refused, though the number 7.0 is read.
    if (value.IsString()) {
        const std::optional<int64_t> number = ::Text::TryParseLong(value.AsString());
        if (!number || !std::in_range<int>(*number)) throw JsonError('"' + value.AsString() + "\" is not an integer");
        return static_cast<int>(*number);
    }
    if (value.IsAbsent() || value.IsArray() || value.IsObject()) throw JsonError("A value is not an integer");
    return value.To<int>();
}

int Int(const Json& row, std::string_view key) {
    try {
        return IntOf(row.At(key));
    } catch (const JsonError& error) {
        throw JsonError('"' + std::string(key) + "\": " + error.what());
    }
}

VoteText Text(const Json& row, std::string_view key) {
    const Json& value = row.At(key);
    if (value.IsNull()) return std::nullopt;
    if (!value.IsString()) throw JsonError('"' + std::string(key) + "\" is not a text");
    return value.AsString();
}

std::string AnyText(const Json& value) {
    return value.HasValue() ? value.ToText() : "";
}

}  // namespace VoteValue

using namespace VoteValue;

namespace {

// The event's folder and the cache parameter around any name, an empty one too.
std::string VotePicture(KEY key, const VoteText& fileName, int eventId) {
    return MasterDao::mSrcDomain + MasterDao::GetVoteSrcFilePath(key, SUB_KEY::image_file_name, eventId) +
           MasterDao::SetCacheType(key, SUB_KEY::image_file_name, fileName.value_or(""));
}

// Nothing for an empty or unknown name; a name that is already a path keeps it.
std::string GuardedVotePicture(KEY key, const VoteText& fileName, int eventId) {
    return MasterDao::SetPathUrl(fileName.value_or(""), key, SUB_KEY::image_file_name, 0, 0, eventId);
}

// No address at all for a null or empty name.
VoteText PlainPicture(const VoteText& fileName) {
    if (fileName.value_or("").empty()) return std::nullopt;
    return MasterDao::SetPathUrl(*fileName);
}

// The vote home's event, which the home's and the comments' pictures are filed under.
int HomeEventId() {
    return VoteHomeDao::mVoteDto ? VoteHomeDao::mVoteDto->mVoteId : 0;
}

std::vector<int> IdList(const Json& row, std::string_view key) {
    const Json& list = row.At(key);
    if (!list.IsArray()) throw JsonError('"' + std::string(key) + "\" is not a list");
    std::vector<int> ids;
    for (const Json& item : list.Items()) {
        const int id = IntOf(item);
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

template <class T>
void Maybe(const Json& row, std::string_view key, T& field) {
    if (row[key].IsAbsent()) return;
    if constexpr (std::same_as<T, VoteText>) {
        field = VoteValue::Text(row, key);
    } else {
        field = Int(row, key);
    }
}

}  // namespace

void MVoteDto::Read(const Json& row) {
    if (!row.IsObject()) return;
    activeStatusId = Int(row, "active_status");
    mVoteId = Int(row, "m_vote_id");
    ticketNumber = Int(row, "get_ticket_number");
    voteName = VoteValue::Text(row, "vote_name");
    imageFileName = VoteValue::Text(row, "image_file_name");
    ticketName = VoteValue::Text(row, "ticket_name");
    bgColor = Color::Parse(VoteValue::Text(row, "background_color").value_or("")).value_or(Color::Clear());
    ticketIconFileName = VoteValue::Text(row, "ticket_icon_file_name");
}

std::string MVoteDto::ImgUrl() const {
    return VotePicture(KEY::m_vote, imageFileName, mVoteId);
}

VoteText MVoteDto::TicketIconUrl() const {
    return PlainPicture(ticketIconFileName);
}

void MVoteAnnounceBannerDto::Read(const Json& row) {
    imageFileName = VoteValue::Text(row, "image_file_name");
    actionType = Int(row, "type");
    actionData = VoteValue::Text(row, "data");
}

std::string MVoteAnnounceBannerDto::ImgUrl() const {
    return VotePicture(KEY::m_vote_announce_banner, imageFileName, HomeEventId());
}

void MVoteNewsTopicDto::Read(const Json& row) {
    displayDate = VoteValue::Text(row, "display_date");
    voteTopicsTitle = VoteValue::Text(row, "topics_title");
    linkUrl = VoteValue::Text(row, "link_url");
}

void MFeverDto::Read(const Json& row) {
    if (!row.IsObject()) return;
    feverOdds = Int(row, "fever_odds");
    feverImageFileName = VoteValue::Text(row, "fever_image_file_name");
}

std::string MFeverDto::ImgUrl() const {
    return VotePicture(KEY::m_vote_fever, feverImageFileName, HomeEventId());
}

void MVoteHelpTopicDto::Read(const Json& row) {
    imageFileName = VoteValue::Text(row, "image_file_name");
    linkUrl = VoteValue::Text(row, "link_url");
}

std::string MVoteHelpTopicDto::ImgUrl() const {
    return VotePicture(KEY::m_vote_help, imageFileName, HomeEventId());
}

void MVoteInfoDto::Read(const Json& row) {
    imageFileName = VoteValue::Text(row, "image_file_name");
    name = VoteValue::Text(row, "chara_name");
    comment = VoteValue::Text(row, "chara_comment");
    currentRank = Int(row, "current_rank");
    charaId = Int(row, "chara_id");
    lastVoteGroupId = Int(row, "last_m_vote_group_id");
    ambassadorFlag = Int(row, "ambassador_flag");
}

std::string MVoteInfoDto::ImgUrl() const {
    return VotePicture(KEY::m_vote_chara, imageFileName, HomeEventId());
}

void MVoteImageInfoDto::Read(const Json& row) {
    if (!row.IsObject()) return;
    voteButton = VoteValue::Text(row, "vote_button");
    rankingButton = VoteValue::Text(row, "ranking_button");
    exchangeButton = VoteValue::Text(row, "exchange_button");
    voteTicketTapButtonImage = VoteValue::Text(row, "vote_ticket_tap_button_image");
    voteTicketExchangeTextImage = VoteValue::Text(row, "vote_ticket_exchange_text_image");
}

std::string MVoteImageInfoDto::VoteButtonImage() const {
    return VotePicture(KEY::m_vote_image, voteButton, HomeEventId());
}
std::string MVoteImageInfoDto::RankingButtonImage() const {
    return VotePicture(KEY::m_vote_image, rankingButton, HomeEventId());
}
std::string MVoteImageInfoDto::ExchangeButtonImage() const {
    return VotePicture(KEY::m_vote_image, exchangeButton, HomeEventId());
}
std::string MVoteImageInfoDto::VoteTicketTapButtonImgage() const {
    return VotePicture(KEY::m_vote_image, voteTicketTapButtonImage, HomeEventId());
}
std::string MVoteImageInfoDto::VoteTicketExchangeTextImgage() const {
    return VotePicture(KEY::m_vote_image, voteTicketExchangeTextImage, HomeEventId());
}

void MCharaCommentVoteDto::Read(const Json& row) {
    activeStatusId = Int(row, "active_status");
    mVoteId = Int(row, "m_vote_id");
    voteName = VoteValue::Text(row, "vote_name");
    imageFileName = VoteValue::Text(row, "image_file_name");
}

std::string MCharaCommentVoteDto::ImgUrl() const {
    return GuardedVotePicture(KEY::m_vote, imageFileName, mVoteId);
}

void MVoteCharaCommentDto::Read(const Json& row) {
    charaId = Int(row, "chara_id");
    charaName = VoteValue::Text(row, "chara_name");
    imageFileName = VoteValue::Text(row, "image_file_name");
    charaComment = VoteValue::Text(row, "chara_comment");
    currentRank = Int(row, "current_rank");
    lastVoteGroupId = Int(row, "last_m_vote_group_id");
    ambassadorFlag = Int(row, "ambassador_flag");
}

std::string MVoteCharaCommentDto::ImgUrl() const {
    return GuardedVotePicture(KEY::m_vote_chara, imageFileName, HomeEventId());
}

void MVoteTitleDto::Read(const Json& row) {
    titleName = VoteValue::Text(row, "title_name");
}

void MVoteGroupDto::Read(const Json& row) {
    voteGroupId = Int(row, "m_vote_group_id");
    groupName = VoteValue::Text(row, "group_name");
    details = VoteValue::Text(row, "details");
    description = VoteValue::Text(row, "description");
}

void VoteEventDto::Read(const Json& row) {
    activeStatus = Int(row, "active_status");
    mVoteId = Int(row, "m_vote_id");
}

void VoteInfoListDto::Read(const Json& row) {
    voteCharaId = Int(row, "chara_id");
    ambassadorFlag = Int(row, "ambassador_flag");
    voteTitleIdList = IdList(row, "m_vote_title_id_list");
    charaName = VoteValue::Text(row, "chara_name");
    releaseDate = VoteValue::Text(row, "release_date");
    imageFileName = VoteValue::Text(row, "image_file_name");
    voteGroupIdList = IdList(row, "m_vote_group_id_list");
}

std::string VoteInfoListDto::ImgFileName() const {
    return VotePicture(KEY::m_vote_chara, imageFileName,
                       VoteOfficeDao::VoteEventDto ? VoteOfficeDao::VoteEventDto->mVoteId : 0);
}

VoteInfoListDao::VoteInfoListDao(const Json& dataList) {
    for (const Json& item : dataList.Items()) {
        if (!item.IsObject()) throw JsonError("a candidate is not an object");
        list_.push_back(item.To<VoteInfoListDto>());
    }
}

std::vector<VoteInfoListDto> VoteInfoListDao::GetCharaGroupDtoList(int groupid) const {
    std::vector<VoteInfoListDto> found;
    for (const VoteInfoListDto& chara : list_) {
        if (groupid == 0 || std::ranges::find(chara.voteGroupIdList, groupid) != chara.voteGroupIdList.end())
            found.push_back(chara);
    }
    return found;
}

void VoteRankingCharaDto::Read(const Json& row) {
    if (!row.IsObject()) throw JsonError("a ranking character is not an object");
    Maybe(row, "m_vote_chara_id", voteCharaId);
    Maybe(row, "m_vote_id", voteId);
    Maybe(row, "chara_name", name);
    Maybe(row, "image_file_name", imageFileName);
    Maybe(row, "sort_number", sortNumber);
    Maybe(row, "ambassador_flag", ambassadorFlag);
}

std::string VoteRankingCharaDto::ImgUrl() const {
    return VotePicture(KEY::m_vote_chara, imageFileName, voteId);
}

void VoteRankingGroupDto::Read(const Json& row) {
    if (!row.IsObject()) throw JsonError("a ranking group is not an object");
    Maybe(row, "m_vote_group_id", voteGroupId);
    Maybe(row, "m_vote_id", voteId);
    Maybe(row, "group_name", name);
    Maybe(row, "details", details);
    Maybe(row, "description", description);
    Maybe(row, "sort_number", sortNumber);
}

void VoteRankingTitleDto::Read(const Json& row) {
    if (!row.IsObject()) throw JsonError("a ranking title is not an object");
    Maybe(row, "m_vote_title_id", voteTitleId);
    Maybe(row, "m_vote_id", voteId);
    Maybe(row, "vote_title_name", name);
    Maybe(row, "sort_number", sortNumber);
}

void VoteCharaRankingDto::Read(const Json& row) {
    if (!row.IsObject()) throw JsonError("a ranking row is not an object");
    Maybe(row, "current_rank", currentRank);
    Maybe(row, "previous_rank", previousRank);
    Maybe(row, "m_vote_id", mVoteId);
    Maybe(row, "m_vote_chara_id", mVoteCharaId);
    Maybe(row, "m_vote_group_id", mVoteGroupId);
    Maybe(row, "m_vote_title_id", mVoteTitleId);
    Maybe(row, "summary_total_count", summaryTotalCount);
    Maybe(row, "ambassador_flag", ambassadorFlag);
}

VoteCharaRankingDto::RANK_TYPE VoteCharaRankingDto::RankType() const {
    if (previousRank == 0 || currentRank < previousRank) return RANK_TYPE::UP;
    return currentRank == previousRank ? RANK_TYPE::KEEP : RANK_TYPE::DOWN;
}

void VoteActiveStatusDto::Read(const Json& row) {
    activeStatus = Int(row, "active_status");
    mVoteId = Int(row, "m_vote_id");
}

// The records of the vote event's replies. Each is built from one object of a reply and never changed after; the
// picture accessors build their addresses from the stored file names and the master data at every read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/data/Json.h"

/// A text of a reply, which may be null: a null stays null, apart from an empty text.
using VoteText = std::optional<std::string>;

// How the reply's values become fields. A missing required key, or a value of a kind that cannot be converted,
// throws `JsonError`, which ends the reading of the reply.
namespace VoteValue {
/// A whole number, a fraction rounded (halves to even), a text of a decimal integer, true, false or null.
int IntOf(const Json& value);
int Int(const Json& row, std::string_view key);
/// A text or null (null stays null); anything else fails.
VoteText Text(const Json& row, std::string_view key);
/// Any value written as text; null reads as empty.
std::string AnyText(const Json& value);
}  // namespace VoteValue

// ---- The vote home ----

struct MVoteDto {
    /// Anything but an object leaves every default.
    void Read(const Json& row);
    std::string ImgUrl() const;
    VoteText TicketIconUrl() const;  // null without a name

    int activeStatusId = 0, mVoteId = 0, ticketNumber = 0;
    VoteText voteName, imageFileName, ticketName, ticketIconFileName;
    Color bgColor = Color::Clear();
};

struct MVoteAnnounceBannerDto {
    void Read(const Json& row);
    std::string ImgUrl() const;

    VoteText imageFileName;
    int actionType = 0;
    VoteText actionData;
};

struct MVoteNewsTopicDto {
    void Read(const Json& row);

    VoteText displayDate, voteTopicsTitle, linkUrl;
};

struct MFeverDto {
    void Read(const Json& row);
    std::string ImgUrl() const;

    int feverOdds = 0;
    VoteText feverImageFileName;
};

struct MVoteHelpTopicDto {
    void Read(const Json& row);
    std::string ImgUrl() const;

    VoteText imageFileName, linkUrl;
};

struct MVoteInfoDto {
    void Read(const Json& row);
    std::string ImgUrl() const;

    VoteText imageFileName, name, comment;
    int currentRank = 0, charaId = 0, lastVoteGroupId = 0, ambassadorFlag = 0;
};

struct MVoteImageInfoDto {
    void Read(const Json& row);
    std::string VoteButtonImage() const;
    std::string RankingButtonImage() const;
    std::string ExchangeButtonImage() const;
    std::string VoteTicketTapButtonImgage() const;
    std::string VoteTicketExchangeTextImgage() const;

    VoteText voteButton, rankingButton, exchangeButton, voteTicketTapButtonImage, voteTicketExchangeTextImage;
};

// ---- The characters' comments ----

struct MCharaCommentVoteDto {
    void Read(const Json& row);
    std::string ImgUrl() const;

    int activeStatusId = 0, mVoteId = 0;
    VoteText voteName, imageFileName;
};

struct MVoteCharaCommentDto {
    void Read(const Json& row);
    std::string ImgUrl() const;

    int charaId = 0;
    VoteText charaName, imageFileName, charaComment;
    int currentRank = 0;      // 0: not ranked
    int lastVoteGroupId = 0;  // 0: none
    int ambassadorFlag = 0;
};

// ---- The office ----

struct MVoteTitleDto {
    void Read(const Json& row);

    VoteText titleName;
};

struct MVoteGroupDto {
    void Read(const Json& row);

    int voteGroupId = 0;
    VoteText groupName, details, description;
};

struct VoteEventDto {
    void Read(const Json& row);

    int activeStatus = 0, mVoteId = 0;
};

struct VoteInfoListDto {
    void Read(const Json& row);
    std::string ImgFileName() const;

    int voteCharaId = 0, ambassadorFlag = 0;
    std::vector<int> voteTitleIdList;  // each id once, in the order of its first appearance
    VoteText charaName, releaseDate, imageFileName;
    std::vector<int> voteGroupIdList;
};

// The office's candidates, in reply order.
class VoteInfoListDao {
public:
    explicit VoteInfoListDao(const Json& dataList);

    const std::vector<VoteInfoListDto>& GetCharaDtoList() const { return list_; }
    /// Every candidate for group 0, else those of that group.
    std::vector<VoteInfoListDto> GetCharaGroupDtoList(int groupid) const;

private:
    std::vector<VoteInfoListDto> list_;
};

// ---- The ranking (every key optional) ----

struct VoteRankingCharaDto {
    void Read(const Json& row);
    std::string ImgUrl() const;

    int voteCharaId = 0, voteId = 0;
    VoteText name, imageFileName;
    int sortNumber = 0, ambassadorFlag = 0;
};

struct VoteRankingGroupDto {
    void Read(const Json& row);

    int voteGroupId = 0, voteId = 0;
    VoteText name, details, description;
    int sortNumber = 0;
};

struct VoteRankingTitleDto {
    void Read(const Json& row);

    int voteTitleId = 0, voteId = 0;
    VoteText name;
    int sortNumber = 0;
};

struct VoteCharaRankingDto {
    enum class RANK_TYPE { UP = 0, DOWN = 1, KEEP = 2 };

    void Read(const Json& row);
    RANK_TYPE RankType() const;

    int currentRank = 0;
    int previousRank = 0;  // 0: not ranked before
    int mVoteId = 0, mVoteCharaId = 0, mVoteGroupId = 0, mVoteTitleId = 0;
    int summaryTotalCount = 0;  // votes received
    int ambassadorFlag = 0;
};

// ---- Voting ----

struct VoteActiveStatusDto {
    void Read(const Json& row);

    int activeStatus = 0, mVoteId = 0;
};

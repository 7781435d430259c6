#include "app/vote/data/VoteHomeDao.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/vote/VotePaths.h"

using namespace SessionDataKey;

namespace {

// A list of records replaces the one held; null or anything but a list leaves it. The new list stands before it is
// filled, so a reply that fails part-way leaves the records read so far.
template <class T>
void ReplaceList(const Json& value, std::vector<T>& list) {
    if (!value.IsArray()) return;
    list.clear();
    for (const Json& item : value.Items()) {
        if (!item.IsObject()) throw JsonError("a record is not an object");
        list.push_back(item.To<T>());
    }
}

// A record that is null stays as it was; anything else but an object gives one with every default.
template <class T>
void ReplaceRecord(const Json& value, std::optional<T>& record) {
    if (value.IsNull()) return;
    T read;
    read.Read(value);
    record = std::move(read);
}

int VoteIdOfScene() {
    return SessionData::Has(VOTE_ID) ? SessionData::Get(VOTE_ID) : 0;
}

}  // namespace

TaskOf<bool> VoteHomeDao::Using() {
    if (isDone) co_return true;
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_VOTE_HOME, {{"m_vote_id", VoteIdOfScene()}});
    if (!reply || !reply->IsObject()) co_return false;
    isDone = ReadReply(reply, [](const Json& data) {
        for (const auto& [key, value] : data.Members()) {
            if (key == "vote_event") ReplaceRecord(value, mVoteDto);
            if (key == "banner_list") ReplaceList(value, mVoteAnnounceBannerList);
            if (key == "news_topics_list") ReplaceList(value, mVoteNewsTopicList);
            if (key == "fever_info") ReplaceRecord(value, mFeverDto);
            if (key == "help_list") ReplaceList(value, mVoteHelpTopicList);
            if (key == "recently_vote_info_list") ReplaceList(value, mVoteInfoList);
            if (key == "image_info") ReplaceRecord(value, mVoteImageInfoDto);
            if (key == "total_ticket" && !value.IsNull()) totalTicketCount = VoteValue::IntOf(value);
        }
    });
    co_return isDone;
}

TaskOf<bool> VoteCharaCommentDao::Using() {
    if (isDone) co_return true;
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_VOTE_CHARA_COMMENT, {{"vote_id", VoteIdOfScene()}});
    if (!reply || !reply->IsObject()) co_return false;
    isDone = ReadReply(reply, [](const Json& data) {
        for (const auto& [key, value] : data.Members()) {
            if (key == "active_status" && !value.IsNull()) {
                if (!value.IsObject()) throw JsonError("active_status is not an object");
                mCharaCommentVoteDto = value.To<MCharaCommentVoteDto>();
            }
            if (key == "vote_chara_comment_list" && !value.IsNull()) {
                if (!value.IsArray()) throw JsonError("vote_chara_comment_list is not a list");
                ReplaceList(value, mVoteCharaCommentList);
            }
        }
    });
    co_return isDone;
}

TaskOf<bool> VoteTutorialUpdateDao::Using(int voteId, VoteTutorialType votetutorialId) {
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_TUTORIAL_VOTE_REGIST,
                                       {{"vote_id", voteId}, {"tutorial_type", static_cast<int>(votetutorialId)}});
    co_return ReadReply(reply, [](const Json& data) { UpdateStatus = VoteValue::Int(data, "update_result"); });
}

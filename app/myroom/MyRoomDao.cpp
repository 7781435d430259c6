/*
 * Merges the room block of a web reply into static fields and works out from them which comments
 * apply at the present minute. A reader registered during static initialisation hands each reply's
 * data to `CheckCommonUserData`, which copies single values through `Take` and lists through
 * `TakeList`. The row types throw from `Read` when a row is damaged, and `TakeList` catches that
 * row by row, so one bad entry cannot stop the merge. `CommentList` filters the merged comments by
 * time and keeps its result until the minute changes or another reply clears `checkTime`.
 */
#include "app/myroom/MyRoomDao.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/services/IronSourceManager.h"
#include "app/data/MasterDao.h"
#include "framework/Debug.h"
#include "platform/data/DateTime.h"

namespace {

// Cuts "09:30:00" to "09:30", so that it compares with a clock text of the same width. A shorter
// or empty text comes back whole, as `substr` from 0 cannot throw.
std::string Minute(const std::string& time) {
    return time.substr(0, 5);
}

// Copies one value into its field. A key without a value leaves the field as it was, so a reply
// may name only what changed.
template <class T>
void Take(const Json& block, std::string_view key, T& field) {
    const Json& value = block[key];
    if (!value.HasValue()) return;
    try {
        // The conversion throws before the assignment happens, so a value of the wrong type costs
        // a warning and the field keeps its former value.
        field = value.To<T>();
    } catch (const JsonError& error) {
        Debug::LogWarning("myroom_data." + std::string(key) + ": " + error.what());
    }
}

// Replaces a whole list instead of merging rows: a list of two rows takes the place of an older
// list of five. A key without a value keeps the old list, while a value that is not an array
// empties it.
template <class Dto>
void TakeList(const Json& block, std::string_view key, std::vector<Dto>& list) {
    const Json& value = block[key];
    if (!value.HasValue()) return;
    // Rows are gathered apart from `list`, which changes only once every entry has been tried.
    std::vector<Dto> rows;
    if (value.IsArray()) {
        for (const Json& item : value.Items()) {
            try {
                // Thrown inside the `try`, so an entry such as a bare number takes the same way
                // out as a row whose `Read` fails.
                if (!item.IsObject()) throw JsonError("not an object");
                rows.push_back(item.To<Dto>());
            } catch (const JsonError& error) {
                Debug::LogWarning("myroom_data." + std::string(key) + ": an entry is left out: " + error.what());
            }
        }
    }
    list = std::move(rows);
}

/// An id, a picture or a time that is null leaves its entry out, as a damaged one.
void RefuseNull(const Json& row, std::initializer_list<std::string_view> keys) {
    // The exception is meant for `TakeList`, which drops the row and logs the key named here.
    for (std::string_view key : keys)
        if (row[key].IsNull()) throw JsonError(std::string(key) + " is null");
}

/// Every reply but the top call may describe the room.
const bool kReadsReplies = [] {
    // The initialiser of a namespace constant runs without being called, so the reader is in place
    // with no set-up call; the constant's own value carries nothing.
    CommonWebRequest::AddCommonReader(MyRoomDao::CheckCommonUserData);
    return true;
}();

/// A rewarded video of the room is played for the character in it.
const bool kNamesTheCharacter =
    IronSourceManager::SetCurrentId(IronSourceManager::kMyRoomCoffee, [] { return MyRoomDao::charaId; });

}  // namespace

void CharaImageListDto::Read(const Json& row) {
    RefuseNull(row, {"face_type", "img"});
    row.Required("face_type", faceType);
    row.Required("img", img);
}

std::string CharaImageListDto::Img() const {
    return MasterDao::SetPathUrl(img);
}

void CommentListDto::Read(const Json& row) {
    RefuseNull(row, {"comment_id", "start_time", "end_time"});
    row.Required("comment_id", commentId);
    row.Required("face_type", faceType);
    row.Required("comment", comment);
    // Optional, unlike its neighbours: a comment without a voice file is still kept, with an empty
    // name.
    row.Optional("voice_file", voiceFile);
    row.Required("start_time", startTime);
    row.Required("end_time", endTime);
}

void BannerListDto::Read(const Json& row) {
    RefuseNull(row, {"banner_id", "img"});
    row.Required("banner_id", bannerId);
    row.Required("img", imgUrl);
    row.Required("type", type);
    // Kept as text whatever JSON type was sent, so a number 12 becomes "12"; a missing value
    // becomes the empty string.
    data = row["data"].HasValue() ? row["data"].ToString() : "";
}

std::string BannerListDto::ImgUrl() const {
    return MasterDao::SetPathUrl(imgUrl);
}

void MyRoomDao::CheckCommonUserData(const Json& data) {
    // Cleared before the checks below, so any reply, even one without a room block, makes the next
    // `CommentList` filter again. An empty text can never equal an "HH:mm" minute.
    checkTime.clear();
    if (!data.IsObject()) return;
    const Json& room = data["myroom_data"];
    if (!room.IsObject()) return;

    const Json& chara = room["chara_info"];
    if (chara.IsObject()) {
        Take(chara, "m_title_id", titleId);
        Take(chara, "m_chara_id", charaId);
        Take(chara, "m_myroom_chara_dress_id", dressId);
        Take(chara, "level", level);
        Take(chara, "level_max", levelMax);
        Take(chara, "score_now", scoreNow);
        Take(chara, "score_max", scoreMax);
        Take(chara, "limit_time", limitTime);
        Take(chara, "until_the_break", untilBreak);
        Take(chara, "until_the_break_max", untilBreakMax);
        Take(chara, "bg_file_name", bgFileName);
        Take(chara, "bgm", bgm);
        Take(chara, "room_name", roomName);
        Take(chara, "notice_flag", noticeFlag);
        // Asks whether the key is absent, not whether it has a value as `Take` does: a list sent
        // as null, or as anything but an array, empties the old categories.
        if (!chara["release_category_list"].IsAbsent()) {
            releaseCategoryList.clear();
            const Json& list = chara["release_category_list"];
            // A category that is not a text or a number is left out, as a damaged field is.
            if (list.IsArray())
                for (const Json& item : list.Items())
                    if (item.IsString() || item.IsNumber()) releaseCategoryList.push_back(item.ToString());
        }
        Take(chara, "release_gstory_id", releaseGstoryId);
        Take(chara, "memory_new_flag", memoryNewFlag);
        Take(chara, "closet_new_flag", closetNewFlag);
        Take(chara, "first_flag", firstFlag);
        Take(chara, "first_gstory_id", gstoryId);
        Take(chara, "story_new_flag", storyNewFlag);
        Take(chara, "compel_message_flag", compelMessageFlag);
        Take(chara, "compel_message_id", compelMessageId);
        Take(chara, "compel_message_popup_title", compelMessagePopupTitle);
        Take(chara, "compel_message_popup_sentence", compelMessagePopupSentence);
        Take(chara, "compel_message_memory_flag", compelMessageMemoryFlag);
        Take(chara, "reward_remaining_count", rewardRemainingCount);
        Take(chara, "lite_flag", liteFlag);
    }
    TakeList(room, "chara_image_list", charaImageList);
    TakeList(room, "comment_list", commentList);
    TakeList(room, "banner_list", bannerList);
    Take(room, "myroom_status", myRoomStatus);

    const Json& entrance = room["entrance_popup"];
    if (entrance.HasValue()) {
        // The entrance fields belong together, so they are reset before any is read. A block
        // naming only "popup_status" therefore leaves no date, trial name or trial id of an
        // earlier notice behind. A value that is not an object resets them and fills in nothing.
        entrancePopupDate.clear();
        entrancePopupTrialName.clear();
        entrancePopupStatus = myroomNoticeFlag = myroomTrialId = 0;
        if (entrance.IsObject()) {
            Take(entrance, "date", entrancePopupDate);
            Take(entrance, "popup_status", entrancePopupStatus);
            Take(entrance, "trial_name", entrancePopupTrialName);
            Take(entrance, "notice_flag", myroomNoticeFlag);
            Take(entrance, "trial_id", myroomTrialId);
        }
    }
    Take(room, "free_gacha_flag", freeGachaFlag);
    Take(room, "free_gacha_start_date", freeGachaStartDate);
    Take(room, "gacha_played_flag", gachaPlayedFlag);
    Take(room, "others_compel_message_flag", othersCompelMessageFlag);
}

// Compares the times as text, which gives clock order only because hours and minutes are padded to
// two digits: "09:30" sorts before "10:00", but "9:30" would not.
bool MyRoomDao::IsInWindow(const CommentListDto& comment, const std::string& now) {
    const std::string start = Minute(comment.startTime), end = Minute(comment.endTime);
    // A window within one day includes both ends: with 09:00 to 12:00, both 09:00 and 12:00 pass.
    if (start < end) return start <= now && now <= end;
    // Equal ends mean the whole day, not a single minute.
    if (start == end) return true;
    // The window wraps past midnight. With 22:00 to 02:00, 23:30 passes as later than the start
    // and 01:00 as earlier than the end, while 12:00 fails both tests.
    return now < end || now > start;
}

// Returns a reference to the shared cache, whose rows are copies of those in `commentList`. A
// later call may clear and refill it, so a caller should not hold on to its elements across calls.
const std::vector<CommentListDto>& MyRoomDao::CommentList() {
    const std::string now = DateTime::Now().ToString("HH:mm");
    // An empty result is cached too: the minute is compared, not the list's size.
    if (now == checkTime) return nowCommentList;
    checkTime = now;
    nowCommentList.clear();
    for (const CommentListDto& comment : commentList)
        if (IsInWindow(comment, now)) nowCommentList.push_back(comment);
    return nowCommentList;
}

std::string MyRoomDao::BgFileName() {
    return MasterDao::SetPathUrl(bgFileName);
}

// Every public field needs its place here; a field added to the class but not to this method would
// carry its value from one test into the next.
void MyRoomDao::Clear() {
    titleId = charaId = dressId = level = levelMax = scoreNow = scoreMax = 0;
    limitTime.clear();
    untilBreak = untilBreakMax = 0;
    bgFileName.clear();
    bgm.clear();
    roomName.clear();
    noticeFlag = releaseGstoryId = memoryNewFlag = closetNewFlag = firstFlag = gstoryId = 0;
    releaseCategoryList.clear();
    charaImageList.clear();
    commentList.clear();
    bannerList.clear();
    myRoomStatus = entrancePopupStatus = storyNewFlag = compelMessageId = compelMessageMemoryFlag = 0;
    entrancePopupDate.clear();
    entrancePopupTrialName.clear();
    compelMessageFlag = freeGachaFlag = false;
    compelMessagePopupTitle.clear();
    compelMessagePopupSentence.clear();
    freeGachaStartDate.clear();
    gachaPlayedFlag = othersCompelMessageFlag = rewardRemainingCount = myroomNoticeFlag = myroomTrialId = liteFlag = 0;
    nowCommentList.clear();
    // Without this, a call within the same minute would return the emptied cache even after a test
    // had filled `commentList` by hand.
    checkTime.clear();
}

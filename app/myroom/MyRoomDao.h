// The reader's room as the server last described it: the character in it, his affection level and score, his break,
// the room's picture and music, the entrance state and its notices, his comments and faces, and the room's banners.
// It asks for nothing itself: every reply but the top call passes through `CheckCommonUserData`, which takes what the
// reply's "myroom_data" names, key by key, and leaves the rest as it was.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Json.h"

struct CharaImageListDto {
    void Read(const Json& row);
    std::string Img() const;  // the address

    int faceType = 0;  // 1 is his usual face
    std::string img;
};

struct CommentListDto {
    void Read(const Json& row);

    int commentId = 0;
    int faceType = 0;
    std::string comment;             // may hold [USER_FIRST_NAME] and [USER_LAST_NAME]
    std::string voiceFile;           // empty: none
    std::string startTime, endTime;  // "HH:mm" (longer texts are cut); a window that may wrap past midnight
};

struct BannerListDto {
    void Read(const Json& row);
    std::string ImgUrl() const;

    int bannerId = 0;
    std::string imgUrl;
    int type = 0;
    std::string data;
};

class MyRoomDao {
public:
    enum : int {
        MYROOM_STATUS_PLAYING = 0,
        MYROOM_STATUS_MEMBER = 1,
        MYROOM_STATUS_NO_MEMBER = 2,
        MYROOM_STATUS_TRIAL_END = 3,
        MYROOM_STATUS_WITIN_A_MONTH = 4,
        MYROOM_STATUS_OVER_A_MONTH = 5,
    };
    enum : int {
        MYROOM_POPUP_TRIAL_END = 1,
        MYROOM_POPUP_DATA_ERASE = 2,
        MYROOM_POPUP_RE_ENROLLMENT = 3,
        MYROOM_POPUP_TRIAL_FIRST = 4,
    };
    static constexpr char NO_BREAK[] = "00:00:00";

    /// Takes the room block of one reply's data. A list entry that cannot be read is left out; the rest still counts.
    static void CheckCommonUserData(const Json& data);
    /// The comments whose window holds the current minute, worked out again once a minute and after each merge.
    static const std::vector<CommentListDto>& CommentList();
    /// Whether a comment's window holds the minute "HH:mm".
    static bool IsInWindow(const CommentListDto& comment, const std::string& now);
    static std::string BgFileName();
    /// For tests: back to a room that no reply has described.
    static void Clear();

    static inline int titleId = 0, charaId = 0, dressId = 0;
    static inline int level = 0, levelMax = 0, scoreNow = 0, scoreMax = 0;
    static inline std::string limitTime;  // "HH:mm:ss" of the break left; NO_BREAK when none
    static inline int untilBreak = 0, untilBreakMax = 0;
    static inline std::string bgFileName, bgm, roomName;
    static inline int noticeFlag = 0;  // 1: he reached a new level
    static inline std::vector<std::string> releaseCategoryList;
    static inline int releaseGstoryId = 0;
    static inline int memoryNewFlag = 0, closetNewFlag = 0;
    static inline int firstFlag = 0;  // 1: his welcome story is still to be read
    static inline int gstoryId = 0;   // the welcome story
    static inline std::vector<CharaImageListDto> charaImageList;
    static inline std::vector<CommentListDto> commentList;
    static inline std::vector<BannerListDto> bannerList;
    static inline int myRoomStatus = 0;
    static inline std::string entrancePopupDate;
    static inline int entrancePopupStatus = 0;
    static inline std::string entrancePopupTrialName;
    static inline int storyNewFlag = 0;
    static inline bool compelMessageFlag = false;
    static inline int compelMessageId = 0;
    static inline std::string compelMessagePopupTitle, compelMessagePopupSentence;
    static inline int compelMessageMemoryFlag = 0;
    static inline bool freeGachaFlag = false;
    static inline std::string freeGachaStartDate;
    static inline int gachaPlayedFlag = 0;
    static inline int othersCompelMessageFlag = 0;
    static inline int rewardRemainingCount = 0;
    static inline int myroomNoticeFlag = 0;
    static inline int myroomTrialId = 0;
    static inline int liteFlag = 0;

private:
    static inline std::vector<CommentListDto> nowCommentList;
    static inline std::string checkTime;
};

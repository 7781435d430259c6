// All that the detail of one story shows and acts on. Each call begins by forgetting the story before.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/AlbumDto.h"
#include "app/data/Row.h"
#include "engine/player/PlayMode.h"
#include "platform/core/Task.h"
#include "platform/data/DateTime.h"

struct GStoryInfoDto {
    void Read(const Json& row);

    /// Sold whole and not bought yet, with a beginning that is free.
    bool IsSample() const { return storyExchangeFlag == 1 && trialStoryFlag == 1 && storyExCompFlag == 0; }

    int gstoryId = 0;
    int titleId = 0;
    std::string gstoryName, titleName, caption;
    int favoriteFlag = 0;
    int point = 0;
    int saleBeforePoint = 0;    // 0 without a sale
    int storyExchangeFlag = 0;  // sold whole
    int storyExCompFlag = 0;    // bought
    int trialStoryFlag = 0;
    int exchangeItemId = 0;
    int getItemId = 0;  // of the unlock of all choices
    int nextGstoryId = 0, backGstoryId = 0, prologuGstoryId = 0;
    std::optional<std::string> lpUrl;  // a page of sample pictures
    int storyDetailHistoryFlag = 0;    // 1 opens that page at once
    ScriptEngine::E_PlayMode playMode{};
    int specialInfoFlag = 0;
    int rewardEnablePlayFlag = 0;
    std::string fileSize;
};

struct ChapterInfoDto {
    enum class ClearType { NotCleared, Clear, AlbumClear };
    enum class ReleaseType { No, Free, Exchange, AlreadyExchange, Reward, RewardChapter };

    void Read(const Json& row);

    int chapterId = 0;
    int chapterNo = 0;
    std::string chapterName;
    ClearType chapterClearType{};
    ReleaseType releaseType{};
    int displayFlag = 0;
    int scenarioId = 0;
    int point = 0;
    int exchangeItemId = 0;
    int chapterStoryType = 0;
    std::string sortNo;  // the key it came under, as sent
    /// The sort number as a number, 0 for a key that is none.
    int SortNumber() const;
};

/// A story whose chapters open one by one, after a wait or for coins.
struct PlayLimitInfoDto {
    void Read(const Json& row);

    /// Whether a later chapter is in line, be its wait over or not.
    bool IsWaiting() const;
    /// By the server's clock at the time of the reply; zero once the wait is over.
    TimeSpan TimeLeft() const;

    int firstScenarioId = 0;
    std::string nextReleaseTime, nowTime;
    int nextChapterId = 0, nextScenarioId = 0, nextChapterStoryType = 0;
    std::string chapterName;  // of the next chapter
    int nowChapterNo = 0, allChapterNo = 0;
    int playLimitTime = 0;
};

struct ContinueInfoDto {
    void Read(const Json& row);

    int continueChapterNo = 0, continueScenarioId = 0, continueChapterId = 0;
    int scenarioStatusChapterId = 0;  // where the recorded score stands
};

/// The set of all endings.
struct SpecialItemInfoDto {
    void Read(const Json& row);

    int specialItemExchangeFlag = 0;
    int point = 0;
    int exchangeItemId = 0;
    int displayFlag = 0;
};

struct StoryBundleInfoDto {
    void Read(const Json& row);

    int bundleId = 0;
    std::string bundlStoryPopupCaption;
};

struct AlbumInfoDto {
    enum class Type { Still = 1, Movie, Voice, Live2d };

    void Read(const Json& row);

    // Addresses on the content host.
    std::string ThumbnailFileName() const;
    std::string DownloadFileName() const;

    int releaseFlag = 0;
    Type albumType{};
    std::string thumbnailFileName, downloadFileName;
    int secretFlag = 0;
    std::string sortNo;  // the key it came under, as sent
    /// The sort number as a number, 0 for a key that is none.
    int SortNumber() const;
    std::optional<std::vector<TouchVoiceInfoDto>> touchVoiceInfoList;  // none for a picture that takes no touches
};

struct StoryReviewListDto {
    void Read(const Json& row);

    int reviewId = 0;
    int imageId = 0;
    std::string nickname;
    int profilePrivateFlag = 0;
    int ratingNumber = 0;
    std::string reviewTitle, comment, editDate;
    int likeFlag = 0, likeCount = 0;
    int spoilFlag = 0, pickUpFlag = 0;
    int reportFlag = 0, reportStatus = 0;
};

struct GiftInfoDto {
    void Read(const Json& row);

    int displayFlag = 0;
    int containsFlag = 0;
};

struct CouponInfoDto {
    void Read(const Json& row);

    std::string ImageUrl() const;

    int mGetItemId = 0;
    int couponType = 0;
    int discountPoint = 0;
    std::string name, imageUrl;
    int count = 0;
    std::string startDate, endDate;
    int limitHours = 0, limitMinutes = 0;
    DateTime nowDate;  // when it was read
};

class StoryDetailDao {
public:
    /// Takes "gstory_id", and "reward_chapter_appli_flag" from a screen that can offer a chapter for a video.
    static TaskOf<bool> Using(Json sendDic);

    /// Looks in `chapterInfoList` only.
    // What the screens read. Read before a reply has been parsed, they say so in the log.
    static const Rows<AlbumInfoDto>& AlbumInfoList();
    static const Rows<ChapterInfoDto>& SecretStoryInfoList();
    static const Rows<ChapterInfoDto>& ChapterInfoList();
    static const ContinueInfoDto& ContinueInfo();
    static const Row<PlayLimitInfoDto>& PlayLimitInfo();
    static const std::vector<StoryReviewListDto>& ReviewList();
    static const Rows<CouponInfoDto>& CouponInfoList();

    static Row<ChapterInfoDto> GetChapterInfoDto(int chapterId);
    static Row<CouponInfoDto> GetCouponInfoDto(int getItemId);
    /// The chapters that are neither hidden nor secret.
    static Rows<ChapterInfoDto> ListedChapters();

    static inline bool isDone = false;
    static inline Row<GStoryInfoDto> gStoryinfo;
    static inline Rows<ChapterInfoDto> chapterInfoList, secretStoryInfoList;
    static inline ContinueInfoDto continueInfo;
    static inline Row<PlayLimitInfoDto> playLimitInfoDto;
    static inline Row<SpecialItemInfoDto> specialIteminfo;
    static inline StoryBundleInfoDto storyBundleInfoDto;
    static inline Rows<AlbumInfoDto> albumInfoList;
    static inline std::vector<StoryReviewListDto> reviewList;
    static inline int reviewTotalNumber = 0;
    static inline int bestStoryRank = 0;
    static inline GiftInfoDto giftInfo;
    static inline Rows<CouponInfoDto> couponInfoList;
    static inline int couponHwFlag = 0;
    static inline int choiceStoryMultiEndFlag = 0;
    static inline int choiceStoryPossessionFlag = 0;  // the reader owns the collector's edition
    static inline int exchangeAllChoiceFlag = 0, allChoiceHeartNumber = 0, allChoiceCount = 0;
};

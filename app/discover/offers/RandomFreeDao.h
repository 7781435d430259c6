// The story of the random free offer: what was drawn, its current chapter, and its prices and times.
#pragma once

#include <optional>
#include <string>

#include "app/discover/offers/OfferChapterDto.h"
#include "engine/player/PlayMode.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct RandomFreeInfoDto {
    void Read(const Json& row);

    int mRandomFreeStoryId = 0;  // the draw, sent back when a chapter is opened or ends
    int reLotteryHeart = 0, freeChapterNumber = 0, unlockHeart = 0;
    int discountPercentage = 0, discountTime = 0;
    int effectFlag = 0, readFlag = 0, exchangeStoryFlag = 0, haveReadingStoryFlag = 0;
    // The texts of these records are kept as they came: a null one is none, not the empty text.
    std::optional<std::string> unlockTime, saleLimitTime, nowTime;  // the server's date-times
};

struct RandomFreeGStoryInfoDto {
    void Read(const Json& row);
    /// The picture's address; empty without a file name.
    std::string CharaImg() const;

    int gstoryId = 0, getItemId = 0, titleId = 0, charaId = 0;
    std::optional<std::string> charaImg, charaComment, gstoryName, caption;
    ScriptEngine::E_PlayMode playMode = ScriptEngine::E_PlayMode::normal;
};

struct RandomFreeDiscountGstoryInfoDto {
    void Read(const Json& row);

    int exchangeGetItemId = 0;  // the item that buys the story
    int getItemId = 0, itemType = 0;
    int needPoints = 0;  // the sale price in coins
};

class RandomFreeDao {
public:
    static constexpr int NEXT_STORY_FLAG_CURRENT = 0, NEXT_STORY_FLAG_DRAW = 1;

    /// Takes {"m_random_free_id": id, "next_story_flag": 0 or 1}; 1 draws another story for hearts. True when this
    /// call's reply was read. After a failure there is no story and no chapter; an unreadable reply also leads back
    /// to the start.
    static TaskOf<bool> Using(Json sendDic);
    /// The drawn story's chapter, logged as read too early while no reply has been read.
    static const std::optional<OfferChapterDto>& ChapterInfo();

    static inline bool isDone = false;
    static inline std::optional<OfferChapterDto> chapterInfo;
    static inline std::optional<RandomFreeInfoDto> randomFreeInfo;
    static inline std::optional<RandomFreeGStoryInfoDto> gStoryinfo;
    static inline std::optional<RandomFreeDiscountGstoryInfoDto> discountGstoryinfo;
    static inline int checkResult = 0;  // 0: nothing to offer
};

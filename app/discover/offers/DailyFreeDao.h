// The character of the daily free offer: who he is, his sample story and its chapters, and when the next one comes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/discover/offers/OfferChapterDto.h"
#include "engine/player/PlayMode.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct DailyFreeInfoDto {
    void Read(const Json& row);
    /// The picture's address; empty without a file name.
    std::string CharaImg() const;

    // The texts of these records are kept as they came: a null one is none, not the empty text.
    std::optional<std::string> charaImg, charaDetail, charaComment;
    std::optional<std::string> nextReleaseTime, nowTime;  // the server's date-times
    int mainPartGstoryId = 0, dailyFreeCharaId = 0, charaId = 0;
};

struct DailyFreeGStoryInfoDto {
    void Read(const Json& row);

    int gstoryId = 0, titleId = 0;
    std::optional<std::string> titleName, gstoryName, caption;
    ScriptEngine::E_PlayMode playMode = ScriptEngine::E_PlayMode::normal;
};

class DailyFreeDao {
public:
    /// Takes {"m_daily_free_id": id}. True when this call's reply was read; the records are then its own. After a
    /// failure there is no story and no chapter, and an unreadable reply also leads back to the start.
    static TaskOf<bool> Using(Json sendDic);
    /// The chapters, logged as read too early while no reply has been read.
    static const std::vector<OfferChapterDto>& ChapterInfoList();

    static inline bool isDone = false;
    static inline std::vector<OfferChapterDto> chapterInfoList;
    static inline std::optional<DailyFreeInfoDto> dailyFreeInfo;
    static inline std::optional<DailyFreeGStoryInfoDto> gStoryinfo;
    static inline int checkResult = 0;  // 0: nothing to offer
};

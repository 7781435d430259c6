// A character's closet: his outfits, dialogue packs, room backgrounds and room music, which of them the reader owns,
// which are in his room, and their owned and total counts. Kept for the run and shared by every closet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct ClosetItemDto {
    /// Every key must be there (a missing one throws); a null number reads 0, and a null text stays none.
    void Read(const Json& row);
    /// The picture's address; empty for none.
    std::string ImageFilePath() const;

    int id = 0;  // sent as setting_id
    int type = 0;
    int getItemId = 0;          // its detail
    int exchangeGetItemId = 0;  // buys it for Coins
    int exchangeFlag = 0;       // 1: can be bought
    std::optional<std::string> name;
    int point = 0;  // price in Coins
    int score = 0;
    std::optional<std::string> imageFilePath;
    int activeFlag = 0;  // 1: in the room now
    int newFlag = 0;
    int infoFlag = 0;
    int releaseFlag = 0;                     // 1: owned
    std::optional<std::string> releaseDate;  // null when the server sends none
    int sortNumber = 0;
    int voicePackFlag = 0;
    int bundleId = 0;  // the set that sells it; 0 for none
};

class MyRoomClosetDao {
public:
    static void Reset() { isDone = false; }
    /// Loads {chara_id} unless a reply is held. A failed call keeps the lists as they were; a list that is missing
    /// keeps its old content, and a row without one of its keys ends the reading there.
    static Task Using(Json sendDic);
    /// Reads one reply's data, as `Using` does.
    static void Read(const Json& data);

    static inline bool isDone = false;
    static inline int dressReleaseCount = 0, dressAllCount = 0;
    static inline int commentPackReleaseCount = 0, commentPackAllCount = 0;
    static inline int bgImageReleaseCount = 0, bgImageAllCount = 0;
    static inline int bgmReleaseCount = 0, bgmAllCount = 0;
    static inline std::vector<ClosetItemDto> dressList, commentPackList, bgImageList, bgmList;
};

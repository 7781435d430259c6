// The characters a reader may keep a room with, the room keys that unlock them, and the call that stores a room's
// setting: the character, or the closet's choices of outfit, comments, background and music.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct MyRoomCharaDto {
    /// Every key must be there; a null number takes 0, and a null text stays null.
    void Read(const Json& row);
    std::string ImageFilePath() const;

    int titleId = 0;
    int charaId = 0;
    int getItemId = 0;          // unlocks him with a key
    int exchangeGetItemId = 0;  // buys a key for him
    int exchangeFlag = 0;       // 1: a key opens him
    int point = 0;              // a key's price in Coins
    std::optional<std::string> imageFilePath;
    int releaseFlag = 0;  // 1: unlocked
    int activeFlag = 0;   // 1: the room's character now
    int compelMessageFlag = 0;
    std::optional<std::string> getDate;  // kept, not shown
    int sortNumber = 0;
    int isStoryFlag = 0;
    int level = 0;
    int totalScore = 0;
    int liteFlag = 0;
};

class MyRoomCharaListDao {
public:
    static void Reset() { isDone = false; }
    /// Nothing while a reply is held. A record without one of its keys ends the list there.
    static Task Using();
    static const std::vector<MyRoomCharaDto>& CharaList();

    static inline bool isDone = false;
    static inline std::vector<MyRoomCharaDto> charaList;
    static inline int myroomKeyCount = 0;
};

class MyRoomCharaReleaseDao {
public:
    static void Reset() { isDone = false; }
    /// Takes "m_get_item_id". `useResult` speaks of this call alone: 0 unless its reply says 1.
    static Task Using(Json sendDic);

    static inline bool isDone = false;
    static inline int useResult = 0;  // 1: the key was used
    static inline int myroomKeyCount = 0;
};

class MyRoomSettingDao {
public:
    /// Posts every time. True only when this call's reply says the setting was stored.
    static TaskOf<bool> Using(std::string url, Json sendDic);
    static int SettingResult();

    static inline bool isDone = false;
    static inline int settingResult = 0;
};

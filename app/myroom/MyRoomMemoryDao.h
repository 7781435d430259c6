// What the reader has gathered with the room's character: the stories his levels release, the event stories from
// gacha series, the album and the message stories he has sent. One call loads them for the character in the room;
// the memories popup resets and loads them at each opening.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

/// A story of his levels, or one from a gacha series.
struct MemoryStoryDto {
    void Read(const Json& row);

    int gstoryId = 0;
    int getItemId = 0;  // what the item detail shows
    // The texts are kept as they came: one left out or null is none, not the empty text.
    std::optional<std::string> gachaSeriesTitle;
    std::optional<std::string> details;
    int newFlag = 0;
    int releaseFlag = 0;  // 1: may be read
    int sortNumber = 0;
};

struct MemoryAlbumDto {
    void Read(const Json& row);
    /// Addresses on the content host; empty for no file.
    std::string ThumbnailFileName() const;
    std::string DownloadFileName() const;

    int albumType = 0;  // 1 still, 2 movie, 3 voice, 4 moving picture
    // Texts left out or null are none, as a story's.
    std::optional<std::string> thumbnailFileName;
    std::optional<std::string> downloadFileName;
    std::optional<std::string> name;
    int newFlag = 0;
    int releaseFlag = 0;  // not 0: the reader has it
    int sortNumber = 0;
};

struct MemoryMessageDto {
    void Read(const Json& row);

    int gstoryId = 0;
    std::optional<std::string> caption;    // none when left out or null, as the date
    std::optional<std::string> startDate;  // shown as sent
    int unplayedFlag = 0;
    int sortNumber = 0;
};

class MyRoomMemoryDao {
public:
    static void Reset() { isDone = false; }
    /// Nothing while a reply is held. A failed call keeps what an earlier one brought, and loads again next time.
    static Task Using();
    /// A reply's counts, flag and lists, each only where it has them.
    static void Take(const Json& data);

    static inline bool isDone = false;
    static inline std::optional<std::string> charaName;  // none until a reply names him
    static inline int rewardStoryReleaseCount = 0, rewardStoryAllCount = 0;
    static inline int eventStoryReleaseCount = 0, eventStoryAllCount = 0;
    static inline int albumReleaseCount = 0, albumAllCount = 0;
    static inline std::vector<MemoryStoryDto> rewardStoryList, eventStoryList;
    static inline std::vector<MemoryAlbumDto> albumList;
    static inline int unplayedMessageFlag = 0;
    static inline std::vector<MemoryMessageDto> messageList;
};

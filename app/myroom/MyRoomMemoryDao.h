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

    int GstoryId() const { return gstoryId; }
    int GetItemId() const { return getItemId; }
    const std::optional<std::string>& GachaSeriesTitle() const { return gachaSeriesTitle; }
    const std::optional<std::string>& Details() const { return details; }
    int NewFlag() const { return newFlag; }
    int ReleaseFlag() const { return releaseFlag; }
    int SortNumber() const { return sortNumber; }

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
    int AlbumType() const { return albumType; }
    const std::optional<std::string>& Name() const { return name; }
    int NewFlag() const { return newFlag; }
    int ReleaseFlag() const { return releaseFlag; }
    int SortNumber() const { return sortNumber; }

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

    int GstoryId() const { return gstoryId; }
    const std::optional<std::string>& Caption() const { return caption; }
    const std::optional<std::string>& StartDate() const { return startDate; }
    int UnplayedFlag() const { return unplayedFlag; }
    int SortNumber() const { return sortNumber; }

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

    // What the screens read. The lists are never missing: an empty one stands for none.
    static const std::optional<std::string>& CharaName() { return charaName; }
    static int RewardStoryReleaseCount() { return rewardStoryReleaseCount; }
    static int RewardStoryAllCount() { return rewardStoryAllCount; }
    static int EventStoryReleaseCount() { return eventStoryReleaseCount; }
    static int EventStoryAllCount() { return eventStoryAllCount; }
    static int AlbumReleaseCount() { return albumReleaseCount; }
    static int AlbumAllCount() { return albumAllCount; }
    static const std::vector<MemoryStoryDto>& RewardStoryList() { return rewardStoryList; }
    static const std::vector<MemoryStoryDto>& EventStoryList() { return eventStoryList; }
    static const std::vector<MemoryAlbumDto>& AlbumList() { return albumList; }
    static int UnplayedMessageFlag() { return unplayedMessageFlag; }
    static const std::vector<MemoryMessageDto>& MessageList() { return messageList; }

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

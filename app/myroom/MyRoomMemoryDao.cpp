/*
 * Loads the memories of the room's character in one call and keeps them in static fields that the
 * screens read. Using asks the server unless a reply is already held, then Take copies over what
 * the reply contains, and the Read methods each fill one row. Reset clears only the held mark, so
 * earlier values stay in place until a later reply replaces them.
 */
#include "app/myroom/MyRoomMemoryDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Row.h"
#include "app/myroom/MyRoomPaths.h"
#include "framework/Debug.h"

namespace {

// A key left out reads as 0, which the flags take as not set.
int Number(const Json& row, std::string_view key) {
    return row.Get<int>(key, 0);
}

// A text left out or null is none; any other value is read as before.
std::optional<std::string> Text(const Json& row, std::string_view key) {
    if (!row[key].HasValue()) return std::nullopt;
    return row.Get(key, "");
}

std::string Url(const std::optional<std::string>& path) {
    // "UNKNOWN" anywhere in the path counts as no file, just like a missing text, and gives an
    // empty address.
    if (!path || path->find("UNKNOWN") != std::string::npos) return "";
    return MasterDao::SetPathUrl(*path);
}

template <class T>
void TakeList(const Json& data, std::string_view key, std::vector<T>& list) {
    const Json& items = data[key];
    // A missing or non-array value keeps the old list, while an empty array clears it.
    if (!items.IsArray()) return;
    // Rows gather in a local list and are moved over at the end, so a row that throws leaves the
    // old list whole.
    std::vector<T> taken;
    taken.reserve(items.Size());
    for (const Json& row : items.Items()) taken.push_back(row.To<T>());
    list = std::move(taken);
}

}  // namespace

void MemoryStoryDto::Read(const Json& row) {
    gstoryId = Number(row, "m_gstory_id");
    getItemId = Number(row, "m_get_item_id");
    gachaSeriesTitle = Text(row, "gacha_series_title");
    details = Text(row, "details");
    newFlag = Number(row, "new_flag");
    releaseFlag = Number(row, "release_flag");
    sortNumber = Number(row, "sort_number");
}

void MemoryAlbumDto::Read(const Json& row) {
    albumType = Number(row, "album_type");
    thumbnailFileName = Text(row, "thumbnail_file_name");
    downloadFileName = Text(row, "download_file_name");
    name = Text(row, "name");
    newFlag = Number(row, "new_flag");
    releaseFlag = Number(row, "release_flag");
    sortNumber = Number(row, "sort_number");
}

std::string MemoryAlbumDto::ThumbnailFileName() const {
    return Url(thumbnailFileName);
}

std::string MemoryAlbumDto::DownloadFileName() const {
    return Url(downloadFileName);
}

void MemoryMessageDto::Read(const Json& row) {
    gstoryId = Number(row, "m_gstory_id");
    caption = Text(row, "memory_title");
    startDate = Text(row, "start_date");
    unplayedFlag = Number(row, "unplayed_flag");
    sortNumber = Number(row, "sort_number");
}

Task MyRoomMemoryDao::Using() {
    if (isDone) co_return;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_MYROOM_MEMORY);
    if (!reply) co_return;
    // Marked before the reply is read: one that is not an object, or holds a bad value, is not
    // asked for again until Reset.
    isDone = true;
    if (!reply->IsObject()) co_return;
    try {
        Take(*reply);
    } catch (const JsonError& error) {
        // What was read before the bad value stays.
        Debug::LogError("データ取得失敗（インターフェースが異なる）");
        Debug::LogException(error);
    }
}

// Order matters when a value throws. If a row of event_story_list is bad, the name, counts and
// reward stories are already new, while the event, album and message lists and the unplayed flag
// keep their earlier values.
void MyRoomMemoryDao::Take(const Json& data) {
    if (data["chara_name"].HasValue()) charaName = RowText(data, "chara_name");
    data.Optional("reward_story_release_count", rewardStoryReleaseCount);
    data.Optional("reward_story_all_count", rewardStoryAllCount);
    data.Optional("event_story_release_count", eventStoryReleaseCount);
    data.Optional("event_story_all_count", eventStoryAllCount);
    data.Optional("album_release_count", albumReleaseCount);
    data.Optional("album_all_count", albumAllCount);
    TakeList(data, "reward_story_list", rewardStoryList);
    TakeList(data, "event_story_list", eventStoryList);
    TakeList(data, "album_list", albumList);
    data.Optional("unplayed_message_flag", unplayedMessageFlag);
    TakeList(data, "compel_message_list", messageList);
}

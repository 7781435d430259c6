/*
 * Loads the closet's contents and keeps them in static members for whoever asks next. Using sends
 * the request unless isDone is set, and hands a reply to Read, which takes the counts first and
 * then the four lists. The counts are read one by one, each failure standing alone, while the
 * lists share one try, so a bad row stops the rest.
 */
#include "app/myroom/MyRoomClosetDao.h"

#include <utility>

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/myroom/MyRoomPaths.h"
#include "app/myroom/MyRoomRecordFields.h"
#include "framework/Debug.h"

using MyRoomRecordFields::NullableText;
using MyRoomRecordFields::Number;

void ClosetItemDto::Read(const Json& row) {
    // A null row leaves a new item with zeros and no texts instead of throwing.
    if (row.IsNull()) return;
    id = Number(row, "id");
    type = Number(row, "type");
    getItemId = Number(row, "m_get_item_id");
    exchangeGetItemId = Number(row, "m_exchange_get_item_id");
    exchangeFlag = Number(row, "exchange_flag");
    name = NullableText(row, "name");
    point = Number(row, "point");
    score = Number(row, "score");
    imageFilePath = NullableText(row, "img");
    activeFlag = Number(row, "active_flag");
    newFlag = Number(row, "new_flag");
    infoFlag = Number(row, "info_flag");
    releaseFlag = Number(row, "release_flag");
    releaseDate = NullableText(row, "release_date");
    sortNumber = Number(row, "sort_number");
    voicePackFlag = Number(row, "voice_pack_flag");
    bundleId = Number(row, "bundle_id");
}

std::string ClosetItemDto::ImageFilePath() const {
    // A path with UNKNOWN anywhere in it, such as "img/UNKNOWN.png", counts as no picture; the
    // match is case-sensitive.
    if (!imageFilePath || imageFilePath->empty() || imageFilePath->find("UNKNOWN") != std::string::npos) return "";
    return MasterDao::SetPathUrl(*imageFilePath);
}

Task MyRoomClosetDao::Using(Json sendDic) {
    if (isDone) co_return;
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_MYROOM_CLOSET, std::move(sendDic));
    // isDone stays false here, so the next call asks again.
    if (!reply) co_return;
    Read(*reply);
}

void MyRoomClosetDao::Read(const Json& data) {
    // Set before the data is looked at: even a reply of the wrong shape counts as held until
    // Reset.
    isDone = true;
    if (!data.IsObject()) return;
    const std::pair<const char*, int*> counts[] = {{"dress_release_count", &dressReleaseCount},
                                                   {"dress_all_count", &dressAllCount},
                                                   {"comment_pack_release_count", &commentPackReleaseCount},
                                                   {"comment_pack_all_count", &commentPackAllCount},
                                                   {"bg_image_release_count", &bgImageReleaseCount},
                                                   {"bg_image_all_count", &bgImageAllCount},
                                                   {"bgm_release_count", &bgmReleaseCount},
                                                   {"bgm_all_count", &bgmAllCount}};
    // A count may come as a number or as its text; one that is missing, null or no number is left as it was.
    for (const auto& [key, count] : counts) {
        if (!data[key].HasValue()) continue;
        try {
            *count = data[key].ToInt();
        } catch (const JsonError&) {
        }
    }
    const std::pair<const char*, std::vector<ClosetItemDto>*> lists[] = {{"dress_list", &dressList},
                                                                         {"comment_pack_list", &commentPackList},
                                                                         {"bg_image_list", &bgImageList},
                                                                         {"bgm_list", &bgmList}};
    // If the third row of comment_pack_list lacks a key, dressList has already been read,
    // commentPackList holds its first two rows, and bgImageList and bgmList keep their old
    // content.
    try {
        for (const auto& [key, list] : lists) {
            const Json& rows = data[key];
            if (!rows.IsArray()) continue;
            // Cleared only once the reply is known to have an array, so an empty array does empty
            // the list.
            list->clear();
            list->reserve(rows.Size());
            for (const Json& row : rows.Items()) list->push_back(row.To<ClosetItemDto>());
        }
    } catch (const JsonError& error) {
        // The error ends here, so the caller of Using sees a normal finish.
        Debug::LogError("データ取得失敗（インターフェースが異なる）");
        Debug::LogException(error);
    }
}

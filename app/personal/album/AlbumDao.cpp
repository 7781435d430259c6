#include "app/personal/album/AlbumDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/personal/PersonalPaths.h"
#include "framework/Debug.h"

AlbumListDto::AlbumListDto(const Json& dataList) {
    if (!dataList.IsArray()) return;
    for (const Json& entry : dataList.Items()) albumListDto.push_back(entry.To<AlbumDto>());
}

void AlbumTitleDao::Read(const Json& data) {
    AlbumtitleDto.TitleIdList.clear();
    // The data is the list itself.
    if (!data.IsArray()) throw JsonError("the titles with an album are no list");
    for (const Json& id : data.Items()) {
        // A null names no title: read as 0 it would be a title that is not there, so the list is damaged.
        if (id.IsNull()) throw JsonError("a title id is null");
        AlbumtitleDto.TitleIdList.push_back(id.ToInt());
    }
    isDone = true;
}

Task AlbumTitleDao::Using() {
    if (isDone) co_return;
    AlbumtitleDto.TitleIdList.clear();
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_ALBUM_TITLE_LIST);
    if (!reply) co_return;
    // A list that is damaged is taken as no answer here: thrown on, it would stop the album's start, and the album
    // would never show, not even empty.
    try {
        Read(*reply);
    } catch (const JsonError& error) {
        Debug::LogException(error);
        AlbumtitleDto.TitleIdList.clear();
    }
}

void AlbumDao::Read(const Json& data) {
    try {
        if (!data.IsObject() || !data.Has("main_album_list")) throw JsonError("the album has no main_album_list");
        const Json& main = data["main_album_list"];
        if (main.IsObject()) {
            for (const auto& [chara, entries] : main.Members()) mainAlbumList.emplace_back(entries);
        }
        if (data.Has("sub_album_list")) subAlbumList.emplace_back(data["sub_album_list"]);
    } catch (const JsonError& error) {
        Debug::LogWarning("何かしらエラーしてます。");
        Debug::LogException(error);
    }
    isDone = true;
}

Task AlbumDao::Using(Json sendDic) {
    if (isDone) co_return;
    mainAlbumList.clear();
    subAlbumList.clear();
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_ALBUM_LIST, std::move(sendDic));
    if (!reply) co_return;
    Read(*reply);
}

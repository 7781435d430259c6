/*
 * Reads album entries and their touch voices from JSON, and builds content addresses by putting
 * MasterDao::mSrcDomain before the stored file names. The names are kept bare, so the domain is
 * the one in force when the address is asked for.
 */
#include "app/data/AlbumDto.h"

#include "app/data/MasterDao.h"

void TouchVoiceInfoDto::Read(const Json& row) {
    row.Optional("voice_file_name", voiceFileName);
    row.Optional("display_comment", displayComment);
}

void AlbumDto::Read(const Json& row) {
    row.Required("m_album_id", albumId);
    row.Optional("m_gstory_id", gstoryId);
    row.Optional("release_flag", releaseFlag);
    row.Required("album_type", albumType);
    // An entry without its picture is a damaged one, whether the name is missing or null: the bare content host is no
    // picture.
    if (row["thumbnail_file_name"].IsNull()) throw JsonError("thumbnail_file_name is null");
    row.Required("thumbnail_file_name", thumbnailFileName);
    row.Optional("download_file_name", downloadFileName);
    row.Optional("secret_flag", secretFlag);
    const Json& voices = row["touch_voice_info"];
    // Missing or null leaves the list unset, which differs from an empty list.
    if (!voices.HasValue()) return;
    if (!voices.IsObject()) throw JsonError("touch_voice_info is not an object");
    touchVoiceInfoList.emplace();
    touchVoiceInfoList->reserve(voices.Size());
    for (const auto& [position, voice] : voices.Members()) {
        // The member's key is the touch position, which the voice's own record does not give.
        touchVoiceInfoList->emplace_back(voice.To<TouchVoiceInfoDto>()).touchPosition = position;
    }
}

std::string AlbumDto::ThumbnailFileName() const {
    return MasterDao::mSrcDomain + thumbnailFileName;
}

std::string AlbumDto::DownloadFileName() const {
    // The name is optional in the row; without one this returns the domain alone.
    return MasterDao::mSrcDomain + downloadFileName;
}

// One entry of the album: a picture or a movie that a story unlocks. The album and the end of a story both give them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"

/// A spot of a picture that speaks when touched.
struct TouchVoiceInfoDto {
    void Read(const Json& row);

    std::string voiceFileName;
    /// The line shown while it plays; none when the server sends none, and then nothing shows.
    std::optional<std::string> displayComment;
    std::string touchPosition;
};

struct AlbumDto {
    void Read(const Json& row);

    // Addresses on the content host.
    std::string ThumbnailFileName() const;
    std::string DownloadFileName() const;

    int albumId = 0;
    int gstoryId = 0;
    bool releaseFlag = false;
    int albumType = 0;
    std::string thumbnailFileName, downloadFileName;
    int secretFlag = 0;
    /// In the order of the tap positions; none for a picture that takes no touches.
    std::optional<std::vector<TouchVoiceInfoDto>> touchVoiceInfoList;
};

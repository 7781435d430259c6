// The file-name extensions that the app knows, and the tests for a file's kind.
#pragma once

#include <string_view>

namespace EngineConfig {

inline constexpr int TIMEOUT_MSEC = 15000;
inline constexpr char EXT_IMAGE_PNG[] = ".png";
inline constexpr char EXT_IMAGE_JPG[] = ".jpg";
inline constexpr char EXT_IMAGE_JPEG[] = ".jpeg";
inline constexpr char EXT_SOUND_MP3[] = ".mp3";
inline constexpr char SOUND_MP3[] = "mp3";
inline constexpr char EXT_MOVIE_MP4[] = ".mp4";
inline constexpr char MOVIE_MP4[] = "mp4";
inline constexpr char EXT_FILE_BYTES[] = ".bytes";
inline constexpr char EXT_FILE_XML[] = ".xml";
inline constexpr char EXT_FILE_JSON[] = ".json";

constexpr bool IsDebug() {
    return false;
}

// These take an extension with its dot, as it is spelled: ".PNG" is none of them.
constexpr bool IsImageExtension(std::string_view ext) {
    return ext == EXT_IMAGE_PNG || ext == EXT_IMAGE_JPG || ext == EXT_IMAGE_JPEG;
}
constexpr bool IsSoundExtension(std::string_view ext) {
    return ext == EXT_SOUND_MP3;
}
constexpr bool IsMovieExtension(std::string_view ext) {
    return ext == EXT_MOVIE_MP4;
}

// These also take a whole file name.
constexpr bool IsFileBytes(std::string_view ext) {
    return ext.ends_with(EXT_FILE_BYTES);
}
constexpr bool IsFileXML(std::string_view ext) {
    return ext.ends_with(EXT_FILE_XML);
}
constexpr bool IsFileJSON(std::string_view ext) {
    return ext.ends_with(EXT_FILE_JSON);
}

}  // namespace EngineConfig

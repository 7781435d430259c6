// The album: by title, the pictures that finished stories unlock, the same pictures with spots that speak, and the
// title's movie, which comes with the first story's picture. Main stories are grouped by character, in the title's
// order of characters, and every character with stories has a group even while it is empty; side stories form one
// group of their own.
#include <algorithm>

#include "sample/server/core/Feature.h"
#include "sample/server/features/Progress.h"
#include "sample/server/features/Reading.h"

namespace {

constexpr int kMovie = 2, kVoicePicture = 3;
constexpr int kVoiceEntries = 100'000, kMovieEntries = 200'000;

Object VoiceEntry(const Call& call, const Story& story) {
    Object spots;
    for (const View& voice : story.row["albumVoices"].Items()) {
        spots[std::to_string(voice["spot"].Int())] =
            Object{{"voice_file_name", voice["file"].Text()}, {"display_comment", voice["line"].Text()}};
    }
    Object entry = AlbumEntry(call, story);
    const std::string picture =
        call.catalogue.GetTitle(story.titleId).Path("stories/" + std::to_string(story.id) + "/still_voiced.jpg");
    entry["thumbnail_file_name"] = call.catalogue.WeeklyCached(picture);
    entry["download_file_name"] = picture;
    entry["m_album_id"] = kVoiceEntries + story.id;
    entry["album_type"] = kVoicePicture;
    entry["touch_voice_info"] = spots;
    return entry;
}

Object MovieEntry(const Call& call, const Title& title, const Story& story) {
    Object entry = AlbumEntry(call, story);
    entry["m_album_id"] = kMovieEntries + title.id;
    entry["album_type"] = kMovie;
    entry["thumbnail_file_name"] =
        call.catalogue.WeeklyCached(title.Path("stories/" + std::to_string(story.id) + "/banner.jpg"));
    entry["download_file_name"] = title.Path("movie.mp4");
    return entry;
}

Array EntriesOf(const Call& call, const Title& title, const Story& story) {
    Array entries{AlbumEntry(call, story)};
    if (story.row["albumVoices"].Exists()) entries.push_back(VoiceEntry(call, story));
    if (!title.stories.empty() && &story == &title.stories.front()) entries.push_back(MovieEntry(call, title, story));
    return entries;
}

// The richer world writes an entry as a server may: its ids as text, its flag as true or false, and no secret flag.
void InRicherForms(Array& entries) {
    for (auto& value : entries) {
        Object& entry = value.as_object();
        for (const char* key : {"m_album_id", "m_gstory_id"}) {
            if (const auto* id = entry.if_contains(key); id && id->is_int64()) {
                entry[key] = std::to_string(id->as_int64());
            }
        }
        if (const auto* owned = entry.if_contains("release_flag"); owned && owned->is_int64()) {
            entry["release_flag"] = owned->as_int64() != 0;
        }
        entry.erase("secret_flag");
    }
}

// The titles that the reader has opened a story of, the latest first: the reply's data is the list alone.
Object TitlesWithAlbum(Call& call) {
    std::vector<std::pair<int64_t, int>> titles;
    for (const Title& title : call.catalogue.titles) {
        int64_t latest = 0;
        bool hasPicture = false;
        for (const Story& story : title.stories) {
            const Progress progress(call, story);
            latest = std::max(latest, progress.ReadAt());
            hasPicture = hasPicture || progress.HasAlbumPicture();
        }
        if (latest != 0 || hasPicture) titles.emplace_back(latest, title.id);
    }
    std::ranges::stable_sort(titles, std::greater());
    Array ids;
    for (const auto& [at, id] : titles) {
        if (call.isRichWorld) {
            ids.push_back(boost::json::value(std::to_string(id)));  // as text, as a server may
        } else {
            ids.push_back(id);
        }
    }
    return {{"list", ids}};
}

Object AlbumOfTitle(Call& call) {
    const Title& title = call.catalogue.GetTitle(call.Param("title_id").Int());
    Object groups;
    Array side;
    for (const Character& character : title.characters) {
        Array entries;
        bool hasStories = false;
        for (const Story& story : title.stories) {
            if (story.characterId != character.id) continue;
            if (!story.isMain) continue;
            hasStories = true;
            for (auto& entry : EntriesOf(call, title, story)) entries.push_back(entry);
        }
        if (call.isRichWorld) InRicherForms(entries);
        if (hasStories) groups[std::to_string(character.id)] = entries;
    }
    for (const Story& story : title.stories) {
        if (story.isMain) continue;
        for (auto& entry : EntriesOf(call, title, story)) side.push_back(entry);
    }
    if (call.isRichWorld) InRicherForms(side);
    return {{"main_album_list", groups}, {"sub_album_list", side}};
}

const Feature kAlbum([](Routes& routes) {
    routes.Api("/api/get_title_id_list_owns_album_api.php", TitlesWithAlbum, {.list = true});
    routes.Api("/api/get_album_list_by_title_api.php", AlbumOfTitle);
});

}  // namespace

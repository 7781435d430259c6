// What the reader has gathered with the room's character: the stories his levels release, the gacha stories that
// belong to him, the album of his stories (their stills, and his title's movie when its first story is his), and the
// message stories he has sent, with whether each was skipped. Opening them clears his memories' new mark.
#include "sample/server/core/Feature.h"
#include "sample/server/core/Text.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/MyRoom.h"
#include "sample/server/features/Reading.h"

namespace {

// The album_type of an album row. The title's first story can give one row of each kind, so the
// album may hold more rows than the character has stories.
constexpr int kStill = 1, kMovie = 2;
constexpr int kSkipped = 2;  // as the room's message answer keeps it
// Compared with the fourth field of a gacha item, its kind; items of any other kind are passed
// over.
constexpr int kGachaStory = 1;

// A current of 0 means nobody has been chosen yet, and it is refused here before any character is
// looked up.
View Current(const Call& call) {
    const int charaId = call.reader["myroom"]["current"].Int();
    if (charaId == 0) throw ApiError("Choose a character first.");
    return RoomCharacter(call, charaId);
}

// Gives a row to every level story, locked ones too, so the size of the list is the total and
// `released` the part of it that is open. The count is added to, not set, so the caller starts it
// at 0. This reads memorySeen and must therefore run before Memories marks the stories as seen.
Array LevelStories(View person, Field keeping, int& released) {
    Array list;
    for (auto [level, storyId] : person["levelStories"].Members()) {
        // The member's name is the level as text, and std::stoi throws if it is not a number. The
        // level itself is included: at level 3 the stories under "2" and "3" are released and the
        // one under "4" is not.
        const bool isReleased = RoomLevel(keeping) >= std::stoi(level);
        released += isReleased ? 1 : 0;
        // A locked story is never new. Its mark waits until the level is reached, since Memories
        // marks as seen only what is released by the same test.
        const bool isNew = isReleased && !keeping["memorySeen"][storyId.Int()].Flag();
        list.push_back(Object{{"m_gstory_id", storyId.Int()},
                              {"m_get_item_id", kStoryItems + storyId.Int()},
                              {"gacha_series_title", ""},
                              {"details", "A story for Affection Lv." + level},
                              {"new_flag", isNew ? 1 : 0},
                              {"release_flag", isReleased ? 1 : 0},
                              {"sort_number", std::stoi(level)}});
    }
    return list;
}

// Each item is [id, name, rate, kind, story].
Array EventStories(const Call& call, int charaId, int& released) {
    // Goes through every gacha series, because the stories are listed there by series and not by
    // character. A story listed in two series gets a row under each title and counts in both
    // totals.
    Array list;
    for (View series : call.catalogue.File("gacha")["series"].Items()) {
        for (View item : series["items"].Items()) {
            const auto fields = item.Items();
            // The size is tested first, so a shorter item is skipped before its fourth and fifth
            // fields are read.
            if (fields.size() < 5 || fields[3].Int() != kGachaStory) continue;
            const Story& story = call.catalogue.GetStory(fields[4].Int());
            if (story.characterId != charaId) continue;
            const bool isOwned = call.reader["ownedStories"][story.id].Flag();
            released += isOwned ? 1 : 0;
            // The size is read before the row is added, so the first row is numbered 1 and the
            // skipped items leave no gaps.
            list.push_back(Object{{"m_gstory_id", story.id},
                                  {"m_get_item_id", kStoryItems + story.id},
                                  {"gacha_series_title", series["title"].Text()},
                                  {"details", ""},
                                  {"new_flag", 0},
                                  {"release_flag", isOwned ? 1 : 0},
                                  {"sort_number", static_cast<int>(list.size()) + 1}});
        }
    }
    return list;
}

Array Album(const Call& call, const Title& title, int charaId, int& released) {
    Array list;
    // Finishes a row and counts it. AlbumEntry has to supply release_flag, as at() throws for a
    // missing key; the number is taken from the list before the row joins it.
    const auto add = [&](Object entry, const std::string& name, int type) {
        released += entry.at("release_flag").to_number<int>() != 0 ? 1 : 0;
        entry["album_type"] = type;
        entry["name"] = name;
        entry["new_flag"] = 0;
        entry["sort_number"] = static_cast<int>(list.size()) + 1;
        list.push_back(std::move(entry));
    };
    for (const Story& story : title.stories) {
        if (story.characterId != charaId) continue;
        add(AlbumEntry(call, story), story.name, kStill);
        // Compares addresses, which works only because the loop takes each story by reference; a
        // copy would never match. If he has three stories and the first is also the title's first,
        // the rows are still, movie, still, still, numbered 1 to 4.
        if (&story == &title.stories.front()) {
            // The movie starts as a second entry of the same story, so it shares the still's
            // release_flag and both count as released together. Only its file names are replaced.
            Object movie = AlbumEntry(call, story);
            movie["thumbnail_file_name"] =
                call.catalogue.WeeklyCached(title.Path("stories/" + std::to_string(story.id) + "/banner.jpg"));
            movie["download_file_name"] = title.Path("movie.mp4");
            add(std::move(movie), title.name + " (movie)", kMovie);
        }
    }
    return list;
}

Array Messages(View person, Field keeping, bool& hasUnplayed) {
    Array list;
    for (View message : person["messages"].Items()) {
        const int storyId = message["id"].Int();
        const Field answer = keeping["messages"][storyId];
        if (!answer.Exists()) continue;  // not sent yet, or still waiting in the room
        // Any answer other than kSkipped counts as played. One skipped message is enough to set
        // hasUnplayed, and later ones never clear it.
        const bool isUnplayed = answer.Int() == kSkipped;
        hasUnplayed = hasUnplayed || isUnplayed;
        list.push_back(Object{{"m_gstory_id", storyId},
                              {"memory_title", message["title"].Text()},
                              {"start_date", DateText(keeping["messageDates"][storyId].Long())},
                              {"unplayed_flag", isUnplayed ? 1 : 0},
                              {"sort_number", static_cast<int>(list.size()) + 1}});
    }
    return list;
}

Object Memories(Call& call) {
    View person = Current(call);
    const int charaId = person["id"].Int();
    Field keeping = RoomKeeping(call, charaId);
    const Title& title = call.catalogue.GetTitle(person["title"].Int());
    int levelReleased = 0, eventReleased = 0, albumReleased = 0;
    bool hasUnplayed = false;
    // The four lists are built before the marks are cleared below. The other way round, no level
    // story would ever be sent with its new_flag set.
    Array levels = LevelStories(person, keeping, levelReleased);
    Array events = EventStories(call, charaId, eventReleased);
    Array album = Album(call, title, charaId, albumReleased);
    Array messages = Messages(person, keeping, hasUnplayed);

    // Seen now: the marks go, for this reply's rows and the room's button.
    for (auto [level, storyId] : person["levelStories"].Members())
        if (RoomLevel(keeping) >= std::stoi(level)) keeping["memorySeen"][storyId.Int()] = true;
    // Both are reset on every opening, even when no story was new.
    keeping["memoryNew"] = 0;
    keeping["storyNew"] = 0;

    // The totals are the sizes of the lists, which hold the locked rows as well; the release
    // counts were gathered while the lists were built.
    return {{"chara_name", call.catalogue.GetCharacter(charaId).name},
            {"reward_story_release_count", levelReleased},
            {"reward_story_all_count", static_cast<int>(levels.size())},
            {"event_story_release_count", eventReleased},
            {"event_story_all_count", static_cast<int>(events.size())},
            {"album_release_count", albumReleased},
            {"album_all_count", static_cast<int>(album.size())},
            {"reward_story_list", levels},
            {"event_story_list", events},
            {"album_list", album},
            {"unplayed_message_flag", hasUnplayed ? 1 : 0},
            {"compel_message_list", messages}};
}

const Feature kMyRoomMemories([](Routes& routes) { routes.Api("/api/myroom_memory_api.php", Memories); });

}  // namespace

/*
 * Loads a folder of JSON files into memory and reads those under titles/ into typed records for
 * lookup by id. The constructor fixes the order: parse the files, lay a world's changes over them,
 * read the titles, sort them, then number the shelves. The records hold views into the documents
 * of `files_`, so those documents must not change once the titles are read. Lookups search the
 * records one after another, and an unknown id throws.
 */
#include "sample/server/core/Catalogue.h"

#include "sample/server/core/Text.h"

namespace {

CatalogueEntry ReadEntry(const View& row) {
    return {row["id"].Int(), row["name"].Text(), row};
}

Story ReadStory(const View& row, const Title& title) {
    Story story{ReadEntry(row), title.id, row["character"].Int()};
    story.number = title.stories.size() + 1;
    // The story is not in the title's list yet, so the count covers earlier ones only: stories of
    // characters 7, 8, 7 come out as main, main, side unless the row says otherwise.
    story.isMain = row["main"].Exists()
                       ? row["main"].Flag()
                       : std::ranges::count(title.stories, story.characterId, &Story::characterId) == 0;
    story.sold = row["sold"].Text();
    for (const View& chapter : row["chapters"].Items()) {
        story.chapters.push_back({ReadEntry(chapter), story.id, static_cast<int>(story.chapters.size()) + 1});
    }
    // Numbers go on after the ordinary chapters: with three of those, the first secret one is
    // number 4.
    for (int number = story.chapters.size(); const View& chapter : row["secretChapters"].Items()) {
        story.secretChapters.push_back({ReadEntry(chapter), story.id, ++number, true});
    }
    return story;
}

Title ReadTitle(const View& row) {
    Title title{ReadEntry(row), row["domain"].Text()};
    title.heroine = {ReadEntry(row["heroine"]), title.id};
    for (const View& character : row["characters"].Items()) {
        title.characters.push_back({ReadEntry(character), title.id});
    }
    for (const View& story : row["stories"].Items()) title.stories.push_back(ReadStory(story, title));
    // Read after the stories, because ReadStory takes title.stories as what came before.
    for (const View& story : row["roomStories"].Items()) title.roomStories.push_back(ReadStory(story, title));
    return title;
}

template <class Entry>
const Entry* Find(const std::vector<Entry>& entries, int id) {
    // The pointer leads into the vector itself and lasts until that vector changes. With a
    // repeated id the first entry wins.
    auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

[[noreturn]] void FailUnknown(const std::string& kind, int id) {
    throw std::invalid_argument("There is no " + kind + " " + std::to_string(id));
}

}  // namespace

int Story::Price() const {
    // One chapter is left out of the sum: five chapters at 30 make 120, and secret ones do not
    // count. The sum is worked out even when the row has its own price, so a chapterPrice that is
    // no number throws either way.
    return row["price"].Int(row["chapterPrice"].Int() * (std::ssize(chapters) - 1));
}

Catalogue::Catalogue(const std::filesystem::path& folder, const std::string& world) {
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.extension() != ".json") continue;
        std::string name = file.lexically_relative(folder).replace_extension();
        try {
            files_[name] = ParseJson(ReadFile(file));
        } catch (const std::exception& error) {
            throw std::runtime_error(file.string() + ": " + error.what());
        }
    }
    // Has to come before the titles are read, since the records copy ids and names out of the
    // rows.
    if (!world.empty()) LayOver(File("worlds/" + world));
    for (const auto& [name, document] : files_) {
        if (!name.starts_with("titles/")) continue;
        try {
            titles.push_back(ReadTitle(document));
        } catch (const std::exception& error) {
            throw std::runtime_error(name + ".json: " + error.what());
        }
    }
    // Sorted before the shelves are numbered, so a genre's place follows the lowest title id that
    // has it. Genres x, y, x give shelf ids 1, 2, 1.
    std::ranges::sort(titles, {}, &Title::id);
    for (Title& title : titles) {
        std::string genre = title.row["genre"].Text();
        if (std::ranges::count(shelves, genre) == 0) shelves.push_back(genre);
        title.shelfId = std::ranges::find(shelves, genre) - shelves.begin() + 1;
    }
}

// A world's file holds `files`, by name, and `stories`, by id, each merged over what the plain catalogue has.
void Catalogue::LayOver(const View& world) {
    // These changes go first, so the story changes below also apply to a list of stories that a
    // file's changes have just replaced.
    for (const auto& [name, changes] : world["files"].Members()) {
        if (!files_.contains(name)) throw std::runtime_error("A world changes " + name + ", which the catalogue lacks");
        Field(files_.at(name)).Merge(changes.Copy());
    }
    std::map<std::string, Json> stories;
    for (const auto& [id, changes] : world["stories"].Members()) stories[id] = changes.Copy();
    for (auto& [name, document] : files_) {
        if (!name.starts_with("titles/")) continue;
        for (const char* list : {"stories", "roomStories"}) {
            Json* rows = document.is_object() ? document.get_object().if_contains(list) : nullptr;
            if (!rows || !rows->is_array()) continue;
            for (Json& row : rows->get_array()) {
                // Ids are compared as decimal text.
                auto changes = stories.find(std::to_string(View(row)["id"].Int()));
                if (changes == stories.end()) continue;
                Field(row).Merge(changes->second);
                // Taken out once used, so that what is left at the end names a story that was not
                // found. A second row with the same id stays as it was.
                stories.erase(changes);
            }
        }
    }
    if (!stories.empty())
        throw std::runtime_error("A world changes story " + stories.begin()->first + ", which no title has");
}

View Catalogue::File(const std::string& name) const {
    auto found = files_.find(name);
    if (found == files_.end()) throw std::runtime_error("The catalogue has no " + name + ".json");
    return found->second;
}

std::string Catalogue::WeeklyCached(const std::string& path) const {
    constexpr int kWeekly = 2;
    const std::string name = File("configuration")["cache_type_param_name"].Text();
    // With the name c, a.png becomes a.png?c=2.
    return name.empty() || path.empty() ? path : path + "?" + name + "=" + std::to_string(kWeekly);
}

const Title& Catalogue::GetTitle(int id) const {
    if (const Title* title = Find(titles, id)) return *title;
    FailUnknown("title", id);
}

const Character& Catalogue::GetCharacter(int id) const {
    for (const Title& title : titles) {
        if (const Character* character = Find(title.characters, id)) return *character;
        if (title.heroine.id == id) return title.heroine;
    }
    FailUnknown("character", id);
}

const Story& Catalogue::GetStory(int id) const {
    for (const Title& title : titles) {
        if (const Story* story = Find(title.stories, id)) return *story;
        if (const Story* story = Find(title.roomStories, id)) return *story;
    }
    FailUnknown("story", id);
}

const Chapter& Catalogue::GetChapter(int id) const {
    for (const Title& title : titles) {
        for (const auto* stories : {&title.stories, &title.roomStories}) {
            for (const Story& story : *stories) {
                if (const Chapter* chapter = Find(story.chapters, id)) return *chapter;
                if (const Chapter* chapter = Find(story.secretChapters, id)) return *chapter;
            }
        }
    }
    FailUnknown("chapter", id);
}

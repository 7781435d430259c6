// Every JSON file of the catalogue, with the titles read into records.
#pragma once

#include <filesystem>
#include <map>

#include "sample/server/core/Document.h"

// Each record keeps its `row`, for the keys that only one feature reads.
struct CatalogueEntry {
    int id = 0;
    std::string name;
    View row;
};

struct Character : CatalogueEntry {
    int titleId = 0;
};

struct Chapter : CatalogueEntry {
    int storyId = 0;
    int number = 0;  // from 1
    bool isSecret = false;
};

struct Story : CatalogueEntry {
    // The coins that open all of it.
    int Price() const;

    int titleId = 0;
    int characterId = 0;
    int number = 0;       // from 1 within the title
    bool isMain = false;  // a main story of its title, by default its character's first; the others are side stories
    std::string sold;
    std::vector<Chapter> chapters;
    std::vector<Chapter> secretChapters;  // numbered on from the others
};

struct Title : CatalogueEntry {
    // The path of one of its files on the content host.
    std::string Path(const std::string& file) const { return "titles/" + domain + "/" + file; }

    std::string domain;
    int shelfId = 0;
    Character heroine;  // the reader's character: a story of hers belongs to the whole title
    std::vector<Character> characters;
    std::vector<Story> stories;
    std::vector<Story> roomStories;  // genre 9: his room's welcome, levels and messages, and the gacha's own stories
};

class Catalogue {
public:
    // A `world` other than the plain one lays the changes of `worlds/<world>.json` over the rest.
    explicit Catalogue(const std::filesystem::path& folder, const std::string& world = {});
    Catalogue(const Catalogue&) = delete;

    // A file by its path without the extension, such as "switches". A missing one throws.
    View File(const std::string& name) const;
    // A picture's path with the weekly cache asked for in it, as a deployment names a fixed picture of a record whose
    // address the app takes as it stands, with no table of the configuration to add a cache.
    std::string WeeklyCached(const std::string& path) const;

    // An unknown id throws, and so fails the call.
    const Title& GetTitle(int id) const;
    // A love interest, or a title's heroine.
    const Character& GetCharacter(int id) const;
    const Story& GetStory(int id) const;
    const Chapter& GetChapter(int id) const;

    std::vector<Title> titles;         // by id
    std::vector<std::string> shelves;  // the titles' genres; the first has id 1

private:
    void LayOver(const View& world);

    std::map<std::string, Json> files_;
};

// The reader's shelf: the titles of bought stories, the stories kept to read later, those being read and finished,
// and the favourite titles with their new stories. Every list is drawn from what the reader did, newest first.
//
// Dates come from the reader's document: a story bought or kept is stamped with the time of the first reply that
// knew of it, which is the reply to that very call. For measuring, `set shelfCopies N` has the reader own, keep and
// have read the first N copies of `repeatStories` as well.
#include <algorithm>

#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Progress.h"
#include "sample/server/features/RankedCopies.h"

namespace {

constexpr int kPageMost = 100;

struct ShelfStory {
    int id;
    const Story* story;  // the original, for a copy
    int64_t at;          // when it was bought, kept or read
};

void StampDates(Call& call, Field) {
    for (const auto& [id, isOwned] : call.reader["ownedStories"].Members()) {
        if (isOwned.Flag() && !call.reader["boughtAt"][id].Exists()) call.reader["boughtAt"][id] = call.now;
    }
    for (const auto& [id, isKept] : call.reader["favouriteStories"].Members()) {
        if (!isKept.Flag()) {
            if (call.reader["keptAt"][id].Exists()) call.reader["keptAt"][id].Remove();
        } else if (!call.reader["keptAt"][id].Exists()) {
            call.reader["keptAt"][id] = call.now;
        }
    }
}

// The copies stand a minute apart before the reader's own stories, so that those come first.
std::vector<ShelfStory> Copies(const Call& call) {
    std::vector<ShelfStory> copies;
    const int count = call.reader["shelfCopies"].Int();
    for (const auto& [id, original] : StoryCopies(call)) {
        if (std::ssize(copies) >= count) break;
        copies.push_back({id, original, 1'700'000'000 - 60 * int64_t(copies.size())});
    }
    return copies;
}

std::vector<ShelfStory> Where(const Call& call, const char* stamps, bool withCopies) {
    std::vector<ShelfStory> found;
    for (const auto& [id, at] : call.reader[stamps].Members()) {
        found.push_back({std::stoi(id), &call.catalogue.GetStory(std::stoi(id)), at.Long()});
    }
    if (withCopies) std::ranges::copy(Copies(call), std::back_inserter(found));
    std::ranges::stable_sort(found, std::greater(), &ShelfStory::at);
    return found;
}

std::vector<ShelfStory> Bought(const Call& call) {
    std::vector<ShelfStory> bought;
    for (const ShelfStory& entry : Where(call, "boughtAt", true)) {
        if (entry.id != entry.story->id || Owns(call, *entry.story)) bought.push_back(entry);
    }
    return bought;
}

std::vector<ShelfStory> Read(const Call& call) {
    std::vector<ShelfStory> read;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            if (const int64_t at = Progress(call, story).ReadAt()) read.push_back({story.id, &story, at});
        }
    }
    std::ranges::copy(Copies(call), std::back_inserter(read));
    std::ranges::stable_sort(read, std::greater(), &ShelfStory::at);
    return read;
}

// A story's release: its title's, with the later stories of a title after the earlier.
std::string ReleaseOf(const Call& call, const Story& story) {
    return call.catalogue.GetTitle(story.titleId).row["releaseDate"].Text();
}

bool ReleasedLater(const Call& call, const ShelfStory& a, const ShelfStory& b) {
    const std::string first = ReleaseOf(call, *a.story), second = ReleaseOf(call, *b.story);
    return first != second                      ? first > second
           : a.story->number != b.story->number ? a.story->number > b.story->number
                                                : a.id > b.id;
}

std::string Caption(const Call& call, const Story& story) {
    const Progress progress(call, story);
    if (progress.IsFinished()) return "Finished";
    if (progress.Position() == 0) return "";
    for (const Chapter& chapter : story.chapters) {
        if (progress.ClearedAt(chapter) == 0) {
            return "Chapter " + std::to_string(chapter.number) + " of " + std::to_string(story.chapters.size());
        }
    }
    return "";
}

Object Shelf(Call& call) {
    StampDates(call, call.user);
    Object purchases, releases, kept, reading, bookmarks, newStories, captions;
    for (const ShelfStory& entry : Bought(call)) {
        const std::string title = std::to_string(entry.story->titleId);
        if (!purchases.contains(title)) purchases[title] = DateText(entry.at);
    }
    std::vector<ShelfStory> favourites = Where(call, "keptAt", true);
    for (const ShelfStory& entry : favourites) kept[std::to_string(entry.id)] = DateText(entry.at);
    std::ranges::stable_sort(favourites, [&](const auto& a, const auto& b) { return ReleasedLater(call, a, b); });
    for (const ShelfStory& entry : favourites) releases[std::to_string(entry.id)] = ReleaseOf(call, *entry.story);
    for (const ShelfStory& entry : Read(call)) reading[std::to_string(entry.id)] = DateText(entry.at);

    for (const Title& title : call.catalogue.titles) {
        if (!call.reader["favouriteTitles"][title.id].Flag()) continue;
        bookmarks[std::to_string(title.id)] = title.row["releaseDate"].Text();
        for (const Story& story : title.stories) {
            if (story.row["new"].Flag()) newStories[std::to_string(story.id)] = ReleaseOf(call, story);
        }
    }
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            if (std::string caption = Caption(call, story); !caption.empty())
                captions[std::to_string(story.id)] = caption;
        }
    }
    return {{"bookshelf_purchase", purchases},
            {"bookshelf_favorite_release_date", releases},
            {"bookshelf_favorite_get_date", kept},
            {"bookshelf_campaign", Object()},
            {"bookshelf_reading", reading},
            {"bookshelf_bookmark", bookmarks},
            {"bookshelf_new_story", newStories},
            {"bookshelf_caption_list", captions},
            {"favorite_no_image_file_name", "common/bookshelf/no_favorite.png"},
            {"favorite_help_url", "/webview/bookshelf_help.php"}};
}

// One page of the stories bought in a title: by release (0) or by purchase (1), newest first. The richer world writes
// the ids as text and a page past the end as null, as a server may.
Object BoughtInTitle(Call& call) {
    StampDates(call, call.user);
    const int titleId = call.catalogue.GetTitle(call.Param("m_title_id").Int()).id;
    const int offset = std::max(call.Param("offset").Int(), 0);
    const int count = std::clamp(call.Param("row_count").Int(), 0, kPageMost);
    std::vector<ShelfStory> bought;
    for (const ShelfStory& entry : Bought(call)) {
        if (entry.story->titleId == titleId) bought.push_back(entry);
    }
    if (call.Param("sort_type").Int() == 0) {
        std::ranges::stable_sort(bought, [&](const auto& a, const auto& b) { return ReleasedLater(call, a, b); });
    }
    Array page;
    for (int i = offset; i < std::min<int>(offset + count, std::ssize(bought)); ++i) {
        boost::json::value id = bought[i].id;
        if (call.isRichWorld) id = std::to_string(bought[i].id);
        page.push_back(Object{{"story_id", std::move(id)},
                              {"get_date", DateText(bought[i].at)},
                              {"story_release_date", ReleaseOf(call, *bought[i].story)}});
    }
    if (page.empty() && call.isRichWorld) return {{"bookshelf_purchase", nullptr}};
    return {{"bookshelf_purchase", page}};
}

const Feature kBookshelf([](Routes& routes) {
    routes.Api("/api/bookshelf_api.php", Shelf);
    routes.Api("/api/bookshelf_purchased_api.php", BoughtInTitle);
    routes.UserBlock(StampDates);
});

}  // namespace

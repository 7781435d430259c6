// Search over the catalogue: the search tags with the titles they list, the master tags of the title list, and the
// search call itself, which finds titles, stories and characters by their words and tags, sorts them and pages them.
#include <algorithm>
#include <cctype>

#include "sample/server/core/Feature.h"
#include "sample/server/features/TitleCopies.h"
#include "sample/server/features/Titles.h"

namespace {

enum Category { kTitles = 1, kStories = 2, kCharacters = 3 };
enum Sort { kHit = 0, kViewCount = 1, kReview = 2, kReleaseDate = 3 };

// Works byte by byte: the lambda takes an unsigned char, since std::tolower is not defined for the
// negative values that a signed char gives to bytes above 127. In the C locale just A to Z change,
// so an accented letter matches only in its own case.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool ListsTitle(View tag, int titleId) {
    return tag["titles"].Contains(Json(titleId));
}

// A tag names the stories it lists, or else every story of its titles.
bool ListsStory(View tag, const Story& story) {
    return tag["stories"].Exists() ? tag["stories"].Contains(Json(story.id)) : ListsTitle(tag, story.titleId);
}

// What one search asks for. Every word and every tag must match.
struct Query {
    Query(const Call& call) : tagList(call.catalogue.File("search")["searchTags"].Items()) {
        // The words are lowered once here and the text in Matches, so their case does not count; a
        // tag's name has to be equal to the letter.
        for (View word : call.Param("free_words").Items()) words.push_back(Lower(word.Text()));
        for (View name : call.Param("tags").Items()) {
            const auto tag = std::ranges::find_if(tagList, [&](View row) { return row["name"].Text() == name.Text(); });
            // A tag that the service does not know finds nothing.
            if (tag == tagList.end())
                unknownTag = true;
            else
                tags.push_back(*tag);
        }
    }

    // The tags that a story's own text is extended with, so that a genre's word finds it too.
    std::string KeywordsOf(const Story& story) const {
        std::string keywords;
        for (View tag : tagList) {
            if (ListsStory(tag, story)) keywords += " " + tag["keyword"].Text();
        }
        return keywords;
    }

    bool Matches(const std::string& text, const std::function<bool(View)>& isTagged) const {
        if (unknownTag) return false;
        const std::string lower = Lower(text);
        // Words are looked for inside the text, not as whole words: `art` finds `Heart`. all_of
        // holds on an empty list, so a query without words or tags matches everything.
        return std::ranges::all_of(words,
                                   [&](const std::string& word) { return lower.find(word) != std::string::npos; }) &&
               std::ranges::all_of(tags, isTagged);
    }

    std::vector<View> tagList;
    std::vector<std::string> words;
    std::vector<View> tags;
    bool unknownTag = false;
};

struct Hit {
    Object row;
    double rating = 0;
    int count = 0;
    std::string released;
    int order = 0;  // in the catalogue
};

// The average is cut, not rounded: 4.567 becomes "4.567000" and then "4.56".
Object RatingOf(double rating, int count) {
    return {{"total_rating_avg", std::to_string(rating).substr(0, 4)}, {"total_rating_count", count}};
}

// Adds to the row what the three kinds of hit have in common; the caller's row brings just the
// ids. `released` has to be written into the row before the last line moves it away.
void AddHit(std::vector<Hit>& hits, Object row, double rating, int count, std::string released, std::string name,
            std::string caption) {
    for (auto& [key, value] : RatingOf(rating, count)) row[key] = value;
    row["target_release_date"] = released;
    row["target_name"] = name;
    row["caption"] = caption;
    hits.push_back({std::move(row), rating, count, std::move(released), static_cast<int>(hits.size())});
}

// The added 100 keeps the numbers at three digits, so that comparing them as text gives their
// order: story 2 ends in #102 and story 10 in #110, while a plain #10 would come before #2. This
// holds up to story 899.
std::string ReleaseOf(const Title& title, const Story& story) {
    // The stories of a title came out one a week after it.
    return title.row["releaseDate"].Text() + " #" + std::to_string(100 + story.number);
}

std::vector<Hit> FindTitles(const Call& call, const Query& query) {
    std::vector<Hit> hits;
    for (const Title& title : call.catalogue.titles) {
        std::string text = title.name + " " + title.row["tagline"].Text() + " " + title.row["genre"].Text();
        for (const Character& character : title.characters) text += " " + character.name;
        if (!query.Matches(text, [&](View tag) { return ListsTitle(tag, title.id); })) continue;
        // A story's average counts by the number of its ratings: 4.0 from 10 ratings and 5.0 from
        // 30 give 190 / 40 = 4.75. A title without ratings keeps 0, which also avoids a division
        // by zero.
        int count = 0;
        double total = 0;
        for (const Story& story : title.stories) {
            count += story.row["ratingCount"].Int();
            total += story.row["rating"].Number() * story.row["ratingCount"].Int();
        }
        AddHit(hits, {{"m_title_id", title.id}}, count ? total / count : 0, count, title.row["releaseDate"].Text(),
               title.name, title.row["tagline"].Text());
    }
    return hits;
}

std::vector<Hit> FindStories(const Call& call, const Query& query) {
    std::vector<Hit> hits;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            const std::string text = story.name + " " + story.row["caption"].Text() + " " + title.name + " " +
                                     call.catalogue.GetCharacter(story.characterId).name + query.KeywordsOf(story);
            if (!query.Matches(text, [&](View tag) { return ListsStory(tag, story); })) continue;
            AddHit(hits, {{"m_gstory_id", story.id}}, story.row["rating"].Number(), story.row["ratingCount"].Int(),
                   ReleaseOf(title, story), story.name, story.row["caption"].Text());
        }
    }
    return hits;
}

std::vector<Hit> FindCharacters(const Call& call, const Query& query) {
    std::vector<Hit> hits;
    for (const Title& title : call.catalogue.titles) {
        for (const Character& character : title.characters) {
            // A character is found only through a story of the title that has them as its
            // character. The first such story in the catalogue's order lends the hit its id,
            // rating, count and release; without one the character is left out.
            const auto first = std::ranges::find(title.stories, character.id, &Story::characterId);
            if (first == title.stories.end()) continue;
            const std::string text = character.name + " " + character.row["role"].Text() + " " + title.name;
            if (!query.Matches(text, [&](View tag) { return ListsTitle(tag, title.id); })) continue;
            AddHit(hits, {{"m_chara_id", character.id}, {"m_gstory_id", first->id}}, first->row["rating"].Number(),
                   first->row["ratingCount"].Int(), ReleaseOf(title, *first), character.name,
                   character.row["role"].Text());
        }
    }
    return hits;
}

// Ties keep the catalogue's order, which is also the order of the best hit first.
void SortHits(std::vector<Hit>& hits, int sort, bool ascending) {
    if (sort == kHit) {
        if (ascending) std::ranges::reverse(hits);
        return;
    }
    const auto before = [&](const Hit& a, const Hit& b) {
        switch (sort) {
            case kViewCount: return a.count < b.count;
            case kReview: return a.rating < b.rating;
            default: return a.released < b.released;
        }
    };
    // For the descending order the arguments are swapped and the result is not reversed: a stable
    // sort leaves equal hits in place either way, while a reversal would turn ties around.
    std::ranges::stable_sort(hits, [&](const Hit& a, const Hit& b) { return ascending ? before(a, b) : before(b, a); });
}

Object Search(Call& call) {
    const int category = call.Param("category").Int();
    // A sort number out of range falls to the nearest known one: 7 sorts by release, -1 by hit.
    // That leaves kReleaseDate as the one value that reaches the default in SortHits.
    const int sort = std::clamp(call.Param("sort_type").Int(), 0, 3), order = call.Param("order_type").Int() ? 1 : 0;
    // `limit_min` is the first index and `limit_max` the size of the page, not its end: 20 and 10
    // give hits 20 to 29, and a start at 40 among 30 hits gives an empty list.
    const int from = std::max(call.Param("limit_min").Int(), 0),
              count = std::clamp(call.Param("limit_max").Int(), 0, 50);
    const Query query(call);
    std::vector<Hit> hits = category == kTitles       ? FindTitles(call, query)
                            : category == kStories    ? FindStories(call, query)
                            : category == kCharacters ? FindCharacters(call, query)
                                                      : throw ApiError("There is no such category.");
    SortHits(hits, sort, order == 1);
    Array page;
    for (int index = from; index < std::min<int>(hits.size(), from + count); ++index) page.push_back(hits[index].row);
    const char* key = category == kTitles ? "title_list" : category == kStories ? "gstory_list" : "chara_list";
    return {{key, Object{{"limit_min", from},
                         {"limit_max", count},
                         {"sort_type", sort},
                         {"order_type", order},
                         {"list", std::move(page)}}}};
}

constexpr int kAllTitlesTag = 31, kFirstCopy = 1001;

// `repeatTitles` is the total wanted, originals included: with 12 titles, 30 gives 18 copies. A
// smaller total such as 5 gives -7, on which the loops do not run; the cast keeps the subtraction
// signed for that.
int CopiesOf(const Call& call) {
    return std::clamp(call.reader["repeatTitles"].Int(), 0, 2000) - static_cast<int>(call.catalogue.titles.size());
}

// Goes round the catalogue: with 12 titles, copies 0 and 12 are both of the first title.
const Title& OriginalOf(const Call& call, int copy) {
    return call.catalogue.titles[copy % call.catalogue.titles.size()];
}

Object GetTags(Call& call) {
    const View search = call.catalogue.File("search");
    Array tags;
    Object tagTitles, titleTags;
    for (View tag : search["searchTags"].Items()) {
        const int id = tag["id"].Int();
        tags.push_back(
            Object{{"m_search_tag_id", id}, {"name", tag["name"].Text()}, {"search_keyword", tag["keyword"].Text()}});
        tagTitles[std::to_string(id)] = tag["titles"].Copy();
        for (View title : tag["titles"].Items()) {
            Json& list = titleTags[std::to_string(title.Int())];
            if (!list.is_array()) list = Array();
            list.as_array().push_back(id);
        }
    }
    for (int copy = 0; copy < CopiesOf(call); ++copy) {
        // The file has to contain the tag kAllTitlesTag when there are copies, as its list of
        // titles must already be an array to take them.
        tagTitles[std::to_string(kAllTitlesTag)].as_array().push_back(kFirstCopy + copy);
        titleTags[std::to_string(kFirstCopy + copy)] = Array{kAllTitlesTag};
    }
    return {{"tags", std::move(tags)},
            {"recommend_gstory_list", search["recommend"].Copy()},
            {"title_and_tag_list", std::move(titleTags)},
            {"tag_and_title_list", std::move(tagTitles)}};
}

void AddToMaster(Call& call, Field master) {
    for (int copy = 0; copy < CopiesOf(call); ++copy) {
        const Title& title = OriginalOf(call, copy);
        // A copy reads the original's content, under a name and an id of its own.
        Object row = TitleRow(call.catalogue, title);
        row["tid"] = kFirstCopy + copy;
        // The number counts copies, not rounds through the catalogue: the first copy has the id
        // 1001 and a name ending in 2, the thirteenth 1013 and 14.
        row["name"] = title.name + " " + std::to_string(copy + 2);
        master["m_title"].Add(std::move(row));
    }
    for (View tag : call.catalogue.File("search")["masterTags"].Items()) {
        master["m_tag"].Add(
            Object{{"tag", tag["id"].Int()}, {"name", tag["name"].Text()}, {"sort", tag["sort"].Int()}});
        for (View title : tag["titles"].Items()) {
            master["r_title_tag"].Add(Object{{"tag", tag["id"].Int()}, {"tid", title.Int()}});
        }
    }
}

const Feature kSearch([](Routes& routes) {
    routes.Api("/api/get_search_tags_api.php", GetTags);
    routes.Api("/api/get_search_result_api.php", Search);
    routes.MasterBlock(AddToMaster);
});

}  // namespace

// Ids and originals come from the same helpers as in GetTags and AddToMaster, so the three agree
// while `repeatTitles` stays the same. The pointers lead into the catalogue's own titles and hold
// as long as those do.
std::vector<std::pair<int, const Title*>> TitleCopies(const Call& call) {
    std::vector<std::pair<int, const Title*>> copies;
    for (int copy = 0; copy < CopiesOf(call); ++copy) copies.emplace_back(kFirstCopy + copy, &OriginalOf(call, copy));
    return copies;
}

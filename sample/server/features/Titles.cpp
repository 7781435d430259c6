// The master tables of titles, characters and stories.
#include "sample/server/features/Titles.h"
#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Reviews.h"

namespace {

// Builds the master tables from the loaded catalogue and answers one call about a single
// character. AddToMaster walks the titles in catalogue order and, within each, its characters and
// stories, passing them to the row builders. Story rows are merged under their id, while the other
// tables of rows are appended to, so their order follows the catalogue. TitleRow and StoryRow are
// also declared in the header for use elsewhere.
constexpr int kMainGenre = 1, kSideGenre = 2;
constexpr int kHeroinePerTitle = 10;  // a heroine's id is her title's times ten

Object CharacterRow(const Character& character) {
    std::string key = character.row["key"].Text();
    return {{"cid", character.id},
            {"tid", character.titleId},
            {"name", character.name},
            {"img", key + "_icon.png"},
            {"intro_img1", key + "_intro1.jpg"},
            {"intro_img2", key + "_intro2.jpg"},
            {"secret", 0}};
}

}  // namespace

Object TitleRow(const Catalogue& catalogue, const Title& title) {
    Object row{{"tid", title.id},
               {"tscid", title.shelfId},
               {"name", title.name},
               {"kana", title.name},
               {"img", "logo.png"},
               {"intro", "intro.jpg"},
               {"jacket", catalogue.WeeklyCached(title.Path("jacket.jpg"))},
               {"cptn", title.row["description"].Text()},
               {"message", title.row["tagline"].Text()},
               {"release_date", title.row["releaseDate"].Text()},
               {"domain", title.domain},
               {"dlgrid", title.id},
               {"common_flag", 0}};
    // The zero-based colour lists become keys numbered from 1, so index 0 fills bg_color1 and
    // index 3 fills bg_color4. Both lists need at least four entries, because at() throws on a
    // shorter one.
    for (int index = 0; index < 4; ++index) {
        row["bg_color" + std::to_string(index + 1)] = title.row["bgColors"].Items().at(index).Text();
        row["text_color" + std::to_string(index + 1)] = title.row["textColors"].Items().at(index).Text();
    }
    return row;
}

// A story needs at least one chapter, since its first chapter's id goes into the row. For title 3,
// character 30 is sent as cid 0, while character 31 keeps 31. The flags follow `sold`: "free" sets
// only asfflg, "wait" sets plsflg and excflg, and any other value sets excflg, plus eiflg when the
// price is above zero. Without a priceBeforeSale, bepn falls back to the current price.
Object StoryRow(const Story& story) {
    Object row{{"gsid", story.id},
               {"geid", story.isMain ? kMainGenre : kSideGenre},
               {"st", story.row["storyType"].Int()},
               {"tid", story.titleId},
               // The heroine's stories belong to the whole title, which the app knows by no character at all.
               {"cid", story.characterId == story.titleId * kHeroinePerTitle ? 0 : story.characterId},
               {"img", "cover.jpg"},
               {"name", story.name},
               {"detail", story.row["catch"].Text()},
               {"epn", story.Price()},
               {"sbepn", story.row["priceBeforeSale"].Int()},
               {"bepn", story.row["priceBeforeSale"].Int(story.Price())},
               {"fcid", story.chapters.at(0).id},
               {"rc", story.row["ratingCount"].Int()},
               {"ra", story.row["rating"].Number()},
               {"nflag", story.row["new"].Flag()},
               {"asfflg", story.sold == "free" ? 1 : 0},
               {"plsflg", story.sold == "wait" ? 1 : 0},
               {"excflg", story.sold == "free" ? 0 : 1},
               {"eiflg", story.sold != "free" && story.sold != "wait" && story.Price() > 0 ? 1 : 0},
               {"sort", story.number},
               {"num", story.row["part"].Int(story.number)}};
    // These two keys are sent only when the catalogue names them, so a missing entry stays
    // distinct from an explicit zero or false.
    if (story.row["heartSale"].Exists()) row["hwdr"] = story.row["heartSale"].Int();
    if (story.row["allChoicesAtOnce"].Exists()) row["eacfflg"] = story.row["allChoicesAtOnce"].Flag() ? 1 : 0;
    return row;
}

namespace {

void AddToMaster(Call& call, Field master) {
    // The link scheme of each title's own app, by title id, which the start's check of installed apps asks for.
    Field schemes = master["m_tutorial_title_list"];
    for (const Title& title : call.catalogue.titles) {
        master["m_title"].Add(TitleRow(call.catalogue, title));
        schemes[title.id] = Object{{"m_title_id", title.id}, {"active_scheme_name", "amberwick." + title.domain}};
        for (const Character& character : title.characters) master["m_chara"].Add(CharacterRow(character));
        for (const Story& story : title.stories) {
            // Merging under the story's id keeps other keys already stored there, and the flag
            // below is then added to the same row.
            master["m_gstory"][story.id].Merge(StoryRow(story));
            if (IsOffPass(story)) master["m_gstory"][story.id]["nseflg"] = 1;
            // Whatever every story needs has to come before this line, as the rest of the loop
            // body runs for novels only.
            if (story.row["presentation"].Text() != "novel") continue;
            master["m_novel"].Add(Object{{"nid", story.id}, {"ngsid", story.id}, {"sgsid", story.id}});
        }
    }
    // A shelf's id is its position counted from 1, so reordering the shelves renumbers them. Title
    // rows carry their shelfId under the same key, tscid, and the two have to agree.
    for (int id = 0; const std::string& shelf : call.catalogue.shelves) {
        master["m_title_sub_category"].Add(Object{{"tscid", ++id}, {"name", shelf}});
    }
    for (int kind : {kMainGenre, kSideGenre}) {
        master["m_genre"].Add(Object{{"id", kind}, {"type", kind}, {"sort", kind}});
    }
    for (int type = 0; const char* file : {"top.jpg", "top2.jpg"}) {
        ++type;
        master["m_top_image"].Add(Object{{"topid", type}, {"imgtype", type}, {"img", file}});
    }
}

// Describes the character by the first of his title's stories that belongs to him, in the title's
// order; later ones are not added up. A character without a story gets an empty reply, not an
// error.
Object GetCharacterSummary(Call& call) {
    const Character& character = call.catalogue.GetCharacter(call.Param("chara_id").Int());
    for (const Story& story : call.catalogue.GetTitle(character.titleId).stories) {
        if (story.characterId != character.id) continue;
        return {{"m_gstory_id", story.id},
                {"chapter_count", story.chapters.size()},
                {"rating_count", story.row["ratingCount"].Int()},
                {"rating_average", story.row["rating"].Number()},
                {"review_total_number", ReviewTotal(call, story)}};
    }
    return {};
}

const Feature kTitles([](Routes& routes) {
    routes.Api("/api/get_mgstory_by_chara_api.php", GetCharacterSummary);
    routes.MasterBlock(AddToMaster);
});

}  // namespace

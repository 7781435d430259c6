/*
 * Feeds JSON master blocks and configuration blocks to MasterDao's static entry points and reads
 * the results back from its static tables. Merge and MergeText report true when a block could not
 * be read, so a good merge is asserted false. A row goes from JSON into its table, and a title
 * page's address is then built from the row, the configuration and the title's domain. The tables
 * are shared static state: blocks merged within one test build on each other, so their order
 * matters, and a title must be merged before the rows and addresses that depend on it.
 */
#include "app/data/MasterDao.h"

#include "app/data/UserDao.h"
#include "app/data/master/ImageTables.h"
#include "app/data/master/TagTables.h"
#include "app/data/master/TitlePageTables.h"
#include "platform/core/Clock.h"
#include "platform/core/Failure.h"
#include "platform/data/Format.h"
#include "tests/app/data/DataTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using KEY = MasterDao::KEY;
using SUB_KEY = MasterDao::SUB_KEY;

namespace {

class MasterDaoTest : public DataTest {
protected:
    // True when the block could not be read.
    static bool Merge(const Json& block) { return MasterDao::CheckCommonMasterData({{"common_master_data", block}}); }
    static bool MergeText(std::string_view block) { return Merge(Json::Parse(block)); }
    // Nothing is handed back from here, so a bad value shows only in the state that a test reads
    // afterwards.
    static void Configure(std::string_view other) {
        MasterDao::CheckConfigData({{"config_data", {{"other", Json::Parse(other)}}}});
    }

    // A readable title row from which the tests change or remove single keys. The numbered colours
    // end in their own digit, text_color2 being #123452, so that a mixed-up column would show. The
    // keys jacket and message are left out, which the table reads as empty.
    static Json Title(int id, const char* domain, int commonFlag = 0) {
        Json row{{"tid", id}, {"domain", domain}, {"common_flag", commonFlag}, {"img", "t.png"}};
        for (const char* key : {"tscid", "name", "kana", "intro", "cptn", "release_date", "dlgrid"})
            row.Set(key, nullptr);
        for (const char* n : {"1", "2", "3", "4"}) {
            row.Set(std::string("bg_color") + n, nullptr).Set(std::string("text_color") + n, std::string("#12345") + n);
        }
        return row;
    }

    // Keeps the order of the list, so that the matchers check the sorting as well as the
    // selection.
    static std::vector<int> Ids(const Rows<MGstoryDto>& stories) {
        std::vector<int> ids;
        for (const auto& story : stories) ids.push_back(story->gstoryId);
        return ids;
    }
};

TEST_F(MasterDaoTest, ReplacesATableWholeAndKeepsRowsThatAreInUse) {
    ASSERT_FALSE(Merge({{"m_title", Json::Array({Title(5, "a"), Title(5, "b"), Title(6, "c", 1)})}}));
    Row<MTitleDto> kept = MasterDao::mTitleDao.GetDto(5);
    // Two of the three rows: the list keeps both rows with id 5 but leaves out title 6, whose
    // common_flag is 1. The id map does find title 6, and for id 5 it gives the later row, with
    // domain b.
    ASSERT_EQ(MasterDao::mTitleDao.GetDtoList().size(), 2u);
    // The id map keeps a record of its own, made from the same row as the list's.
    EXPECT_EQ(MasterDao::mTitleDao.GetDtoList()[1]->domainName, kept->domainName);
    // The &* goes through the Row to the record behind it, so this compares identity and not
    // contents.
    EXPECT_NE(&*MasterDao::mTitleDao.GetDtoList()[1], &*kept);
    EXPECT_TRUE(MasterDao::mTitleDao.GetDto(6));

    // An empty array still counts as a delivery and empties the table.
    ASSERT_FALSE(MergeText(R"({"m_title": []})"));
    // GetDto now gives an empty Row, and reaching through it throws instead of crashing.
    EXPECT_THROW(MasterDao::mTitleDao.GetDto(5)->ImgUrl(), NullReference);
    // The Row taken earlier keeps its record alive, so code that holds one can go on reading it
    // after the table was replaced.
    EXPECT_EQ(kept->domainName, "b");
    // The row brought #123452: the string form puts the digits in brackets, as a label's tag,
    // while the Color form takes such digits as one hexadecimal number.
    EXPECT_EQ(kept->textColor2Str, "[123452]");
    EXPECT_EQ(kept->textColor4, Color::Rgb(0x123454));
}

// A title's texts are kept as they came: null is none and the empty text stays empty; a jacket or a message that the
// row leaves out is empty. A text of another kind is a faulty row.
TEST_F(MasterDaoTest, ATitlesNullTextsStayNone) {
    // Pairs a JSON key with the field it fills, as the two often differ: img fills imgUrl, but
    // intro fills introImgUrl.
    const std::pair<const char*, std::optional<std::string> MTitleDto::*> texts[] = {
        {"name", &MTitleDto::name},         {"kana", &MTitleDto::kana},
        {"img", &MTitleDto::imgUrl},        {"intro", &MTitleDto::introImgUrl},
        {"cptn", &MTitleDto::caption},      {"release_date", &MTitleDto::releaseDate},
        {"domain", &MTitleDto::domainName}, {"jacket", &MTitleDto::jacketUrl},
        {"message", &MTitleDto::message},
    };
    for (const auto& [key, field] : texts) {
        SCOPED_TRACE(key);
        for (const Json& value : {Json(nullptr), Json(""), Json("x")}) {
            Json row = Title(5, "a");
            row.Set(key, value);
            ASSERT_FALSE(Merge({{"m_title", Json::Array({row})}}));
            // This refers into the table's record, so it must be used before the next merge
            // replaces that record.
            const std::optional<std::string>& read = (*MasterDao::mTitleDao.GetDto(5)).*field;
            if (value.IsNull()) {
                EXPECT_EQ(read, std::nullopt);
            } else {
                EXPECT_EQ(read, value.AsString());
            }
        }
        Json row = Title(5, "a");
        row.Set(key, 5);
        EXPECT_TRUE(Merge({{"m_title", Json::Array({row})}}));
    }

    // Title() sends intro and cptn as null and leaves jacket and message out, so this one row
    // shows the null and the absent case side by side.
    ASSERT_FALSE(Merge({{"m_title", Json::Array({Title(5, "a")})}}));
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(5);
    EXPECT_EQ(title->jacketUrl, "");
    EXPECT_EQ(title->message, "");
    EXPECT_EQ(title->caption, std::nullopt);
    EXPECT_EQ(title->IntroImgUrl(), "") << "a picture without a file name has no address";
}

// Every colour of a title is required, as a text: a row without one, or with a number for one, is faulty. An empty
// colour gives no tag, which a label would print as brackets.
TEST_F(MasterDaoTest, ATitlesColoursAreRequiredTexts) {
    for (const char* kind : {"bg_color", "text_color"}) {
        for (const char* n : {"1", "2", "3", "4"}) {
            const std::string key = std::string(kind) + n;
            SCOPED_TRACE(key);
            Json row = Title(5, "a");
            row.Remove(key);
            EXPECT_TRUE(Merge({{"m_title", Json::Array({row})}}));
            // The same row gets its colour back, now as a number, so the other seven colours are
            // right and this one alone causes the fault.
            row.Set(key, 5);
            EXPECT_TRUE(Merge({{"m_title", Json::Array({row})}}));
        }
    }
    Json row = Title(5, "a");
    row.Set("text_color1", "");
    ASSERT_FALSE(Merge({{"m_title", Json::Array({row})}}));
    EXPECT_EQ(MasterDao::mTitleDao.GetDto(5)->textColor1Str, "");
    EXPECT_EQ(MasterDao::mTitleDao.GetDto(5)->textColor2Str, "[123452]");
}

// A title page's file is the address for its kind of row; of two rows with one id an id map finds the later, as a
// record of its own beside the list's where the table keeps one; banners keep to known titles; profile pictures are
// made as they arrive; an empty or null bundle table is no fault; a top picture's id looks the first row up.
TEST_F(MasterDaoTest, ThePresentationTablesReadTheirRowsAsTheirKindsSay) {
    // Title 12 must come first: its domain abc fills the xxx of the file path, and the banner that
    // names it is kept while the one for the unknown title 77 is dropped.
    ASSERT_FALSE(Merge({{"m_title", Json::Array({Title(12, "abc")})}}));
    // Merged ahead of Configure, so the addresses are made while no source host is set. They stay
    // bare file names even when they are read after the host has arrived.
    ASSERT_FALSE(MergeText(R"({"m_profile_image": [{"m_profile_image_id": 1, "image_file_name": "p/1.png"},
                                                    {"m_profile_image_id": 1, "image_file_name": "p/1b.png"}]})"));
    Configure(R"({"src_domain": "https://cdn.x/", "cache_type_param_name": "v",
                  "cache_type": {"m_title_layout": {"file_data": 4}},
                  "src_file_path": {"m_title_layout": {"file_data": "contents/xxx/page/"}}})");
    ASSERT_FALSE(MergeText(R"({
        "m_title_layout": [{"tid": 12, "type": 3, "name": "n", "img": "b.png", "file": "1205"},
                           {"tid": 12, "type": 2, "name": "n", "img": "b.png", "file": "op.mp4"},
                           {"tid": 12, "type": 4, "name": "n", "img": "b.png", "file": "d.html"},
                           {"tid": 12, "type": 9, "name": "n", "img": "b.png", "file": "e.html"},
                           {"tid": 12, "type": 1, "name": "n", "img": "b.png", "file": "https://w/x"}],
        "m_title_sub_category": [{"tscid": 5, "name": "A"}, {"tscid": 5, "name": "B"}, {"tscid": 6, "name": null}],
        "m_title_announce_banner_list": [{"img": "b1.png", "type": 6, "data": "u", "tflg": 0, "tid": 12},
                                         {"img": "b2.png", "type": 6, "data": "u", "tflg": 0, "tid": 77}],
        "m_top_image": [{"topid": 1, "imgtype": 2, "img": "UNKNOWN"}, {"topid": 2, "imgtype": 2, "img": "t.png"}],
        "m_tag": [{"tag": 3, "name": "love", "sort": 1}],
        "m_bundle": [{"bid": 3, "giid": 1, "epn": 10, "name": "A", "label": "", "img": "", "caption": "", "sort": 1},
                     {"bid": 3, "giid": 2, "epn": 20, "name": "B", "label": "", "img": "", "caption": "", "sort": 2}]
    })"));
    std::vector<std::string> files;
    // Types 3 and 1 hand the file back as it came. Type 2 gets the configured path with abc in
    // place of xxx and no cache parameter, and types 4 and 9 get v=4 from cache_type as well. None
    // of the built addresses carries src_domain.
    for (const auto& page : MasterDao::mTitlePageDao.GetDtoListTitle(12)) files.push_back(page->File());
    EXPECT_THAT(files, ElementsAre("1205", "contents/abc/page/op.mp4", "contents/abc/page/d.html?v=4",
                                   "contents/abc/page/e.html?v=4", "https://w/x"));

    const Rows<MTitleSubCategoryDto> categories = MasterDao::mTitleSubCategoryDao.GetDtoList();
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0]->name, "A");
    const Row<MTitleSubCategoryDto> category = MasterDao::mTitleSubCategoryDao.GetDto(5);
    EXPECT_EQ(category->name, "B");
    EXPECT_NE(&*category, &*categories[1]);
    EXPECT_EQ(MasterDao::mTitleSubCategoryDao.GetDto(6)->name, std::nullopt);
    const Rows<MBundleDto> bundles = MasterDao::mBundleDao.GetDtoList();
    ASSERT_EQ(bundles.size(), 2u);
    const Row<MBundleDto> bundle = MasterDao::mBundleDao.GetDto(3);
    // Both rows have bid 3, and the epn of 20 shows that the map holds the second.
    EXPECT_EQ(bundle->point, 20);
    EXPECT_NE(&*bundle, &*bundles[1]);

    const Rows<MTitleAnnounceBannerDto> banners = MasterDao::mTitleAnnounceBannerDao.GetDtoList();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->titleId, 12);
    EXPECT_EQ(banners[0]->actionType, MTitleAnnounceBannerDto::ACTION_TYPE::WEB_VIEW);
    EXPECT_EQ(banners[0]->actionData, "u");
    EXPECT_THAT(MasterDao::mTitleAnnounceBannerDao.GetDtoListTitle(77), IsEmpty());
    EXPECT_EQ(MasterDao::mProfileImageDao.GetProfileImage(1), "p/1b.png") << "made before the host was known";
    EXPECT_EQ(MasterDao::mProfileImageDao.GetProfileImage(2), "");
    ASSERT_TRUE(MasterDao::mTopImageDao.GetDto(2));
    // Both rows have imgtype 2, and asking for 2 gives the first of them, not the row whose topid
    // is 2. Its picture is UNKNOWN, which gives an empty address.
    EXPECT_EQ(MasterDao::mTopImageDao.GetDto(2)->topImageId, 1);
    EXPECT_EQ(MasterDao::mTopImageDao.GetDto(2)->Img(), "");
    EXPECT_FALSE(MasterDao::mTopImageDao.GetDto(3));
    EXPECT_EQ(MasterDao::mTagDao.GetDto(3)->Name(), "#love");

    for (const char* none : {R"({"m_bundle": []})", R"({"m_bundle": null})"}) {
        EXPECT_FALSE(MergeText(none)) << none;
        EXPECT_THAT(MasterDao::mBundleDao.GetDtoList(), IsEmpty()) << none;
    }
}

TEST_F(MasterDaoTest, AFaultyTableEndsTheMergeThere) {
    // Set by hand, so that the failed merge can be seen to clear it.
    MasterDao::isDone = true;
    // The tables are read in MasterDao's own order, not in the block's. Here m_title stands last
    // and is still stored, m_chara then fails because its row lacks required keys, and m_tag,
    // though it stands first, is not reached.
    EXPECT_TRUE(Merge({{"m_tag", Json::Parse(R"([{"tag": 1, "name": "love", "sort": 1}])")},
                       {"m_chara", Json::Parse(R"([{"tid": 1}])")},
                       {"m_title", Json::Array({Title(1, "a")})}}));
    EXPECT_FALSE(MasterDao::isDone);
    EXPECT_TRUE(MasterDao::mTitleDao.GetDto(1));
    EXPECT_FALSE(MasterDao::mTagDao.GetDto(1));

    // Faults of several kinds: null for a table or a row, a number for a row, an object for a
    // list, a flag that is no truth value, and numbers or a boolean in place of texts. The gsid
    // 3000000000 is too large for a 32-bit int, which ends at 2147483647.
    for (const char* block :
         {R"({"m_tag": null})", R"({"m_novel": [null]})", R"({"m_gstory": null})", R"({"m_gstory": {"1": 5}})",
          R"({"m_gstory": {"1": {"gsid": 3000000000}}})", R"({"m_function_l": [{"enable_flag": "maybe"}]})",
          R"({"appeal_movie": {}})", R"({"m_gstory": {"1": {"gsid": 1, "name": 5}}})",
          R"({"m_tag": [{"tag": 1, "name": true, "sort": 1}]})",
          R"({"m_title_layout": [{"tid": 1, "type": 3, "name": "", "img": "", "file": 1205}]})"}) {
        EXPECT_TRUE(MergeText(block)) << block;
    }
    // By contrast, a block that is null or no object is passed over without a fault, and so is a
    // tutorial list that is a mere number.
    for (const char* block : {"null", "[1]", R"({"m_bundle": null})", R"({"m_tutorial_title_list": 1})"}) {
        EXPECT_FALSE(MergeText(block)) << block;
    }
}

// Only the first promotional movie is ever read, and only when it is asked for: a later record may lack what the
// first holds, and a broken first record is no movie rather than a broken master.
TEST_F(MasterDaoTest, OnlyTheFirstPromotionalMovieIsRead) {
    ASSERT_FALSE(MergeText(R"({"appeal_movie": [
        {"m_title_id": 12, "m_gstory_id": 3401, "m_scenario_id": 77, "action_type": 2,
         "movie_file_name": "pv_0520.mp4", "image_file_name": "appeal_0520.png", "message": "New season!",
         "button_label": "Read now"},
        {"movie_file_name": "pv_0401.mp4"}]})"));
    const Row<AppealMovieDto> movie = MasterDao::appealMovieDao.GetDtoFirst();
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->movieFileName, "pv_0520.mp4");
    EXPECT_EQ(movie->mGstoryId, 3401);
    // The record brings no text for this field, which leaves it empty and does not spoil the
    // record.
    EXPECT_EQ(movie->actionData, "");
    EXPECT_EQ(movie->buttonLabel, "Read now");

    // The merge succeeds because the records are not looked into yet. GetDtoFirst then meets the
    // number in the first one and gives no movie; it does not move on to the sound second record.
    ASSERT_FALSE(MergeText(R"({"appeal_movie": [{"movie_file_name": 5}, {"movie_file_name": "pv_0401.mp4"}]})"));
    EXPECT_FALSE(MasterDao::appealMovieDao.GetDtoFirst());
    ASSERT_FALSE(MergeText(R"({"appeal_movie": []})"));
    EXPECT_FALSE(MasterDao::appealMovieDao.GetDtoFirst());
}

// The titles' own apps are listed anew from the last list read whole, with every block whether it brings one or not;
// a list that is no object leaves none, and one with a faulty row fails its own block only.
TEST_F(MasterDaoTest, TheTitlesAppsComeFromTheLastListReadWhole) {
    // Copies the pairs into an ordered map, so the comparisons do not depend on the container that
    // MasterDao uses.
    const auto schemes = [] {
        std::map<int, std::string> shown;
        for (const auto& [id, scheme] : MasterDao::titleSchemeList) shown[id] = scheme;
        return shown;
    };
    // One id comes as text and the other as a number. Both read as 12, so the two rows meet in one
    // entry and the later scheme, y, wins.
    ASSERT_FALSE(MergeText(R"({"m_tutorial_title_list": {"a": {"m_title_id": "12", "active_scheme_name": "x"},
                                                           "b": {"m_title_id": 12, "active_scheme_name": "y"}}})"));
    EXPECT_EQ(schemes(), (std::map<int, std::string>{{12, "y"}}));
    // Emptied by hand to show that a block without a list fills it again from the one kept
    // earlier.
    MasterDao::titleSchemeList.clear();
    ASSERT_FALSE(MergeText("{}"));
    EXPECT_EQ(schemes(), (std::map<int, std::string>{{12, "y"}}));

    EXPECT_TRUE(MasterDao::tutorial_dic.IsObject());
    // Row b has no m_title_id, so the whole list is refused and tutorial_dic goes back to null.
    // With nothing faulty kept, the empty block that follows is read without a fault.
    EXPECT_TRUE(MergeText(R"({"m_tutorial_title_list": {"a": {"m_title_id": 13, "active_scheme_name": "z"},
                                                          "b": {"active_scheme_name": "w"}}})"));
    EXPECT_TRUE(MasterDao::tutorial_dic.IsNull());
    EXPECT_FALSE(MergeText("{}"));
    ASSERT_FALSE(MergeText(R"({"m_tutorial_title_list": []})"));
    EXPECT_TRUE(MasterDao::titleSchemeList.empty());
    EXPECT_TRUE(MasterDao::tutorial_dic.IsNull());
    // The array above replaced what was kept, so this block has nothing to list and y does not
    // come back.
    ASSERT_FALSE(MergeText("{}"));
    EXPECT_TRUE(MasterDao::titleSchemeList.empty());
}

TEST_F(MasterDaoTest, StoriesMergeInPlaceAndListByVisibilityThenOrder) {
    // Title 1 has the stories 10 to 15. Genre 3 is of type 3 and genre 8 is not delivered, so 13
    // and 14 stay out of the lists. Story 15, the one with st 5 and cid 4, is hidden until it is
    // bought, and 16 belongs to title 2.
    ASSERT_FALSE(MergeText(R"({
        "m_genre": [{"id": 1, "type": 1, "sort": 0}, {"id": 2, "type": 2, "sort": 0}, {"id": 3, "type": 3, "sort": 0}],
        "r_gstory_tag": [{"tag": 1, "gsid": 15}],
        "m_gstory": {"a": {"gsid": 11, "tid": 1, "geid": 1, "sort": 9}, "b": {"gsid": 10, "tid": 1, "geid": 1, "sort": 5},
                     "c": {"gsid": 12, "tid": 1, "geid": 2, "sort": 1}, "d": {"gsid": 13, "tid": 1, "geid": 3},
                     "e": {"gsid": 14, "tid": 1, "geid": 8}, "f": {"gsid": 15, "tid": 1, "geid": 1, "st": 5, "cid": 4},
                     "g": {"gsid": 16, "tid": 2, "geid": 1}}})"));
    // Names story 11 alone, with its id as text: its sort drops from 9 to 5 and the other stories
    // remain. It now ties with story 10 and is listed before it, as in the first delivery.
    ASSERT_FALSE(MergeText(R"({"m_gstory": {"x": {"gsid": "11", "tid": 1, "geid": 1, "sort": 5}}})"));
    const MGstoryDao& stories = MasterDao::mGstoryDao;
    EXPECT_THAT(Ids(stories.GetDtoListTitle(1)), ElementsAre(12, 11, 10));
    // Story 12 has no cid either, but its genre is of type 2, so it is missing here and is what
    // GENRE_SUB picks out below.
    EXPECT_THAT(Ids(stories.GetDtoListTitleChara(1, 0)), ElementsAre(11, 10));
    EXPECT_THAT(Ids(stories.GetDtoListTitleGenre(1, MGstoryDao::GENRE_SUB)), ElementsAre(12));
    // Being out of the lists does not hide story 13 from a lookup by id. Story 15 is hidden from
    // both, and its tag row with it.
    EXPECT_TRUE(stories.GetDto(13));
    EXPECT_FALSE(stories.GetDto(15));
    EXPECT_THAT(MasterDao::rGstoryTagDao.GetDtoList(), IsEmpty());

    // Purchases are looked at when the tables are read: story 15 and its tag appear without
    // another merge.
    UserDao::purchaseGstoryList = {15};
    EXPECT_THAT(Ids(stories.GetDtoListTitleChara(1, 4)), ElementsAre(15));
    EXPECT_EQ(MasterDao::rGstoryTagDao.GetDtoListGstory(15).size(), 1u);
}

// A story's texts are kept as they came: null is none and the empty text stays empty; a text the row leaves out is
// empty.
TEST_F(MasterDaoTest, AStorysNullTextsStayNone) {
    const std::pair<const char*, std::optional<std::string> MGstoryDto::*> texts[] = {
        {"img", &MGstoryDto::imgUrl}, {"name", &MGstoryDto::name}, {"detail", &MGstoryDto::detail}};
    for (const auto& [key, field] : texts) {
        SCOPED_TRACE(key);
        for (const Json& value : {Json(nullptr), Json(""), Json("x")}) {
            // The id alone makes a readable story row, unlike the rows of titles and characters,
            // which have further required keys.
            Json row{{"gsid", 7}};
            row.Set(key, value);
            ASSERT_FALSE(Merge({{"m_gstory", {{"a", row}}}}));
            const std::optional<std::string>& read = (*MasterDao::mGstoryDao.GetDto(7)).*field;
            if (value.IsNull()) {
                EXPECT_EQ(read, std::nullopt);
            } else {
                EXPECT_EQ(read, value.AsString());
            }
        }
        // The round before left x in this story. Since stories merge in place, this shows that a
        // missing key resets the text to empty and does not keep the old one.
        ASSERT_FALSE(Merge({{"m_gstory", {{"a", {{"gsid", 7}}}}}}));
        EXPECT_EQ((*MasterDao::mGstoryDao.GetDto(7)).*field, "");
    }
}

// A character's texts that come as null stay none, and a picture of none has no address; all four keys must be there.
TEST_F(MasterDaoTest, ACharactersNullTextsStayNone) {
    const std::pair<const char*, std::optional<std::string> MCharaDto::*> texts[] = {
        {"name", &MCharaDto::name},
        {"img", &MCharaDto::imgUrl},
        {"intro_img1", &MCharaDto::introductionImgUrl1},
        {"intro_img2", &MCharaDto::introductionImgUrl2}};
    for (const auto& [key, field] : texts) {
        SCOPED_TRACE(key);
        for (const Json& value : {Json(nullptr), Json(""), Json("x")}) {
            Json row{{"cid", 9},          {"tid", 1},          {"name", "n"}, {"img", "i"},
                     {"intro_img1", "a"}, {"intro_img2", "b"}, {"secret", 0}};
            // Set replaces the value of a key that is already there, so the row still has all its
            // required keys.
            row.Set(key, value);
            ASSERT_FALSE(Merge({{"m_chara", Json::Array({row})}}));
            const MCharaDto& chara = *MasterDao::mCharaDao.GetDto(9);
            if (value.IsNull()) {
                EXPECT_EQ(chara.*field, std::nullopt);
            } else {
                EXPECT_EQ(chara.*field, value.AsString());
            }
        }
    }
    Json row{{"cid", 9},          {"tid", 1},          {"name", "n"}, {"img", nullptr},
             {"intro_img1", "a"}, {"intro_img2", "b"}, {"secret", 0}};
    ASSERT_FALSE(Merge({{"m_chara", Json::Array({row})}}));
    EXPECT_EQ(MasterDao::mCharaDao.GetDto(9)->ImgUrl(), "");
}

// The characters of a title are the table's own list, in table order, of the records that the id map finds too; the
// whole list holds records of its own. A title without characters has no list.
TEST_F(MasterDaoTest, ATitlesCharactersShareTheirRecordsWithTheIdMap) {
    Json rows = Json::Array({});
    // The ids fall while the titles go 1, 2, 1. Title 1 must therefore list 3 before 1, which
    // sorting by id would turn round, and must skip character 2.
    for (const auto& [chara, title] : {std::pair(3, 1), std::pair(2, 2), std::pair(1, 1)}) {
        rows.Add(Json{{"cid", chara},
                      {"tid", title},
                      {"name", "n"},
                      {"img", "i"},
                      {"intro_img1", "a"},
                      {"intro_img2", "b"},
                      {"secret", 0}});
    }
    ASSERT_FALSE(Merge({{"m_chara", rows}}));
    const MCharaDao& table = MasterDao::mCharaDao;
    const Rows<MCharaDto>* first = table.GetDtoListTitle(1);
    // The list comes as a pointer that may be null, so the test has to stop here before the lines
    // below read through it.
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0]->charaId, 3);
    EXPECT_EQ((*first)[1]->charaId, 1);
    EXPECT_EQ(&*(*first)[0], &*table.GetDto(3));
    EXPECT_EQ(table.GetDtoListTitle(1), first) << "the table's own list, not a copy";
    EXPECT_NE(&*table.GetDtoList()[0], &*table.GetDto(3));
    EXPECT_EQ(table.GetDtoListTitle(9), nullptr);
}

TEST_F(MasterDaoTest, ADeliveryReplacesTheSubSwitchesOfTheMainSwitchesItNames) {
    // An enable_flag may come as 1, as the text TRUE or as true, and the next delivery shows that
    // a row may also leave it out.
    ASSERT_FALSE(MergeText(R"({
        "m_function_l": [{"m_function_l_id": 1, "enable_flag": 1}, {"m_function_l_id": 4, "enable_flag": "TRUE"}],
        "m_function_s": [{"m_function_s_id": 1, "m_function_l_id": 8, "enable_flag": true},
                         {"m_function_s_id": 4, "m_function_l_id": 14, "enable_flag": true}]})"));
    // This delivery names main switch 8 with sub switch 2 alone, so sub switch 1 from the first
    // delivery goes. Sub switch 4 stays on, because its main switch 14 is not named here.
    ASSERT_FALSE(MergeText(R"({
        "m_function_l": [{"m_function_l_id": 4}, {"m_function_l_id": 4, "enable_flag": true}],
        "m_function_s": [{"m_function_s_id": 2, "m_function_l_id": 8, "enable_flag": true}]})"));
    const FunctionDao& switches = MasterDao::functionDao;
    EXPECT_TRUE(switches.isEnableAlbum());
    EXPECT_FALSE(switches.isEnableReview());
    EXPECT_FALSE(switches.isEnableRewardStory());
    EXPECT_TRUE(switches.isEnableRewardRoulette());
    EXPECT_TRUE(switches.isEnableStoreReviewFinishRead());
}

TEST_F(MasterDaoTest, BuildsAddressesFromTheConfiguration) {
    // Without a configuration the path comes back untouched.
    EXPECT_EQ(MasterDao::SetPathUrl("a.png", KEY::m_title, SUB_KEY::file_data), "a.png");
    // The number for m_vote stands where an object of folders belongs; an address for that table
    // falls back to the host and the plain path.
    Configure(R"({"src_domain": "h/", "cache_type_param_name": "ct", "cache_type": {"m_title_layout": {"file_data": 3}},
                  "src_file_path": {"m_title_layout": {"file_data": "c/xxx/yyy/"}, "m_vote": 1}})");
    Merge({{"m_title", Json::Array({Title(12, "abc")})}});
    auto url = [](const char* path, auto... ids) {
        return MasterDao::SetPathUrl(path, KEY::m_title_layout, SUB_KEY::file_data, ids...);
    };
    // The page has no second id to give, so yyy becomes 0, and as with the page table the result
    // has no host in front.
    auto file = [](int type) { return MTitleLayoutDto{12, MTitleLayoutDto::TYPE(type), "", "", "f"}.File(); };
    // With ids 12 and 345, xxx becomes the domain abc and yyy becomes 345; h/ goes in front and
    // ct=3 behind. Title 99 is unknown, so xxx becomes empty, and the missing second id gives 0. A
    // third id takes the place of xxx and leaves yyy standing. A path with a folder of its own,
    // such as d/t.png, skips the configured folder, and UNKNOWN gives no address. An existing
    // query is continued with &, unless it already has ct.
    const std::pair<std::string, std::string> cases[] = {
        {url("t.png", 12, 345), "h/c/abc/345/t.png?ct=3"},
        {url("t.png?x=1", 99), "h/c//0/t.png?x=1&ct=3"},
        {url("t.png?ct=1", 0, 345), "h/c//0/t.png?ct=1"},
        {url("act.png", 12, 345), "h/c/abc/345/act.png"},  // the name is looked for anywhere in the path
        {url("t.png", 12, 345, 7), "h/c/7/yyy/t.png?ct=3"},
        {url("d/t.png", 12), "h/d/t.png?ct=3"},
        {url("d/UNKNOWN.png"), ""},
        {MasterDao::SetPathUrl("t.png"), "h/t.png"},
        {MasterDao::SetPathUrl("t.png", KEY::m_vote, SUB_KEY::image_file_name), "h/t.png"},
        {MGstoryDto{.storyType = MGstoryDao::TYPE_ALBUM, .imgUrl = "t.png"}.ImgUrl(), "h/common/album/t.png"},
        {file(3), "f"},
        {file(2), "c/abc/0/f"},
        {file(4), "c/abc/0/f?ct=3"},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST_F(MasterDaoTest, SendsTheCacheValueAsAWholeNumber) {
    // The value is cut to a whole number: 2.5 gives 2, true gives 1 and null gives 0, while the
    // text 3 counts as the number. An object or a text that is no number adds no parameter at all.
    const std::pair<const char*, const char*> cases[] = {
        {"3", "a.png?v=3"},    {R"("3")", "a.png?v=3"}, {"2.5", "a.png?v=2"},  {"true", "a.png?v=1"},
        {"null", "a.png?v=0"}, {"{}", "a.png"},         {R"("new")", "a.png"},
    };
    for (const auto& [value, expected] : cases) {
        // Doubled braces stand for single ones in the result and {0} takes the value as it is, so
        // a case that means a JSON text brings its own quotes.
        Configure(Format(
            R"({{"cache_type_param_name": "v", "cache_type": {{"m_coupon": {{"image_file_name": {0}}}}}}})", value));
        EXPECT_EQ(MasterDao::SetCacheType(KEY::m_coupon, SUB_KEY::image_file_name, "a.png"), expected) << value;
    }
    // The parameter has a name, but m_coupon has no cache value under this sub key, so nothing is
    // appended.
    EXPECT_EQ(MasterDao::SetCacheType(KEY::m_coupon, SUB_KEY::thumbnail_file_name, "a.png"), "a.png");
}

TEST_F(MasterDaoTest, ABadConfigurationValueKeepsTheKeysBeforeIt) {
    // The text 7 is read as a number, and the size limit needs more than 32 bits.
    Configure(R"({"cache_keep_days": "7", "cache_size_limit": 5000000000})");
    // The keys are read in MasterDao's own order, not in the order written here. The message is
    // taken, the word seven then ends the reading, and cache_size_limit, though it stands first,
    // is not reached and keeps its 5000000000.
    Configure(R"({"cache_size_limit": 1, "cache_keep_days": "seven", "footer_vip_message": "New\\nitems"})");
    EXPECT_EQ(MasterDao::mCacheKeepDays, 7);
    EXPECT_EQ(MasterDao::mCacheSizeLimit, 5'000'000'000);
    // In the raw string the doubled backslash is JSON for one backslash followed by n, and
    // FooterVipMessage turns that pair into a line break.
    EXPECT_EQ(MasterDao::FooterVipMessage(), "New\nitems");

    // A section of the wrong kind, here a text and an array in place of objects, is held as null.
    Configure(R"({"cache_type": "x", "src_file_path": [1]})");
    EXPECT_TRUE(MasterDao::mCacheType.IsNull());
    EXPECT_TRUE(MasterDao::mSrcFilePath.IsNull());
}

TEST_F(MasterDaoTest, GoesStaleAfterFifteenMinutes) {
    // Nothing has been merged yet, so the master counts as stale from the start.
    EXPECT_TRUE(MasterDao::isTimeout());
    MergeText("{}");
    // The limit itself is still fresh: 900 seconds pass, and the 901st makes the master stale. The
    // clock is virtual, so the test does not wait.
    Clock::Skip(15 * 60);
    EXPECT_FALSE(MasterDao::isTimeout());
    Clock::Skip(1);
    // A null block is no fault, but unlike the empty object above it does not renew the time of
    // the last merge.
    MergeText("null");
    EXPECT_TRUE(MasterDao::isTimeout());
}

}  // namespace

/*
 * Checks the story's document model by itself, with no stage: hashes are read into units and
 * written back, the unit tree is walked and edited, and pieces get their labels. Single units are
 * read through `Parsed`, where a hash that describes no unit gives a null pointer, while whole
 * stories go through `StoryBody::Parse`, where a fault costs the story and leaves an error in the
 * log. The later tests cover what sits under those reads, such as the reader of each kind of key
 * and the parsing of colour codes.
 */
#include "engine/model/HashForm.h"
#include "tests/engine/model/StoryTest.h"

namespace ScriptEngine {
namespace {

// The result is null when the hash describes no unit, so a caller that does not expect a unit for
// certain has to test it before use.
UnitPtr Parsed(std::string_view json) {
    return Unit::Parse(Json::Parse(json));
}

// A fragment without braces, to be spliced into a larger hash. The two scales differ, so a reader
// or writer that mixed up width and height would be noticed.
const std::string kPlacement = R"("origin":"LEFT","far":"FRONT","width_scale":2,"height_scale":0.5)";

TEST(StoryDocument, EveryKindWritesWhatItRead) {
    // Each hash is the complete written form, so a key absent here must not appear in the output:
    // a choice read without `to_next_sheet` may not gain one. Pairs that differ only in null
    // against "" check that the two stay distinct.
    std::vector<std::string> hashes{
        R"({"article":"camera","units":[{"act":"effect","camera":"FLASH"},{"act":"effect","device":"VIBRATION"}]})",
        R"({"article":"choice","text":"Go","image":"i","particle":"p","point":3,"to_sheet":2,"to_label":"s2.t1"})",
        R"({"article":"choice","text":"","image":"i","particle":"p","point":3,"to_sheet":2,"to_label":"s2.t1"})",
        R"({"article":"selector","style":"ANIMATION","begin":"b","prefab":"Game","units":[]})",
        R"({"article":"text","speaker":null,"message":"Hi","units":[{"act":"balloon","orientation":"SELF"}]})",
        R"({"article":"text","speaker":"","message":"Hi","units":[]})",
        R"({"article":"image","url":"u","name":"n","layer":0,"chara_count":0,"units":[{"act":"far","far":"FRONT"}]})",
        R"({"article":"image","url":"","name":"n","layer":0,"chara_count":0,"units":[]})",
        R"({"article":"selector","style":"DEFAULT","begin":"b","prefab":"","units":[]})",
        R"({"article":"sound","url":"","name":"n","units":[]})",
        R"({"article":"sound","url":"u","name":"n","units":[{"act":"sound","source":"VOICE","effect":"FADE_CROSS"}]})",
        R"({"article":"movie","name":"m.mp4"})",
        R"({"article":"prefab","uri":"u","units":[]})",
        R"({"article":"live2d","uri":"u","face_motion":"f","units":[]})",
        R"({"article":"animation","uri":"a.swf","units":[]})",
        R"({"article":"block","label":"b","units":[{"article":"piece","label":"p","units":[]}]})",
        R"({"article":"alarm","service":"s","uri":"u"})",
        R"({"article":"alarm","service":"","uri":null})",
        R"({"article":"player","units":[{"act":"sleep","span":1.5},{"act":"player_order","order":"NEXT"}]})",
        R"({"act":"jump","switch":"END","to_sheet":4,"to_label":"l"})",
        R"({"act":"particles","type":"FOG","volume":"0.5","speed":"-1","size":"3","far":"FRONT"})",
        R"({"act":"text_color","code":"#FF8000","from":1,"to":4})",
        R"({"act":"text_motion","effect":"BIG"})",
        R"({"act":"fix",)" + kPlacement + "}",
        R"({"act":"move",)" + kPlacement + R"(,"destination":"MORE_BOTTOM"})",
        R"({"act":"shake",)" + kPlacement + R"(,"direction":"VERTICAL"})",
        R"({"act":"swap",)" + kPlacement + R"(,"sub_name_key":"b.png","main_frame_key":45,"sub_frame_key":5})",
    };
    // The five sequence acts share one form, so their hashes are built from the key alone.
    for (std::string key : {"move_bezier", "move_sequence", "color_sequence", "scale_sequence", "rotation_sequence"}) {
        hashes.push_back(R"({"act":")" + key + "\"," + kPlacement + R"(,"span":2,"passes":[[1,2,3,0.5]]})");
    }
    for (const std::string& hash : hashes) {
        UnitPtr unit = Parsed(hash);
        // Stops the test here, since the next line dereferences the unit.
        ASSERT_TRUE(unit) << hash;
        // Writing from a clone means that a field lost by `Clone` fails here just like one lost by
        // the reader or the writer.
        Json written = unit->Clone()->ToHash(), expected = Json::Parse(hash);
        EXPECT_TRUE(written == expected) << written.Dump();
        EXPECT_EQ(written.Members().Keys(), expected.Members().Keys());
    }
}

TEST(StoryDocument, ReadsLeniently) {
    // In turn: a kind's name in the wrong case, a choice with no `text` key at all (a null one is
    // accepted below), a move without its origin and scales, and a value that is no hash.
    for (auto hash :
         {R"({"article":"Text","units":[]})", R"({"article":"choice"})", R"({"act":"move","far":"BACK"})", "3"}) {
        EXPECT_FALSE(Parsed(hash)) << hash;
    }
    // With both keys present, `article` decides the kind, and `units` that are not a list do not
    // spoil the read.
    EXPECT_TRUE(As<ArticleImage>(Parsed(R"({"act":"sleep","article":"image","units":7})")));
    // Unlike a move, a swap may come without its placement.
    EXPECT_EQ(As<ActSwap>(Parsed(R"({"act":"swap","sub_name_key":"b"})"))->Far, FarType::BASE_C);

    auto choice =
        As<ArticleChoice>(Parsed(R"({"article":"choice","text":12,"point":"12","to_sheet":1.5,"to_next_sheet":3})"));
    // Number and text convert both ways, 12 to "12" and "12" to 12, but 1.5 is not cut to 1 for an
    // integer: it gives 0.
    EXPECT_EQ(std::tie(choice->Text, choice->Point, choice->ToSheet, choice->ToNextSheet), std::tuple("12", 12, 0, 3));
    // A caption given as null is none, as are the texts that only a hash fills.
    EXPECT_EQ(As<ArticleChoice>(Parsed(R"({"article":"choice","text":null})"))->Text, std::nullopt);
    EXPECT_EQ(ArticleImage().Url, std::nullopt);
    EXPECT_EQ(ArticleSound().Url, std::nullopt);
    EXPECT_EQ(ArticleSelector().Prefab, std::nullopt);

    auto moves = As<ActSequence>(Parsed(R"({"act":"move_sequence","origin":"left","far":"base_c","width_scale":"abc",
        "height_scale":"2","passes":[[1,5,2],[1,2],[3,"x",4,4],null]})"));
    EXPECT_EQ(moves->Far, FarType::TEMPORARY);
    EXPECT_EQ(std::pair(moves->WidthScale, moves->HeightScale), std::pair(0.0f, 2.0f));
    // A pass with fewer than three numbers, or a null one, still holds its place as a zero point.
    // In [3,"x",4,4] the 3 is kept and nothing after the unreadable "x" counts.
    EXPECT_THAT(moves->Passes, ElementsAre(Point{1, 5, 2}, Point{}, Point{3}, Point{}));
    EXPECT_EQ(moves->Average(), 2);

    // A scale that does not read leaves the one the act had.
    struct ReadFix : ActFix {
        using ActFix::Describe;
    } fix;
    // Set beforehand so that a kept value can be told from a read one: "abc" leaves 3, while "1.5"
    // is read.
    fix.WidthScale = 3;
    HashForm form(Json::Parse(R"({"origin":"LEFT","far":"FRONT","width_scale":"abc","height_scale":"1.5"})"));
    EXPECT_TRUE(fix.Describe(form));
    EXPECT_EQ(std::pair(fix.WidthScale, fix.HeightScale), std::pair(3.0f, 1.5f));
}

TEST(StoryDocument, AFaultEndsTheReadOfTheStory) {
    // One fault each: a null kind, a text without its message, a fix without `height_scale`, null
    // units, and two sheets with the same number.
    for (std::string sheets : {
             R"({"number":1,"units":[{"article":null}]})",
             R"({"number":1,"units":[{"article":"text"}]})",
             R"({"number":1,"units":[{"act":"fix","origin":"LEFT","far":"BACK","width_scale":1}]})",
             R"({"number":1,"units":null})",
             R"({"number":1,"units":[]},{"number":1,"units":[]})",
         }) {
        EXPECT_FALSE(StoryBody::Parse(Json::Parse(R"({"sheets":[)" + sheets + "]}"))) << sheets;
        // Taking the errors on each pass makes every fault log one of its own.
        EXPECT_NE(TakeErrors(), "") << sheets;
    }
}

TEST(StoryDocument, WalksMeetSubclassesAndSharedUnits) {
    auto sheet = std::make_shared<Sheet>();
    auto& block = sheet->Add<ArticleBlock>("b");
    auto& piece = block.Add<ArticlePiece>("p");
    auto move = piece.Add<ArticleImage>().Add<ActMove>().shared_from_this();
    // The same move now stands in three places: once under the image and twice directly in the
    // block.
    block.UnitsAdd(move);
    block.UnitsAdd(move);

    // Counts places, not objects, and matches an `ActMove` as the `ActFix` it derives from.
    EXPECT_EQ(sheet->SearchUnits<ActFix>().size(), 3u);
    // The search starts below the block itself, and finds the piece because a piece is a kind of
    // block.
    EXPECT_EQ(block.Search<ArticleBlock>().get(), &piece);
    EXPECT_EQ(piece.SearchParent<ArticleBlock>().get(), &block);
    EXPECT_EQ(move->SearchParent<Sheet>(), sheet);
    EXPECT_FALSE(move->EqualsDeeply(move->Clone().get()));
    // Takes out one of the block's two entries for the move; the other stays.
    move->RemoveSelf();
    EXPECT_THAT(Titles(block), ElementsAre("[piece] p", "[move]"));

    auto next = std::make_shared<ArticlePiece>("q");
    piece.SetNext(next);
    EXPECT_EQ(piece.GetNext(), next);
    EXPECT_EQ(next->GetPrevious().get(), &piece);  // the chain is walked both ways

    // Units do not keep their parents alive. The sheet frees the block with it, so `block` and
    // `piece` must not be used after this line.
    sheet.reset();
    EXPECT_FALSE(move->GetParent());
}

TEST(StoryDocument, LabelsPiecesOnceAndKeepsOnlyNamedPictures) {
    StoryBody story;
    story.AddSheet(std::make_shared<Sheet>());
    auto& block = story.Sheets.at(1)->Add<ArticleBlock>();
    for (auto label : {"A", "", "A", ""}) block.Add<ArticlePiece>(label).Add<ArticleImage>().Name = "bg.png";
    for (auto name : {"se.mp3", "bg.png"}) story.Resources.Set(name, Resource(name, "data"));

    // A piece that stands on a sheet counts as a block there; a piece within a piece is neither labelled nor filed.
    story.AddSheet(std::make_shared<Sheet>());
    auto& carrier = story.Sheets.at(2)->Add<ArticlePiece>();
    auto& filed = carrier.Add<ArticlePiece>();
    auto& deeper = block.Units[0]->Add<ArticlePiece>("Z");

    // Only the unlabelled pieces use up numbers, and the count runs on across sheets: .0001 and
    // .0002 on the first, .0003 for `filed` on the second.
    story.ResetLabelTable();
    auto titles = Titles(block);
    EXPECT_THAT(titles[1], testing::MatchesRegex(R"(\[piece\] @[0-9a-f]{4}\.0001)"));
    EXPECT_THAT(titles[3], testing::EndsWith(".0002"));
    // Of two pieces with the same label, the later one is found.
    EXPECT_EQ(story.GetPiece("A"), block.Units[2]);
    EXPECT_FALSE(story.GetPiece(""));
    EXPECT_EQ(carrier.Label, "");
    EXPECT_EQ(story.GetPiece(filed.Label).get(), &filed);
    EXPECT_THAT(filed.Label, testing::EndsWith(".0003"));
    EXPECT_FALSE(story.GetPiece(deeper.Label));
    // A second run must change nothing, as the labels made by the first are now the pieces' own.
    story.ResetLabelTable();
    EXPECT_EQ(Titles(block), titles);

    // No article names "se.mp3", so it goes.
    story.GarbageCollectResources();
    EXPECT_THAT(story.Resources.Keys(), ElementsAre("bg.png"));
    EXPECT_EQ(story.Resources.at("bg.png").Data, "data");
}

// A key's reader takes what fits its kind and gives none, 0 or the member with value 0 for anything else: an absent
// key, a null, a fraction or a number past 32 bits for an integer, a name of another case.
TEST(StoryDocument, AKeysReaderTakesWhatFitsAndGivesNothingElse) {
    const Json hash = Json::Parse(R"({"text": "12", "number": 12, "half": "1.5", "fraction": 2.5, "huge": "3000000000",
                                      "null": null, "far": "BASE_C", "lower": "base_c", "word": "soft"})");
    // "3000000000" is past 2147483647, the largest 32-bit integer, and must give 0, not a wrapped
    // negative number.
    const std::pair<const char*, int> ints[] = {{"text", 12}, {"number", 12}, {"half", 0},    {"fraction", 0},
                                                {"huge", 0},  {"null", 0},    {"missing", 0}, {"word", 0}};
    for (const auto& [key, value] : ints) EXPECT_EQ(Unit::IntParse(hash, key), value) << key;
    EXPECT_FLOAT_EQ(Unit::FloatParse(hash, "half"), 1.5f);
    EXPECT_FLOAT_EQ(Unit::FloatParse(hash, "word"), 0);
    EXPECT_EQ(Unit::StringParse(hash, "number"), "12");
    EXPECT_EQ(Unit::StringParse(hash, "null"), std::nullopt);
    EXPECT_EQ(Unit::StringParse(hash, "missing"), std::nullopt);
    EXPECT_EQ(Unit::EnumParse<FarType>(hash, "far"), FarType::BASE_C);
    EXPECT_EQ(Unit::EnumParse<FarType>(hash, "lower"), FarType::TEMPORARY);
    // This conversion ignores case, while `EnumParse` above does not, so the same "base_c" gives
    // different members.
    EXPECT_EQ(Unit::String2Enum<FarType>("base_c"), FarType::BASE_C);

    // Only the hashes of a list are read, and those that describe no unit are passed over.
    Sheet sheet;
    EXPECT_FALSE(sheet.RetrieveUnits(Json::Parse("[]")));
    EXPECT_FALSE(sheet.RetrieveUnits(hash, "missing"));
    // An unknown kind such as "nope" is skipped, whereas a null kind is a fault that ends the read
    // of a story.
    EXPECT_TRUE(sheet.RetrieveUnits(Json::Parse(R"([5, {"article": "nope"}, {"article": "text", "message": "Hi",
                                                    "units": []}])")));
    ASSERT_EQ(sheet.Units.size(), 1u);
    EXPECT_EQ(As<ArticleText>(sheet.Units[0])->Message, "Hi");
}

TEST(StoryDocument, AModelIsTheSameWhenItsNamesAre) {
    ArticleLive2D model, other;
    model.Uri = other.Uri = "m";
    model.FaceMotion = other.FaceMotion = "smile";
    EXPECT_TRUE(model.IsEquals(&other));
    other.BodyMotion = "wave";
    EXPECT_FALSE(model.IsEquals(&other));
    // Comparing with no model is allowed and gives false.
    EXPECT_FALSE(model.IsEquals(nullptr));
}

TEST(StoryDocument, AColourCodeThatIsNoColourIsBlack) {
    ActTextColor act;
    act.ColorCode = "#FF8000";
    EXPECT_EQ(act.GetColor(), Color::Rgb(0xFF8000));
    // Only "#" with exactly six hex digits counts; these codes are empty, lack the "#", have three
    // or eight digits, or have letters that are not hex.
    for (auto code : {"", "FF8000", "#F80", "#FF800080", "#zzzzzz"}) {
        act.ColorCode = code;
        EXPECT_EQ(act.GetColor(), Color::Black()) << code;
    }
}

}  // namespace
}  // namespace ScriptEngine

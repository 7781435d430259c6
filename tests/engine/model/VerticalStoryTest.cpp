/*
 * Checks how the loader turns a vertical script, a list of records, into a story of blocks, and
 * which files it names and reads on the way. The fixture installs a vertical host and points the
 * shared configuration at a temporary folder before a test loads anything. Most tests load the
 * rooftop script or a small script written in place, then inspect blocks by position on sheet 1.
 * The file tests go through the loader's list of names and its resources, and take errors from the
 * shared log.
 */
#include "tests/engine/model/StoryTest.h"
#include "tests/support/TempDir.h"

namespace ScriptEngine {
namespace {

using Type = StoryJsonConvert::ResourceType;

struct VerticalStory : testing::Test {
    VerticalStory() {
        Host::Install(std::make_unique<VerticalHost>());
        // Files are looked up below this folder, sounds in its audio folder. The members are ready
        // before the constructor body runs, so folder can be used here.
        Config::Instance()->TempJsonDir = folder.path / "title";
    }

    TempDir folder;
    const std::string script = Files::Read(SourceFile("tests/fuzz/corpus/vertical/rooftop.json"));
};

TEST_F(VerticalStory, GivesEachRecordItsBlock) {
    auto story = Loader().TryLoad(script);
    // Position in this list is the block's position on the sheet, one block for each record. An
    // empty list is a record that leaves its block without children; it still takes a place, so
    // later positions match.
    const std::vector<std::string> expected[] = {
        {},
        {"[piece] s1.t1.l1"},
        {"[image] roof.jpg", "[sound] wind.mp3", "[piece] s1.t2.before", "[image] storyEffect_42_img_png01.png",
         "[image] kai_01.png", "[image] mina_01.png", "[sound] night.mp3", "[piece] s1.t2.before", "[piece] s1.t2.l1",
         "[piece] s1.t2.selector"},
        {},
        {"[image] roof.jpg", "[image] storyEffect_42_img_png01.png", "[image] face.png", "[image] body.png",
         "[sound] night.mp3", "[piece] s1.t4.l1", "[piece] s1.t4.after"},
        {"[image] ", "[sound] "},
        {},
        {},
        {"[piece] s1.t8.end"},
    };
    // Stops the test on a wrong count, since the loop below would ask for blocks that do not
    // exist.
    ASSERT_EQ(story->Sheets.at(1)->Units.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(Titles(*BlockOf(*story, i)), expected[i]) << i;

    UnitPtr line = BlockOf(*story, 2);
    EXPECT_EQ(BlockOf(*story, 1)->Search<ArticleText>()->Speaker, "__STORY_CHAPTER__:Chapter 1");
    // The reader's names from the host are already filled into the message, while the speaker
    // table below still holds first_name.
    EXPECT_EQ(line->Search<ArticleText>()->Speaker.value_or("") + "|" + line->Search<ArticleText>()->Message,
              "Ada|I am Ada Vale.");
    EXPECT_EQ(story->Speakers.at(1).Name, "first_name");
    EXPECT_EQ(line->Search<ActEffect>()->Camera, CameraEffectType::WHITE_IN);
    EXPECT_EQ(line->Search<ActParticles>()->Volume, -80);
    EXPECT_EQ(BlockOf(*story, 4)->Search<ActParticles>()->Volume, 80);

    // Position 4 of this block is kai_01.png in the list above. Two characters share the block,
    // which is why the count is 2 and this one stands at the left.
    auto kai = As<ArticleImage>(line->Units[4]);
    EXPECT_EQ(std::tuple(kai->Layer, kai->CharaCount, kai->CorrectFar), std::tuple(2, 2, FarType::BASE_L));
    EXPECT_THAT(Titles(*kai), ElementsAre("[fix]", "[color_sequence]"));
    EXPECT_THAT(kai->Search<ActColorSequence>()->Passes, ElementsAre(Point{1, 1, 1, 0}, Point{1, 1, 1, 1}));

    auto selector = line->Search<ArticleSelector>();
    // Both targets are joined into one text: the first option leads to s1.t4, the second to s1.t0.
    EXPECT_EQ(selector->GetChoice(0)->ToLabel + selector->GetChoice(1)->ToLabel, "s1.t4s1.t0");
}

// Every background of the script hangs the same placement, which gains an empty move and scale for each of them.
TEST_F(VerticalStory, TheSharedBackgroundPlacementGainsTwoSequencesForEachBackground) {
    auto story = Loader().TryLoad(script);
    auto placement = BlockOf(*story, 2)->Search<ActFix>();
    // Compares pointers: blocks 2 and 4 hold the same object, so changing the placement of one
    // background changes the other. Two backgrounds with a move and a scale each give the four
    // children below.
    EXPECT_EQ(placement, BlockOf(*story, 4)->Search<ActFix>());
    EXPECT_THAT(Titles(*placement),
                ElementsAre("[move_sequence]", "[scale_sequence]", "[move_sequence]", "[scale_sequence]"));
    auto move = placement->Search<ActMoveSequence>();
    EXPECT_EQ(std::tuple(move->Far, move->Origin, move->WidthScale, move->HeightScale, move->Passes.size()),
              std::tuple(FarType::BACKGROUND, AnchorType::CENTER, 0.0f, 1.0f, size_t{0}));
}

TEST_F(VerticalStory, PlacesCharactersByTheSlotsInUse) {
    // A lone character stands in the centre whether it uses slot 1 or 2. Slots 2 and 3 without 1
    // both go to the right, and only all three together spread over left, centre and right.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"1", {"1.png BASE_C CENTER"}},
        {"2", {"2.png BASE_C CENTER"}},
        {"23", {"2.png BASE_R RIGHT", "3.png BASE_R RIGHT"}},
        {"123", {"1.png BASE_L LEFT", "2.png BASE_C CENTER", "3.png BASE_R RIGHT"}},
    };
    for (const auto& [slots, expected] : cases) {
        // This key shares the prefix of the slots but is not one, so it must add no picture.
        Json record{{"People_Area_Face", "unused"}};
        for (char slot : slots) record.Set(std::string("People_Area_") + slot, {{"img", std::string(1, slot)}});
        EXPECT_EQ(Placements(*BlockOf(*Loader().TryLoad("[" + record.Dump() + "]"), 0)), expected);
    }
}

TEST_F(VerticalStory, AChapterOpeningTheScriptFadesInAndWaitsForATap) {
    // The chapter record is the first of the script, the case in which the block fades in and has
    // no player to move it on.
    UnitPtr block = BlockOf(*Loader().TryLoad(R"([{"Story_Start_Image_Flag":1}])"), 0);
    EXPECT_EQ(block->Search<ActEffect>()->Camera, CameraEffectType::FADE_IN);
    EXPECT_FALSE(block->Search<ArticlePlayer>());
}

TEST_F(VerticalStory, ListsItsFilesAndReadsThemUnlessPreloading) {
    // One file has content, one is empty, and roof.jpg is not written at all, which gives the
    // three outcomes checked below. Length() is 0 for both an empty and an absent file, so only
    // Data tells them apart.
    Files::Write(folder.path / "title/audio/night.mp3", "music");
    Files::Write(folder.path / "title/audio/wind.mp3", "");
    auto story = Loader().TryLoad(script);
    EXPECT_EQ(story->Resources.at("night.mp3").Data, "music");
    // A file that is there but empty is read as no bytes; one that cannot be read has none.
    EXPECT_EQ(story->Resources.at("wind.mp3").Data, "");
    EXPECT_EQ(story->Resources.at("roof.jpg").Data, std::nullopt);
    EXPECT_EQ(story->Resources.at("roof.jpg").Length(), 0u);

    // With this flag set, the names are still listed and every resource has an entry, but no bytes
    // are read, not even for night.mp3, which exists. The loader is kept in a variable because its
    // story is examined after the call.
    Config::Instance()->preLoadFlag = 1;
    Loader loader;
    auto names = *loader.GetJsonUseImageList(script);
    for (const auto& [name, resource] : loader.Story->Resources) {
        EXPECT_EQ(resource.Data, std::nullopt) << name;
        EXPECT_EQ(resource.Length(), 0u) << name;
    }
    EXPECT_THAT(names.at(Type::CHARA_IMG),
                ElementsAre("kai_01.png", "kai_02.png", "mina_01.png", "mina_02.png", "face", "body.png"));
    EXPECT_THAT(names.at(Type::BGM), ElementsAre("night.mp3"));
    // What is no list of records is no script, and is not logged; a file named as two kinds is a fault of the script.
    for (auto bad : {"{}", "[", "null"}) {
        EXPECT_FALSE(Loader().GetJsonUseImageList(bad)) << bad;
        EXPECT_EQ(TakeErrors(), "") << bad;
    }
    EXPECT_FALSE(Loader().GetJsonUseImageList(R"([{"Sound_Se":"a.mp3","Sound_Bgm":"a.mp3"}])"));
    EXPECT_THAT(TakeErrors(), HasSubstr("Loader.Load(): "));
}

TEST_F(VerticalStory, ANameCannotLeaveItsFolder) {
    // From title/audio, ../../secret leads exactly to this file. It exists, so the name itself
    // must be what is refused, not a failed read.
    Files::Write(folder.path / "secret", "private");
    Files::Write(folder.path / "title/audio/doors/open.mp3", "creak");
    Loader loader;
    auto names = *loader.GetJsonUseImageList(R"([{"Sound_Se":"../../secret"},{"Sound_Se":"doors/open.mp3"}])");
    // The refused name is missing from both the list and the resources, yet the record after it is
    // still handled. A subfolder such as doors is allowed.
    EXPECT_THAT(names.at(Type::SE), ElementsAre("doors/open.mp3"));
    EXPECT_THAT(loader.Story->Resources.Keys(), ElementsAre("doors/open.mp3"));
    EXPECT_EQ(loader.Story->Resources.at("doors/open.mp3").Data, "creak");
    EXPECT_THAT(TakeErrors(), HasSubstr("../../secret"));
}

}  // namespace
}  // namespace ScriptEngine

// The content build's story compiler, judged by what the loader makes of its output.
#include <cstdlib>

#include "platform/data/Format.h"
#include "tests/engine/model/StoryTest.h"
#include "tests/support/TempDir.h"

namespace ScriptEngine {
namespace {

// Each test gets its own temporary folder. Compile must succeed before Play, because it fills
// report and story; Play then walks story and records in blocks where each line was found.
struct StoryCompiler : testing::Test {
    // Gives what the compiler printed, and whether it succeeded.
    std::pair<std::string, bool> Run(const std::filesystem::path& source, const std::string& options = "") {
        // Running inside the folder lets a bare name such as long.story resolve there, while the
        // absolute paths from Example still work. Paths are quoted so that spaces survive; options
        // are left bare so that "-o script --files ." splits into separate arguments. Both output
        // streams land in one file, so a report and an error message are read the same way.
        std::string command = Format("cd '{0}' && python3 '{1}' '{2}' {3} >printed 2>&1", folder.path.string(),
                                     SourceFile("sample/content/story").string(), source.string(), options);
        // Only exit status 0 counts as success, and the && makes a failed cd count as a failure
        // too.
        bool succeeded = std::system(command.c_str()) == 0;
        return {Files::Read(folder.path / "printed"), succeeded};
    }

    // Compiles in two runs. The first only asks for the report, which lists the files to be
    // packed; the second writes the script once those files exist. A fatal assertion here returns
    // from this method alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Compile(const std::filesystem::path& source) {
        auto [printed, succeeded] = Run(source);
        ASSERT_TRUE(succeeded) << printed;
        report = Json::Parse(printed);
        // Each packed file holds its own name as content, so a test can tell from a resource's
        // data that the right file was packed under that name.
        for (const Json& name : report["packed"].Items()) Files::Write(folder.path / name.AsString(), name.AsString());
        ASSERT_TRUE(Run(source, "-o script --files .").second);
        story = Loader().TryLoad(Files::Read(folder.path / "script"));
        ASSERT_TRUE(story) << TakeErrors();
    }

    static std::filesystem::path Example(const std::string& format) {
        return SourceFile("tests/engine/model/stories") / (format + ".story");
    }

    // Reads the story as the player does, giving these answers, and notes the block of each line.
    std::vector<std::string> Play(std::vector<int> answers = {}) {
        // Starts at sheet 1 and moves to the next number unless told otherwise, ending at the
        // first number the story lacks. A choice that names a sheet only sets afterEnd; that takes
        // effect when a jump piece is reached, so the lines between the choice and the jump are
        // still read.
        std::vector<std::string> lines;
        for (int sheet = 1; story->Sheets.contains(sheet);) {
            int next = sheet + 1, afterEnd = next;
            auto pieces = story->Sheets.at(sheet)->SearchUnits<ArticlePiece>();
            for (size_t at = 0; at < pieces.size();) {
                // The index moves on before the piece is examined, so that a choice can overwrite
                // it with its own target.
                const auto piece = pieces[at++];
                if (auto text = piece->Search<ArticleText>()) {
                    lines.push_back(NameOf(text->Speaker.value_or("")) + text->Message);
                    // The finished line is the key. A line met twice keeps its latest block, and
                    // blocks gathered by earlier calls stay.
                    blocks[lines.back()] = piece->GetParent();
                } else if (auto selector = piece->Search<ArticleSelector>()) {
                    // Each choice uses up one answer. Too few answers make at() throw, which also
                    // catches a choice the test did not expect.
                    auto choice = selector->GetChoice(answers.at(0));
                    answers.erase(answers.begin());
                    if (choice->ToNextSheet > 0) afterEnd = choice->ToNextSheet;
                    // Searches from the first piece of the sheet. The added dot keeps s1.t1 from
                    // matching s1.t10.l0, and at() throws if no piece carries the label instead of
                    // running past the end.
                    for (at = 0; !pieces.at(at)->Label.starts_with(choice->ToLabel + ".");) ++at;
                } else if (piece->Search<ActJump>()) {
                    next = afterEnd;
                    break;
                } else if (piece->Label.ends_with(".full")) {
                    lines.push_back("…");
                }
            }
            sheet = next;
        }
        return lines;
    }

    std::string NameOf(const std::string& speaker) {
        if (speaker.empty() || speaker == Config::NO_NAME) return "";
        // A speaker such as [1] is a number to look up in the story's speakers: stoi reads from
        // after the bracket and stops at the closing one. Any other speaker is taken as the name
        // itself. The bar divides name from message in the expected lines.
        return (speaker[0] == '[' ? story->Speakers.at(std::stoi(speaker.substr(1))).Name : speaker) + "|";
    }

    TempDir folder;
    Json report;
    std::shared_ptr<StoryBody> story;
    std::map<std::string, UnitPtr> blocks;
};

TEST_F(StoryCompiler, EveryWayThroughAStageStoryReadsAsWritten) {
    ASSERT_NO_FATAL_FAILURE(Compile(Example("stage")));
    // The first list holds the answers, the second the lines that follow the shared opening.
    // Answers 1 and 2 to the first choice must meet no second choice, or Play would run out of
    // answers and throw.
    const std::pair<std::vector<int>, std::vector<std::string>> ways[] = {
        {{0, 0}, {"Rowan|I hoped so.", "[USER_FIRST_NAME]|Why?", "They listened to the rain.", "…", "Morning came."}},
        {{0, 1}, {"Rowan|I hoped so.", "…", "They listened to the rain.", "…", "Morning came."}},
        {{1}, {"Outside: nobody."}},
        {{2}, {"She hesitated.", "They listened to the rain.", "…", "Morning came."}},
    };
    for (auto [answers, lines] : ways) {
        // The pair is copied out of the table, so the opening can be put in front of it here.
        lines.insert(lines.begin(), {"The door had been left open.", "Rowan|You came, [USER_FIRST_NAME].",
                                     "Mrs Pell|Mind the orchids & the step!", "[USER_FIRST_NAME]|I will."});
        EXPECT_EQ(Play(answers), lines);
    }
    EXPECT_EQ(report["choices"][0]["options"][0].Dump(),
              R"({"number":1,"text":"Stay","hearts":20,"points":10,"flag":"stayed"})");
    EXPECT_EQ(story->Sheets.at(report["choices"][1].Get<int>("sheet"))->Search<ArticleSelector>()->Prefab, "Dial");
}

TEST_F(StoryCompiler, RestatesTheStageAndPlaysCuesOnce) {
    ASSERT_NO_FATAL_FAILURE(Compile(Example("stage")));
    // All three branches are played for their blocks alone; a line on a branch not taken would be
    // missing from the lookups below.
    for (auto answers : {std::vector{0, 0}, {1}, {2}}) Play(answers);

    UnitPtr entrance = blocks.at("Rowan|You came, [USER_FIRST_NAME]."), reply = blocks.at("[USER_FIRST_NAME]|I will.");
    // The entrance block has door.mp3, while the later reply block repeats the pictures and
    // evening.mp3 without it. That is the difference between restating the stage and playing a cue
    // again.
    EXPECT_THAT(Titles(*entrance),
                ElementsAre("[image] glasshouse.jpg", "[image] rowan_smile.png", "[sound] evening.mp3",
                            "[sound] door.mp3", "[image] rain.png", "[piece] s1.t2.l0"));
    // The same picture sits at position 1 in both blocks. It has two move points on its entrance
    // and none when restated, so it does not move in again, yet its scale of 1.2 is carried over.
    EXPECT_THAT(entrance->Units[1]->Search<ActMoveSequence>()->Passes, ElementsAre(Point{1, 0}, Point{}));
    EXPECT_THAT(Titles(*reply),
                ElementsAre("[image] glasshouse.jpg", "[image] rowan_smile.png", "[image] pell_stern.png",
                            "[sound] evening.mp3", "[image] rain.png", "[piece] s1.t4.l0"));
    EXPECT_THAT(reply->Units[1]->Search<ActMoveSequence>()->Passes, IsEmpty());
    EXPECT_FLOAT_EQ(reply->Units[1]->Search<ActScaleSequence>()->Average(), 1.2f);
    EXPECT_EQ(reply->Units[2]->Search<ActColorSequence>()->Passes.back().t, 0);
    EXPECT_EQ(blocks.at("Mrs Pell|Mind the orchids & the step!")->Search<ActTextBalloon>()->Orientation,
              BalloonOrientationType::LEFT);
    EXPECT_THAT(Placements(*blocks.at("She hesitated.")),
                ElementsAre("glasshouse.jpg BACKGROUND CENTER", "rowan_smile.png BASE_C CENTER"));
    EXPECT_THAT(Placements(*blocks.at("Outside: nobody.")), ElementsAre("lane-b-a.jpg BACKGROUND MORE_RIGHT"));

    for (auto name : {"moth.bytes", "laneb.jpg", "rowan_blink.png", "heart.png"})
        EXPECT_EQ(story->Resources.at(name).Data, name);
    EXPECT_EQ(report["served"].Dump(), R"(["door.mp3","evening.mp3","pell_1.mp3","storm.mp4"])");

    // The app fetches only the first sound or movie of each step.
    std::set<std::string> fetched;
    // Equality works both ways: every served file has to come first in some block, and nothing
    // unserved may. The entrance block lists evening.mp3 ahead of door.mp3, so door.mp3 must lead
    // another block.
    for (const auto& [number, sheet] : story->Sheets) {
        for (const UnitPtr& block : sheet->Units) {
            auto sound = block->Search<ArticleSound>();
            auto movie = block->Search<ArticleMovie>();
            if (sound || movie) fetched.insert(sound ? sound->Name : movie->Name);
        }
    }
    EXPECT_EQ(fetched, report.Get<std::set<std::string>>("served"));
}

TEST_F(StoryCompiler, AVerticalStoryRepeatsWhatFollowsItsBranches) {
    // The host decides that the story is vertical and supplies the name Ada, so it has to be in
    // place before Compile loads the script.
    Host::Install(std::make_unique<VerticalHost>());
    ASSERT_NO_FATAL_FAILURE(Compile(Example("vertical")));
    EXPECT_THAT(Play({0}), ElementsAre("__STORY_CHAPTER__:Chapter 1|The Roof", "Kai|Up here, Ada!", "Ada|Coming.",
                                       "The lights went out."));
    EXPECT_THAT(Play({1}), ElementsAre(testing::_, testing::_, "She ducked.", "The lights went out."));

    // What the first branch stopped is still there in the second.
    EXPECT_THAT(Titles(*blocks.at("She ducked.")),
                ElementsAre("[image] roof.jpg", "[image] storyEffect_43_img_png01.png", "[image] face.png",
                            "[image] body.png", "[sound] night.mp3", testing::_));
    EXPECT_THAT(Titles(*blocks.at("Ada|Coming.")), ElementsAre("[image] roof.jpg", "[sound] wind.mp3", "[image] ",
                                                               "[image] kai_smile.png", "[sound] ", testing::_));

    std::set<std::string> wanted;
    // The loader lists bare file names by type. Each gets the server folder of its type in front
    // before the comparison with the report, so a file listed under the wrong type fails as well.
    auto names = *Loader().GetJsonUseImageList(Files::Read(folder.path / "script"));
    for (const auto& [type, files] : names) {
        for (const auto& file : files)
            wanted.insert(StoryJsonConvert::ResourcePath.at(type)[StoryJsonConvert::RES_SERVER] + file);
    }
    EXPECT_EQ(wanted, report.Get<std::set<std::string>>("served"));
}

TEST_F(StoryCompiler, WritesLinesAsTheNovelChatAndComicViewsWantThem) {
    ASSERT_NO_FATAL_FAILURE(Compile(Example("novel")));
    EXPECT_THAT(Play({0}), ElementsAre("…", "The letter was unsigned.", "…", "Ives|: “Aloud, please.”"));

    // Compiling again replaces report and story, while files of the earlier story stay in the
    // folder.
    ASSERT_NO_FATAL_FAILURE(Compile(Example("chat")));
    EXPECT_THAT(Play(), ElementsAre("Theo|\"Awake?\"", "[USER_FIRST_NAME]|(Barely.)", "Theo|<moon_stamp.png>",
                                    "Ten minutes pass."));
    EXPECT_EQ(report["served"].Dump(), R"(["Theo_icon.png","icon_heroine.png","moon_stamp.png"])");

    // Speaker 31 is nobody, so a long comic has to step over it.
    std::string source = Files::Read(Example("comic"));
    // Pages 4 to 40 are added to the example, which must supply 1 to 3 itself. Each page reads as
    // its number and a bar; a page given the nameless speaker would lose both, so page 31 would
    // not read "31|".
    for (int page = 4; page <= 40; ++page) source += Format("@page {0}\n", page);
    Files::Write(folder.path / "long.story", source);
    ASSERT_NO_FATAL_FAILURE(Compile("long.story"));
    auto pages = Play();
    ASSERT_EQ(pages.size(), 40u);
    for (int page = 1; page <= 40; ++page) EXPECT_EQ(pages[page - 1], Format("{0}|", page));
}

TEST_F(StoryCompiler, NamesTheLineOfAMistake) {
    const std::pair<std::string, std::string> cases[] = {
        {"Hi\nRowen: Hello", "2: 'Rowen' is not in the cast"},
        {"@dance", "1: unknown command"},
        {"@bg", "1: @bg: missing"},
        {"@show You move=UP", "1: 'UP' is not one of"},
        {"@format chat\n@bg a.jpg", "2: a chat story has no @bg"},
        {"Hi\n@jump nowhere", "2: there is no label"},
        {"== top\nHi\n@jump top", "3: a jump can only go forward"},
        {"Hi\n@end\nLost", "3: nothing leads to this line"},
        {"Hi\n@sound a.mp3", "2: an effect is still waiting"},
        {"Hi\n@choice\n* A\n* B\n  Bye", "3: this option needs a line"},
    };
    for (const auto& [source, message] : cases) {
        Files::Write(folder.path / "bad.story", source);
        auto [printed, succeeded] = Run("bad.story");
        EXPECT_FALSE(succeeded);
        // Only the start is compared, so the compiler may add detail after it. The file is named
        // just as it was given on the command line.
        EXPECT_THAT(printed, testing::StartsWith("bad.story:" + message));
    }
}

}  // namespace
}  // namespace ScriptEngine

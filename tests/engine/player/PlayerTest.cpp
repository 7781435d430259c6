/*
 * Drives a bare Player through small scripts, with no stage around it. The fixture's tests fill
 * the script first and then call Load, which hands the script and the shared config to the player.
 * From there SelectChoice, Next, Back and Replay move the player, and the tests compare the
 * current message, the recorded answers, the history and the status. The last two tests check the
 * blocks built from a player's current state.
 */
#include "engine/player/Player.h"

#include "engine/player/BlockData.h"

#include "platform/core/Task.h"
#include "tests/engine/Script.h"

namespace ScriptEngine {
namespace {

struct Cursor : testing::Test {
    // May be called again on the same player to start over, as the tests do after finishing a
    // script, after an answer and after an error.
    void Load() {
        player.SetConfig(config);
        player.Load(script.story, *config);
    }

    std::string Message() const { return player.CurrentText ? player.CurrentText->Message : ""; }

    // The messages from the current one up to a choice or the end.
    std::vector<std::string> ReadOn() {
        std::vector<std::string> messages;
        // The current message is taken before the first step, so this works right after Load or
        // SelectChoice. Pieces without text add nothing. The cap of 20 messages is tested before
        // Next, so a script that keeps circling through text still ends the loop.
        do {
            if (player.CurrentText) messages.push_back(Message());
        } while (messages.size() < 20 && player.Next());
        return messages;
    }

    Script script;
    std::shared_ptr<Config> config = std::make_shared<Config>();
    Player player;
};

TEST_F(Cursor, ReadsSheetAfterSheetWithTheNamesFilledIn) {
    config->UserFirstName = "Ada";
    // Speaker 3 is the only one set: the unknown [4] stays as written, while the leading [31]
    // drops out and the missing last name becomes nothing.
    script.story->Speakers.Set(3, {"Rowan"});
    script.Say({"[31]Hello, [USER_FIRST_NAME][USER_LAST_NAME].", "two"});
    script.NextSheet();
    script.Say("[3] smiled at [4].");
    Load();
    EXPECT_THAT(ReadOn(), ElementsAre("Hello, Ada.", "two", "Rowan smiled at [4]."));
    EXPECT_EQ(player.Status, Player::StatusType::Finished);
}

TEST_F(Cursor, OnlyAJumpMarkedEndFollowsTheChoicesNextSheet) {
    script.Ask({{"stay", "stay", 0, 3}, {"go", "go", 0, 3}});
    script.Say("staying", "stay");
    // Keeps "going" from being read after "staying". Both choices name sheet 3, yet only this path
    // leads straight there; the other runs off the end of sheet 1 and reads "second" first.
    script.Piece().Add<ActJump>().Switch = SwitchType::END;
    script.Say("going", "go");
    script.NextSheet();
    script.Say("second");
    script.NextSheet();
    script.Say("third");

    Load();
    EXPECT_FALSE(player.Next());
    EXPECT_FALSE(player.AreAllChoicesFilled());
    player.SelectChoice(1);
    EXPECT_THAT(ReadOn(), ElementsAre("going", "second", "third"));
    // Answers go in from 0 and are recorded from 1, under the sheet's number: answer 1 on sheet 1
    // becomes {"1": "2"}.
    EXPECT_EQ(player.Choiced(), (Json{{"1", "2"}}));
    EXPECT_TRUE(player.AreAllChoicesFilled());

    Load();
    player.SelectChoice(0);
    EXPECT_THAT(ReadOn(), ElementsAre("staying", "third"));
}

TEST_F(Cursor, AChoiceMayLeadStraightToAnotherAndTheSheetKeepsItsFirstAnswer) {
    script.Ask({{"on", "again"}});
    script.Ask({{"left", "left"}, {"right", "right"}}, "again");
    script.Say({"left", "right"});
    Load();
    player.SelectChoice(0);
    ASSERT_TRUE(player.CurrentSelector);
    player.SelectChoice(1);
    EXPECT_EQ(Message(), "right");
    // The second answer would be recorded as "2"; the "1" of the first one stays.
    EXPECT_EQ(player.Choiced(), (Json{{"1", "1"}}));
}

// The app numbers the choices it shows among the choices alone, whatever else the menu holds.
TEST_F(Cursor, AnAnswerCountsTheChoicesOnlyAndIsRecordedAndToldAsSuch) {
    // The inserted text takes position 1 in the menu, so "Go right" moves to position 2 and must
    // still be reached by answer 1.
    script.Ask({{"Go left", "left"}, {"Go right", "right"}, {"Stay", "stay"}}, "ask")
        .UnitsInsert(1, std::make_shared<ArticleText>());
    script.Say({"left", "right", "stay"});
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "left", "Go left"}, {1, "right", "Go right"}, {2, "stay", "Stay"}};
    for (const auto& [answer, message, choice] : cases) {
        Load();
        player.SelectChoice(answer);
        EXPECT_EQ(player.Status, Player::StatusType::Playing) << choice;
        EXPECT_EQ(Message(), message) << choice;
        EXPECT_EQ(player.Choiced(), (Json{{"1", std::to_string(answer + 1)}})) << choice;
        EXPECT_THAT(player.HistoryJson(),
                    HasSubstr(R"({"sheet":1,"label":"ask","choice":")" + std::string(choice) + "\"}"));
    }
    Load();
    // The menu holds four units but three choices, so 3 is already out of range.
    player.SelectChoice(3);
    EXPECT_EQ(player.Status, Player::StatusType::Error);
    EXPECT_THAT(TakeErrors(), HasSubstr("Player.SelectChoice(): "));
}

TEST_F(Cursor, AChoiceThatLandsOnAJumpGoesOnFromItsTarget) {
    script.Ask({{"on", "jump"}});
    script.Piece("jump").Add<ActJump>().ToLabel = "target";
    script.Say({"passed over", "target", "last"});
    Load();
    player.SelectChoice(0);
    EXPECT_THAT(ReadOn(), ElementsAre("target", "last"));
}

TEST_F(Cursor, BackGivesStillCopiesAndStopsBeforeAChoice) {
    script.Ask({{"on", "one"}});
    auto& one = script.Say("one", "one");
    one.Search<ArticleText>()->Add<ActTextMotion>();
    script.Show(one, Color::Black()).Units = {std::make_shared<ActMove>()};
    one.Add<ArticleSound>();
    script.Say("two");
    Load();
    player.SelectChoice(0);
    player.Next();

    // Going back gives a picture fixed in place, a text without its motion and no sound, so
    // nothing plays a second time.
    ASSERT_TRUE(player.Back());
    const auto image = player.CurrentImages[static_cast<int>(FarType::BASE_C)];
    EXPECT_TRUE(image->Search<ActFix>() && !image->Search<ActMove>());
    EXPECT_THAT(player.CurrentText->Units, IsEmpty());
    EXPECT_FALSE(player.Sounds[0]);
    // The piece before "one" is the choice, and Back does not cross it.
    EXPECT_FALSE(player.Back());

    ASSERT_TRUE(player.Replay());
    EXPECT_TRUE(player.Sounds[0] && player.CurrentText->Search<ActTextMotion>());
    EXPECT_THAT(ReadOn(), ElementsAre("one", "two"));
}

TEST_F(Cursor, TellsItsHistoryAndResumesFromIt) {
    script.Say("one", "one").Search<ArticleText>()->Speaker = "Rowan";
    script.Ask({{"no", "two"}, {"yes", "two"}}, "ask");
    script.Say({"two", "three"});
    Load();
    ReadOn();
    player.SelectChoice(1);
    EXPECT_THAT(player.HistoryText(), ElementsAre("Rowan\none", "\ntwo"));
    EXPECT_EQ(player.HistoryJson(), R"([{"sheet":1,"label":"one","speaker":"Rowan","text":"one"},)"
                                    R"({"sheet":1,"label":"ask","choice":"yes"},)"
                                    R"({"sheet":1,"label":"two","speaker":"","text":"two"}])");

    // The labels and answers are read from the player before Destory is called on it. The extra
    // key "x" is no sheet number, and it is gone from the answers after Load.
    config->Parse({{"sheet_number", 1},
                   {"sheet_label", "two"},
                   {"player_history", player.HistoryLabels()},
                   {"choice_answer", player.Choiced().Set("x", "3")}});
    player.Destory();
    // Outside the history there is no label at all, where an empty one would name a sheet's first piece.
    const std::optional<std::string> label = Player().CurrentUnitLabel();
    EXPECT_FALSE(label.has_value());
    Load();
    EXPECT_EQ(player.CurrentPointerString(), "two[2/3]");
    EXPECT_EQ(player.Choiced(), (Json{{"1", "2"}}));
    player.SeekHistory("one");
    EXPECT_EQ(Message(), "one");
    // "three" had not been read when the history was taken, so seeking it ends on the last piece
    // read rather than staying on "one".
    player.SeekHistory("three");
    EXPECT_EQ(Message(), "two");
}

// Led back to a piece whose chain runs into the choice already read, the reader meets that choice again.
TEST_F(Cursor, APieceLedBackToGoesOnAlongItsChainIntoWhatWasReadBefore) {
    script.Piece("start").Add<ActJump>().ToLabel = "ask";
    script.Say("two", "two");
    script.Ask({{"back", "two"}, {"on", "four"}}, "ask");
    script.Say("four", "four");
    Load();
    // The leading jump is followed within Load, so the choice is current without a call to Next.
    ASSERT_TRUE(player.CurrentSelector);
    player.SelectChoice(0);
    EXPECT_EQ(Message(), "two");
    ASSERT_TRUE(player.Next());
    EXPECT_EQ(player.CurrentPointerString(), "ask[1/3]");
    ASSERT_TRUE(player.CurrentSelector);
    player.SelectChoice(1);
    EXPECT_THAT(ReadOn(), ElementsAre("four"));
    EXPECT_EQ(player.Status, Player::StatusType::Finished);
}

// Makes the answer run inside a task; the co_return is what turns this function into a coroutine.
// Only the pointer is kept, so the player must outlive the stepping.
Task Answer(Player* player, int choice) {
    player->SelectChoice(choice);
    co_return;
}

TEST_F(Cursor, ABadAnswerOrACircleOfJumpsIsAnError) {
    script.Ask({{"on", "circle"}});
    auto& circle = script.Piece("circle");
    for (int i = 0; i < 2; ++i) circle.Add<ActJump>().ToLabel = "circle";
    for (const auto& [answer, error] : {std::pair{5, "Player.SelectChoice(): "}, {0, "jumps in a circle"}}) {
        Load();
        player.SelectChoice(answer);
        EXPECT_EQ(player.Status, Player::StatusType::Error);
        EXPECT_THAT(TakeErrors(), HasSubstr(error));
    }

    // The error comes with what was running.
    Load();
    Stepper<void> answering(Answer(&player, 5));
    while (answering.Step()) {
    }
    EXPECT_THAT(TakeErrors(), HasSubstr("@ task "));
}

// A block handed to a view names the first channel's music, or none when the player has no channels at all.
TEST(PlayerLine, TakesTheFirstChannelsMusicOrNone) {
    Player player;
    auto music = std::make_shared<ArticleSound>();
    player.Sounds.front() = music;
    EXPECT_EQ(Line(player).articleBgm, music);
    // With no channels there is no first element to take, so the empty list needs its own case.
    player.Sounds.clear();
    EXPECT_EQ(Line(player).articleBgm, nullptr);
}

// A chat line's pictures are the named ones on stage, in layer order; without a player there are none.
TEST(PlayerImage, NamesThePicturesOnStageOrNoneWithoutAPlayer) {
    Player player;
    const auto picture = [](const char* name) {
        auto image = std::make_shared<ArticleImage>();
        image->Name = name;
        return image;
    };
    player.CurrentImages = {picture("a"), nullptr, picture(""), picture("b")};
    EXPECT_THAT(Image(player).imageName, ElementsAre("a", "b"));
    EXPECT_THAT(Image().imageName, IsEmpty());
}

}  // namespace
}  // namespace ScriptEngine

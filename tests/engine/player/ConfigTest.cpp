// The values that the app and the engine hand each other.
#include "engine/SiteConfig.h"
#include "engine/player/NativeConfig.h"
#include "engine/player/PermanentMemory.h"
#include "engine/player/PlaySetting.h"
#include "engine/player/QLSecurityUtil.h"
#include "engine/player/TextProgress.h"
#include "platform/io/Files.h"
#include "tests/engine/model/StoryTest.h"
#include "tests/support/SceneTest.h"

namespace ScriptEngine {
namespace {

using Settings = SceneTest;

// The first input gives scenario_id as a number and sheet_number as a text, and each is converted
// to its own kind. ToJson writes the play position only, so the other settings are checked through
// their fields.
TEST(Config, ParseKeepsWhatIsNotGivenButResetsTheSheet) {
    Config config;
    config.ParseJson(R"({"domain": "https://a", "scenario_id": 7, "sheet_number": "5", "bgm_flag": 0,
                         "display_fit": "height", "language": "English", "choice_answer": {"1": "2"}})");
    EXPECT_EQ(config.ToJson(), R"({"scenario_id":"7","sheet_number":5,"choice_answer":{"1":"2"}})");

    // An empty domain, a flag that is no number and a fit that is no text leave the earlier values
    // alone. The sheet number is not given and returns to 0, and an answer list that is no object
    // leaves no answers.
    config.ParseJson(R"({"domain": "", "bgm_flag": "on", "display_fit": 1, "choice_answer": [1]})");
    EXPECT_EQ(config.ToJson(), R"({"scenario_id":"7","sheet_number":0})");
    EXPECT_EQ(config.ApiUrl, "https://a");
    EXPECT_EQ(config.EnableBgm, Config::Tribool::FALSE);
    EXPECT_EQ(config.DisplayFit, Config::DisplayFitCode::HEIGHT);
    EXPECT_EQ(config.TextLanguage, Config::Language::ENGLISH);
    EXPECT_FALSE(config.IsDebug());
}

TEST(Config, MergeTakesOnlyWhatIsSetAndNeverTheLabel) {
    const auto config = Config::Factory({{"scenario_id", "1"}, {"sheet_number", 4}, {"choice_answer", {{"1", "2"}}}});
    // The merged configuration gives no sheet number, so its 0 must not replace the 4. The
    // scenario and the answers stay for the same reason, while qid and the sound flag are taken
    // over.
    config->Merge(*Config::Factory({{"qid", "9"}, {"sheet_label", "x"}, {"bgm_flag", 1}}));
    EXPECT_EQ(config->ToJson(), R"({"qid":"9","scenario_id":"1","sheet_number":4,"choice_answer":{"1":"2"}})");
    EXPECT_EQ(config->EnableBgm, Config::Tribool::TRUE);
}

// A text is null until it is set, and the position's four again once it is forgotten. An empty text counts as none:
// it sets nothing, is written nowhere and is not laid over another.
TEST(Config, TextsAreNullUntilSetAndThePositionsAgainWhenCleared) {
    Config config;
    // Pointers to members let one loop check each of these fields by the same rule.
    for (auto text : {&Config::LocalDirRoot, &Config::LocalDirScript, &Config::TempDir, &Config::TempJsonDir,
                      &Config::TempAudioDir, &Config::ApiUrl, &Config::SrcUrl, &Config::ZimvoUid, &Config::GstoryTypeId,
                      &Config::ScenarioId, &Config::GotoScenarioId, &Config::SheetLabel, &Config::Error,
                      &Config::UserFirstName, &Config::UserLastName}) {
        EXPECT_EQ(config.*text, std::nullopt);
    }
    // The sheet number is a plain number and is written even when nothing has been set.
    EXPECT_EQ(config.ToJson(), R"({"sheet_number":0})");
    EXPECT_FALSE(config.IsDebugUrl());

    config.ParseJson(
        R"({"story_type": "3", "scenario_id": "7", "sheet_label": "a", "domain": "", "first_name": "Ada"})");
    config.GotoScenarioId = "8";
    // Forgets the position only: the reader's first name is kept. The empty domain parsed above
    // has left ApiUrl null.
    config.ClearScenario();
    for (auto text : {&Config::GstoryTypeId, &Config::ScenarioId, &Config::GotoScenarioId, &Config::SheetLabel}) {
        EXPECT_EQ(config.*text, std::nullopt);
    }
    EXPECT_EQ(config.Error, "0");
    EXPECT_EQ(config.ApiUrl, std::nullopt);
    EXPECT_EQ(config.UserFirstName, "Ada");

    Config blank;
    // Assigning directly puts real empty texts into the fields, not nulls, so that Merge, ToJson
    // and IsParametersValid each have to treat them as unset themselves.
    blank.ScenarioId = blank.UserFirstName = "";
    config.ScenarioId = "9";
    config.Merge(blank);
    EXPECT_EQ(config.ScenarioId, "9");
    EXPECT_EQ(config.UserFirstName, "Ada");
    EXPECT_EQ(blank.ToJson(), R"({"sheet_number":0})");
    EXPECT_FALSE(blank.IsParametersValid());
}

TEST_F(Settings, TheAudioFilesAreTheSoundsDirectlyInTheFolderAndAPositionNeedsAStoryAndAScript) {
    Config config;
    config.TempAudioDir = (dataDir.path / "audio").string();
    // The folder has not been created yet, and the answer is the bare prefix, not an error.
    EXPECT_EQ(config.GetAudioFiles(), "audio_files=");
    // b is written before a to show that the result is sorted. c.ogg has another extension,
    // d.mp3.txt merely contains the right one, and e.mp3 lies one folder too deep.
    for (const char* name : {"b.mp3", "a.mp3", "c.ogg", "d.mp3.txt"}) Files::Write(dataDir.path / "audio" / name, "");
    Files::Write(dataDir.path / "audio/below/e.mp3", "");
    // Full paths are separated by a line break, with none after the last.
    EXPECT_EQ(config.GetAudioFiles(), "audio_files=" + (dataDir.path / "audio/a.mp3").string() + "\n" +
                                          (dataDir.path / "audio/b.mp3").string());

    EXPECT_FALSE(config.IsParametersValid());
    // A story type alone does not make a position; the scenario has to be set as well.
    config.GstoryTypeId = "3";
    EXPECT_FALSE(config.IsParametersValid());
    config.ScenarioId = "7";
    EXPECT_TRUE(config.IsParametersValid());
}

TEST(Config, TestValuesFillOnlyWhatTheConfigurationLeavesEmpty) {
    const auto config = Config::Factory({{"qid", "42"}, {"first_name", "Ada"}});
    Site::DebugConfig debug;
    // An empty test value is still copied, so the last name ends up as an empty text and not as
    // null.
    debug.LastName.clear();
    debug.Extract(config.get());
    // A null configuration must be accepted and do nothing.
    debug.Extract(nullptr);
    EXPECT_EQ(config->ZimvoUid, "42");
    EXPECT_EQ(config->ApiUrl, debug.DefaultDomain);
    EXPECT_EQ(config->UserFirstName, "Ada");
    EXPECT_EQ(config->UserLastName, "");
}

// A text box setting overrides only what it names, and the rest keeps the engine's defaults.
TEST(Config, ATextBoxSettingKeepsTheDefaultsItDoesNotOverride) {
    // Overrides one value, so everything else compared below comes from the base class.
    struct Dark : Site::TextBoxConfig {
        Color TextColor() const override { return Color::Black(); }
    };
    const auto& defaults = Site::TextBoxConfig::Instance();
    EXPECT_EQ(defaults.TextColor(), Color::White());
    EXPECT_EQ(defaults.Position(), (Site::Vector3{-200, 180, 0}));
    Site::TextBoxConfig::SetInstance(std::make_shared<Dark>());
    // The instance is fetched again after the change, because the earlier reference belongs to the
    // former setting.
    const auto& dark = Site::TextBoxConfig::Instance();
    EXPECT_EQ(dark.TextColor(), Color::Black());
    EXPECT_EQ(dark.Position(), (Site::Vector3{-200, 180, 0}));
    EXPECT_EQ(
        (std::vector{dark.WaitAutoLow(), dark.WaitAutoNormal(), dark.WaitAutoHigh(), dark.WaitSkip(), dark.WaitBack()}),
        (std::vector<float>{200, 100, 20, 10, 200}));
    // The setting is shared by the whole process, so Dark is removed again before other tests run.
    Site::TextBoxConfig::SetInstance(nullptr);
}

TEST(Config, ParticleKindsGoByNameInAnyCase) {
    // Names match in any case, but a digit is not accepted in place of a name, and anything
    // unknown gives NONE.
    for (const auto& [name, type] : std::vector<std::pair<std::string, ParticleType>>{{"fog", ParticleType::FOG},
                                                                                      {"Rain", ParticleType::RAIN},
                                                                                      {"SPARK", ParticleType::SPARK},
                                                                                      {"", ParticleType::NONE},
                                                                                      {"3", ParticleType::NONE},
                                                                                      {"snow", ParticleType::NONE}}) {
        EXPECT_EQ(Site::DefaultParticleConfig::ParseType(name), type) << name;
    }
    EXPECT_EQ(Site::DefaultParticleConfig::ParseParticle(ParticleType::FOG), nullptr);
}

TEST_F(Settings, APositionIsStoredScrambledInAnyOfItsForms) {
    NativeConfig config;
    config.Parse({{"story_type", "12"}, {"scenario_id", "章3"}, {"sheet_number", 2}, {"choice_answer", {{"1", "2"}}}});
    const std::string key = "ScriptEngine.Config.Local.12";
    // The scrambled form depends on the clock, so moving it a millisecond after each save brings
    // out different first digits. Whatever digit is drawn, the position has to read back the same.
    for (int form = 0; form < 10; ++form, Clock::Skip(0.001)) {
        config.SaveLocal();
        // The first digit is the swap step, the second the padding, and the rest is the scrambled
        // text.
        EXPECT_THAT(Prefs::GetString(key), testing::MatchesRegex("[0-9][0-2][-_A-Za-z0-9]+"));
        EXPECT_EQ(NativeConfig::LoadLocal("12")->ToJson(),
                  R"({"scenario_id":"章3","sheet_number":2,"choice_answer":{"1":"2"}})");
    }
    NativeConfig::ClearLocal("12");
    EXPECT_FALSE(NativeConfig::LoadLocal("12"));
    // These fail in different ways: a first character that is no digit, readable letters that hold
    // no position, and a run of characters outside the alphabet. Each must load as no position and
    // not throw to the caller.
    for (const char* damaged : {"x0abcd", "00abcd", "00ab!!!!!!!!!!!"}) {
        Prefs::SetString(key, damaged);
        EXPECT_FALSE(NativeConfig::LoadLocal("12")) << damaged;
    }
}

// The swap step exchanges the neighbours num - 1 and num at a pitch of num + 1, as long as both are in the table.
TEST(QLSecurityUtil, TheSwapStepExchangesNeighboursAtItsPitchAndUndoesItself) {
    using namespace QLSecurityUtil;
    // Entry n is n written in six binary digits, so the table runs from 0 to 63; 17 is 010001.
    const CodeTable plain = createCodeTable();
    ASSERT_EQ(plain.size(), 64u);
    EXPECT_EQ(plain.front(), "000000");
    EXPECT_EQ(plain[17], "010001");
    EXPECT_EQ(plain.back(), "111111");
    std::vector<int> everyPair;
    for (int first = 0; first < 64; first += 2) everyPair.push_back(first);
    // For 9 the pitch is 10: entries 8 and 9 swap, then 18 and 19, up to 58 and 59, as 68 would be
    // outside. For 63 the pitch is 64 and only 62 and 63 swap. For 1 every pair swaps. 0, 64 and
    // -1 would reach outside the table at their first pair, so they change nothing.
    for (const auto& [num, firsts] : std::vector<std::pair<int, std::vector<int>>>{
             {9, {8, 18, 28, 38, 48, 58}}, {63, {62}}, {1, everyPair}, {0, {}}, {64, {}}, {-1, {}}}) {
        CodeTable expected = plain;
        for (int first : firsts) std::swap(expected[first], expected[first + 1]);
        CodeTable table = createCodeTable();
        // CtConv changes the table it is given as well as returning it. That is why the same call
        // repeated on the next line gives the plain table back.
        EXPECT_EQ(CtConv(num, table), expected) << num;
        EXPECT_EQ(CtConv(num, table), plain) << num;
    }
}

TEST_F(Settings, APlayPositionIsScrambledSixBitsALetterAfterItsSwapAndPaddingDigits) {
    using namespace QLSecurityUtil;
    const auto letter = [](int at) { return std::string(1, text_table[at]); };
    const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    EXPECT_EQ(Hex2(0x41), "01000001");
    EXPECT_EQ(Hex2(0xA9), "10101001");
    EXPECT_EQ(ComvByte("01000001", 8), 0x41);
    // Reads only as many digits as asked for, from the left: three of 1011 are 101.
    EXPECT_EQ(ComvByte("1011", 3), 0b101);

    // "A" is 010000 01(0000): both groups are 16, which the swap step 1 moves to 17.
    for (int tries = 0; tries < 10 && Encode("A")[0] != '1'; ++tries) Clock::Skip(0.001);
    EXPECT_EQ(Encode("A"), "11" + letter(17) + letter(17));
    for (int tries = 0; tries < 10 && Encode("A")[0] != '0'; ++tries) Clock::Skip(0.001);
    // Swap step 0 exchanges nothing, so both groups stay at 16. The second digit is the padding, 1
    // for a single byte.
    EXPECT_EQ(Encode("A"), "01" + letter(16) + letter(16));
    EXPECT_EQ(Decode("11" + letter(17) + letter(17)), "A");
    EXPECT_EQ(Decode("01" + letter(16) + letter(16)), "A");
    // Two digits come first, then one letter for each started group of six bits. AB has 16 bits,
    // so three letters and size 5; ABC has 24, so four letters and size 6. The accented letter
    // counts as the two bytes it has in UTF-8 and matches AB.
    for (const auto& [text, size, padding] : {std::tuple{"AB", 5u, '2'}, {"ABC", 6u, '0'}, {"\u00e9", 5u, '2'}}) {
        const std::string scrambled = Encode(text);
        EXPECT_EQ(scrambled.size(), size) << text;
        EXPECT_EQ(scrambled[1], padding) << text;
        EXPECT_EQ(Decode(scrambled), text);
    }

    // Ten characters in a row that are not of the alphabet are skipped; eleven end the reading.
    const std::string tenUnknown = "01" + letter(16) + std::string(10, '!') + letter(16);
    const std::string elevenUnknown = "01" + letter(16) + std::string(11, '!') + letter(16);
    // The two groups of 010000 join to 010000010000, whose first eight bits are 0x41. The skipped
    // characters add no bits.
    EXPECT_EQ(Decode(bytes(tenUnknown)), std::vector<std::uint8_t>{0x41});
    // For the same damage the byte form returns nothing while the text form throws, so callers of
    // the two must handle failure differently. A first character that is no digit makes both
    // throw.
    EXPECT_EQ(Decode(bytes(elevenUnknown)), std::nullopt);
    EXPECT_THROW(Decode(elevenUnknown), std::invalid_argument);
    EXPECT_THROW(Decode(bytes("x1AB")), std::invalid_argument);
    EXPECT_THROW(Decode("x1AB"), std::invalid_argument);
    // Positions stored by earlier versions of the app read back.
    EXPECT_EQ(Decode("01dhUMmj06mHURiAORS7eqe6dkgxZJVf"), R"({"scenario_id":"章3"})");
    EXPECT_EQ(Decode("71VhUMmT0FmyURiAORS7eqeFVkgxZJdf"), R"({"scenario_id":"章3"})");
    EXPECT_EQ(Encode(""), "");
    EXPECT_EQ(Decode(""), "");
    EXPECT_EQ(Decode(bytes("")), std::vector<std::uint8_t>{});
}

TEST_F(Settings, ReaderSettingsLast) {
    // With nothing stored yet, vibration is on.
    EXPECT_TRUE(PlaySetting::Load().EnableVibrate);
    // The values differ from the defaults seen in the next test, so a field that was not saved
    // would show up. Closing the preferences before loading makes them come from storage.
    PlaySetting{{1, 1, 1, 0.25f}, false, 0.1f, 0.2f, 0.3f, E_PlayMode::novel, false}.Save();
    Prefs::Close();
    const PlaySetting loaded = PlaySetting::Load();
    EXPECT_THAT(loaded, testing::FieldsAre(Color{1, 1, 1, 0.25f}, false, 0.1f, 0.2f, 0.3f, E_PlayMode::novel, false));
}

// A key that holds another kind reads as absent; flags count any positive number as on, and any mode is kept.
TEST_F(Settings, DamagedReaderSettingsFallBackKeyByKey) {
    // The colour, the music volume and the vibration flag are stored as the wrong kind and fall
    // back to their defaults. The effect volume of 0 is of the right kind and must be kept, not
    // taken for missing.
    Prefs::SetString(PlaySetting::BACK_BOARD_COLOR_KEY, "0.2");
    Prefs::SetInt(PlaySetting::BGM_VOLUME, 1);
    Prefs::SetFloat(PlaySetting::SE_VOLUME, 0);
    Prefs::SetFloat(PlaySetting::ENABLE_VIBRATE_KEY, 1);
    // 9 is no check on the mode's range: the number is cast and kept as it is, so code that uses
    // the mode has to cope with unknown ones.
    Prefs::SetInt(PlaySetting::PLAY_MODE_KEY, 9);
    Prefs::SetInt(PlaySetting::BGM_ON_OFF_KEY, 7);
    const PlaySetting loaded = PlaySetting::Load();
    EXPECT_THAT(loaded,
                testing::FieldsAre(Color{1, 1, 1, 0.5f}, true, 0.5f, 0, 0.5f, static_cast<E_PlayMode>(9), true));

    // Zero and negative numbers mean off; 2 shows that on is not limited to 1.
    for (const auto& [stored, isOn] : {std::pair{0, false}, {-3, false}, {2, true}}) {
        Prefs::SetInt(PlaySetting::ENABLE_VIBRATE_KEY, stored);
        Prefs::SetInt(PlaySetting::BGM_ON_OFF_KEY, stored);
        EXPECT_EQ(PlaySetting::Load().EnableVibrate, isOn) << stored;
        EXPECT_EQ(PlaySetting::Load().BgmOnOFf, isOn) << stored;
    }
}

TEST_F(Settings, TheMemorySurvivesASceneChange) {
    PermanentMemory::Singleton()->SetHash("a", {{"b", 1}});
    // A null is remembered as an empty text, which reads back as null through GetHash.
    PermanentMemory::Singleton()->SetHash("empty", nullptr);
    Scene::Replace("Next", [] {});
    // The scene change needs frames to take place, so the memory is read only after they have run.
    RunFrames(2);
    EXPECT_EQ(PermanentMemory::Singleton()->GetHash("a"), (Json{{"b", 1}}));
    EXPECT_EQ(PermanentMemory::Singleton()->Get("empty"), "");
    EXPECT_TRUE(PermanentMemory::Singleton()->GetHash("empty").IsNull());
}

TEST(TextProgress, ModesChangeWithinTheirRank) {
    // Applies one change to each of the eight speeds and joins the results, so the digit at
    // position n is what speed n turns into.
    const auto after = [](void (TextProgress::*change)()) {
        std::string speeds;
        for (int speed = 0; speed < 8; ++speed) {
            TextProgress progress{static_cast<TextSpeed>(speed)};
            (progress.*change)();
            speeds += std::to_string(static_cast<int>(progress.CurrentSpeed));
        }
        return speeds;
    };
    // Speeds 0, 1 and 2 become 3, 4 and 5, keeping their rank; those from 3 up are left as they
    // are.
    EXPECT_EQ(after(&TextProgress::ChangeManual2Auto), "34534567");
    // The way back turns 3, 4 and 5 into 0, 1 and 2. Speeds 6 and 7 have no rank to keep and both
    // become 0.
    EXPECT_EQ(after(&TextProgress::ChangeAuto2Manual), "01201200");
    // Goes round within 3, 4 and 5, with 5 returning to 3. All other speeds are unchanged.
    EXPECT_EQ(after(&TextProgress::ChangeNextAuto), "01245367");
}

}  // namespace
}  // namespace ScriptEngine

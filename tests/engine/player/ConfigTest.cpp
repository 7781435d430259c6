// The values that the app and the engine hand each other.
#include "engine/SiteConfig.h"
#include "engine/player/NativeConfig.h"
#include "engine/player/PermanentMemory.h"
#include "engine/player/PlaySetting.h"
#include "engine/player/TextProgress.h"
#include "platform/io/Files.h"
#include "tests/engine/model/StoryTest.h"
#include "tests/support/SceneTest.h"

namespace ScriptEngine {
namespace {

using Settings = SceneTest;

TEST(Config, ParseKeepsWhatIsNotGivenButResetsTheSheet) {
    Config config;
    config.ParseJson(R"({"domain": "https://a", "scenario_id": 7, "sheet_number": "5", "bgm_flag": 0,
                         "display_fit": "height", "language": "English", "choice_answer": {"1": "2"}})");
    EXPECT_EQ(config.ToJson(), R"({"scenario_id":"7","sheet_number":5,"choice_answer":{"1":"2"}})");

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
    config->Merge(*Config::Factory({{"qid", "9"}, {"sheet_label", "x"}, {"bgm_flag", 1}}));
    EXPECT_EQ(config->ToJson(), R"({"qid":"9","scenario_id":"1","sheet_number":4,"choice_answer":{"1":"2"}})");
    EXPECT_EQ(config->EnableBgm, Config::Tribool::TRUE);
}

TEST_F(Settings, TheAudioFilesAreTheSoundsDirectlyInTheFolderAndAPositionNeedsAStoryAndAScript) {
    Config config;
    config.TempAudioDir = (dataDir.path / "audio").string();
    EXPECT_EQ(config.GetAudioFiles(), "audio_files=");
    for (const char* name : {"b.mp3", "a.mp3", "c.ogg", "d.mp3.txt"}) Files::Write(dataDir.path / "audio" / name, "");
    Files::Write(dataDir.path / "audio/below/e.mp3", "");
    EXPECT_EQ(config.GetAudioFiles(), "audio_files=" + (dataDir.path / "audio/a.mp3").string() + "\n" +
                                          (dataDir.path / "audio/b.mp3").string());

    EXPECT_FALSE(config.IsParametersValid());
    config.GstoryTypeId = "3";
    EXPECT_FALSE(config.IsParametersValid());
    config.ScenarioId = "7";
    EXPECT_TRUE(config.IsParametersValid());
}

TEST(Config, TestValuesFillOnlyWhatTheConfigurationLeavesEmpty) {
    const auto config = Config::Factory({{"qid", "42"}, {"first_name", "Ada"}});
    Site::DebugConfig debug;
    debug.LastName.clear();
    debug.Extract(config.get());
    debug.Extract(nullptr);
    EXPECT_EQ(config->ZimvoUid, "42");
    EXPECT_EQ(config->ApiUrl, debug.DefaultDomain);
    EXPECT_EQ(config->UserFirstName, "Ada");
    EXPECT_EQ(config->UserLastName, "");
}

TEST(Config, ParticleKindsGoByNameInAnyCase) {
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
    for (int form = 0; form < 10; ++form, Clock::Skip(0.001)) {
        config.SaveLocal();
        EXPECT_THAT(Prefs::GetString(key), testing::MatchesRegex("[0-9][0-2][-_A-Za-z0-9]+"));
        EXPECT_EQ(NativeConfig::LoadLocal("12")->ToJson(),
                  R"({"scenario_id":"章3","sheet_number":2,"choice_answer":{"1":"2"}})");
    }
    NativeConfig::ClearLocal("12");
    EXPECT_FALSE(NativeConfig::LoadLocal("12"));
    for (const char* damaged : {"x0abcd", "00abcd", "00ab!!!!!!!!!!!"}) {
        Prefs::SetString(key, damaged);
        EXPECT_FALSE(NativeConfig::LoadLocal("12")) << damaged;
    }
}

TEST_F(Settings, ReaderSettingsLast) {
    EXPECT_TRUE(PlaySetting::Load().EnableVibrate);
    PlaySetting{{1, 1, 1, 0.25f}, false, 0.1f, 0.2f, 0.3f, E_PlayMode::novel, false}.Save();
    Prefs::Close();
    const PlaySetting loaded = PlaySetting::Load();
    EXPECT_THAT(loaded, testing::FieldsAre(Color{1, 1, 1, 0.25f}, false, 0.1f, 0.2f, 0.3f, E_PlayMode::novel, false));
}

// A key that holds another kind reads as absent; flags count any positive number as on, and any mode is kept.
TEST_F(Settings, DamagedReaderSettingsFallBackKeyByKey) {
    Prefs::SetString(PlaySetting::BACK_BOARD_COLOR_KEY, "0.2");
    Prefs::SetInt(PlaySetting::BGM_VOLUME, 1);
    Prefs::SetFloat(PlaySetting::SE_VOLUME, 0);
    Prefs::SetFloat(PlaySetting::ENABLE_VIBRATE_KEY, 1);
    Prefs::SetInt(PlaySetting::PLAY_MODE_KEY, 9);
    Prefs::SetInt(PlaySetting::BGM_ON_OFF_KEY, 7);
    const PlaySetting loaded = PlaySetting::Load();
    EXPECT_THAT(loaded,
                testing::FieldsAre(Color{1, 1, 1, 0.5f}, true, 0.5f, 0, 0.5f, static_cast<E_PlayMode>(9), true));

    for (const auto& [stored, isOn] : {std::pair{0, false}, {-3, false}, {2, true}}) {
        Prefs::SetInt(PlaySetting::ENABLE_VIBRATE_KEY, stored);
        Prefs::SetInt(PlaySetting::BGM_ON_OFF_KEY, stored);
        EXPECT_EQ(PlaySetting::Load().EnableVibrate, isOn) << stored;
        EXPECT_EQ(PlaySetting::Load().BgmOnOFf, isOn) << stored;
    }
}

TEST_F(Settings, TheMemorySurvivesASceneChange) {
    PermanentMemory::Singleton()->SetHash("a", {{"b", 1}});
    PermanentMemory::Singleton()->SetHash("empty", nullptr);
    Scene::Replace("Next", [] {});
    RunFrames(2);
    EXPECT_EQ(PermanentMemory::Singleton()->GetHash("a"), (Json{{"b", 1}}));
    EXPECT_EQ(PermanentMemory::Singleton()->Get("empty"), "");
    EXPECT_TRUE(PermanentMemory::Singleton()->GetHash("empty").IsNull());
}

TEST(TextProgress, ModesChangeWithinTheirRank) {
    const auto after = [](void (TextProgress::*change)()) {
        std::string speeds;
        for (int speed = 0; speed < 8; ++speed) {
            TextProgress progress{static_cast<TextSpeed>(speed)};
            (progress.*change)();
            speeds += std::to_string(static_cast<int>(progress.CurrentSpeed));
        }
        return speeds;
    };
    EXPECT_EQ(after(&TextProgress::ChangeManual2Auto), "34534567");
    EXPECT_EQ(after(&TextProgress::ChangeAuto2Manual), "01201200");
    EXPECT_EQ(after(&TextProgress::ChangeNextAuto), "01245367");
}

}  // namespace
}  // namespace ScriptEngine

// The engine's configuration and play position. A play scene installs its own subclass as the current instance, and the
// `StoryHandler` works on a clone of that. A text is null until it is set, and again when it is forgotten; null and the
// empty text are both unset: neither is written, read or merged, and both are shown as nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace ScriptEngine {

class Config {
public:
    enum class Tribool { NONE = 0, TRUE = 1, FALSE = -1 };
    enum class DisplayFitCode { NONE, WIDTH, HEIGHT, WIDTH_HEIGHT };
    enum class Language { NONE, JAPANESE, ENGLISH };

    static constexpr auto LOCAL_KEY = "ScriptEngine.Config.Local";

    // Placeholders in story text.
    static constexpr std::string_view USER_FIRST_NAME = "[USER_FIRST_NAME]";
    static constexpr std::string_view USER_LAST_NAME = "[USER_LAST_NAME]";
    static constexpr std::string_view NO_NAME = "[31]";

    // Keys of the parameter map.
    static constexpr auto TEMP_DIR = "temp_dir";
    static constexpr auto TEMP_JSON_DIR = "temp_json_dir";
    static constexpr auto TEMP_AUDIO_DIR = "temp_audio_dir";
    static constexpr auto DOMAIN_PARAM = "domain";
    static constexpr auto SOURCE_PARAM = "source";
    static constexpr auto DISPLAY_FIT_PARAM = "display_fit";
    static constexpr auto SCENARIO_PARAM = "scenario_id";
    static constexpr auto SHEET_PARAM = "sheet_number";
    static constexpr auto SHEET_LABEL = "sheet_label";
    static constexpr auto CHOICE_PARAM = "choice_answer";
    static constexpr auto HISTORY_PARAM = "player_history";
    static constexpr auto LANGUAGE_PARAM = "language";
    static constexpr auto FIRST_NAME_PARAM = "first_name";
    static constexpr auto LAST_NAME_PARAM = "last_name";
    static constexpr auto ENABLE_BGM_PARAM = "bgm_flag";
    static constexpr auto ERROR_PARAM = "error_code";
    static constexpr auto ERROR_REPORT_PARAM = "stack_traces";
    virtual std::string ZIMVO_UID_PARAM() const { return "qid"; }
    virtual std::string GSTORY_TYPE_PARAM() const { return "story_type"; }

    virtual ~Config() = default;

    static std::shared_ptr<Config> Instance();  // a plain one when none is installed
    static void SetInstance(std::shared_ptr<Config> config);
    static std::shared_ptr<Config> ForceNewInstance();
    static std::shared_ptr<Config> Factory(const Json& dic);
    static std::string GetPreferenceKey(const std::string& type) { return LOCAL_KEY + ("." + type); }

    virtual std::string ToString() const;
    virtual std::shared_ptr<Config> Clone() const { return std::make_shared<Config>(*this); }
    virtual void ClearScenario();
    virtual Json ToHash() const;              // the position
    virtual void Parse(const Json& dic);      // ignores all but an object
    virtual void Merge(const Config& other);  // takes what is set there
    virtual bool IsGoingToFinish() const { return false; }

    void ParseJson(std::string_view text);
    std::string ToJson() const { return ToHash().Dump(); }

    /// "audio_files=" and the paths of the sounds in TempAudioDir, a line each; also written to the debug log.
    std::string GetAudioFiles() const;
    bool IsParametersValid() const { return !GstoryTypeId.value_or("").empty() && !ScenarioId.value_or("").empty(); }

    bool IsDebugUrl() const;
    static bool IsDebugPackageName();  // by the setting PACKAGE_NAME
    bool IsDebug() const { return IsDebugUrl() || IsDebugPackageName(); }

    // These write only what is set: a text or a map that is not empty, a number from 0 up, TRUE or FALSE.
    static void AssignToDictionary(Json& dic, const std::string& key, const std::string& value);
    static void AssignToDictionary(Json& dic, const std::string& key, const std::optional<std::string>& value);
    static void AssignToDictionary(Json& dic, const std::string& key, int value);
    static void AssignToDictionary(Json& dic, const std::string& key, Tribool value);
    static void AssignToDictionary(Json& dic, const std::string& key, const Json& map);

    // These leave the field alone when the key says nothing, except that a number becomes `absent`. None throws.
    static void AssignFromDictionary(const Json& dic, std::string_view key, std::optional<std::string>& field);
    static void AssignFromDictionary(const Json& dic, std::string_view key, int& field, int absent = 0);
    static void AssignFromDictionary(const Json& dic, std::string_view key, Tribool& field);
    static void AssignFromDictionary(const Json& dic, std::string_view key, Json& map);

    // For Merge: copies a text that is not empty, a number that is not 0, a member that is not NONE.
    template <class T>
    static void MergeField(T& field, const T& other) {
        if (other != T{}) field = other;
    }
    static void MergeField(std::optional<std::string>& field, const std::optional<std::string>& other) {
        if (!other.value_or("").empty()) field = other;
    }

    std::optional<std::string> LocalDirRoot;    // the app's folder of the title's story files
    std::optional<std::string> LocalDirScript;  // the app's folder of vertical scripts
    int preLoadFlag = 0;                        // 1: a vertical script is converted without reading its files
    std::string LINE_BREAK = "\n";              // between the lines of a text this gives
    std::optional<std::string> TempDir;         // the story file cache
    std::optional<std::string> TempJsonDir;     // the folder of a vertical story's files
    std::optional<std::string> TempAudioDir;
    std::optional<std::string> ApiUrl;
    std::optional<std::string> SrcUrl;
    std::optional<std::string> ZimvoUid;
    DisplayFitCode DisplayFit = DisplayFitCode::NONE;
    std::optional<std::string> GstoryTypeId;
    std::optional<std::string> ScenarioId;
    std::optional<std::string> GotoScenarioId;  // the script that the engine is to start next
    int SheetNumber = 0;                        // where to resume; 0 for the start
    std::optional<std::string> SheetLabel;
    Json Choiced = Json::Object();  // as Player::Choiced gives it; may be null
    Json History = Json::Object();  // as Player::HistoryLabels gives it; may be null
    std::optional<std::string> Error;
    std::optional<std::string> UserFirstName;
    std::optional<std::string> UserLastName;
    Tribool EnableBgm = Tribool::NONE;  // governs every sound of the stage
    Language TextLanguage = Language::NONE;
};

std::string EnumName(Config::Tribool value);

class DoubtConfig : public Config {
public:
    std::shared_ptr<Config> Clone() const override { return std::make_shared<DoubtConfig>(*this); }
};

}  // namespace ScriptEngine

#include "engine/Config.h"

#include "engine/EnumName.h"
#include "engine/Log.h"
#include "framework/Debug.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"

namespace ScriptEngine {
namespace {

constexpr auto kTestDomain = "test.amberwick.example";
constexpr auto kStagingDomain = "staging.amberwick.example";
constexpr auto kPackageName = "com.pelorin";
constexpr auto kTestPackagePrefix = "com.pelorin.test";

std::shared_ptr<Config> current;

template <class Enum>
void AssignMember(const Json& dic, std::string_view key, Enum& field) {
    const std::string name = dic.Get(key, "");
    const Enum member = String2Enum<Enum>(name);
    if (Text::EqualsIgnoreCase(EnumName(member), name)) field = member;
}

}  // namespace

std::string EnumName(Config::Tribool value) {
    return value == Config::Tribool::NONE ? "NONE" : value == Config::Tribool::TRUE ? "TRUE" : "FALSE";
}

std::shared_ptr<Config> Config::Instance() {
    return current ? current : ForceNewInstance();
}

void Config::SetInstance(std::shared_ptr<Config> config) {
    if (current) Log::Singleton().Error("DUPLICATED Config.");
    current = std::move(config);
}

std::shared_ptr<Config> Config::ForceNewInstance() {
    return current = std::make_shared<Config>();
}

std::shared_ptr<Config> Config::Factory(const Json& dic) {
    auto config = std::make_shared<Config>();
    config->Parse(dic);
    return config;
}

std::string Config::ToString() const {
    return Format("api_url={0}, width={1}, height={2}, fit={3}, language={4}\n", ApiUrl.value_or(""), Screen::Width(),
                  Screen::Height(), EnumName(DisplayFit), EnumName(TextLanguage)) +
           Format("\ttemp_dir={0}\n\tzimvo={1}, type={2}, scenario={3}\n", TempDir.value_or(""), ZimvoUid.value_or(""),
                  GstoryTypeId.value_or(""), ScenarioId.value_or(""));
}

void Config::ClearScenario() {
    GstoryTypeId = ScenarioId = GotoScenarioId = SheetLabel = std::nullopt;
    SheetNumber = 0;
    Error = "0";
}

Json Config::ToHash() const {
    Json dic = Json::Object();
    AssignToDictionary(dic, ZIMVO_UID_PARAM(), ZimvoUid);
    AssignToDictionary(dic, GSTORY_TYPE_PARAM(), GstoryTypeId);
    AssignToDictionary(dic, SCENARIO_PARAM, ScenarioId);
    AssignToDictionary(dic, SHEET_PARAM, SheetNumber);
    AssignToDictionary(dic, SHEET_LABEL, SheetLabel);
    AssignToDictionary(dic, CHOICE_PARAM, Choiced);
    AssignToDictionary(dic, HISTORY_PARAM, History);
    return dic;
}

void Config::Parse(const Json& dic) {
    if (!dic.IsObject()) return;
    AssignFromDictionary(dic, TEMP_DIR, TempDir);
    AssignFromDictionary(dic, TEMP_JSON_DIR, TempJsonDir);
    AssignFromDictionary(dic, TEMP_AUDIO_DIR, TempAudioDir);
    AssignFromDictionary(dic, DOMAIN_PARAM, ApiUrl);
    AssignFromDictionary(dic, SOURCE_PARAM, SrcUrl);
    AssignFromDictionary(dic, ZIMVO_UID_PARAM(), ZimvoUid);
    AssignFromDictionary(dic, GSTORY_TYPE_PARAM(), GstoryTypeId);
    AssignFromDictionary(dic, SCENARIO_PARAM, ScenarioId);
    AssignFromDictionary(dic, SHEET_PARAM, SheetNumber);
    AssignFromDictionary(dic, SHEET_LABEL, SheetLabel);
    AssignFromDictionary(dic, CHOICE_PARAM, Choiced);
    AssignFromDictionary(dic, HISTORY_PARAM, History);
    AssignMember(dic, DISPLAY_FIT_PARAM, DisplayFit);
    AssignFromDictionary(dic, FIRST_NAME_PARAM, UserFirstName);
    AssignFromDictionary(dic, LAST_NAME_PARAM, UserLastName);
    AssignFromDictionary(dic, ENABLE_BGM_PARAM, EnableBgm);
    AssignMember(dic, LANGUAGE_PARAM, TextLanguage);
}

void Config::Merge(const Config& other) {
    for (auto text : {&Config::TempDir, &Config::TempJsonDir, &Config::TempAudioDir, &Config::ApiUrl, &Config::SrcUrl,
                      &Config::ZimvoUid, &Config::GstoryTypeId, &Config::ScenarioId, &Config::UserFirstName,
                      &Config::UserLastName}) {
        MergeField(this->*text, other.*text);
    }
    if (other.SheetNumber > 0) SheetNumber = other.SheetNumber;
    if (other.Choiced.Size() > 0) Choiced = other.Choiced;
    if (other.History.Size() > 0) History = other.History;
    MergeField(DisplayFit, other.DisplayFit);
    MergeField(EnableBgm, other.EnableBgm);
    MergeField(TextLanguage, other.TextLanguage);
}

void Config::ParseJson(std::string_view text) {
    const Json dic = Json::TryParse(text).value_or(Json());
    Parse(dic.IsObject() ? dic : Json());
}

std::string Config::GetAudioFiles() const {
    std::vector<std::string> paths;  // in the order of their names, as listed
    for (const auto& file : Files::List(Files::Path(TempAudioDir.value_or("")))) {
        if (file.extension() == ".mp3") paths.push_back(file.string());
    }
    const std::string text = "audio_files=" + Text::Join(paths, LINE_BREAK);
    Debug::Log(text);
    return text;
}

bool Config::IsDebugUrl() const {
    if (!ApiUrl) return false;
    return Text::Contains(*ApiUrl, kTestDomain) || Text::Contains(*ApiUrl, kStagingDomain);
}

bool Config::IsDebugPackageName() {
    return Text::Contains(Settings::Has("PACKAGE_NAME") ? Settings::Text("PACKAGE_NAME") : kPackageName,
                          kTestPackagePrefix);
}

void Config::AssignToDictionary(Json& dic, const std::string& key, const std::string& value) {
    if (!value.empty()) dic.Set(key, value);
}

void Config::AssignToDictionary(Json& dic, const std::string& key, const std::optional<std::string>& value) {
    if (value) AssignToDictionary(dic, key, *value);
}

void Config::AssignToDictionary(Json& dic, const std::string& key, int value) {
    if (value >= 0) dic.Set(key, value);
}

void Config::AssignToDictionary(Json& dic, const std::string& key, Tribool value) {
    if (value != Tribool::NONE) dic.Set(key, value == Tribool::TRUE ? "1" : "0");
}

void Config::AssignToDictionary(Json& dic, const std::string& key, const Json& map) {
    if (map.Size() > 0) dic.Set(key, map);
}

void Config::AssignFromDictionary(const Json& dic, std::string_view key, std::optional<std::string>& field) {
    if (std::string text = dic.Get(key, ""); !text.empty()) field = std::move(text);
}

void Config::AssignFromDictionary(const Json& dic, std::string_view key, int& field, int absent) {
    const std::string text = dic.Get(key, "");
    field = text.empty() ? absent : Text::TryParseInt(text).value_or(0);
}

void Config::AssignFromDictionary(const Json& dic, std::string_view key, Tribool& field) {
    if (const auto number = Text::TryParseInt(dic.Get(key, ""))) {
        field = number == 1 ? Tribool::TRUE : number == 0 ? Tribool::FALSE : Tribool::NONE;
    }
}

void Config::AssignFromDictionary(const Json& dic, std::string_view key, Json& map) {
    if (dic[key].HasValue()) map = dic[key].IsObject() ? dic[key] : Json();
}

}  // namespace ScriptEngine

// What a stage's bridge hands the engine as it wakes.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/story/novel/ScriptEngineNovelController.h"
#include "app/story/play/bridge/ScriptEngineController.h"
#include "app/story/play/bridge/ScriptEngineJsonController.h"
#include "framework/device/TXPlugin.h"
#include "platform/io/Settings.h"
#include "tests/support/LocalService.h"

namespace {

// Lifts StartMap to public through the using-declaration, so a test can call it on a temporary
// bridge without a scene node.
template <class T>
struct Bridge : T {
    using T::StartMap;
};

// Keeps the order in which Members() yields the keys; the neighbour checks below depend on it.
std::vector<std::string> KeysOf(const Json& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.Members()) keys.push_back(key);
    return keys;
}

/// The `count` keys from `first` on.
std::vector<std::string> Around(const std::vector<std::string>& keys, const std::string& first, size_t count) {
    // A key that is absent leaves `from` at the end, so the result is empty and the comparison
    // fails instead of reading past the list.
    const auto from = std::find(keys.begin(), keys.end(), first);
    // The count is cut to what remains: asking for 3 from the last key but one gives 2. The
    // explicit ptrdiff_t lets min compare a size_t with a signed distance.
    return {from, from + std::min<ptrdiff_t>(count, keys.end() - from)};
}

using StartMapTest = LocalServiceTest;  // for the settings

}  // namespace

TEST_F(StartMapTest, TheVerticalStageAddsItsFolderAndTopScoreBesideTheirKin) {
    // Set before either map is built, as the id becomes the "12" in the folder expected below.
    SessionData::Set(SessionDataKey::TITLE_ID, 12);
    const Json stage = Bridge<ScriptEngineController>().StartMap();
    const Json vertical = Bridge<ScriptEngineJsonController>().StartMap();
    using Keys = std::vector<std::string>;
    EXPECT_EQ(Around(KeysOf(stage), "temp_dir", 2), (Keys{"temp_dir", "temp_audio_dir"}));
    EXPECT_EQ(Around(KeysOf(stage), "score", 3), (Keys{"score", "score_base_list", "title_id"}));
    // One slice checks both that the added key is present and that it sits between the two that
    // are adjacent on the other stage.
    EXPECT_EQ(Around(KeysOf(vertical), "temp_dir", 3), (Keys{"temp_dir", "temp_json_dir", "temp_audio_dir"}));
    EXPECT_EQ(Around(KeysOf(vertical), "score", 4), (Keys{"score", "total_max_score", "score_base_list", "title_id"}));
    EXPECT_EQ(vertical["temp_json_dir"].ToString(), Tarnix::TXPlugin::GetPersistentDataPath() + "/Story/12/");
    EXPECT_EQ(vertical["total_max_score"].ToInt(), 0);
}

// The novel's engine is told the origin of the web site, the stage's that of the API server.
TEST_F(StartMapTest, TheNovelNamesTheWebSiteWhereTheStageNamesTheApiServer) {
    // The two origins differ, so a bridge that read the wrong setting would fail.
    Settings::Set("API_DOMAIN", "https://api.example");
    Settings::Set("WEB_DOMAIN", "https://www.example");
    const Json novel = Bridge<ScriptEngineNovelController>().StartMap();
    EXPECT_EQ(novel["domain"].ToString(), "https://www.example");
    EXPECT_EQ(Around(KeysOf(novel), "title_id", 2), (std::vector<std::string>{"title_id", "domain"}));
    EXPECT_FALSE(novel.Has("score_base_list"));
    EXPECT_EQ(Bridge<ScriptEngineController>().StartMap()["domain"].ToString(), "https://api.example");
}

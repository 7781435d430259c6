/*
 * Asks the local service where the translation of a script lies, and checks both the parameters
 * sent and the place handed back. A test sets the language, then prepares the service's reply with
 * Answer, and then calls Ask, which runs the request as a scene task and collects what its
 * callback is told. A prepared reply serves one call, so every Ask needs its own Answer before it.
 */
#include "app/core/config/KestleConfig.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/language/TranslationHelper.h"
#include "tests/app/core/CoreTest.h"

using testing::ElementsAre;
using TranslationHelper::TranslatedPath;

class TranslationTest : public CoreTest {
protected:
    TranslationTest() { RegisterReader(); }

    void Answer(const std::string& data) const {
        service.Command("fail /api/get_translate_script_api.php patch . " + data + " times 1");
    }
    /// Asks as a task of the scene, and gives each place it heard of.
    std::vector<TranslatedPath> Ask() {
        MTitleDto title;
        title.domainName = "rose";
        std::vector<TranslatedPath> heard;
        // The callback holds a reference to the local list, so it has to be done before Ask
        // returns; the second run below gives it the time.
        Scene::StartTask(TranslationHelper::GetTranslatedPath(
            kScript, "34", Row<MTitleDto>(title), [&heard](const TranslatedPath& path) { heard.push_back(path); }));
        // Looked up right after the start, before any more frames run, so the panel has to be up
        // from the task's first step.
        isLoadingMeanwhile = Scene::TryFind("LoadingPanel") != nullptr;
        RunSeconds(1);
        return heard;
    }

    static constexpr const char* kScript = "https://cdn.x/contents/rose/gstory/34/scripts/a.bytes";
    // Holds what the latest Ask saw.
    bool isLoadingMeanwhile = false;
};

TEST_F(TranslationTest, ThePlaceIsToldOnceAndItsAddressRunsTheDomainIntoThePath) {
    LanguageManager::SetCurrentLanguage(LanguageManager::LanguageCode::de);
    Answer(R"({"translated_domain":"https://t.x/fr","translated_file_path":"rose/34/a.bytes"})");
    const std::vector<TranslatedPath> heard = Ask();
    EXPECT_TRUE(isLoadingMeanwhile);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].domain, "https://t.x/fr");
    EXPECT_EQ(heard[0].savePath, "rose/34/a.bytes");
    EXPECT_EQ(heard[0].url(), "https://t.x/frrose/34/a.bytes");

    const std::vector<Json> calls = service.Calls(KestleConfig::API_GET_TRANSLATE_STORY);
    // Stops the test here on any other count, because the first call is read next.
    ASSERT_EQ(calls.size(), 1u);
    const Json& sent = calls[0]["params"];
    // In this order, among the keys that every call carries.
    std::vector<std::string> own;
    for (const std::string& key : sent.Members().Keys())
        if (key == "src_file_path" || key == "lang" || key == "contents" || key == "gstory_id") own.push_back(key);
    EXPECT_THAT(own, ElementsAre("src_file_path", "lang", "contents", "gstory_id"));
    EXPECT_EQ(sent["src_file_path"].ToText(), kScript);
    // The language goes as a number, 2 for de, while the story id goes as the text it was given
    // as.
    EXPECT_TRUE(sent["lang"].IsNumber());
    EXPECT_EQ(sent["lang"].ToInt(), 2);
    EXPECT_EQ(sent["contents"].ToText(), "rose");
    EXPECT_EQ(sent["gstory_id"].ToText(), "34");
}

TEST_F(TranslationTest, NoPlaceIsToldWhenTheServerNamesNone) {
    LanguageManager::SetCurrentLanguage(LanguageManager::LanguageCode::fr);
    Answer(R"({"translated_domain":"https://t.x/fr"})");
    // With the domain alone the callback is not run at all, so the caller must not wait for an
    // empty place.
    EXPECT_TRUE(Ask().empty());
}

// A number is a place in its text form; a list has none, and names no place.
TEST_F(TranslationTest, ANumberIsTakenAsItsTextAndAListNamesNoPlace) {
    LanguageManager::SetCurrentLanguage(LanguageManager::LanguageCode::fr);
    Answer(R"({"translated_domain":"https://t.x/fr/","translated_file_path":34})");
    const std::vector<TranslatedPath> heard = Ask();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].url(), "https://t.x/fr/34");

    // The path is good this time, but the domain is a list, and one unusable half is enough for no
    // place to be told.
    Answer(R"({"translated_domain":["https://t.x/fr/"],"translated_file_path":"a.bytes"})");
    EXPECT_TRUE(Ask().empty());
}

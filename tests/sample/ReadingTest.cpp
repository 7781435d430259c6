// The service's side of reading a story, with the sample stories' own choices.
#include "tests/sample/ServiceTest.h"

namespace {

// Each test plays a story as the app would: it asks for a script, starts it, pays for choices
// where needed, and ends it with the answers given. The end call returns the score, the next
// script and whatever is offered or released, and it records progress that later calls build on,
// so the order of calls within a test matters. Script ids nest: 30121 belongs to chapter 3012 of
// story 301, which is why the tests can derive one id from another by arithmetic.
constexpr const char* kScript = "/api/get_script_api.php";
constexpr const char* kStart = "/api/story_start_api.php";
constexpr const char* kEnd = "/api/story_end_api.php";
constexpr const char* kAnswer = "/api/story_choice_answer_api.php";
constexpr int kRefused = 1000;

class ReadingTest : public ServiceTest {
protected:
    // Gives 0 when the answer names no script, which the catalogue test uses to end its loop.
    int ScriptFor(const char* key, int id) { return Data(reader, kScript, {{key, id}}).Get("scenario_id", 0); }
    Json Start(int script) { return Data(reader, kStart, {{"scenario_id", script}}); }
    // The answers map a sheet's number to the option chosen, so {"2":"1"} is option 1 on sheet 2,
    // the same choice that `HoldHands` pays for.
    Json End(int script, const char* answers = "{}") {
        return Data(reader, kEnd, {{"scenario_id", script}, {"choice_answer", Json::Parse(answers)}});
    }
    // The option of the first chapter that costs 20 hearts and gives 6 points.
    static Json HoldHands() { return {{"scenario_id", "10111"}, {"sheet_id", 2}, {"choice_answer", 1}}; }
    // Free hearts come first and charged ones second, so "12+7" shows which of the two balances a
    // price was taken from.
    std::string Hearts() { return Run("get hearts") + "+" + User(reader)["charge_heart"].Dump(); }

    Device reader = Register();
};

TEST_F(ReadingTest, FindsTheScriptFromAnyOneIdAndResumesAfterARestart) {
    EXPECT_EQ(ScriptFor("scenario_id", 30121), 30121);
    EXPECT_EQ(ScriptFor("chapter_id", 3013), 30131);
    EXPECT_EQ(ScriptFor("gstory_id", 301), 30111);
    EXPECT_EQ(ScriptFor("title_id", 2), 20111);
    EXPECT_NE(ErrorOf(reader, kScript, {{"scenario_id", 30112}}), 0);

    End(30111, R"({"1":"1"})");
    // Builds the service anew on the same folder, so the progress checked below must have been
    // read back from what was saved there.
    service.emplace(folder.path);
    // Ids of 0 count as not given, which leaves the story's id to decide; with 30111 finished, it
    // leads to 30121.
    Json resumed = Data(reader, kScript, {{"scenario_id", 0}, {"chapter_id", 0}, {"gstory_id", 301}});
    EXPECT_EQ(resumed["script_id"], Json("30121"));
    EXPECT_EQ(resumed["score"], Json(3));
    EXPECT_EQ(resumed["play_mode"], Json(2));
    EXPECT_EQ(Data(reader, kScript, {{"chapter_id", 3011}})["score"], Json(0))
        << "a chapter's own points don't count yet";
}

TEST_F(ReadingTest, EveryStoryOfTheCatalogueRunsToItsEndOnHostedScripts) {
    Run("set allUnlocked true");
    for (const auto& file : std::filesystem::directory_iterator(Paths::Share() / "catalogue/titles")) {
        const Json title = Json::Parse(Files::Read(file.path()));
        const std::string host = "/contents/" + title["domain"].ToString();
        for (const Json& story : title["stories"].Items()) {
            const bool isVertical = story["presentation"] == Json("vertical");
            size_t scripts = 0;
            // The limit of 10 keeps a story whose scripts lead back to one another from looping
            // without end.
            for (int script = ScriptFor("gstory_id", story.Get("id", 0)); script != 0 && scripts < 10; ++scripts) {
                std::string id = std::to_string(script);
                std::string path = isVertical ? "/json/story/" + id + ".json"
                                              : "/gstory/" + story["id"].Dump() + "/scripts/" + id + ".bytes";
                EXPECT_TRUE(Fetch(host + path).Body().starts_with(isVertical ? "[" : "QS4X")) << path;
                // The start call must already list the script that the end call then names as
                // next, unless the story is finished.
                Json following = Start(script)["following_next_script_id"], end = End(script);
                const bool isCleared = end["clear_flag"] == Json(1);
                const int next = end.Get("next_scenario_id", 0);
                EXPECT_EQ(following.Has(std::to_string(next)), !isCleared) << id;
                // A finished story names only the first episode of the story that it offers next.
                EXPECT_EQ(isCleared && next != 0, end["next_popup_flag"] == Json(1)) << id;
                script = isCleared ? 0 : next;
                EXPECT_TRUE(isCleared || script != 0) << id;
            }
            // `Has` adds 1 as a bool: a story with endings plays one script more than its
            // chapters, however many endings it has.
            EXPECT_EQ(scripts, story["chapters"].Size() + story.Has("endings")) << story["id"].Dump();
        }
    }
}

TEST_F(ReadingTest, StopsBeforeALockedChapterWithTheOfferThatFitsAndRefusesIt) {
    for (auto [script, offer] :
         {std::pair{10211, "gstory_popup_flag"}, {10311, "gstory_popup_flag"}, {10411, "play_limit_popup_flag"}}) {
        EXPECT_EQ(Start(script)["following_next_script_id"].Size(), 0u);
        Json end = End(script);
        EXPECT_EQ(end[offer], Json(1)) << script;
        EXPECT_EQ(end["scenario_play_end_flag"], Json(1));
        EXPECT_EQ(end["next_script_id"], Json(""));
        // The next chapter's first script is ten further on, 10211 to 10221. It is named by number
        // only, while the script to play next stays empty.
        EXPECT_EQ(end["next_scenario_id"], Json(script + 10));
        // Asking by story, 10211 / 100 = 102, still gives the script just finished, not the locked
        // one after it.
        EXPECT_EQ(ScriptFor("gstory_id", script / 100), script);
    }
    for (const char* path : {kScript, kStart, kEnd, "/api/story_end_daily_free_api.php"}) {
        // A locked chapter, a secret chapter not yet earned and an ending not yet reached are
        // refused alike on every path, so none can be entered by naming its id.
        for (int shut : {10221, 10141, 10132}) EXPECT_EQ(ErrorOf(reader, path, {{"scenario_id", shut}}), kRefused);
    }
}

TEST_F(ReadingTest, AnswersDecideTheEndingAndTheLatestOnesCount) {
    End(10121, R"({"1":"1"})");
    EXPECT_EQ(End(10131, R"({"1":"1"})")["next_script_id"], Json("10132"));
    // Answering 10121 again replaces its earlier answer. The same answer to 10131 now leads to
    // 10133 instead of 10132.
    End(10121, R"({"1":"2"})");
    Json end = End(10131, R"({"1":"1"})");
    EXPECT_EQ(end["score"], Json(7));
    EXPECT_EQ(end["next_script_id"], Json("10133"));
    EXPECT_EQ(End(10133)["release_album"].Size(), 0u);

    EXPECT_EQ(End(20131, R"({"1":"1"})")["next_script_id"], Json("20132"));
    EXPECT_EQ(End(20131, R"({"1":"2"})")["next_script_id"], Json("20133"));
}

TEST_F(ReadingTest, GivesThePictureAndTheSecretChapterOnceEach) {
    // Writes the answers straight into the saved state but leaves out those of 10111, so the
    // ending gives its picture while the secret chapter stays closed.
    Run(R"(set stories.101.answers {"10121":{"1":1},"10131":{"1":1}})");
    Json first = End(10132);
    EXPECT_EQ(first["clear_dialog_type"], Json(2));
    EXPECT_EQ(first["secret_dialog_type"], Json(0)) << "the match was not saved";
    EXPECT_FALSE(Fetch("/" + first["release_album"].Items().at(0)["thumbnail_file_name"].ToString()).Body().empty());

    // Supplies the missing answers. The ending then opens the secret chapter, but gives no second
    // picture.
    End(10111, R"({"1":"1"})");
    Json second = End(10132);
    EXPECT_EQ(second["release_album"].Size(), 0u);
    EXPECT_EQ(second["secret_dialog_type"], Json(3));
    EXPECT_EQ(second["common_user_data"]["secret_chapter_first_scenario"]["m_scenario_id"], Json(10141));
    EXPECT_EQ(End(10132)["secret_dialog_type"], Json(0));
    EXPECT_EQ(ScriptFor("chapter_id", 1014), 10141);
    EXPECT_EQ(End(10141)["clear_flag"], Json(1));
}

TEST_F(ReadingTest, APaidChoiceCostsItsPriceOnceAndCountsOnlyWhenPaid) {
    // 12 free and 7 charged hearts make 19, one short of the price of 20.
    Run("set hearts 12");
    Run("set chargedHearts 7");
    Json refused = Data(reader, kAnswer, HoldHands());
    EXPECT_EQ(refused["exchange_result"], Json(0));
    EXPECT_EQ(refused["exchange_heart"], Json(20));
    EXPECT_EQ(Data(reader, kAnswer, HoldHands().Set("coupon_m_get_item_id", 5))["exchange_result"], Json(9));
    EXPECT_EQ(Hearts(), "12+7");
    // Reporting the unpaid option at the end of the script earns nothing; the same report scores 6
    // once it is paid for.
    EXPECT_EQ(End(10111, R"({"2":"1"})")["score"], Json(0));

    Run("set chargedHearts 50");
    // The price takes the 12 free hearts first and the other 8 from the charged ones, 50 - 8 = 42.
    // Repeated requests, marked as retries or not, get the same answer and spend no more.
    for (int retry : {0, 1, 0}) {
        Json paid = Data(reader, kAnswer, HoldHands().Set("retry_count", retry));
        EXPECT_EQ(paid["exchange_result"], Json(1));
        EXPECT_EQ(paid["score"], Json(3));
        EXPECT_EQ(Hearts(), "0+42");
    }
    EXPECT_EQ(End(10111, R"({"2":"1"})")["score"], Json(6));
    EXPECT_EQ(Start(10111)["scenario_choice_list"].Items().at(0)["choice_list"].Items().at(0).Dump(),
              R"({"choice_answer":1,"heart_number":20,"is_exchange":1})");
}

TEST_F(ReadingTest, TheTutorialPaysForOneChoiceOnly) {
    EXPECT_EQ(Start(10111)["scenario_choice_tutorial"].Dump(),
              R"({"sheet_id":2,"force_choice_answer":1,"add_heart_number":20})");
    // The tutorial covers the whole price of 20, so the balance stays at 100.
    Data(reader, kAnswer, HoldHands().Set("tutorial_id", 13));
    EXPECT_EQ(Hearts(), "100+0");

    EXPECT_FALSE(Start(40111).Has("scenario_choice_tutorial"));
    // Sending the tutorial's id a second time doesn't help: this choice costs its 15 hearts, 100 -
    // 15 = 85.
    Data(reader, kAnswer, {{"scenario_id", "40111"}, {"sheet_id", 1}, {"choice_answer", 1}, {"tutorial_id", 13}});
    EXPECT_EQ(Hearts(), "85+0");
}

TEST_F(ReadingTest, KeepsBothNamesOrNeither) {
    const char* profile = "/api/post_profile_api.php";
    Data(reader, profile, {{"first_name", "Kana"}, {"last_name", "McFadden"}});
    // One empty name refuses the whole request, so "Mai" must not replace "Kana".
    EXPECT_EQ(ErrorOf(reader, profile, {{"first_name", "Mai"}, {"last_name", ""}}), kRefused);
    Json user = User(reader);
    EXPECT_EQ(user["first_name"], Json("Kana"));
    EXPECT_EQ(user["nickname"], Json("Reader"));
}

}  // namespace

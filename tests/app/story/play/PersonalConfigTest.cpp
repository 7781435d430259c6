/*
 * Feeds JSON replies to a play record and checks what is left in it after a second reply, a
 * clearing, a merge and a new set of choice prices. Parse and Merge both write into a record that
 * already holds values, so most checks are about which old values survive.
 */
#include "app/story/play/PersonalConfig.h"

#include <gtest/gtest.h>

using Tribool = PersonalConfig::Tribool;

TEST(PersonalConfig, AReplyResetsTheNumbersItOmitsAndKeepsTheFlags) {
    PersonalConfig config;
    config.Parse(Json::Parse(R"({"score": 4, "branch_score": 12, "title_id": 3, "clear_flag": 1, "next_script_id": 77,
                                 "score_base_list": [5, 10], "payment_user_flag": 1})"));
    config.Parse(Json::Parse(R"({"score_base_list": [15, {}], "clear_flag": "soon", "release_album":
                                 [7, {"m_album_id": 9, "album_type": 1, "thumbnail_file_name": "a.jpg"}]})"));

    // The second reply omits all three numbers, and each falls back to its own value: the score
    // from 4 to kNoScore, the branch score from 12 to 9, the title from 3 to 0.
    EXPECT_EQ(config.Score, PersonalConfig::kNoScore);
    EXPECT_EQ(config.BranchScore, 9);
    EXPECT_EQ(config.TitleId, 0);
    // The unreadable "soon" does not undo the clear flag of the first reply.
    EXPECT_TRUE(config.IsGoingToFinish());
    EXPECT_EQ(config.NextScriptId, "77");
    EXPECT_EQ(config.SecretAlertGstoryTypeId, std::nullopt);
    // Score bases add up over replies: 15 joins 5 and 10, and the {} is skipped, as is the 7 among
    // the albums.
    EXPECT_EQ(*config.ScoreBaseList, (std::vector{5, 10, 15}));
    ASSERT_EQ(config.AlbumCgList->size(), 1u);
    EXPECT_EQ(config.AlbumCgList->front().albumId, 9);

    // This is asked of the class, not of config, yet it follows the first reply's payment flag
    // until config is cleared.
    EXPECT_TRUE(PersonalConfig::checkPaymentUser());
    config.NextGenreId = "";
    config.ClearScenario();
    EXPECT_FALSE(PersonalConfig::checkPaymentUser());
    EXPECT_FALSE(config.IsNextParametersValid());
    // A cleared record names no next script: the ids are null, it writes none, and laying it over another keeps that
    // one's. An empty id in a reply leaves a null one null.
    for (const auto* id :
         {&config.NextScriptId, &config.NextScenarioId, &config.NextGenreId, &config.NextGstoryTypeId}) {
        EXPECT_EQ(*id, std::nullopt);
    }
    config.Parse(Json::Parse(R"({"next_scenario_id": ""})"));
    EXPECT_EQ(config.NextScenarioId, std::nullopt);
    EXPECT_FALSE(config.ToHash().Has("next_script_id"));
    PersonalConfig target;
    target.NextScriptId = "78";
    target.NextGenreId = "3";
    // Empty is not null, but Merge treats it the same way: target keeps its "3".
    config.NextGenreId = "";
    target.Merge(config);
    EXPECT_EQ(target.NextScriptId, "78");
    EXPECT_EQ(target.NextGenreId, "3");
}

TEST(PersonalConfig, MergingTakesWhatIsSetAndAlwaysTheScore) {
    PersonalConfig config, other;
    config.Parse({{"score", 4}, {"next_script_id", "77"}, {"chapter_id", 5}, {"gstory_type_id", 101}});
    other.IsPlayEnd = Tribool::TRUE;
    other.AddHeartNumber = 3;
    config.Merge(other);

    // Other never set a score, yet its initial 0 replaces the 4.
    EXPECT_EQ(config.Score, 0);
    // Merge leaves the hearts alone: other's 3 does not arrive.
    EXPECT_EQ(config.AddHeartNumber, 0);
    const Json hash = config.ToHash();
    EXPECT_EQ(hash["next_script_id"], Json("77"));
    EXPECT_EQ(hash["chapter_id"], Json(5));
    EXPECT_EQ(hash["scenario_play_end_flag"], Json("1"));
    EXPECT_EQ(hash["gstory_type_id"], Json("101"));
}

TEST(PersonalConfig, ReadsThePricesOfChoices) {
    PersonalConfig config;
    config.SetSelectPay(Json::Parse(R"({"scenario_choice_score_flag": 0, "scenario_choice_tutorial": 5,
        "scenario_choice_list": ["junk",
            {"sheet_id": 12, "choice_list": [{"choice_answer": 1, "heart_number": 20, "is_exchange": 2},
                {"choice_answer": 3, "heart_number": 30, "is_exchange": 1, "after_sale_heart_number": 10}]},
            {"sheet_id": 12, "choice_list": []}]})"));

    // Neither flag is read as plain non-zero: 0 gives true for the score flag, and 5 gives false
    // for the tutorial.
    EXPECT_TRUE(config.SelectPay->scenario_choice_score_flag);
    EXPECT_FALSE(config.SelectPay->scenario_choice_tutorial);
    EXPECT_FALSE(config.GetChoiceData(1));
    // Sheet 12 is listed twice and the first entry answers; the later one has no choices. The
    // "junk" before them is skipped.
    const auto selector = config.GetChoiceData(12).value();
    EXPECT_FALSE(selector.GetChoice(1)->IsBought());
    EXPECT_EQ(selector.GetChoice(1)->after_sale_heart_number, -1);
    // Choices are found by their choice_answer, not by position: the second one listed has answer
    // 3, so 2 finds nothing.
    EXPECT_FALSE(selector.GetChoice(2));
    EXPECT_TRUE(selector.GetChoice(3)->IsBought());
    EXPECT_EQ(selector.GetChoice(3)->after_sale_heart_number, 10);

    // Without the key there are no prices at all; with an empty list, prices for no sheet.
    config.SetSelectPay(Json::Object());
    EXPECT_FALSE(config.SelectPay->scenario_choice_list);
    EXPECT_FALSE(config.IsSelectPayExist);
    EXPECT_FALSE(config.GetChoiceData(12));
    config.SetSelectPay(Json::Parse(R"({"scenario_choice_list": []})"));
    ASSERT_TRUE(config.SelectPay->scenario_choice_list);
    EXPECT_TRUE(config.SelectPay->scenario_choice_list->empty());
    EXPECT_TRUE(config.IsSelectPayExist);
}

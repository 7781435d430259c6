// What the service keeps of the reviews and reports that readers write.
#include "tests/sample/ServiceTest.h"

namespace {

// Texts at and just past their limits are sent to the check, the registration and the report, and
// each answer is compared with the exact message expected. The review cases share one writer and
// one story, so each review taken replaces the one before. The report needs that review's id and
// comes from a second device.
constexpr const char* kRegist = "/api/review_regist_api.php";
constexpr const char* kCheck = "/api/review_check_api.php";
constexpr const char* kReport = "/api/review_report_api.php";

std::string Repeat(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

class ReviewsTest : public ServiceTest {
protected:
    // Runs after `writer` is registered, since members are initialised before the constructor's
    // body, so the cleared chapter is set for that account.
    ReviewsTest() { Run("set stories.201.cleared.2013 1799323200"); }

    Json Review(const std::string& title, const std::string& comment) {
        return {{"m_gstory_id", 201},        {"rating_number", 4}, {"review_title", title},
                {"review_comment", comment}, {"spoil_flag", 0},    {"private_flag", 0}};
    }
    // Empty when the request was taken, so accepted and refused cases can be compared in the same
    // way.
    std::string Refusal(const std::string& path, const Json& body) {
        const Json envelope = Json::Parse(Post(writer, path, body).Body());
        return envelope["result"] == Json(true) ? "" : envelope["error"]["error_message"].AsString();
    }

    Device writer = Register();
};

// Counted as the editor counts them, in UTF-16 units: a character beyond the plane of most takes two.
TEST_F(ReviewsTest, TakesTextsUpToTheFormsCountsAndRefusesLongerOnesPlainly) {
    const std::string title = "A", comment = "Lovely.";
    // Order matters: the 500 emoji must remain the last accepted case, as the listing below
    // expects them. They make 500 * 2 = 1000 units, and the "!" makes 1001.
    const struct {
        std::string title, comment, refusal;
    } cases[] = {
        {Repeat("a", 30), Repeat("雨", 1000), ""},
        {Repeat("a", 31), comment, "A title may have at most 30 characters."},
        {title, Repeat("x", 1001), "A comment may have at most 1000 characters."},
        {title, Repeat("😀", 500), ""},
        {title, Repeat("😀", 500) + "!", "A comment may have at most 1000 characters."},
        {title, Repeat("x", 1'000'000), "A comment may have at most 1000 characters."},
    };
    for (const auto& [title, comment, refusal] : cases) {
        // Cut to 40 bytes, or the million-character case would flood a failure's output.
        SCOPED_TRACE(title.substr(0, 40) + " / " + comment.substr(0, 40));
        Json check = Review(title, comment);
        check.Set("check_type", 1);
        // The check must give the same verdict as the registration that follows it.
        EXPECT_EQ(Refusal(kCheck, check), refusal);
        EXPECT_EQ(Refusal(kRegist, Review(title, comment)), refusal);
    }
    const Json listed = Data(writer, "/api/review_list_api.php", {{"m_gstory_id", 201}, {"sort_type", 0}, {"page", 1}});
    EXPECT_EQ(listed["my_review"]["comment"], Json(Repeat("😀", 500))) << "the last that was taken";

    // Read before the reporter is registered, because `Run` would then address the reporter, not
    // the writer.
    const int reviewId = Text::ParseInt(Run("get myReviews.201"));
    const Device reporter = Register();
    for (const auto& [details, refusal] : {std::pair{Repeat("b", 1000), std::string()},
                                           {Repeat("b", 1001), "The details may have at most 1000 characters."}}) {
        const Json report{{"u_story_review_id", reviewId}, {"report_type", 1}, {"report_comment", details}};
        const Json envelope = Json::Parse(Post(reporter, kReport, report).Body());
        EXPECT_EQ(envelope["result"] == Json(true) ? "" : envelope["error"]["error_message"].AsString(), refusal);
    }
}

}  // namespace

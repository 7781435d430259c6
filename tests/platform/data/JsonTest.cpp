/*
 * Checks JSON values from text to records: parsing and dumping, strict and lenient reads, filling
 * structs and containers, copies, and errors. Chapter is a record that reads itself from one row,
 * and the containers of chapters are filled row by row in that way. The last test works on the
 * ordered map alone.
 */
#include "platform/data/Json.h"

#include <gmock/gmock.h>

#include "platform/io/Files.h"
#include "tests/support/TempDir.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Chapter {
    // A missing id throws and so fails the whole record, while a missing name leaves "untitled" in
    // place.
    void Read(const Json& row) {
        row.Required("id", id);
        row.Optional("name", name);
    }

    int id = 0;
    std::string name = "untitled";
};

TEST(Json, RoundTripKeepsOrderKindsAndEscapes) {
    std::string text =
        R"({"z":1,"a":1.0,"m":[null,true,-9223372036854775808,0.30000000000000004,1e+300],"s":"\"\\\n\u0001♥","e":{}})";
    // The byte order mark and the outer white space are dropped, while 1 and 1.0 stay different
    // kinds.
    EXPECT_EQ(Json::Parse("\uFEFF " + text + "\n").Dump(), text);
    EXPECT_EQ(Json::Parse(R"("a\ud83d\ude00b")").AsString(), "a😀b");
    // A repeated key keeps its first place but takes its last value.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
    EXPECT_EQ(Json::Parse("12.5").AsNumber(), 12.5);
}

TEST(Json, LiteralsBuildObjects) {
    EXPECT_EQ((Json{{"key", "value"}}).Dump(), R"({"key":"value"})");
    Json post{{"ids", std::vector{1, 2}}, {"filter", {{"new", true}}}, {"rate", 0.1f}, {"none", nullptr}};
    EXPECT_EQ(post.Dump(), R"({"ids":[1,2],"filter":{"new":true},"rate":0.1,"none":null})");
}

TEST(Json, AbsentIsNotNull) {
    Json row = Json::Parse(R"({"a":null})");
    EXPECT_TRUE(row.Has("a"));
    EXPECT_EQ(row.Get<int>("a"), 0);
    // Looking further into something absent gives absent again instead of throwing; the throw
    // comes when a value is asked for. A null, in contrast, reads as 0.
    EXPECT_TRUE(row["b"]["c"][3].IsAbsent());
    EXPECT_THROW(row["b"].ToInt(), JsonError);
    EXPECT_EQ(row.Get("b", 7), 7);
}

TEST(Json, LenientReadersConvertWhatStrictOnesRefuse) {
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    for (auto [text, number] :
         {std::pair{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"\" 12 \"", 12}, {"true", 1}, {"null", 0}}) {
        EXPECT_EQ(Json::Parse(text).ToInt(), number) << text;
        EXPECT_THROW(Json::Parse(text).AsInt(), JsonError) << text;
    }
    for (const char* text : {"\"\"", "\"1x\"", "[]", "{}", "2147483648", "1e300", "18446744073709551615"}) {
        EXPECT_THROW(Json::Parse(text).ToInt(), JsonError) << text;
    }
    // A list or an object read as a field's text is refused, not turned into its JSON text.
    for (const char* text : {"[1]", "{\"a\":1}"}) {
        EXPECT_THROW(Json::Parse(text).To<std::string>(), JsonError) << text;
        EXPECT_EQ(Json::Parse(text).ToString(), text);
    }
    EXPECT_EQ(Json::Parse(R"({"name":7})").Get<std::string>("name"), "7");
    // The fallback also covers a value that is there but cannot be converted.
    EXPECT_EQ(Json::Parse(R"({"name":[1]})").Get("name", "none"), "none");
    EXPECT_EQ(Json(nullptr).ToText(), "");
    // This is 2^53 + 1, which a double cannot hold, so the text must be read as an integer.
    EXPECT_EQ(Json("9007199254740993").ToLong(), 9007199254740993);
    EXPECT_TRUE(Json("TRUE").ToBool());
    EXPECT_FALSE(Json("0").ToBool());
}

TEST(Json, ReadsRecordsWholeOrNotAtAll) {
    Json reply =
        Json::Parse(R"({"good":[{"id":"4"},{"id":5,"name":6}],"bad":[{"id":1},{}],"byId":{"7":{"id":7}},"empty":[]})");
    std::vector<Chapter> chapters;
    reply.Required("good", chapters);
    // The second row has no id. The chapters read from "good" must survive the failure, as the
    // check below shows.
    EXPECT_THAT([&] { reply.Required("bad", chapters); },
                ThrowsMessage<JsonError>(HasSubstr(R"("bad": "id" is missing)")));
    EXPECT_FALSE(reply.Optional("other", chapters));
    EXPECT_THAT(chapters, ElementsAre(testing::FieldsAre(4, "untitled"), testing::FieldsAre(5, "6")));

    std::map<int, std::shared_ptr<Chapter>> byId;
    reply.Required("byId", byId);
    EXPECT_EQ(byId.at(7)->id, 7);
    // An empty list is accepted where an object is expected, and it clears what the map held.
    reply.Required("empty", byId);
    EXPECT_TRUE(byId.empty());
}

TEST(Json, CopiesShareUntilOneChanges) {
    Json first{{"a", 1}, {"b", 2}};
    Json second = first;
    // Equal addresses show that both copies still use the same storage.
    EXPECT_EQ(&first["a"], &second["a"]);
    second.Remove("a");
    // The value stored is the object as it was before the call, so it does not come to contain
    // itself.
    second.Set("self", second);
    EXPECT_EQ(first, (Json{{"b", 2.0}, {"a", 1}}));
    EXPECT_EQ(second.Dump(), R"({"b":2,"self":{"b":2}})");
}

TEST(Json, BadTextIsAnErrorThatNamesFileAndLine) {
    // The last text nests lists 100,000 deep and must be refused without exhausting the stack.
    for (std::string text : std::vector<std::string>{"", "{", "[1,]", "{}x", "{\"a\" 1}", "nul",
                                                     std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
    }
    TempDir dir;
    Files::Write(dir.path / "bad.json", "{\n\"a\": oops\n}");
    EXPECT_THAT([&] { Json::Load(dir.path / "bad.json"); },
                ThrowsMessage<JsonError>(HasSubstr("bad.json: bad JSON on line 2")));
}

TEST(OrderedMap, StaysConsistentOnBothSidesOfItsIndex) {
    for (int count : {5, 33, 200}) {
        OrderedMap<std::string, int> map;
        for (int i = count; i > 0; --i) map[std::to_string(i)] = i;
        EXPECT_TRUE(map.erase("3"));
        EXPECT_TRUE(map.erase(std::to_string(count)));
        EXPECT_FALSE(map.contains("3"));
        map["3"] = 3;
        // Keys go in from count down to 1, so once count is erased the first is count - 1. An
        // erased key that is added again goes to the end: for 5 the order becomes 4, 2, 1, 3.
        EXPECT_EQ(map.Keys().front(), std::to_string(count - 1));
        EXPECT_EQ(map.Keys().back(), "3");
        for (int i = 1; i < count; ++i) EXPECT_EQ(map.at(std::to_string(i)), i);
    }
}

}  // namespace

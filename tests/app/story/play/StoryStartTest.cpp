// What the reply to a script's start makes the bridge fetch ahead.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/story/play/bridge/PlayBridge.h"
#include "platform/layout/Layout.h"
#include "platform/ui/ProgressBar.h"
#include "tests/support/LocalService.h"

namespace {

struct Bridge : PlayBridge {
    using PlayBridge::OnStoryStarted;

    Traits GetTraits() const override { return {}; }
    bool OnPressAnywhere() override { return false; }
    void LockControls(bool) override {}
    void Prefetch(const std::string& scriptId, const Json&) override { fetched.push_back(scriptId); }

    std::vector<std::string> fetched;
};

class StoryStartTest : public LocalServiceTest {
protected:
    StoryStartTest() {
        RegisterReader();
        Await(MasterDao::Using(false));
        SessionData::Set(SessionDataKey::TITLE_ID, 1);
    }

    Bridge bridge;
    PersonalConfig config;
};

}  // namespace

TEST_F(StoryStartTest, TheScriptsThatMayFollowAreFetchedInTheirOrderAndANullOneSpoilsTheWholeList) {
    bridge.OnStoryStarted(Json::Parse(R"({"following_next_script_id": {"b": 12, "a": "11"}})"), config);
    EXPECT_EQ(bridge.fetched, (std::vector<std::string>{"12", "11"}));

    bridge.fetched.clear();
    bridge.OnStoryStarted(Json::Parse(R"({"following_next_script_id": null})"), config);
    EXPECT_THROW(bridge.OnStoryStarted(Json::Parse(R"({"following_next_script_id": {"a": 11, "b": null}})"), config),
                 JsonError);
    EXPECT_TRUE(bridge.fetched.empty());
}

TEST_F(StoryStartTest, AnIdIsReadWhereItIsGivenAndANullOneIsRefused) {
    const Json reply = Json::Parse(R"({"number": 7, "text": "8", "zero": 0, "null": null})");
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"number", 7}, {"text", 8}, {"zero", 0}, {"absent", std::nullopt}};
    for (const auto& [key, id] : cases) {
        EXPECT_EQ(OptionalId(reply, key), id) << key;
        int field = -1;
        EXPECT_EQ(OptionalId(reply, key, field), id.has_value()) << key;
        EXPECT_EQ(field, id.value_or(-1)) << key;
    }
    EXPECT_EQ(RequiredId(reply, "text"), 8);
    EXPECT_EQ(RequiredId<std::string>(reply, "number"), "7");
    int field = -1;
    EXPECT_THROW(OptionalId(reply, "null"), JsonError);
    EXPECT_THROW(OptionalId(reply, "null", field), JsonError);
    EXPECT_THROW(RequiredId(reply, "null"), JsonError);
    EXPECT_THROW(RequiredId(reply, "absent"), JsonError);
    EXPECT_THROW(IdText(reply["null"]), JsonError);
}

TEST_F(StoryStartTest, TheLoadingCardEmptiesItsProgressBarWhenItIsMade) {
    Node& card = Layout::Parse(R"(<Node component="StoryDownloadController" progressBar="@Bar">
                                    <Gauge name="Bar" width="280" value="0.6"/>
                                  </Node>)",
                               "Card")
                     .Instantiate();
    EXPECT_EQ(card.Find<ProgressBar>("Bar").Value(), 0);
    card.SetActive(false);  // it would go on to ask for a script
}

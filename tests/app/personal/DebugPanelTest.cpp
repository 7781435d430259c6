#include "app/core/net/CommonWebRequest.h"
#include "app/personal/debug/DebugTools.h"
#include "tests/app/core/CoreTest.h"

class DebugPanelTest : public CoreTest {
protected:
    DebugPanelTest() { RegisterReader(); }
};

// The menu is hidden from an ordinary reader, but a call made by hand must fail too.
TEST_F(DebugPanelTest, TheServiceRefusesDebugActionsToAnOrdinaryReader) {
    for (const int type : {1, 2, 3, 4, 5}) {
        Node::Create("Call").StartTask(CommonWebRequest::Api("/api/debug_button_api.php", {{"debug_type", type}}));
        EXPECT_EQ(ShownMessage(), "This is for debug readers only.") << type;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
    EXPECT_EQ(service.Command("get hearts"), "100");
    EXPECT_EQ(service.Command("get coins"), "1000");
    EXPECT_EQ(service.Command("get pass"), "null");

    const auto status = Await(CommonWebRequest::Api("/api/debug_button_api.php", {{"debug_type", 0}}));
    ASSERT_TRUE(status);
    EXPECT_FALSE((*status)["is_debug"].AsBool());
    EXPECT_FALSE((*status)["gacha_list"].HasValue());
}

TEST(DebugPanelTextTest, TheUserIdShowsOnlyItsLastFourCharacters) {
    EXPECT_EQ(DebugTools::MaskedUid("ab12cd34"), "****cd34");
    EXPECT_EQ(DebugTools::MaskedUid("abc"), "abc");
    EXPECT_EQ(DebugTools::MaskedUid(""), "");
}

/*
 * Opens the popup for one story after the home screen, checks the texts and colours it shows, then
 * presses its story button and reads the resulting choice from the session data.
 */
#include "app/discover/offers/ReccomendDetailPopup.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "platform/ui/Label.h"
#include "tests/app/home/HomeTest.h"

using namespace SessionDataKey;

class ReccomendDetailPopupTest : public HomeTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test body starts with home already
    // opened.
    ReccomendDetailPopupTest() { OpenHome(); }
};

// A comic opens as a comic, from where the reader left it.
TEST_F(ReccomendDetailPopupTest, ShowsTheStoryInItsTitlesColoursAndStartsItInItsPresentation) {
    auto& popup = CommonPopupManager::ShowPopup<ReccomendDetailPopup>(ReccomendDetailPopup::ResourcePath());
    popup.Show(105, "Nine tails, and every one of them lies.");
    RunSeconds(1);
    const Node& panel = popup.Find("ReccomendDetailPanel");
    // Show was given only an id and a message, so this title has to be found from the id 105.
    EXPECT_EQ(panel.Find<Label>("TitleLabel").PlainText(), "Nine Tails, One Truth");
    EXPECT_EQ(panel.Find<Label>("MessageLabel").PlainText(), "Nine tails, and every one of them lies.");
    EXPECT_NE(panel.Find<Widget>("DetailBackground").color, panel.Find<Widget>("ReadButton").color);
    popup.OnStoryButton();
    EXPECT_EQ(SessionData::Get(STORY_GSTORY_ID), 105);
    EXPECT_TRUE(SessionData::Get(COMIC_STORY_FLAG));
}

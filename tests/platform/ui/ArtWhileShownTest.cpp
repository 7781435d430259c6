/*
 * Follows a picture's texture through two openings and closings of its panel, with the art written
 * to a temporary resource root and named in the layout without its extension.
 */
#include "platform/ui/ArtWhileShown.h"

#include "platform/io/Files.h"
#include "platform/io/Resources.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Picture.h"
#include "tests/support/SceneTest.h"

namespace {

class ArtWhileShownTest : public SceneTest {};

// The art of a panel that is built hidden costs nothing until the panel opens, and again once it closes.
TEST_F(ArtWhileShownTest, APictureHoldsItsArtOnlyWhileShown) {
    Files::Write(dataDir.path / "Art/card.svg", R"(<svg width="4" height="2"><rect width="4" height="2"/></svg>)");
    Resources::AddRoot(dataDir.path);
    Node& panel = Layout::Parse(R"(<Panel name="Panel" hidden="true">
                                     <Picture name="Art" size="4,2" component="ArtWhileShown" art="Art/card"/>
                                   </Panel>)",
                                "Panel")
                      .Instantiate();
    Picture& art = panel.Find<Picture>("Art");
    RunFrames();
    EXPECT_FALSE(art.texture);
    // The second round shows that letting go of the art does not stop it from loading again.
    for (int opening = 0; opening < 2; ++opening) {
        panel.SetActive(true);
        // No frame runs between the switch and the check: the art has to be there as soon as
        // SetActive returns, and gone as soon as it is hidden.
        ASSERT_TRUE(art.texture);
        EXPECT_EQ(art.texture->Size(), Vec2(4, 2));
        RunFrames();
        panel.SetActive(false);
        EXPECT_FALSE(art.texture);
    }
}

}  // namespace

// On a taller screen than the one they are laid out for, the lists of the scenes with a header and a footer reach from
// what stands under the header down to the footer, so that no band of the background shows between them.

#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tests/support/LocalService.h"

namespace {

struct Case {
    const char* scene;
    /// The bar right under the header, the list's panel, and what the list's top keeps to.
    const char* bar;
    const char* list;
    const char* listUnder;
};

constexpr Case kCases[] = {
    {"GachaEventListScene", "Frame/Bar", "Frame/List/ScrollPanel", "Frame/Bar"},
    {"GachaEventItemListScene", "Frame/ConditionPanel", "Frame/List/ScrollPanel", "Frame/ConditionPanel"},
    {"BookshelfScene", "Frame/ConditionPanel", "Frame/Shelf/ScrollPanel", "Frame/ConditionPanel/Line"},
    {"TitleListScene", "Frame/Genres", "Frame/Titles/ScrollPanel", "Frame/Genres"},
    {"SearchTop", "Frame/HeaderTabs", "Frame/PanelTitles/Titles/ScrollPanel", "Frame/HeaderTabs"},
    {"AlbumListScene", "Frame/ConditionPanel", "Frame/ScrollPanel", "Frame/ConditionPanel"},
};

class TallScreensTest : public LocalServiceTest {
protected:
    TallScreensTest() { RegisterReader(); }
    ~TallScreensTest() override { Screen::Resize(480, 854); }
};

TEST_F(TallScreensTest, ListsReachFromUnderTheHeaderToTheFooter) {
    for (const int height : {854, 1040}) {
        Screen::Resize(480, height);
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(height));
            Layout::LoadScene(c.scene);
            RunSeconds(2);
            const Node& camera = Scene::Find("UIRoot/MainCamera");
            const Rect header = camera.Find<Widget>("HeaderFooterPanel/Header").RectIn(camera);
            const Rect footer = camera.Find<Widget>("HeaderFooterPanel/Footer").RectIn(camera);
            const Rect bar = camera.Find<Widget>(c.bar).RectIn(camera);
            const Rect under = camera.Find<Widget>(c.listUnder).RectIn(camera);
            const Panel& list = camera.Find<Panel>(c.list);
            const Rect shown = list.GetNode().TransformTo(camera).MapBounds(list.ClipRect());

            EXPECT_NEAR(header.Top(), height / 2.0f, 1) << "the header keeps to the screen's top";
            EXPECT_NEAR(bar.Top(), header.Bottom(), 1) << "the page's bar lies right under the header";
            EXPECT_NEAR(shown.Top(), under.Bottom(), 1);
            EXPECT_NEAR(shown.Bottom(), footer.Top(), 1);
        }
    }
}

}  // namespace

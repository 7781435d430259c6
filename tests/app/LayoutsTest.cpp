// Builds every layout that ships with the app. Under a hidden node no hook runs, so no screen needs its data.

#include "platform/io/Resources.h"
#include "platform/layout/BoundInCode.h"
#include "platform/layout/Layout.h"
#include "platform/layout/LayoutSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/PullDownList.h"
#include "tests/support/SceneTest.h"

namespace {

/// Other kinds of file lie among the layouts. A `Piece` is checked through the layouts that include it.
bool IsLayout(const std::string& path) {
    static const std::set<std::string> kOtherKinds{"Theme", "Piece", "Sprites"};
    return !kOtherKinds.contains(LayoutSource::Read(path).Name());
}

bool IsBound(Button& button) {
    const bool hasHandler = !button.onTap.IsEmpty() || !button.onPress.IsEmpty() || !button.onRelease.IsEmpty();
    return hasHandler || button.As<PullDownList>() || button.TryGet<BoundInCode>();
}

using LayoutsTest = SceneTest;

TEST_F(LayoutsTest, EveryLayoutBuildsAndEveryButtonIsBound) {
    int built = 0;
    for (const std::string& path : Resources::List("", ".xml")) {
        SCOPED_TRACE(path);
        Node& holder = Node::Create("");
        holder.SetActive(false);
        try {
            if (IsLayout(path)) built += !Layout::Load(path).Build(&holder).empty();
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_THAT(TakeFailures(), testing::IsEmpty());
        for (Button* button : holder.AllBelow<Button>(Node::Search::All)) {
            EXPECT_TRUE(IsBound(*button)) << button->GetNode().Path() << " needs a handler, or bound=\"code\"";
        }
        holder.DestroyNow();
    }
    EXPECT_GT(built, 0);
}

}  // namespace

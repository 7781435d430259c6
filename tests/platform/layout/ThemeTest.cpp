/*
 * Builds the gallery layout, lets two frames pass, then checks the background's size, the camera's
 * layer, the sides of the tap areas and the fit of the labels' text.
 */
#include "platform/layout/Layout.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"
#include "tests/support/SceneTest.h"

namespace {

using ThemeTest = SceneTest;

TEST_F(ThemeTest, EveryPieceIsEasyToTapAndShowsItsWholeText) {
    Node& gallery = *Layout::Load("Theme/Gallery").Build().front();
    RunFrames(2);

    EXPECT_EQ(Scene::Find("UIRoot/MainCamera/BackgroundPanel/Background").Get<Widget>().Size(), Vec2(480, 854));
    EXPECT_TRUE(Camera::Main()->Shows("UI"));
    for (TapArea* area : gallery.AllBelow<TapArea>()) {
        // The shorter side decides: a 200 by 40 area fails, and exactly 44 passes.
        EXPECT_GE(std::min(area->LocalRect().width, area->LocalRect().height), 44) << area->GetNode().Path();
    }
    for (Label* label : gallery.AllBelow<Label>()) {
        EXPECT_FALSE(label->Printed().isCut) << label->GetNode().Path();
        EXPECT_EQ(label->Printed().fontSize, label->fontSize) << label->GetNode().Path();
    }
}

}  // namespace

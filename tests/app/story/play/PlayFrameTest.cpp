// The frame of a play scene: the start cover, and a web page that opens over the story.
#include <gtest/gtest.h>

#include "app/core/popup/CommonPopupManager.h"
#include "app/shell/web/WebViewPopup.h"
#include "app/story/play/PlayController.h"
#include "app/story/play/bridge/ScriptEngineController.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Camera.h"
#include "tests/app/data/DataTest.h"

namespace {

class PlayFrameTest : public DataTest {
protected:
    Node& Build(const char* frame) {
        Node& stage = Layout::Parse(std::string(R"(<Node component=")") + frame + R"("/>)", "Stage").Instantiate();
        camera = Node::Create(PlayJsonController::CAMERA_NAME);
        camera->SetLayer(PlayJsonController::STORY_PAGE_LAYER);
        camera->Add<Camera>().depth = 101;
        mask = Node::Create(PlayJsonController::MASK_NAME);
        return stage;
    }

    Ref<Node> camera, mask;
};

}  // namespace

TEST_F(PlayFrameTest, TheCoverGoesAtTheSixtiethFrameAndThePageCameraWaitsForAPage) {
    Build("PlayJsonController");
    RunFrames(59);
    EXPECT_TRUE(mask->IsActiveSelf());
    EXPECT_FALSE(camera->IsActiveSelf());
    RunFrames(1);
    EXPECT_FALSE(mask->IsActiveSelf());
}

TEST_F(PlayFrameTest, APageOverAStageIsDrawnByItsCameraAndItsClosingReachesTheBridge) {
    Node& stage = Build("PlayController,ScriptEngineController");
    RunFrames();
    bool closedByOpener = false;
    Node& page = WebViewPopup::Show("https://own.example/help.php", [&] { closedByOpener = true; }).GetNode();
    EXPECT_TRUE(camera->IsActiveSelf());
    EXPECT_EQ(page.GetLayer(), Layer(PlayJsonController::STORY_PAGE_LAYER));

    CommonPopupManager::ClosePopup();
    EXPECT_FALSE(camera->IsActiveSelf());
    EXPECT_TRUE(closedByOpener);
    EXPECT_TRUE(stage.Get<ScriptEngineController>().startFromFree);
}

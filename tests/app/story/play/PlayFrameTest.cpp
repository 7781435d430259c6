// The frame of a play scene: the start cover, and a web page that opens over the story.
#include <gtest/gtest.h>

#include "app/core/popup/CommonPopupManager.h"
#include "app/shell/web/WebViewPopup.h"
#include "app/story/play/MaskingTransitionPlayer.h"
#include "app/story/play/PlayController.h"
#include "app/story/play/bridge/ScriptEngineController.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Picture.h"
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

// The scene's web view object, with its children and their children, is drawn with the rest of the screen, each of
// them moved there even where it had a layer of its own; what lies deeper stays where it was.
TEST_F(PlayFrameTest, TheWebViewObjectAndTwoLevelsBelowItGoOnTheScreensLayer) {
    Build("PlayJsonController");
    Node& web = Node::Create(PlayJsonController::WEB_VIEW_NAME);
    Node& child = web.AddChild("Child");
    child.SetLayer("Popup");
    Node& grandchild = child.AddChild("Grandchild");
    grandchild.SetLayer("Popup");
    Node& deeper = grandchild.AddChild("Deeper");  // on its parent's layer
    RunFrames();
    for (const Node* node : {&web, &child, &grandchild}) EXPECT_EQ(node->GetLayer(), Layer("UI")) << node->name;
    EXPECT_EQ(deeper.GetLayer(), Layer("Popup"));
    EXPECT_FALSE(camera->IsActiveSelf());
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

// The wipe at a chapter's start and end: it uncovers the scene over a second and is then put away; closing covers it
// again over half a second along the curve played backwards, and only after an opening. A player laid out without its
// wipe finds the scene's one once it is asked for.
TEST_F(PlayFrameTest, TheWipeOpensOverASecondClosesOverHalfOfOneAndIsFoundWhenLaidOutWithout) {
    Node& player = Layout::Parse(R"(<Node component="MaskingTransitionPlayer"/>)", "Player").Instantiate();
    RunFrames();
    MaskingTransitionPlayer::Singleton()->Close();
    Node& wipe = Layout::Parse(R"(<Picture name="Transition" texture="rect" hidden="true" material="wipe"/>)", "Wipe")
                     .Instantiate();
    RunFrames();
    ASSERT_EQ(MaskingTransitionPlayer::Singleton(), &player.Get<MaskingTransitionPlayer>());
    const auto covered = [&] { return wipe.Get<Picture>().material.GetFloat("_Progress"); };

    MaskingTransitionPlayer::Singleton()->Close();
    RunFrames();
    EXPECT_FALSE(wipe.IsActiveSelf()) << "no closing before an opening";
    MaskingTransitionPlayer::Singleton()->Open();
    RunSeconds(0.9);
    EXPECT_TRUE(wipe.IsActiveSelf());
    EXPECT_LT(covered(), 0.5f);
    RunSeconds(0.15);
    EXPECT_FALSE(wipe.IsActiveSelf());
    EXPECT_FLOAT_EQ(covered(), 0);

    MaskingTransitionPlayer::Singleton()->Close();
    RunSeconds(0.3);
    EXPECT_TRUE(wipe.IsActiveSelf());
    EXPECT_GT(covered(), 0.5f) << "backwards: it covers as fast as it uncovered at the end";
    EXPECT_LT(covered(), 1);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(covered(), 1);
    MaskingTransitionPlayer::Singleton()->Close();
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(covered(), 1) << "a second closing does nothing";

    // A chapter that ends while its wipe still uncovers it stays covered: the opening puts nothing away then.
    MaskingTransitionPlayer::Singleton()->Open();
    RunSeconds(0.5);
    MaskingTransitionPlayer::Singleton()->Close();
    RunSeconds(1);
    EXPECT_TRUE(wipe.IsActiveSelf());
}

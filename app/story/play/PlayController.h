// The frames of the play scenes: each holds the screen its way, makes the margins, takes the start cover away, and
// makes room for a web page that opens over the story (a shop's help, say): the page is drawn by the scene's camera
// "Camera", which shows only while a page is open, and its closing is passed on to the bridge and the engine.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The vertical stage's, which leaves the screen as the loading scene turned it.
class PlayJsonController : public Component {
public:
    static constexpr char TYPE_STORY_POPUP_NAME[] = "TypeStoryPopup";
    static constexpr char CAMERA_NAME[] = "Camera";
    static constexpr char MASK_NAME[] = "Mask";
    /// The scene's web view object, which is drawn on the screen's layer.
    static constexpr char WEB_VIEW_NAME[] = "WebView";
    /// What the page over the story is drawn on.
    static constexpr char STORY_PAGE_LAYER[] = "StoryPage";

    static void Describe(Binder<PlayJsonController>& bind);

    /// Puts the web view object on the screen's layer, finds the page, its camera and the cover, and hides the camera.
    /// Runs as the scene starts.
    void Strart();
    void ReadMoreOpen();
    /// Tells the page, the landscape bridge and the engine that the page has closed, and hides the camera.
    void SendWebviewClose();
    /// A page's way to the shop leaves the story as it is.
    void PointsBuyScreenTransition() {}

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnPageOpened(Node& page);

    Ref<Node> TypeStoryPopup;
    Ref<Node> Camera;
    Ref<Node> BgStoryPopup;  // not set or read yet
    Ref<Node> WebViewObject;
    Ref<Node> MaskObject;
    bool MaskFlag = false;
    int MaskDispTime = 0;  // in frames
};

/// The landscape stage's.
class PlayController : public PlayJsonController {
protected:
    void OnCreate() override;
};

class PlayNovelController : public PlayJsonController {
protected:
    void OnCreate() override;
};

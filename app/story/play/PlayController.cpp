#include "app/story/play/PlayController.h"

#include "app/core/scene/SetResolution.h"
#include "app/core/scene/WindowMargin.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/play/bridge/ScriptEngineController.h"
#include "engine/player/StoryHandler.h"
#include "platform/core/Binder.h"
#include "platform/core/Scene.h"

REGISTER_COMPONENT(PlayJsonController);
REGISTER_COMPONENT(PlayController);
REGISTER_COMPONENT(PlayNovelController);

namespace {

constexpr char kScreenLayer[] = "UI";

/// Every component of `node` that has a handler of this name, without arguments, gets the call.
void SendMessageByName(Node& node, std::string_view name) {
    for (const auto& component : node.RawComponents()) {
        const ComponentClass* type = ComponentClass::Of(*component);
        if (!type) continue;
        if (const auto handler = type->handlers.find(name); handler != type->handlers.end()) {
            if (const Action call = handler->second(*component, {})) call();
        }
    }
}

/// Puts `top`, its children and their children on the screen's layer. What lies deeper stays on the layer it is on:
/// a node's own layer is kept, and one that followed its parent keeps the layer it had.
void PutOnScreenLayer(Node& top) {
    std::vector<std::pair<Node*, Layer>> deeper;  // from the top down, as each one given moves what lies below it
    const auto keep = [&](auto& self, Node& node, int depth) -> void {
        if (depth == 3) {
            deeper.emplace_back(&node, node.GetLayer());
        } else if (depth > 3 && node.OwnLayer()) {
            deeper.emplace_back(&node, *node.OwnLayer());
        }
        for (Node* child : node.Children()) self(self, *child, depth + 1);
    };
    keep(keep, top, 0);
    top.SetLayer(kScreenLayer);
    for (const auto& [node, layer] : deeper) node->SetLayer(layer);
}

}  // namespace

void PlayJsonController::Describe(Binder<PlayJsonController>& bind) {
    bind.Handler("ReadMoreOpen", &PlayJsonController::ReadMoreOpen);
    bind.Handler("SendWebviewClose", &PlayJsonController::SendWebviewClose);
    bind.Handler("PointsBuyScreenTransition", &PlayJsonController::PointsBuyScreenTransition);
}

void PlayJsonController::OnCreate() {
    WindowMargin::Create();
}

void PlayJsonController::OnStart() {
    Strart();
    WatchWebPages(Bind(&PlayJsonController::OnPageOpened), Bind(&PlayJsonController::SendWebviewClose));
}

void PlayJsonController::Strart() {
    // The web view object and the two levels below it are drawn with the rest of the screen; a page that opens later
    // is moved to the page's own camera as it opens.
    WebViewObject = Scene::TryFind(WEB_VIEW_NAME);
    if (WebViewObject) PutOnScreenLayer(*WebViewObject);
    TypeStoryPopup = Scene::TryFind(TYPE_STORY_POPUP_NAME);
    Camera = Scene::TryFind(CAMERA_NAME);
    MaskObject = Scene::TryFind(MASK_NAME);
    if (Camera) Camera->SetActive(false);
}

void PlayJsonController::OnPageOpened(Node& page) {
    TypeStoryPopup = page;
    page.SetLayer(STORY_PAGE_LAYER);
    ReadMoreOpen();
}

void PlayJsonController::ReadMoreOpen() {
    if (Camera) Camera->SetActive(true);
}

void PlayJsonController::SendWebviewClose() {
    if (TypeStoryPopup) SendMessageByName(*TypeStoryPopup, "CloseStoryPopup");
    // The page closes over a stage, whichever frame tells of it.
    if (auto* bridge = GetNode().TryGet<ScriptEngineController>()) bridge->WebviewClose();
    if (const auto handler = ScriptEngine::StoryHandler::Singleton()) handler->WebviewClose();
    if (Camera) Camera->SetActive(false);
}

void PlayJsonController::OnUpdate() {
    constexpr int kMaskFrames = 60;
    if (MaskFlag || ++MaskDispTime < kMaskFrames) return;
    MaskFlag = true;
    MaskObject = Scene::TryFind(MASK_NAME);
    if (MaskObject) MaskObject->SetActive(false);
    SetEnabled(false);  // its handlers still answer
}

void PlayController::OnCreate() {
    SetResolution::Set(SetResolution::Resolution::LandScape_Left);
    PlayJsonController::OnCreate();
}

void PlayNovelController::OnCreate() {
    SetResolution::Set(SetResolution::Resolution::Portrait);
    PlayJsonController::OnCreate();
}

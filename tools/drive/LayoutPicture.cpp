/*
 * Builds one layout under an inactive holder, strips the components that do not shape the picture,
 * then wakes the holder, runs the frames and saves a screenshot. A failure reported on the way is
 * thrown only after the picture is saved.
 */
#include "tools/drive/LayoutPicture.h"

#include "platform/animation/Tween.h"
#include "platform/backend/Screenshot.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Drawable.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapArea.h"

namespace {

/// Long enough for the tweens that bring a layout in.
constexpr int kFramesToSettle = 30;

template <class... Kinds>
bool IsOneOf(Component& component) {
    return (component.As<Kinds>() || ...);
}

bool ShapesThePicture(Component& component) {
    return IsOneOf<Drawable, Panel, Camera, Root, Arranger, TapArea, ScrollView, ProgressBar, Tween>(component);
}

}  // namespace

void DrawLayout(const std::string& path, const std::filesystem::path& picture) {
    std::string trouble;
    // Only the first failure's text is kept; later ones do not replace it.
    SetFailureObserver([&](const Failure& failure) { trouble = trouble.empty() ? failure.text : trouble; });
    // Runs on a throw too, and before `trouble` is destroyed, which the observer still refers to
    // during the shutdown.
    const Finally end([] {
        Runtime::Shutdown();
        SetFailureObserver(nullptr);
    });
    Clock::MakeVirtual(0);

    Node& holder = Node::Create("Layout");
    holder.SetActive(false);
    Layout::Load(path).Build(&holder);
    for (Component* component : holder.AllBelow<Component>(Node::Search::All)) {
        if (!ShapesThePicture(*component)) component->RemoveNow();
    }
    // A layout without a Root of its own gets one here, with a camera: 800 by 450 on a wide
    // screen, 480 by 854 on a tall or square one.
    if (!holder.FindBelow<Root>(Node::Search::All)) {
        holder.SetLayer(Layer());
        holder.Add<Root>(Screen::Width() > Screen::Height() ? Vec2{800, 450} : Vec2{480, 854});
        holder.Add<Camera>().clear = Color::Rgb(0x4A4E63);
        for (Node* top : holder.Children()) top->SetActive(true);
    }
    holder.SetActive(true);

    for (int i = 0; i < kFramesToSettle; ++i) Runtime::RunFrame();
    SaveScreenshot(picture);
    if (!trouble.empty()) throw ContentError(trouble);
}

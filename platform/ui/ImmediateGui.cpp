/*
 * Turns calls repeated each frame into lasting nodes. Each call takes the next node of its kind's
 * pool, building it if need be, and updates it; callbacks note a tapped or edited node for the
 * calls to compare with. In the arrange phase `DropUnused` destroys what no call took and starts
 * the count again. A control is thus known only by its place among the calls of its kind.
 */
#include "platform/ui/ImmediateGui.h"

#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextInput.h"

namespace {

constexpr int kCameraDepth = 10000;
constexpr Color kButtonColor{0.25f, 0.27f, 0.35f, 0.9f};
constexpr Color kFieldColor{0, 0, 0, 0.75f};

/// The controls of one kind, which serve each frame's calls in their order.
struct Pool {
    std::vector<Ref<Node>> nodes;
    std::size_t used = 0;
};

Ref<Node> overlay;
Pool labels, buttons, fields;
/// What the developer has done in this frame.
Ref<Node> tapped, edited;

/// Its units are pixels, from the top left of the screen.
Node& Canvas() {
    if (!overlay) {
        overlay = Node::Create("ImmediateGui");
        overlay->SetLayer("ImmediateGui");
        overlay->Add<Camera>().depth = kCameraDepth;
        overlay->AddChild("Canvas");
    }
    Node& canvas = overlay->Child(0);
    // Worked out at each call, so it follows the screen's size. At 1280 by 720 a pixel is 1/360 of
    // a unit, and the canvas lies at about (-1.78, 1), the camera's top left corner.
    const float pixel = 2.0f / Screen::Height();
    canvas.scale = {pixel, pixel};
    canvas.position = {-Screen::Width() * pixel / 2, 1};
    return canvas;
}

/// `build` gives a new node its widget.
Node& Take(Pool& pool, const Rect& place, void (*build)(Node&)) {
    Node& canvas = Canvas();
    if (pool.used == pool.nodes.size()) pool.nodes.emplace_back();
    Ref<Node>& node = pool.nodes[pool.used++];
    // Builds for a new, still empty entry, and also for one whose node has been destroyed.
    if (!node) build(*(node = canvas.AddChild("Control")));
    // Turns y over: a control at y 10 with a height of 20 spans -30 to -10 on the canvas.
    node->Get<Widget>().SetRect({place.x, -place.y - place.height, place.width, place.height});
    return *node;
}

void BuildLabel(Node& node) {
    Label& label = node.Add<Label>();
    label.useMarkup = false;
    label.fontSize = ImmediateGui::Style().fontSize;
}

void BuildBox(Node& node, Color color) {
    Picture& box = node.Add<Picture>();
    box.texture = Texture::White();
    box.cornerRadius = 4;
    box.color = color;
    BuildLabel(node.AddChild("Label"));
    node.Find<Label>("Label").anchors.Stretch(node, {4, 2});
}

void BuildButton(Node& node) {
    BuildBox(node, kButtonColor);
    Button& button = node.Add<Button>();
    button.sounds = false;
    button.onTap.Set([self = Ref(node)] { tapped = self; });
}

void BuildField(Node& node) {
    BuildBox(node, kFieldColor);
    node.Find<Label>("Label").pivot = Pivot::Left;
    node.Add<TextInput>().onChange.Set([self = Ref(node)] { edited = self; });
}

void DropUnused() {
    bool isAnyUsed = false;
    for (Pool* pool : {&labels, &buttons, &fields}) {
        // Drops from the end, so the controls still called for keep their nodes: with three
        // buttons before and two now, the third goes.
        for (; pool->nodes.size() > pool->used; pool->nodes.pop_back()) {
            if (pool->nodes.back()) pool->nodes.back()->DestroyNow();
        }
        isAnyUsed |= std::exchange(pool->used, 0) > 0;
    }
    // Without controls the overlay's camera goes too; `Canvas` makes both again when needed.
    if (overlay && !isAnyUsed) overlay->DestroyNow();
    tapped = edited = nullptr;
}

// A control called for after this phase counts towards the next round.
const Runtime::Step step(Runtime::Phase::Arrange, &DropUnused);

}  // namespace

void ImmediateGui::Label(Rect place, const std::string& text, const Style& style) {
    // Indexed by `Alignment`, so the order must match that enum.
    constexpr Pivot kPivots[] = {Pivot::TopLeft, Pivot::Left, Pivot::BottomLeft, Pivot::Center};
    auto& label = Take(labels, place, &BuildLabel).Get<::Label>();
    label.SetPivotInPlace(kPivots[static_cast<int>(style.alignment)]);
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.effect = TextEffect::Shadow;
    label.SetText(text);
}

bool ImmediateGui::Button(Rect place, const std::string& text) {
    Node& node = Take(buttons, place, &BuildButton);
    node.Find<::Label>("Label").SetText(text);
    return tapped.Get() == &node;
}

std::string ImmediateGui::TextField(Rect place, const std::string& text) {
    Node& node = Take(fields, place, &BuildField);
    TextInput& input = node.Get<TextInput>();
    node.Find<::Label>("Label").UpdateAnchors();
    // After an edit the caller still passes its old text, which must not overwrite the new value;
    // the caller gets that back and is expected to pass it next time. Setting the text without
    // notice keeps the caller's own change from being recorded as an edit.
    if (edited.Get() != &node && input.Value() != text) input.SetValue(text, Notify::No);
    return input.Value();
}

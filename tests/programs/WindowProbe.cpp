// A real window that prints what reaches its widgets, for window.sh.
#include <iostream>

#include "platform/backend/Window.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/host/Desktop.h"
#include "platform/input/Input.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"

namespace {

void Say(const std::string& line) {
    // Flushed at the end of the line, so the output can be followed while the window is still
    // open.
    std::cout << line << std::endl;
}

// Tints a plain white texture with the colour. The node is returned so that the caller can hang a
// tap area or a field on it.
Node& AddBlock(Node& parent, Vec2 at, int height, Color color) {
    Node& node = parent.AddChild("Block");
    node.position = at;
    Picture& picture = node.Add<Picture>();
    picture.texture = Texture::White();
    picture.color = color;
    picture.SetSize(400, height);
    return node;
}

class Probe : public Component {
    void OnCreate() override {
        Node& root = GetNode();
        root.Add<Root>();
        root.Add<Camera>().clear = Color::White();
        AddBlock(root, {0, 350}, 100, Color::Rgb(0xFF0000)).Add<TapArea>().onTap.Add([] { Say("tap"); });
        // Turning the screen changes its size, which a later update prints.
        AddBlock(root, {0, -350}, 100, Color::Black()).Add<TapArea>().onTap.Add([] {
            Screen::SetOrientation(Screen::Orientation::Landscape);
        });

        Node& field = AddBlock(root, {0, 230}, 60, Color::Gray());
        Label& label = field.AddChild("Label").Add<Label>();
        label.SetSize(380, 40);
        input_ = field.Add<TextInput>();
        // The label sits on a child of the input's node, so the input has to be told which one is
        // its own.
        input_->label = label;

        list_ = root.AddChild("List");
        list_->Add<Panel>().clipping = Panel::Clipping::Hard;
        // 2000 high around -900, the block runs from 100 down to -1900, which leaves a long way to
        // scroll.
        AddBlock(*list_, {0, -900}, 2000, Color::Rgb(0x0000FF));
        list_->Add<ScrollView>();
        Say("pictures " + Desktop::GalleryFolder("Amberwick").string());
    }

    // Size, text and place are read at each update and printed when they differ from the last
    // time.
    void OnUpdate() override {
        SayChange(size_, "size " + std::to_string(Screen::Width()) + 'x' + std::to_string(Screen::Height()));
        SayChange(text_, "text " + input_->Value());
        SayChange(scroll_, list_->position.y > 50 ? "scrolled" : "at the top");
        if (Input::WasBackPressed()) Runtime::RequestQuit();
    }

    void OnAppQuit() override { Say("quit"); }

    static void SayChange(std::string& last, const std::string& now) {
        // exchange stores the new text and hands back the old. The strings start empty, so the
        // first update prints all three.
        if (std::exchange(last, now) != now) Say(now);
    }

    Ref<TextInput> input_;
    Ref<Node> list_;
    std::string size_, text_, scroll_;
};

}  // namespace

int main() {
    Window::Run("Probe", [] { Node::Create("Root").Add<Probe>(); });
}

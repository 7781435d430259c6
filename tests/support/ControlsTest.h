// A scene for trying controls: a root whose units are pixels, with its origin in the middle of the screen.
#pragma once

#include "platform/core/Screen.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"
#include "tests/support/Gestures.h"
#include "tests/support/SceneTest.h"

// Sets up a 480 by 854 screen at 30 frames a second and hangs widgets, tap areas and scroll views
// under whatever node a test names. Tap areas and the actions from Logs write to one log, in the
// order they fire, and TakeLog empties it, so a test sees each entry once.
class ControlsTest : public SceneTest {
protected:
    // Half of 480 by 854. Added to a place in the scene it gives the pointer's pixels: {100, 0} is
    // touched at {340, 427}.
    static constexpr Vec2 kMiddle{240, 427};

    ControlsTest() {
        Screen::Resize(480, 854);
        Clock::SetFrameRate(30);
        root.Add<Root>();
    }

    template <class T = Widget>
    static T& AddWidget(Node& parent, std::string name, Vec2 size, Vec2 at = {}) {
        T& widget = parent.AddChild(std::move(name)).Add<T>();
        widget.SetRect(Rect::Around(at, size));
        return widget;
    }

    /// Its taps are logged under its name.
    template <class T = TapArea>
    T& AddArea(Node& parent, const std::string& name, Vec2 size, Vec2 at = {}) {
        T& area = AddWidget(parent, name, size, at).GetNode().Add<T>();
        // The name is read when the tap arrives, so a node renamed since is logged under its new
        // name.
        area.onTap.Add([this] { log.push_back(Input::CurrentNode()->name); });
        return area;
    }

    static ScrollView& AddScrollView(Node& parent, Vec2 size) {
        Node& node = parent.AddChild("List");
        Panel& panel = node.Add<Panel>();
        panel.clipping = Panel::Clipping::Hard;
        panel.clipRegion = Rect::Around({}, size);
        return node.Add<ScrollView>();
    }

    Action Logs(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    Node& root = Node::Create("Root");
    std::vector<std::string> log;
};

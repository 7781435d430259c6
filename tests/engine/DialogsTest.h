// A real stage with the engine's dialogs over it, wired as a play scene wires them.
#pragma once

#include "engine/Host.h"
#include "engine/player/dialogs/NAutoPlayDialog.h"
#include "engine/player/dialogs/NSelectorController.h"
#include "engine/player/dialogs/NSelectorDialog.h"
#include "platform/layout/Layout.h"
#include "tests/engine/StageTest.h"

namespace ScriptEngine {

class DialogsTest : public StageTest {
protected:
    struct TestHost : Host {
        bool IsVerticalStory() const override { return isVertical; }
        std::vector<ChoicePrice> ChoicePrices(int) const override { return prices; }
        bool IsChoiceCouponAvailable() const override { return true; }
        bool IsChoiceTutorial() const override { return isTutorial; }
        void OnChoiceSelected(int index, const SelectChoiceHandler& handler) override {
            answers.push_back(index);
            handler(index);
        }
        void LogReturnToTop() override { ++returnsToTop; }

        bool isVertical = false;
        bool isTutorial = false;
        std::vector<ChoicePrice> prices;
        std::vector<int> answers;
        int returnsToTop = 0;
    };

    DialogsTest() { Host::Install(std::unique_ptr<Host>(&host)); }

    // Returns with the first piece on the stage. The portrait dialogs lie over the same stage.
    void Read(const Script& script, bool isPortrait = false) {
        Node& root = Node::Create("UIRoot");
        root.SetLayer(Layer("UI"));
        root.Add<Root>(isPortrait ? Vec2{480, 730} : Vec2{800, 450});
        Node& camera = root.AddChild("Camera");
        camera.Add<Camera>().depth = 50;
        ui = camera;
        const Layout dialogs =
            isPortrait
                ? Layout::Load("Story/Dialogs/Portrait")
                : Layout::Parse(R"(<Include src="Story/Dialogs/Landscape" japaneseBox=")" + japaneseBox + R"("/>)",
                                "Story/Dialogs/Landscape");
        dialogs.Instantiate(camera).name = "Dialogs";
        Layout::Instantiate("Story/Dialogs/SocialMenu", camera).name = "Menu";
        BuildStage();
        RunFrames(2);
        DelegateEngine2Site& calls = Engine().Engine2Site;
        calls.OnShowSelector.Set(NSelectorController::Singleton()->Bind(&NSelectorController::Show));
        calls.OnShowForward.Set(NAutoPlayDialog::Singleton()->Bind(&NAutoPlayDialog::Show));
        Play(script);
        host.isVertical = isPortrait;
    }

    // Each choice leads to a text that repeats its own.
    static ArticleSelector& Ask(Script& script, SelectorStyleType style, std::vector<std::string> texts) {
        std::vector<Script::Option> options;
        for (const std::string& text : texts) options.push_back({text, text});
        ArticleSelector& selector = script.Ask(options);
        selector.Style = style;
        for (const std::string& text : texts) script.Say(text, text);
        return selector;
    }

    void TapChoice(int index) {
        ASSERT_TRUE(RunUntil([] { return NSelectorDialog::Singleton()->_Step == NSelectorDialog::StepStatus::Shown; }));
        Tap(*NSelectorDialog::Singleton()->GetChoice(index));
    }

    // The next answer that reaches the app, or -1.
    int Answer() {
        const size_t before = host.answers.size();
        return RunUntil([&] { return host.answers.size() > before; }, 12) ? host.answers.back() : -1;
    }

    TestHost& host = *new TestHost;
    Ref<Node> ui;
    /// The landscape dialogs' text box for Japanese, which a play scene of the app replaces by its own.
    std::string japaneseBox = "NTextDialog";
};

}  // namespace ScriptEngine

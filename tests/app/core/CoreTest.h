// The fixture for the app's core: a local service, bare scenes in place of the real ones, and ways to read and answer
// popups.
#pragma once

#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "platform/io/Resources.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapArea.h"
#include "tests/support/Gestures.h"
#include "tests/support/LocalService.h"

class CoreTest : public LocalServiceTest {
protected:
    CoreTest() {
        const Files::Path assets = dataDir.path / "assets";
        for (const char* scene : {"TopScene", "HomeScene", "TitleScene", "PlayScene", "StoryScene", "StorySceneNovel",
                                  "PlaySceneChatMode", "UserRestoreScene"}) {
            Files::Write(assets / "Scenes" / (std::string(scene) + ".xml"),
                         R"(<Screen><PrimaryButton name="Page" text="Page" at="0,-300" bound="code"/></Screen>)");
        }
        Resources::AddRoot(assets);
        Layout::LoadScene("HomeScene");
        RunFrames(2);
    }

    /// Once the fades are over: the texts of the buttons that a tap can reach, from left to right.
    static std::vector<std::string> Buttons() {
        std::vector<std::string> texts;
        for (Node* button : ReachableButtons()) texts.push_back(button->Find<Label>("Label").PlainText());
        return texts;
    }

    /// The text of the message popup that is in front, or the empty text.
    static std::string ShownMessage() {
        const std::vector<Node*> buttons = ReachableButtons();
        const Label* label = buttons.empty() ? nullptr : buttons[0]->TryFind<Label>("../../Label");
        return label ? label->PlainText() : "";
    }

    /// The same with its markup.
    static std::string ShownMarkup() {
        const std::vector<Node*> buttons = ReachableButtons();
        const Label* label = buttons.empty() ? nullptr : buttons[0]->TryFind<Label>("../../Label");
        return label ? label->Text() : "";
    }

    static void Press(const std::string& text) {
        for (Node* button : ReachableButtons()) {
            if (button->Find<Label>("Label").PlainText() == text) return Tap(*button);
        }
        ADD_FAILURE() << "No button " << text;
    }

    /// Closes the message about a failed call without a retry, so that the call ends with no reply.
    static void GiveUp() {
        EXPECT_THAT(Buttons(), testing::Contains("Retry"));
        CommonPopupManager::ClosePopup();
    }

    static bool Reaches(SceneName scene) {
        return RunUntil([&] { return IsRunningScene(scene); }, 5);
    }

private:
    static std::vector<Node*> ReachableButtons() {
        RunSeconds(1);
        return ::ReachableButtons();
    }
};

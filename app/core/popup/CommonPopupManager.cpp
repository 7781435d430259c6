/*
 * Gives the rest of the app free functions over the scene's popup stack. The Show functions create
 * the stack when needed, push a layout and fill in its component; closing and querying work only
 * on a stack that already exists. Tell, Ask and UntilClosed turn a popup's close action into
 * something a task can await, through a shared flag that the action sets.
 */
#include "app/core/popup/CommonPopupManager.h"

#include <algorithm>
#include <cctype>

#include "app/core/popup/MessageAccountErrorPopup.h"
#include "app/core/popup/PopupPanel.h"
#include "app/core/scene/Overlay.h"
#include "framework/Debug.h"

namespace CommonPopupManager {

namespace {

// Empties when the stack is destroyed with its scene, after which Stack builds another.
Ref<PopupPanel> mPopupPanel;

PopupPanel& Stack() {
    if (!mPopupPanel) mPopupPanel = Overlay::Add("Prefabs/Popup/PopupPanel").Get<PopupPanel>();
    return *mPopupPanel;
}

// Each pass closes the top popup and runs its close action. With A, MessagePopup, B, MessagePopup,
// C from the bottom up, closing to "MessagePopup" leaves just A. If no popup has the class,
// nothing closes.
void CloseAllTo(std::string_view className) {
    while (mPopupPanel && mPopupPanel->Holds(className)) mPopupPanel->Close();
}

/// The text in `colour`: a text that already begins with that very tag keeps the one it has, so that a caller who
/// coloured it too does not tag it twice.
std::string Coloured(const std::string& colour, const std::string& message) {
    // The size check comes first because std::equal would read past the end of a message shorter
    // than the tag. Case is ignored, so "[00ff80]Hi" counts as tagged with "[00FF80]".
    const bool isTagged =
        message.size() >= colour.size() &&
        std::equal(colour.begin(), colour.end(), message.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    return isTagged ? message : colour + message;
}

/// Also ends when the popup goes with its scene.
Task ShowAndWait(std::string message, MessagePopup::Format format) {
    // Shared, because the stack holds the close action and may keep it longer than this task
    // lives.
    auto isClosed = std::make_shared<bool>(false);
    const Ref<MessagePopup> popup = ShowSmallPopupMessage(message, std::move(format), [isClosed] { *isClosed = true; });
    // The flag ends the wait at once on closing, while the node still lingers to fade; the emptied
    // reference covers a scene change, where the close action does not run.
    co_await WaitUntil([&] { return *isClosed || !popup; });
}

}  // namespace

Node& ShowPopup(const Layout& panel, Action close) {
    return Stack().Show(panel, std::move(close));
}

Node& ShowPopup(std::string_view path, Action close) {
    return ShowPopup(Layout::Load(path), std::move(close));
}

void ShowPopupMessage(const std::string& message, Action close, int fontsize, MessagePopup::Format format) {
    ShowPopup<MessagePopup>(KestleConfig::POPUP_MESSAGE, std::move(close))
        .SetData(message, fontsize, std::move(format));
}

MessagePopup& ShowSmallPopupMessage(const std::string& message, Action close, int fontsize, MessagePopup::Format format,
                                    bool closeButton, bool balloonFlag, const std::string& color) {
    auto& popup = ShowPopup<MessagePopup>(KestleConfig::POPUP_MESSAGE_SMALL, std::move(close));
    popup.SetData(Coloured(color, message), fontsize, std::move(format), closeButton, balloonFlag);
    return popup;
}

MessagePopup& ShowSmallPopupMessage(const std::string& message, MessagePopup::Format format, Action close) {
    return ShowSmallPopupMessage(message, std::move(close), MessagePopup::DEFAULT_FONT_SIZE, std::move(format));
}

Node& ShowAccountErrorPopupMessage(const std::string& message, Action close, int fontsize, const std::string& color) {
    auto& popup = ShowPopup<MessageAccountErrorPopup>(KestleConfig::POPUP_MESSAGE_ACCOUNT_ERROR, std::move(close));
    popup.SetData(Coloured(color, message), fontsize);
    return popup.GetNode();
}

// Holds no reference to the popup, so the wait ends only through the action given to `open`.
Task UntilClosed(std::function<void(Action close)> open) {
    const auto isClosed = std::make_shared<bool>(false);
    open([isClosed] { *isClosed = true; });
    co_await WaitUntil([&] { return *isClosed; });
}

Task Tell(std::string message) {
    return ShowAndWait(std::move(message), {});
}

TaskOf<Answer> Ask(std::string message, std::string leftLabel, std::string rightLabel, std::string thirdLabel) {
    // Stays Dismissed if the popup goes without one of its buttons being tapped.
    auto answer = std::make_shared<Answer>(Answer::Dismissed);
    const auto give = [answer](Answer side) -> Action {
        return [answer, side] {
            *answer = side;
            ClosePopup();
        };
    };
    MessagePopup::Format buttons{leftLabel, give(Answer::Left), rightLabel, give(Answer::Right)};
    if (!thirdLabel.empty()) {
        buttons.buttonLabel3 = std::move(thirdLabel);
        buttons.buttonClick3 = give(Answer::Third);
    }
    co_await ShowAndWait(message, std::move(buttons));
    co_return *answer;
}

void ClosePopup() {
    // The stack is made with the first popup; before it, there is nothing to close, as after the last one.
    if (!mPopupPanel) return Debug::Log("Not found Popup");
    mPopupPanel->Close();
}

bool IsShowingPopup() {
    return mPopupPanel && !mPopupPanel->IsEmpty();
}

Node* TopPopup() {
    return mPopupPanel ? mPopupPanel->Top() : nullptr;
}

void CloseAllToMessagePopup() {
    CloseAllTo("MessagePopup");
}

// The second call looks at what the first one left, so popups of both kinds go, along with
// whatever lies over them.
void CloseAllToExchangePopup() {
    CloseAllTo("ExchangePopup");
    CloseAllTo("ExchangeAllChoicePopup");
}

}  // namespace CommonPopupManager

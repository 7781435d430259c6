// Shows and closes popups. They lie on one stack that belongs to the scene, and only the top one is seen.
//
//     CommonPopupManager::ShowPopup<RatingPopup>(KestleConfig::POPUP_RATING, Bind(&Shelf::Refresh)).SetData(gstoryId);
#pragma once

#include <string>
#include <string_view>

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/MessagePopup.h"
#include "platform/layout/Layout.h"

namespace CommonPopupManager {

/// Pushes a new instance of the layout, whose top node is a widget. `close` runs when that popup is closed, but not
/// when it goes with its scene.
Node& ShowPopup(const Layout& panel, Action close = {});
Node& ShowPopup(std::string_view path, Action close = {});
template <class T>
T& ShowPopup(std::string_view path, Action close = {}) {
    return ShowPopup(path, std::move(close)).Get<T>();
}

void ShowPopupMessage(const std::string& message, Action close = {}, int fontsize = MessagePopup::DEFAULT_FONT_SIZE,
                      MessagePopup::Format format = {});
MessagePopup& ShowSmallPopupMessage(const std::string& message, Action close = {},
                                    int fontsize = MessagePopup::DEFAULT_FONT_SIZE, MessagePopup::Format format = {},
                                    bool closeButton = false, bool balloonFlag = false,
                                    const std::string& color = KestleConfig::LABEL_COLOR_NAVY);
/// The usual message box with buttons of its own.
MessagePopup& ShowSmallPopupMessage(const std::string& message, MessagePopup::Format format, Action close = {});
Node& ShowAccountErrorPopupMessage(const std::string& message, Action close = {},
                                   int fontsize = MessagePopup::DEFAULT_FONT_SIZE,
                                   const std::string& color = KestleConfig::LABEL_COLOR_NAVY);

/// Has `open` show a popup with the close action it is handed, and ends when that has run.
Task UntilClosed(std::function<void(Action close)> open);
/// Shows a small message, and ends when it has been closed.
Task Tell(std::string message);
enum class Answer { Left, Right, Third, Dismissed };
/// Shows a small message with two buttons that close it, and gives the one that was tapped; with `thirdLabel`, a
/// third, lesser choice under them.
TaskOf<Answer> Ask(std::string message, std::string leftLabel, std::string rightLabel, std::string thirdLabel = {});

/// Closes the top popup and runs its close action.
void ClosePopup();
/// Whether a popup stands over the scene.
bool IsShowingPopup();
/// The popup that is seen, if any.
Node* TopPopup();
/// Each closes popups from the top down to and including the lowest of its kind, if there is one.
void CloseAllToMessagePopup();
void CloseAllToExchangePopup();

}  // namespace CommonPopupManager

// Hands pages and mails to the reader's own programs, and tells the reader when none takes them, so that a tap on a
// link never ends in nothing.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace Message {

inline constexpr char OpenerNoBrowser[] =
    "The page could not be opened, as no browser answered.\n\nIts address has been copied, so that you can paste it "
    "into one.";
inline constexpr char OpenerNoPage[] = "The page could not be opened.";
inline constexpr char OpenerNoMail[] = "No mail program could be opened.";
inline constexpr char OpenerShareCopied[] =
    "No mail program could be opened.\n\nThe message has been copied, so that you can paste it where you like.";

}  // namespace Message

namespace SystemOpener {

/// An http or https address with a host: the only kind that goes to the browser.
bool IsWebAddress(const std::string& url);
/// Opens a web or mail address with `Desktop::OpenUrl`. `then` runs at once when it opened, and otherwise once the
/// reader has closed the message that says so.
bool Open(const std::string& url, Action then = {});
/// Offers the text and address in a new mail; when no mail program opens, says that they have been copied.
bool Share(const std::string& text, const std::string& url);
/// Asks whether to leave for the browser, and opens `url` on a yes. `then` runs once that is over, either way: at
/// once on a no, and otherwise as `Open` runs it.
Task AskToOpen(std::string url, Action then = {});
/// Says that a page could not be opened, where another layer tried.
void TellNotOpened(const std::string& url, Action then = {});

}  // namespace SystemOpener

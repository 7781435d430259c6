// What a page of the own server can ask of the app: start a story, move to a scene, or open a popup over the page.
// A message is the command's name and its arguments, joined by "&": "DetailPopup&gstory_id=120&buy_route=3".
//
// A command is checked whole before it acts, so a bad one changes nothing: a missing or malformed argument, a file
// name that would leave its folder, an address that is not on the web, or a scene that cannot be reached.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/OrderedMap.h"

class WebPageHost;

namespace WebPageCommands {

struct Command {
    std::string name;
    /// As the page wrote them: not percent-decoded. A value ends at a second "=".
    OrderedMap<std::string, std::string> args;
};

/// Nothing for a message that names a key twice.
std::optional<Command> Parse(std::string_view message);

/// Carries out one message of the page in `host`. The event panel knows neither "ClosePopup" nor
/// "ShopSubscribePopup", and hides its page while a popup that it opened is open.
void Run(WebPageHost& host, const std::string& message, bool isPanel);

/// The address without the reader's parameters that the app adds to the own server's pages, for a log.
std::string LoggableUrl(const std::string& url);
/// A path below a folder: relative, without "..", "." or empty parts, and without a back slash or a colon.
bool IsInsideFolder(std::string_view path);

}  // namespace WebPageCommands

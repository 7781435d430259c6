/*
 * `Open` and `Share` try the desktop first and show a message when it refuses. `AskToOpen` puts a
 * question before `Open`, and `TellNotOpened` picks the message for a page or mail that did not
 * open. The caller's `then` is handed along this chain, so that a single place runs it.
 */
#include "app/core/services/SystemOpener.h"

#include "app/core/Message.h"
#include "app/core/popup/CommonPopupManager.h"
#include "platform/data/Url.h"
#include "platform/host/Clipboard.h"
#include "platform/host/Desktop.h"

namespace SystemOpener {

// "mailto:" addresses fail on the scheme, and text that cannot be parsed gives no address at all.
bool IsWebAddress(const std::string& url) {
    const auto address = Url::Parse(url);
    return address && (address->scheme == "https" || address->scheme == "http") && !address->host.empty();
}

bool Open(const std::string& url, Action then) {
    if (!Desktop::OpenUrl(url)) {
        TellNotOpened(url, std::move(then));
        return false;
    }
    if (then) then();
    return true;
}

bool Share(const std::string& text, const std::string& url) {
    if (Desktop::Share(text, url)) return true;
    CommonPopupManager::ShowSmallPopupMessage(Message::OpenerShareCopied);
    return false;
}

Task AskToOpen(std::string url, Action then) {
    const auto answer = co_await CommonPopupManager::Ask(Message::ExternalBrowserMessage, Message::Yes, Message::No);
    // One address, handed over as it is: never through a shell.
    if (answer == CommonPopupManager::Answer::Left) {
        // `Open` takes over `then` here; only the other branch runs it directly, so it is not run
        // twice.
        Open(url, std::move(then));
    } else if (then) {
        then();
    }
}

void TellNotOpened(const std::string& url, Action then) {
    // Only an address that a browser would take is worth pasting into one.
    const bool isWeb = IsWebAddress(url);
    // The clipboard is overwritten for web addresses only, which is also the one case whose
    // message speaks of a copy.
    if (isWeb) Clipboard::SetText(url);
    const char* text = url.starts_with("mailto:") ? Message::OpenerNoMail
                       : isWeb                    ? Message::OpenerNoBrowser
                                                  : Message::OpenerNoPage;
    CommonPopupManager::ShowSmallPopupMessage(text, std::move(then));
}

}  // namespace SystemOpener

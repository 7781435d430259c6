/*
 * Hands addresses and shared text to the desktop's programs and picks the folder for saved
 * pictures. Without a window no program is started, and opening and sharing answer with the flag
 * that SetOpenerWorks sets. Share sends its mail through OpenUrl, so with a window it can leave
 * two records.
 */
#include "platform/host/Desktop.h"

#include <cstdlib>

#include <QDesktopServices>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include "platform/backend/HostWindow.h"
#include "platform/data/QtText.h"
#include "platform/data/Url.h"
#include "platform/host/Clipboard.h"
#include "platform/host/HostRecord.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

namespace Desktop {
namespace {

bool openerWorks = true;

}  // namespace

bool OpenUrl(const std::string& url) {
    const QUrl address(ToQString(url));
    const bool isWeb = (address.scheme() == "https" || address.scheme() == "http") && !address.host().isEmpty();
    // Some mail programs attach the local file that such an address names.
    const bool isMail = address.scheme() == "mailto" &&
                        !address.query(QUrl::FullyDecoded).contains(QRegularExpression("(?i)(^|&)attach"));
    if (!address.isValid() || !(isWeb || isMail)) return false;
    HostRecord::Add("Desktop::OpenUrl", url);
    // With the flag off the system is not asked at all; with it on, a run without a window counts
    // as success.
    return openerWorks && (!HostWindow::Get() || QDesktopServices::openUrl(address));
}

bool Share(const std::string& text, const std::string& url) {
    HostRecord::Add("Desktop::Share", text, {{"url", url}});
    const std::string message = text + "\n" + url;
    // Done before any mail is tried, so the text can still be pasted when no program takes it.
    Clipboard::SetText(message);
    if (!HostWindow::Get()) return openerWorks;
    return OpenUrl("mailto:?body=" + Url::Escape(message));
}

void SetOpenerWorks(bool works) {
    openerWorks = works;
}

void OpenAppSettings() {
    HostRecord::Add("Desktop::OpenAppSettings");
}

std::filesystem::path GalleryFolder(const std::string& folder) {
    std::filesystem::path pictures = Paths::Persistent() / "Pictures";
    if (HostWindow::Get()) {
        // The toolkit reads the desktop's list of user folders, but not the environment. A relative folder would
        // follow wherever the program was started from.
        const char* chosen = std::getenv("XDG_PICTURES_DIR");
        const std::filesystem::path listed =
            QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
        // An absolute path from the environment wins, then the toolkit's. A value such as "Pics"
        // is passed over, and when neither is absolute the data folder stays.
        if (chosen && std::filesystem::path(chosen).is_absolute()) {
            pictures = chosen;
        } else if (listed.is_absolute()) {
            pictures = listed;
        }
    }
    return Files::SafeJoin(pictures, folder);
}

void AddToGallery(const std::filesystem::path& file) {
    HostRecord::Add("Desktop::AddToGallery", file);
}

}  // namespace Desktop

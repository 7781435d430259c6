/*
 * Answers from a few values held here, which the setters replace, and from the settings for store
 * prices. A source that is set takes the place of the desktop's own answer, and an empty one
 * brings it back. Functions that take a callback pass it to `AnswerLater` with the answer instead
 * of calling it themselves.
 */
#include "platform/host/PhoneServices.h"

#include <algorithm>
#include <set>

#include "platform/data/Text.h"
#include "platform/host/AnswerLater.h"
#include "platform/host/Desktop.h"
#include "platform/host/Device.h"
#include "platform/host/HostRecord.h"
#include "platform/io/Settings.h"

namespace {

constexpr char kPricesSetting[] = "STORE_PRICES";
constexpr char kLeftOutSetting[] = "STORE_PRICES_LEFT_OUT";

// Filled by `Request` and never emptied here, so a permission once asked for counts as requested
// until the program ends.
std::set<std::string> requestedPermissions;
bool permissionsGranted = true;
bool storeAnswers = true;
std::function<std::string()> tokenSource;
std::function<std::optional<bool>(const std::string&)> installedAppsSource;

}  // namespace

std::string Push::Token() {
    // What the source returns is passed on as it is, also an empty text, with no fall back to the
    // installation's id.
    return tokenSource ? tokenSource() : Device::InstallationId("push");
}

void Push::SetTokenSource(std::function<std::string()> source) {
    tokenSource = std::move(source);
}

void Push::CreateChannel(const std::string& id, const std::string& name, int importance) {
    HostRecord::Add("Push::CreateChannel", id, {{"name", name}, {"importance", std::to_string(importance)}});
}

bool Permissions::IsGranted(const std::string&) {
    // One flag answers for all permissions, so the name plays no part.
    return permissionsGranted;
}

void Permissions::SetGranted(bool granted) {
    permissionsGranted = granted;
}

bool Permissions::WasRequested(const std::string& permission) {
    return requestedPermissions.contains(permission);
}

void Permissions::Request(const std::string& permission, std::function<void(bool)> done) {
    HostRecord::Add("Permissions::Request", permission);
    // Noted before the answer is arranged, so `WasRequested` already says yes when `done` runs.
    requestedPermissions.insert(permission);
    AnswerLater(std::move(done), true);
}

void AgeCheck::Run(Action onCompleted) {
    HostRecord::Add("AgeCheck::Run");
    AnswerLater(std::move(onCompleted));
}

std::optional<bool> InstalledApps::Has(const std::string& scheme) {
    HostRecord::Add("InstalledApps::Has", scheme);
    // Without a source the answer is a definite no; an empty one, for "could not tell", can come
    // only from a source.
    return installedAppsSource ? installedAppsSource(scheme) : false;
}

void InstalledApps::SetSource(std::function<std::optional<bool>(const std::string& scheme)> source) {
    installedAppsSource = std::move(source);
}

// Builds the answer in two passes: first an entry without a price for each product that is not
// left out, then the prices. Asked for a, b and c, with "a=1.99" in the price list and c left out,
// it gives a the text "1.99", gives b none, and has no entry for c.
void StorePrices::Request(const std::vector<std::string>& productIds, bool allowsCached,
                          std::function<void(bool succeeded, const Prices&)> done) {
    HostRecord::Add("StorePrices::Request", Text::Join(productIds, ","),
                    {{"allowsCached", allowsCached ? "true" : "false"}});
    Prices prices;
    if (storeAnswers) {
        const std::vector<std::string> leftOut =
            Settings::Has(kLeftOutSetting) ? Settings::List(kLeftOutSetting) : std::vector<std::string>{};
        for (const std::string& id : productIds) {
            // A product asked for twice still gets one entry.
            if (std::ranges::find(leftOut, id) == leftOut.end()) prices.try_emplace(id);
        }
        if (Settings::Has(kPricesSetting)) {
            for (const std::string& entry : Settings::List(kPricesSetting)) {
                for (auto& [id, price] : prices) {
                    // The "=" belongs to the comparison, so the id "coin" does not take the price
                    // of "coins=2". All that follows it is the price, even another "=", and of two
                    // entries for one id the later wins.
                    if (entry.starts_with(id + "=")) price = entry.substr(id.size() + 1);
                }
            }
        }
    }
    // When the store does not answer, the map was never filled, so the failure carries no prices.
    AnswerLater(std::move(done), storeAnswers, std::move(prices));
}

namespace {

/// The folder below the gallery's root, without the "/" that names the root: joined whole to a desktop's pictures
/// folder, a leading "/" would put the pictures at the root of the disk.
std::string BelowRoot(const std::string& folder) {
    // Skips all leading slashes: "/a/b" and "//a/b" both give "a/b".
    const size_t start = folder.find_first_not_of('/');
    // An empty folder or one of slashes alone has no start, and `substr` would throw for that
    // position.
    return start == std::string::npos ? "" : folder.substr(start);
}

}  // namespace

std::string MediaScan::getKestleStorageDirectory(const std::string& folder) {
    HostRecord::Add("MediaScan::getKestleStorageDirectory", folder);
    return Desktop::GalleryFolder(BelowRoot(folder)).string();
}

std::string MediaScan::getKestleMediaScanDirectory(const std::string& folder) {
    HostRecord::Add("MediaScan::getKestleMediaScanDirectory", folder);
    // "/a/b" becomes "Pictures/a/b", a relative name, unlike the absolute folder above.
    return "Pictures/" + BelowRoot(folder);
}

void StorePrices::SetAnswering(bool answering) {
    storeAnswers = answering;
}

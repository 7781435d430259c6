// What a phone's system offers and a desktop lacks. Each gives the plain answer for a desktop and records the request.
// Callbacks run in the next frame; make them with `Bind`.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace Push {

/// Stable for an installation. No message ever arrives for it.
std::string Token();
/// Makes `Token` ask `source`, as a phone's push service does, which has no token until it has registered; none gives
/// the installation's own again.
void SetTokenSource(std::function<std::string()> source);
void CreateChannel(const std::string& id, const std::string& name, int importance);

}  // namespace Push

/// A desktop program needs none, so all are granted.
namespace Permissions {

bool IsGranted(const std::string& permission);
/// For the tests: makes `IsGranted` answer no, as a phone's does before the reader has allowed anything.
void SetGranted(bool granted);
bool WasRequested(const std::string& permission);
void Request(const std::string& permission, std::function<void(bool granted)> done);

}  // namespace Permissions

namespace AgeCheck {

void Run(Action onCompleted);

}  // namespace AgeCheck

namespace InstalledApps {

/// Whether an app that takes links of this scheme is installed, or none when the phone could not tell. On a desktop
/// none is.
std::optional<bool> Has(const std::string& scheme);
/// Makes `Has` ask `source`, as a phone's list of its apps answers; none gives the desktop's own answer again.
void SetSource(std::function<std::optional<bool>(const std::string& scheme)> source);

}  // namespace InstalledApps

namespace MediaScan {

/// The absolute folder that saved pictures go to, for a folder of the gallery named from its root ("/a/b"): on a
/// desktop, that folder below the reader's pictures.
std::string getKestleStorageDirectory(const std::string& folder);
/// The same folder as the gallery's index names it: "Pictures" followed by the folder.
std::string getKestleMediaScanDirectory(const std::string& folder);

}  // namespace MediaScan

namespace StorePrices {

/// Product id to price text, or to none for a product that the store does not know. A product that the answer
/// leaves out is not there at all.
using Prices = std::map<std::string, std::optional<std::string>>;
/// Answers the products asked for from the setting STORE_PRICES, a list of "product id=price text"; a product that is
/// not there has no price, and one on the list STORE_PRICES_LEFT_OUT is left out of the answer. `allowsCached` lets
/// the store answer from what it has kept. A failed request answers false, with no prices.
void Request(const std::vector<std::string>& productIds, bool allowsCached,
             std::function<void(bool succeeded, const Prices&)> done);
/// Whether the store answers requests. A desktop's stand-in always does, unless a journey says otherwise.
void SetAnswering(bool answering);

}  // namespace StorePrices

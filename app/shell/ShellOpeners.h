// The ways into the frame of the main scenes from the rest of the app: web pages, the header's title, ticket and
// hints, the campaigns and gift box, the promotional movie. Other features include this header only; its source
// includes the frame and the popups.
//
//     OpenWebPage(KestleConfig::WEBVIEW_HOWTOPLAY_URL);
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/data/DateTime.h"

class Node;
struct MStartupPopupDto;

/// A web page in a popup; `close` runs when the reader closes it.
void OpenWebPage(const std::string& url, Action close = {});
/// What a scene does as a page opens over it and as that page closes (before the page's own close action). Set it as
/// the scene starts, with callbacks made with `Bind`, so that they lapse with the scene.
void WatchWebPages(std::function<void(Node& page)> opened, Action closed);
/// Points the page part of `panel`, a part of the scene made from the event page, at that address.
void ShowEventWebPage(Node& panel, const std::string& url);

/// The title in the reader's language, if it is one of those that are translated.
std::string SceneHeaderName(const std::string& title);
/// Redraws the header's ticket from the latest user data, if the scene has a header.
void RedrawTicket();
/// The server's time by the header's clock, if the scene has a header and its clock has been set.
std::optional<DateTime> HeaderClock();
/// Applies the reader's skin to the header, if the scene has one.
void RecolorHeader();
/// Shows the first hint of the header that is due, in a scene with a header.
void ShowHeaderHints();
/// Shows the first hint of the unlimited reading ticket, if the scene has one.
void ShowUnlimitedTicketHint();
/// Whether a start-up page is due, marking it as shown when it is.
bool TakeStartupPageIfDue(const MStartupPopupDto& page);

/// Redraws the badge of the campaign button from the latest user data, if the scene has a header.
void RefreshCampaignBadge();
/// Opens the gift box on its gifts, as the missions board leads to it.
void OpenGiftBoxFromMissions();
/// The list of campaigns.
void OpenCampaignList();

/// Plays the promotional movie if one is due; ends when it has been watched or skipped.
Task PlayAppealMovieIfDue();

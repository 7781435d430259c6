// What a tap on an announce banner does. The server chooses it, by a code and a text.
#pragma once

#include "app/data/home/HomeLayoutTables.h"
#include "platform/core/Event.h"

namespace BannerActions {

enum Code { kScene = 1, kChapter, kTitlePage, kStoryDetail, kBrowser, kWebView, kList, kGachaEvent, kFreePopup };

/// Records the route for the event log and carries the action out. An unknown code, word or id opens nothing.
/// Which list `kList` opens differs from block to block.
void Run(const MAnnounceBannerDto& banner, const char* route, const Action& openList = {});
/// The same for a banner of another kind, by its code, its text and its picture's address.
void Run(int actionType, const std::string& actionData, const std::string& imageUrl, const char* route,
         const Action& openList = {});

/// The first step of a tap: the route and the picture's address go into the event log's keys, before the tap's logs.
void Mark(const char* route, const std::string& imageUrl);
/// The action of a banner whose tap has been marked.
void Act(const MAnnounceBannerDto& banner, const Action& openList = {});
/// The same by the banner's code and text.
void Act(int actionType, const std::string& actionData, const Action& openList = {});

/// The campaigns, which the home's badge then counts as seen.
void OpenCampaignList();

}  // namespace BannerActions

// The lists and pages that the menu opens. Other screens lead to them too.
#pragma once

#include "app/data/home/HomeLayoutTables.h"
#include "platform/core/Task.h"

namespace CommonController {

/// Reports the waiting news as opened.
void OpenNewsTopics();
void OpenFree();
/// The whole list of a block, as the home opens it (`HomeOpeners::ShowPopupSeeMore`): it ends when that is closed.
Task ShowPopupSeeMore(int layoutType, int layoutId, Rows<MHomeLayoutBannerDto> homeLayoutBannerList, int popupId);
void OpenCampaign();
void OpenSchedule();
void OpenEnquete();
/// Shows nothing when the home layout has no block of sets.
void OpenDiscountSets();

}  // namespace CommonController

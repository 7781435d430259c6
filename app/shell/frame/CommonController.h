// The lists and pages that the menu opens. Other screens lead to them too.
#pragma once

#include "platform/core/Task.h"

namespace CommonController {

/// Reports the waiting news as opened.
void OpenNewsTopics();
void OpenFree();
void OpenCampaign();
void OpenSchedule();
void OpenEnquete();
/// Shows nothing when the home layout has no block of sets.
void OpenDiscountSets();

}  // namespace CommonController

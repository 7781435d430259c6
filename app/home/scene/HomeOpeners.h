// The home screen's ways into a story, a title, a block's whole list and the free offers. None needs the home scene,
// so the replays reach them without its controller, which offers them too.
#pragma once

#include "platform/core/Task.h"

struct HomeOpeners {
    /// `route` tells the event log how the detail was reached.
    static void ShowPopupStoryDetail(int gstoryId, const char* route);
    /// Opens the title's page.
    static void ShowPopupTitleDetail(int titleId);
    /// The whole list of a block. It ends when that is closed, or at once if there is no such block.
    static Task ShowPopupSeeMore(int layoutId);
    static void ShowPopupDailyFree(int dailyFreeId);
    static void ShowPopupRandomFree(int randomFreeId);
};

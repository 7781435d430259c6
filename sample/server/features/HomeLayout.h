// The layout tables of the home call, shared by the home block and the other tabs.
#pragma once

#include "sample/server/core/Feature.h"

struct LayoutKeys {
    const char* layouts = "m_home_layout_list";
    const char* banners = "m_home_layout_banner";
    const char* announces = "m_announce_banner_list";
};

// A block's story or title: its id, or a record of it under "story" or "title".
int EntryId(View entry, const char* kind);

// Adds a layout row for each block of `blocks` (as in catalogue/home.json), with the rows of its stories, titles and
// banners, to the lists of `home`.
void AddLayout(const Call& call, Field home, const std::vector<View>& blocks, const LayoutKeys& keys = {});

// The blocks "new", "free" and "feature" of the home call.
void AddTabs(const Call& call, Field reply);

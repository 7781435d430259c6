// One script of a story. The app knows the same number as its scenario id and as its script id.
#pragma once

#include "sample/server/core/Call.h"

struct Script {
    // An unknown id throws.
    static Script Get(const Catalogue& catalogue, int id);
    static int OpeningOf(const Chapter& chapter) { return chapter.id * 10 + 1; }

    bool IsEnding() const { return id != OpeningOf(chapter); }
    // The app's number for the chapter's presentation: 1 chat, 2 comic, else 0.
    int ChapterStoryType() const;
    // Its menus as the story compiler lists them: [{sheet, options: [{number, hearts, points, flag}]}].
    Json Menus(const Site& site) const;

    const int id;
    const Chapter& chapter;
    const Story& story;
    const Title& title;
};

// Missing for a story without endings.
View BestEnding(const Story& story);
// Missing when `menus` has no such option.
View FindOption(const View& menus, int sheet, int number);

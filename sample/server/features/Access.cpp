#include "sample/server/features/Access.h"

#include "sample/server/features/Progress.h"

bool MayOpen(const Call& call, const Chapter& chapter) {
    if (call.reader["lockedChapters"].Contains(chapter.id)) return false;
    if (call.reader["allUnlocked"].Flag()) return true;
    const Story& story = call.catalogue.GetStory(chapter.storyId);
    if (chapter.isSecret) return Progress(call, story).IsReleased(chapter);
    return chapter.number == 1 || story.sold == "free";
}

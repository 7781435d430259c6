/*
 * Decides whether a reader may open a chapter, and what a story or chapter costs and which item
 * sells it. MayOpen asks the reader's own state first, then the way the story is sold: free, by
 * waiting, or by purchase and ticket. The prices rest on the same ownership flags, so what a
 * reader owns lowers or ends an offer.
 */
#include "sample/server/features/Access.h"

#include "sample/server/features/Passes.h"
#include "sample/server/features/Progress.h"
#include "sample/server/features/Tickets.h"

namespace {

constexpr int kHour = 3600;

const Story& StoryOf(const Call& call, const Chapter& chapter) {
    return call.catalogue.GetStory(chapter.storyId);
}

}  // namespace

bool MayOpen(const Call& call, const Chapter& chapter) {
    // The order of these tests matters: a lock beats everything below it, even ownership.
    if (call.reader["lockedChapters"].Contains(chapter.id)) return false;
    if (call.reader["openUntil"][chapter.id].Long() > call.now) return true;  // a free offer or a video opened it
    if (call.reader["allUnlocked"].Flag()) return true;
    if (chapter.row["memberFree"].Flag() && IsPassMember(call)) return true;
    const Story& story = StoryOf(call, chapter);
    // Asked before the next line, so that a secret chapter of a free story still has to be
    // released.
    if (chapter.isSecret) return Progress(call, story).IsReleased(chapter);
    if (chapter.number == 1 || story.sold == "free") return true;
    if (story.sold != "wait") return Owns(call, chapter) || IsTicketRunning(call);
    // Stories sold by waiting open by time alone here; ownership and tickets are not asked. No
    // opening time means shut.
    const std::optional<int64_t> opensAt = OpensAt(call, chapter);
    return opensAt && *opensAt <= call.now;
}

bool Owns(const Call& call, const Story& story) {
    return call.reader["ownedStories"][story.id].Flag();
}

bool Owns(const Call& call, const Chapter& chapter) {
    return call.reader["ownedChapters"][chapter.id].Flag() || Owns(call, StoryOf(call, chapter));
}

int ItemOf(const Story& story) {
    // 0 means that there is nothing to buy; otherwise the id is added to the base number of its
    // kind.
    return story.sold == "free" || story.sold == "wait" ? 0 : kStoryItems + story.id;
}

int EndingSetItemOf(const Story& story) {
    return story.row["endingSet"].Exists() ? kEndingSetItems + story.id : 0;
}

int ItemOf(const Call& call, const Chapter& chapter) {
    const bool isSold = StoryOf(call, chapter).sold == "chapter" && chapter.number > 1 && !chapter.isSecret;
    return isSold ? kChapterItems + chapter.id : 0;
}

bool IsOffPass(const Story& story) {
    return story.row["notOnPass"].Flag();
}

bool IsOnTimeSale(const Call& call, int storyId) {
    const View sale = call.reader["timeSale"];
    // The test for 0 comes first, so that 0 is never looked up in the catalogue. The sale is over
    // in the very second of endsAt.
    return storyId != 0 && sale["story"].Int() == storyId && call.now < sale["endsAt"].Long() &&
           !Owns(call, call.catalogue.GetStory(storyId));
}

int PriceOf(const Call& call, const Story& story) {
    // The sale price stands as it is, with nothing taken off for chapters already owned.
    if (IsOnTimeSale(call, story.id)) return call.reader["timeSale"]["price"].Int();
    return RegularPriceOf(call, story);
}

int RegularPriceOf(const Call& call, const Story& story) {
    int price = story.Price();
    for (const Chapter& chapter : story.chapters) {
        // Chapters bought singly count towards the story: at 500, with two owned at 100 each, 300
        // remains. An owned first chapter takes off 0.
        if (call.reader["ownedChapters"][chapter.id].Flag()) price -= PriceOf(call, chapter);
    }
    return price;
}

int PriceOf(const Call& call, const Chapter& chapter) {
    return chapter.number == 1 ? 0 : StoryOf(call, chapter).row["chapterPrice"].Int();
}

std::optional<int64_t> OpensAt(const Call& call, const Chapter& chapter) {
    const Story& story = StoryOf(call, chapter);
    if (story.sold != "wait" || chapter.number == 1 || chapter.isSecret) return std::nullopt;
    // Chapters are numbered from 1 and indexed from 0, so chapter 3 waits on index 1, the chapter
    // before it. Chapter 1 has none and has returned above.
    const int64_t clearedAt = Progress(call, story).ClearedAt(story.chapters.at(chapter.number - 2));
    if (clearedAt == 0) return std::nullopt;
    // A time kept for the reader goes before the computed one. Cleared at 1000000 with 23 hours to
    // wait, the chapter opens at 1082800.
    return call.reader["releasedAt"][chapter.id].Long(clearedAt + story.row["waitHours"].Int() * kHour);
}

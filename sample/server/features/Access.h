// Who may read what, and what the rest costs.
#pragma once

#include <optional>

#include "sample/server/core/Call.h"

// A chapter free for members is open to a reader who holds a monthly pass.
bool MayOpen(const Call& call, const Chapter& chapter);

// Buying a story's last chapter buys the story, and buying the story buys every chapter.
bool Owns(const Call& call, const Story& story);
bool Owns(const Call& call, const Chapter& chapter);

// The exchange items that stand for them. One that is not for sale has 0.
constexpr int kStoryItems = 100'000, kChapterItems = 200'000;
int ItemOf(const Story& story);
int ItemOf(const Call& call, const Chapter& chapter);
// A story's ending set, which the rich world sells beside the story; 0 for a story without one.
constexpr int kEndingSetItems = 400'000;
int EndingSetItemOf(const Story& story);

// A story marked `notOnPass` (in the richer world) cannot be had with a pass ticket, and the master and its offers
// say so.
bool IsOffPass(const Story& story);

// A story on the reader's own time sale, before its deadline and while not owned, costs the sale's price.
bool IsOnTimeSale(const Call& call, int storyId);

// Chapters that the reader has bought singly are not charged again.
int PriceOf(const Call& call, const Story& story);
// The same without the reader's time sale.
int RegularPriceOf(const Call& call, const Story& story);
int PriceOf(const Call& call, const Chapter& chapter);

// Unix seconds at which a chapter of a wait-for-free story opens; none until the one before it has been cleared.
std::optional<int64_t> OpensAt(const Call& call, const Chapter& chapter);

// What a coupon of catalogue/coupons.json shows of itself: its dates, its picture, and whether it still holds.
struct CouponTerms {
    std::string start, end, image;
    bool isValid = true;
};
CouponTerms TermsOf(const Call& call, View coupon);

// The coupons that the reader holds, by their ids: of type 1 for unlocking a story with coins, of type 2 for
// unlocking its choices with hearts.
Object StoryCoupons(const Call& call, int type = 1);

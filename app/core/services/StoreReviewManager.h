// Asks a reader who has finished enough chapters to review the app in the store.
#pragma once

#include "platform/core/Task.h"

namespace StoreReviewManager {

/// Whether the server allows the question and the reader has not yet gone to write a review.
bool checkStoreReview();
/// Counts an end of this story. True at every fifth, when the question is due.
bool CheckReviewStoryEnd(int gStoryId);
/// Asks, if `checkStoreReview`, and ends with the answer.
Task RequestReview();

}  // namespace StoreReviewManager

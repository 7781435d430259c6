/*
 * Counts frames at the list's end during a drag and asks once for more.
 */
#include "app/core/widgets/ScrollReadMore.h"

#include "platform/ui/ScrollView.h"

bool ScrollReadMore::Update(const ScrollView& scroll) {
    using enum SCROLL_STATUS;
    const bool isDragging = scroll.IsDragging();
    if (isDragging && !wasDragging_) {
        if (moreStart == none) moreStart = dragStart;
        if (moreStart == displayFinish) {
            dragvalueCount = 0;
            moreStart = dragStart;
        }
    }
    wasDragging_ = isDragging;
    if (!scroll.IsMoving() && moreStart == displayFinish) Reset();
    // The count rises only when the earlier tests pass, so the 21st such frame asks; leaving the
    // end pauses the count without clearing it.
    if (moreStart != dragStart || scroll.Amount() < end_ || ++dragvalueCount <= ScrollMoreReadDelay) return false;
    moreStart = displaying;
    return true;
}

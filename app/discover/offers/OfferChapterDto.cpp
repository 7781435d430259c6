/*
 * Fills a chapter from its JSON object, leaving sortNo untouched, because that comes from the
 * list's key, not the object.
 */
#include "app/discover/offers/OfferChapterDto.h"

void OfferChapterDto::Read(const Json& row) {
    (void)row.Members();
    row.Required("display_flag", displayFlag);
    row.Required("chapter_id", chapterId);
    row.Required("scenario_id", scenarioId);
    row.Required("chapter_name", chapterName);
    row.Required("chapter_clear_type", chapterClearType);
    isContinueFlag = row.At("is_continue_flag").AsBool();
}

/*
 * Reads tags and their links to titles and stories. The link queries look the title or story up in
 * MasterDao's tables at each call, not when the rows are read, so a story that becomes visible
 * later brings its links with it.
 */
#include "app/data/master/TagTables.h"

#include "app/data/MasterDao.h"

void MTagDto::Read(const Json& row) {
    row.Required("tag", tagId);
    RequiredText(row, "name", name);
    row.Required("sort", sort);
}

void RTitleTagDto::Read(const Json& row) {
    row.Required("tag", tagId);
    row.Required("tid", titleId);
}

Rows<RTitleTagDto> RTitleTagDao::GetDtoListTitle(int titleId) const {
    if (!MasterDao::mTitleDao.GetDto(titleId)) return {};
    return RowsWith(mDtoList, &RTitleTagDto::titleId, titleId);
}

void RGstoryTagDto::Read(const Json& row) {
    row.Required("tag", tagId);
    row.Required("gsid", gstoryId);
}

Rows<RGstoryTagDto> RGstoryTagDao::GetDtoList() const {
    return RowsWhere(mDtoList, [](const auto& row) { return MasterDao::mGstoryDao.GetDto(row.gstoryId) != nullptr; });
}

Rows<RGstoryTagDto> RGstoryTagDao::GetDtoListGstory(int gstoryId) const {
    // One lookup is enough, since every row returned carries this same id.
    if (!MasterDao::mGstoryDao.GetDto(gstoryId)) return {};
    return RowsWith(mDtoList, &RGstoryTagDto::gstoryId, gstoryId);
}

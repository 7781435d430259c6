/*
 * Reads the characters, indexes them by id and by title, and builds their picture addresses. Both
 * indexes hold the same copy of a row, so a change made through one shows in the other, but not in
 * the table's list.
 */
#include "app/data/master/MCharaDao.h"

#include "app/data/MasterDao.h"

void MCharaDto::Read(const Json& row) {
    row.Required("cid", charaId);
    row.Required("tid", titleId);
    RequiredText(row, "name", name);
    RequiredText(row, "img", imgUrl);
    RequiredText(row, "intro_img1", introductionImgUrl1);
    RequiredText(row, "intro_img2", introductionImgUrl2);
    row.Required("secret", secretFlag);
}

void MCharaDao::Read(const Json& list) {
    // Must come first, as the loop copies from the `mDtoList` that this fills.
    IndexedTable::Read(list);
    mDtoDic_.clear();
    mDtoTitleDic.clear();
    for (const Row<MCharaDto>& row : mDtoList) {
        const Row<MCharaDto> record = Row<MCharaDto>(MCharaDto(*row));
        // For a repeated id the last row wins here, while the title lists keep each one: id 3
        // twice under title 1 gives one entry by id and two by title.
        mDtoDic_[record->charaId] = record;
        mDtoTitleDic[record->titleId].push_back(record);
    }
}

const Rows<MCharaDto>* MCharaDao::GetDtoListTitle(int titleId) const {
    const auto found = mDtoTitleDic.find(titleId);
    // The pointer leads into the map, so the next `Read` makes it invalid; don't keep it.
    return found == mDtoTitleDic.end() ? nullptr : &found->second;
}

// A picture that came as null has no address.
std::string MCharaDto::ImgUrl() const {
    return !imgUrl ? std::string()
                   : MasterDao::SetPathUrl(*imgUrl, MasterDao::KEY::m_chara, MasterDao::SUB_KEY::chara_image_file_name,
                                           titleId);
}

std::string MCharaDto::IntroductionImgUrl1() const {
    return !introductionImgUrl1
               ? std::string()
               : MasterDao::SetPathUrl(*introductionImgUrl1, MasterDao::KEY::m_chara,
                                       MasterDao::SUB_KEY::chara_introduction_image_file_name, titleId);
}

std::string MCharaDto::IntroductionImgUrl2() const {
    return !introductionImgUrl2
               ? std::string()
               : MasterDao::SetPathUrl(*introductionImgUrl2, MasterDao::KEY::m_chara,
                                       MasterDao::SUB_KEY::chara_introduction_image_file_name, titleId);
}

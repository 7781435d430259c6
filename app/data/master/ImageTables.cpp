/*
 * Reads the start screen's and the profile's pictures and gives their addresses. A start picture
 * builds its address on request, while the profile table builds them all on reading and keeps no
 * rows.
 */
#include "app/data/master/ImageTables.h"

#include "app/data/MasterDao.h"

void MTopImageDto::Read(const Json& row) {
    row.Required("topid", topImageId);
    row.Required("imgtype", imageType);
    RequiredText(row, "img", img);
}

std::string MTopImageDto::Img() const {
    return MasterDao::SetPathUrl(img, MasterDao::KEY::m_top_image, MasterDao::SUB_KEY::image_file_name);
}

void MProfileImageDto::Read(const Json& row) {
    row.Required("m_profile_image_id", profileImageId);
    RequiredText(row, "image_file_name", img);
}

std::string MProfileImageDto::Img() const {
    return MasterDao::SetPathUrl(img);
}

void MProfileImageDao::Read(const Json& list) {
    // Cleared before the rows are read, so a read that throws leaves no former pictures.
    mDtoDic_.clear();
    for (const auto& image : ReadRows<MProfileImageDto>(list)) mDtoDic_.Set(image->profileImageId, image->Img());
}

std::string MProfileImageDao::GetProfileImage(int id) const {
    const std::string* url = mDtoDic_.Find(id);
    return url ? *url : "";
}

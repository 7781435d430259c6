#include "app/data/master/BundleTables.h"

#include "app/data/MasterDao.h"

void MBundleDto::Read(const Json& row) {
    row.Required("bid", bundleId);
    row.Required("giid", getItemId);
    row.Required("epn", point);
    row.Required("name", name);
    row.Required("label", label);
    row.Required("img", imgUrl);
    row.Required("caption", caption);
    row.Required("sort", sortNumber);
}

std::string MBundleDto::ImgUrl() const {
    return MasterDao::SetPathUrl(imgUrl, MasterDao::KEY::m_bundle, MasterDao::SUB_KEY::thumbnail_file_name);
}

void MBundleGetItemDto::Read(const Json& row) {
    row.Required("bgiid", bundleGetItemId);
    row.Required("bid", bundleId);
    row.Required("gsid", gstoryId);
    row.Required("sort", sortNumber);
}

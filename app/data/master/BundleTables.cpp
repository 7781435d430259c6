/*
 * Reads bundles and the stories in them, with every field required, and gives the address of a
 * bundle's picture. `ImgUrl` builds that address at each call, so `imgUrl` has to stay the bare
 * file name.
 */
#include "app/data/master/BundleTables.h"

#include "app/data/MasterDao.h"

void MBundleDto::Read(const Json& row) {
    row.Required("bid", bundleId);
    row.Required("giid", getItemId);
    row.Required("epn", point);
    RequiredText(row, "name", name);
    RequiredText(row, "label", label);
    RequiredText(row, "img", imgUrl);
    RequiredText(row, "caption", caption);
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

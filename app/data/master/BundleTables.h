// Bundles of stories that are sold together, and what each holds.
#pragma once

#include <string>

#include "app/data/Row.h"

struct MBundleDto {
    void Read(const Json& row);

    std::string ImgUrl() const;

    int bundleId = 0;
    int getItemId = 0;
    int point = 0;
    std::string name, label, caption;
    std::string imgUrl;  // a file name; the method gives the address
    int sortNumber = 0;
};

class MBundleDao : public IndexedTable<MBundleDto, &MBundleDto::bundleId, IdRecords::Separate> {
public:
    // Anything but a list means that there are no bundles.
    void Read(const Json& list) {
        IndexedTable::Read(list.IsArray() ? list : Json::Array());
        hasArrived = true;
    }

    /// Whether a bundle table has come at all; before the first there is none, which differs from an empty one.
    bool hasArrived = false;
};

struct MBundleGetItemDto {
    void Read(const Json& row);

    int bundleGetItemId = 0;
    int bundleId = 0;
    int gstoryId = 0;
    int sortNumber = 0;
};

class MBundleGetItemDao : public RowTable<MBundleGetItemDto> {
public:
    using RowTable::GetDtoList;
    Rows<MBundleGetItemDto> GetDtoList(int bundleId) const {
        return RowsWith(mDtoList, &MBundleGetItemDto::bundleId, bundleId);
    }
    Rows<MBundleGetItemDto> GetDtoBundleList(int gstoryId) const {
        return RowsWith(mDtoList, &MBundleGetItemDto::gstoryId, gstoryId);
    }
    Row<MBundleGetItemDto> GetStoryItemDto(int gstoryId) const {
        return FirstRowWith(mDtoList, &MBundleGetItemDto::gstoryId, gstoryId);
    }
};

// Tags, and which titles and stories carry them.
#pragma once

#include <string>

#include "app/data/Row.h"

struct MTagDto {
    void Read(const Json& row);

    std::string Name() const { return "#" + name; }

    int tagId = 0;
    std::string name;
    int sort = 0;
};

class MTagDao : public RowTable<MTagDto> {
public:
    Row<MTagDto> GetDto(int tagId) const { return FirstRowWith(mDtoList, &MTagDto::tagId, tagId); }
};

struct RTitleTagDto {
    void Read(const Json& row);

    int tagId = 0;
    int titleId = 0;
};

class RTitleTagDao : public RowTable<RTitleTagDto> {
public:
    // Empty for an unknown title.
    Rows<RTitleTagDto> GetDtoListTitle(int titleId) const;
};

struct RGstoryTagDto {
    void Read(const Json& row);

    int tagId = 0;
    int gstoryId = 0;
};

// Its queries leave out unknown and hidden stories.
class RGstoryTagDao : public RowTable<RGstoryTagDto> {
public:
    Rows<RGstoryTagDto> GetDtoList() const;
    Rows<RGstoryTagDto> GetDtoListGstory(int gstoryId) const;
};

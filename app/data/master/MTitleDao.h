// The titles: story series with a cast and colours of their own.
#pragma once

#include <optional>
#include <string>

#include "app/data/Row.h"
#include "platform/core/Color.h"

// White for a text that is not a colour.
Color ReadColor(const Json& row, std::string_view key);

struct MTitleDto {
    void Read(const Json& row);

    std::string ImgUrl() const;
    std::string IntroImgUrl() const;
    std::string JacketUrl() const;

    int titleId = 0;
    int subCategoryId = 0;
    // The texts are kept as they came: a null one is none, not the empty text. A row may leave out the jacket and
    // the message, which are then empty.
    std::optional<std::string> name, kana, caption, message = "";
    std::optional<std::string> imgUrl, introImgUrl, jacketUrl = "";  // file names; the methods give the addresses
    Color bgColor1, bgColor2, bgColor3, bgColor4;
    Color textColor1, textColor2, textColor3, textColor4;
    // Label markup such as "[FF8800]"; empty when the row has no such colour.
    std::string bgColor1Str, textColor1Str, textColor2Str, textColor3Str, textColor4Str;
    std::optional<std::string> releaseDate;
    std::optional<std::string> domainName;  // the folder word of the title's files
    int dlgroupId = 0;
    int commonFlag = 0;
};

class MTitleDao : public IndexedTable<MTitleDto, &MTitleDto::titleId, IdRecords::Separate> {
public:
    // Without the common entries, which `GetDto` still finds.
    Rows<MTitleDto> GetDtoList() const { return RowsWith(mDtoList, &MTitleDto::commonFlag, 0); }
};

struct MTitleSubCategoryDto {
    void Read(const Json& row);

    int categoryId = 0;
    std::optional<std::string> name;  // as it came: null is none
};

class MTitleSubCategoryDao
    : public IndexedTable<MTitleSubCategoryDto, &MTitleSubCategoryDto::categoryId, IdRecords::Separate> {};

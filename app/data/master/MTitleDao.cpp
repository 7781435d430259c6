/*
 * Turns title and subcategory rows into records and builds the addresses of a title's pictures
 * when asked. Each colour is read as a Color to draw with, and five of the eight are read again as
 * a tag for labels. Texts keep null apart from empty until an address method folds both into an
 * empty file name.
 */
#include "app/data/master/MTitleDao.h"

#include "app/data/MasterDao.h"
#include "platform/data/Text.h"

namespace {

/// A title's colour is a required text: a row without one, or with a colour of another kind, is faulty.
std::string RequiredColorText(const Json& row, std::string_view key) {
    return RowText(row, key);
}

/// An empty or null colour gives no tag: "[]" is no tag to a label, which would print the brackets before the text.
std::string ReadColorTag(const Json& row, std::string_view key) {
    // With "#FF8800" the "#" is dropped and the brackets are added, giving "[FF8800]".
    const std::string text = RequiredColorText(row, key);
    return text.empty() ? "" : "[" + Text::Replace(text, "#", "") + "]";
}

}  // namespace

// The title page tables call this too, without the required-text check that MTitleDto::Read makes
// first.
Color ReadColor(const Json& row, std::string_view key) {
    return Color::Parse(row.Get<std::string>(key)).value_or(Color::White());
}

void MTitleDto::Read(const Json& row) {
    row.Required("tid", titleId);
    row.Required("tscid", subCategoryId);
    RequiredText(row, "name", name);
    RequiredText(row, "kana", kana);
    RequiredText(row, "img", imgUrl);
    RequiredText(row, "intro", introImgUrl);
    RequiredText(row, "cptn", caption);
    RequiredText(row, "release_date", releaseDate);
    RequiredText(row, "domain", domainName);
    row.Required("dlgrid", dlgroupId);
    row.Required("common_flag", commonFlag);
    OptionalText(row, "jacket", jacketUrl);
    OptionalText(row, "message", message);

    // ReadColor turns a text it cannot parse into white, so this pass comes first: it makes a row
    // that lacks a colour fail. It covers all eight keys, as three of the background colours have
    // no tag whose reading would check them.
    for (const char* key : {"bg_color1", "bg_color2", "bg_color3", "bg_color4", "text_color1", "text_color2",
                            "text_color3", "text_color4"}) {
        RequiredColorText(row, key);
    }
    bgColor1 = ReadColor(row, "bg_color1");
    bgColor2 = ReadColor(row, "bg_color2");
    bgColor3 = ReadColor(row, "bg_color3");
    bgColor4 = ReadColor(row, "bg_color4");
    textColor1 = ReadColor(row, "text_color1");
    textColor2 = ReadColor(row, "text_color2");
    textColor3 = ReadColor(row, "text_color3");
    textColor4 = ReadColor(row, "text_color4");
    bgColor1Str = ReadColorTag(row, "bg_color1");
    textColor1Str = ReadColorTag(row, "text_color1");
    textColor2Str = ReadColorTag(row, "text_color2");
    textColor3Str = ReadColorTag(row, "text_color3");
    textColor4Str = ReadColorTag(row, "text_color4");
}

std::string MTitleDto::ImgUrl() const {
    return MasterDao::SetPathUrl(imgUrl.value_or(""), MasterDao::KEY::m_title, MasterDao::SUB_KEY::thumbnail_file_name,
                                 titleId);
}

std::string MTitleDto::IntroImgUrl() const {
    return MasterDao::SetPathUrl(introImgUrl.value_or(""), MasterDao::KEY::m_title,
                                 MasterDao::SUB_KEY::introduction_file_name, titleId);
}

std::string MTitleDto::JacketUrl() const {
    // Unlike the other two pictures, the jacket is passed on by its file name alone, with no table
    // key and no title id.
    return MasterDao::SetPathUrl(jacketUrl.value_or(""));
}

void MTitleSubCategoryDto::Read(const Json& row) {
    // The same row key fills MTitleDto::subCategoryId, so the two fields join a title to its
    // subcategory.
    row.Required("tscid", categoryId);
    RequiredText(row, "name", name);
}

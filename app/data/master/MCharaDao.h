// The characters of all titles.
#pragma once

#include <optional>
#include <string>

#include "app/data/Row.h"

struct MCharaDto {
    void Read(const Json& row);

    std::string ImgUrl() const;
    std::string IntroductionImgUrl1() const;
    std::string IntroductionImgUrl2() const;

    int charaId = 0;
    int titleId = 0;
    // Null stays none.
    std::optional<std::string> name;
    std::optional<std::string> imgUrl, introductionImgUrl1,
        introductionImgUrl2;  // file names; the methods give the addresses
    int secretFlag = 0;
};

// The list holds records of its own; the id map and the lists by title share theirs.
class MCharaDao : public IndexedTable<MCharaDto, &MCharaDto::charaId, IdRecords::Separate> {
public:
    void Read(const Json& list);
    /// The table's own list of the title's characters, in table order; null when the title has none.
    const Rows<MCharaDto>* GetDtoListTitle(int titleId) const;

private:
    std::unordered_map<int, Rows<MCharaDto>> mDtoTitleDic;
};

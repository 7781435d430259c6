// The pictures of the start screen, and those a reader can choose for the profile.
#pragma once

#include <string>

#include "app/data/Row.h"

struct MTopImageDto {
    void Read(const Json& row);

    std::string Img() const;

    int topImageId = 0;
    int imageType = 0;
    std::string img;  // a file name; the method gives the address
};

class MTopImageDao : public RowTable<MTopImageDto> {
public:
    Row<MTopImageDto> GetDto(int imageType) const {
        return FirstRowWith(mDtoList, &MTopImageDto::imageType, imageType);
    }
};

struct MProfileImageDto {
    void Read(const Json& row);

    std::string Img() const;

    int profileImageId = 0;
    std::string img;  // a path; the method gives the address
};

// Picture id to address. The addresses are fixed when the table arrives.
class MProfileImageDao {
public:
    void Read(const Json& list);

    const OrderedMap<int, std::string>& GetDtoDic() const { return mDtoDic_; }
    // Empty for an unknown id.
    std::string GetProfileImage(int id) const;

private:
    OrderedMap<int, std::string> mDtoDic_;
};

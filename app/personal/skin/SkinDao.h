// The skins that the server offers. A skin is a picture number and a frame colour, kept in two stored settings.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct SkinDto {
    void Read(const Json& row);
    /// On the content host.
    std::string ImgFileName() const;

    int skinId = 0;  // also the number of its frame picture
    std::string name;
    std::string imgFileName;
    std::string menuColor;  // "#bcaf75"
    int sortNo = 0;
};

class SkinDao {
public:
    /// Fetches afresh. False when this call got no readable reply.
    static TaskOf<bool> Using();
    /// The skins of the last fetch. Read before a fetch has ended, it logs an error and is the empty list.
    static const std::vector<SkinDto>& SkinList();

    static inline bool isDone = false;
    static inline std::vector<SkinDto> skinList;
};

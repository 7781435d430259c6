// The voices of one album picture, by the picture's address.
#pragma once

#include <string>
#include <vector>

#include "app/data/story/StoryDetailDao.h"

struct TouchVoiceListData {
    void Set(std::string url, std::vector<TouchVoiceInfoDto> list) {
        DownloadUrl = std::move(url);
        VoiceList = std::move(list);
    }

    std::string DownloadUrl;
    std::vector<TouchVoiceInfoDto> VoiceList;
};

// The pictures of an introduction's slide show.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct TutorialInfoListDto {
    void Read(const Json& row);
    /// The whole address, on the content host as it stands now.
    std::string ImgUrl() const;

    std::string itemFileName;  // a path on the content host
};

class TutorialIntroDao {
public:
    // Takes "tutorial_type": 0 the first launch, 1 my room, 2 gacha events.
    static TaskOf<bool> Using(Json sendDic);
    /// The slides, logged as read too early while no reply has been read.
    static const std::vector<TutorialInfoListDto>& TutorialInfoList();

    static inline bool isDone = false;
    static inline std::vector<TutorialInfoListDto> tutorialInfoList;
};

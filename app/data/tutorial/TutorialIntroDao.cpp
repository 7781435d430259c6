/*
 * Fetches the slides of one introduction into a static list, which is filled in place so that a
 * damaged reply still leaves its first slides, though with `isDone` false.
 */
#include "app/data/tutorial/TutorialIntroDao.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "framework/Debug.h"

void TutorialInfoListDto::Read(const Json& row) {
    itemFileName = row.At("item_file_name").AsString();
}

std::string TutorialInfoListDto::ImgUrl() const {
    return MasterDao::mSrcDomain + itemFileName;
}

const std::vector<TutorialInfoListDto>& TutorialIntroDao::TutorialInfoList() {
    if (!isDone) Debug::LogError("TutorialIntroDaoへのアクセスはUsing後!!");
    return tutorialInfoList;
}

TaskOf<bool> TutorialIntroDao::Using(Json sendDic) {
    isDone = false;
    // Emptied before the wait, so that a failed call does not show the slides of another
    // introduction.
    tutorialInfoList.clear();
    std::optional<Json> reply = co_await CommonWebRequest::Api("/api/get_tutorial_introduction_api.php", sendDic);
    // The list is emptied again inside, since two overlapping calls would otherwise add their
    // slides together.
    isDone = ReadReply(reply, [](const Json& data) {
        // One by one, so that the slides before a bad one can still be shown.
        tutorialInfoList.clear();
        for (const Json& row : data["tutorial_info_list"].Items())
            tutorialInfoList.push_back(row.To<TutorialInfoListDto>());
    });
    co_return isDone;
}

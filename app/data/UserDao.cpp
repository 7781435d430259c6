// The queries of `UserDao`. The merge is in user/UserMerge.cpp.
#include "app/data/UserDao.h"

namespace {

// The map holds raw JSON, so the conversion to `T` happens here at each read. An id without an
// entry gives 0 or an empty string, the same as a stored 0 or empty text; ask `contains` where the
// difference matters.
template <class T = int>
T ValueOf(const UserDao::IdMap& map, int id) {
    const Json* value = map.Find(id);
    return value ? value->To<T>() : T();
}

// The first match wins. The pointer leads into `records` itself, so it must not be kept across a
// change to that vector.
template <class T>
const T* FirstWith(const std::vector<T>& records, int T::*field, int value) {
    auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

// A hint without a record is judged by the `displayFlag` of a fresh `UTutorialDto`.
bool UserDao::GetDtoTutoriaDisplay(TutorialType tutorialId, int titleId) {
    return GetDtoTutoria(tutorialId, titleId).displayFlag == 0;
}

UTutorialDto UserDao::GetDtoTutoria(TutorialType tutorialId, int titleId) {
    // Searched from the back so that the newest entry counts: with flags 0 and then 1 stored for
    // the same hint and title, the 1 is found and the hint is no longer shown.
    auto last = std::find_if(tutorialList.rbegin(), tutorialList.rend(), [&](const UTutorialDto& tutorial) {
        return tutorial.tutorialId == tutorialId && tutorial.titleId == titleId;
    });
    return last == tutorialList.rend() ? UTutorialDto() : *last;
}

DateTime UserDao::GetShowTutorialTitleDate(int titleId) {
    const Json* date = showTutorialTitleList.Find(titleId);
    return date ? DateTime::Parse(date->ToString()) : DateTime();
}

// Here the mere presence of a record hides the hint; no flag is looked at.
bool UserDao::GetDtoVoteTutoriaDisplay(int voteId, VoteTutorialType tutorialId) {
    return std::ranges::none_of(voteTutorialList, [&](const UVoteTutorialDto& tutorial) {
        return tutorial.voteId == voteId && tutorial.tutorialId == tutorialId;
    });
}

bool UserDao::isGstoryPurchase(int gstoryId) {
    return std::ranges::find(purchaseGstoryList, gstoryId) != purchaseGstoryList.end();
}

bool UserDao::isGstoryTimeSale(int gstoryId) {
    return FirstWith(timeSaleItem, &UTimeSaleDto::gstoryId, gstoryId) != nullptr;
}

// 0 also stands for a story that is not on sale, so `isGstoryTimeSale` is the test for a sale.
int UserDao::GetTimeSalePoint(int gstoryId) {
    const UTimeSaleDto* sale = FirstWith(timeSaleItem, &UTimeSaleDto::gstoryId, gstoryId);
    return sale ? sale->salePoint : 0;
}

int UserDao::GetGstoryContinueScenario(int gstoryId) {
    return ValueOf(gstoryContinueScenarioList, gstoryId);
}

int UserDao::GetGstoryContinueChapterStoryType(int gstoryId) {
    return ValueOf(gstoryContinueChapterStoryTypeList, gstoryId);
}

int UserDao::GetTitleContinueScenario(int titleId) {
    return ValueOf(titleContinueScenarioList, titleId);
}

int UserDao::GetTitleContinueGstory(int titleId) {
    return ValueOf(titleContinueGstoryList, titleId);
}

// The scenario list decides whether the title can be resumed at all. A type stored for a title
// without a scenario entry is therefore ignored and reads as 0.
int UserDao::GetTitleContinueStoryTypeId(int titleId) {
    return isTitleContinue(titleId) ? ValueOf(titleContinueStoryTypeList, titleId) : 0;
}

int UserDao::GetTitleContinueChapterStoryTypeId(int titleId) {
    return isTitleContinue(titleId) ? ValueOf(titleContinueChapterStoryTypeList, titleId) : 0;
}

std::string UserDao::GetContinueScenarioName(int titleId) {
    return isTitleContinue(titleId) ? ValueOf<std::string>(titleContinueScenarioNameList, titleId) : "";
}

int UserDao::GetFavoriteFlag(int titleId) {
    return ValueOf(titleFavoriteList, titleId);
}

Row<UPushNoticeDto> UserDao::GetDtoTitleNotification(int titleId) {
    const UPushNoticeDto* notice = FirstWith(pushNoticeList, &UPushNoticeDto::titleId, titleId);
    return notice ? Row(*notice) : nullptr;
}

// A notice counts only while its `ignorePushFlag` is 0, for type 0 as well: if the sole notice has
// type 3 and the flag 1, both `pushFlag(3)` and `pushFlag(0)` are false.
bool UserDao::pushFlag(int type) {
    return std::ranges::any_of(pushNoticeList, [&](const UPushNoticeDto& notice) {
        return notice.ignorePushFlag == 0 && (type == 0 || notice.pushNoticeType == type);
    });
}

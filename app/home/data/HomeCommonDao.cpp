/*
 * Builds the home request, sends it and deals the blocks of its reply out to the stores of the
 * tabs. The home block is read first, then the new, free and feature blocks, and last the check
 * time is kept in permanent data. A flag remembers that a reply was handled and answers later
 * calls without a request, until a restart hook clears it.
 */
#include "app/home/data/HomeCommonDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/services/ExceptionCatchController.h"
#include "app/core/store/ReccomendData.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/home/HomePaths.h"
#include "app/home/tabs/FeatureTabDao.h"
#include "app/home/tabs/HomeFreeLayoutDao.h"
#include "app/home/tabs/NewTabDao.h"
#include "framework/store/TXPermanentData.h"

using namespace PrefsDataKey;
using namespace Tarnix;

namespace {

/// A start over after a failure asks for the home anew.
const bool kForgetsOnRestart = [] {
    // Runs during static initialization; the constant exists only to give this call a place.
    ExceptionCatchController::AddRestartHook(HomeCommonDao::ReConnect);
    return true;
}();

Json MakeRequest() {
    // A missing or empty flag is stored as "0" first, so the request below has a value to send.
    if (!TXPermanentData::HasKeyAndNullOrEmptyCheck(SUBSCRIPTION_APPEAL_POPUP_FLAG)) {
        TXPermanentData::SetData(SUBSCRIPTION_APPEAL_POPUP_FLAG, "0");
    }
    Json post{{"user_install_type", UserDao::userInstallType},
              {"player_type", UserDao::playerType},
              {"subscription_appeal_popup_flag", TXPermanentData::GetData(SUBSCRIPTION_APPEAL_POPUP_FLAG)}};
    const std::vector<int> openedLately = ReccomendData::Get();
    if (!openedLately.empty()) post.Set("reccomend_list", openedLately);
    return post;
}

void StoreCheckTime(const Json& data) {
    // Without the key, the time stored earlier stays.
    if (std::string checked; data.Optional("check_home_datetime", checked)) {
        TXPermanentData::SetData(CHECK_HOME_DATETIME, checked);
    }
}

}  // namespace

void HomeCommonDao::CallAhead(std::function<void(const Json&)> onReply) {
    CommonWebRequest::CallAhead(KestleConfig::API_GET_HOME, MakeRequest(), std::move(onReply));
}

TaskOf<bool> HomeCommonDao::Using() {
    if (isDone) co_return true;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_HOME, MakeRequest());
    // The flag is still unset here, so the next call asks again after a failed request.
    if (!reply) co_return false;

    // The home block replaces the tables, and the others then add to them.
    const Json& data = *reply;
    const bool isRead = HomeDao::homeDataDao(data["home"]);
    if (data["home"]["daily_free"].HasValue()) {
        HomeFreeLayoutDao::mDailyFree = data["home"].Get<DailyFreeDto>("daily_free");
    }
    if (isRead && HomeDao::mHomeLayoutDao) HomeTabBuild::KeepHomeRows();
    NewTabDao::homeNewDataDao(data["new"]);
    HomeFreeLayoutDao::homeFreeDataDao(data["free"]);
    FeatureTabDao::homeFeatureDataDao(data["feature"]);
    ReadReply(data, StoreCheckTime);
    // Set after the readers, so an exception from one of them leaves it unset and the next call
    // repeats the request.
    isDone = true;
    co_return isRead;
}

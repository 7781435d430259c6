/*
 * Gives the menu's entries one plain function each, which passes the call on to a popup, a web
 * page or the home's own openers. Most return at once; ShowPopupSeeMore hands its task back, so
 * the caller can wait for the list to close.
 */
#include "app/shell/frame/CommonController.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/home/HomeDao.h"
#include "app/home/HomeOpeners.h"
#include "app/shell/ShellPaths.h"
#include "app/shell/campaign/CampaignPopups.h"
#include "app/shell/web/WebViewPopup.h"
#include "platform/core/Scene.h"

namespace CommonController {

void OpenNewsTopics() {
    // This function is no coroutine and cannot await the call, so the scene runs the task.
    Scene::StartTask(HomeDao::OpenNotification(HomeDao::ATION_TYPE_NEWS));
}

void OpenFree() {
    OpenFreeStories();
}

Task ShowPopupSeeMore(int layoutType, int layoutId, Rows<MHomeLayoutBannerDto> homeLayoutBannerList, int popupId) {
    return HomeOpeners::ShowPopupSeeMore(layoutType, layoutId, std::move(homeLayoutBannerList), popupId);
}

void OpenCampaign() {
    // One close action that does nothing, made on the first opening and shared by the later ones.
    static const Action nothing = [] {};
    CampaignListPopup::Show(nothing);
}

void OpenSchedule() {
    WebViewPopup::Show(KestleConfig::WEBVIEW_SCHEDULE_URL);
}

void OpenEnquete() {
    WebViewPopup::Show(KestleConfig::WEBVIEW_ENQUETE_URL);
}

void OpenDiscountSets() {
    const auto& layouts = HomeDao::mHomeLayoutDao;
    // The layout table may be absent altogether, so it is tested before the lookup. A missing
    // table and a missing row both end with the notice.
    if (!layouts || !layouts->GetDtoListLayoutType(E_HomeLayoutType::bundleLayoutType)) {
        return void(Scene::StartTask(CommonPopupManager::Tell(Message::BundleNoSets)));
    }
    // The same lookup has just succeeded above, so the row can be dereferenced.
    const Row<MHomeLayoutDto> row = layouts->GetDtoListLayoutType(E_HomeLayoutType::bundleLayoutType);
    OpenSeeMoreBundles(row->homeLayoutId, row->popupId);
}

}  // namespace CommonController

#include "app/shell/frame/CommonController.h"

#include "app/core/NotBuilt.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/home/data/HomeDao.h"
#include "app/shell/campaign/CampaignPopups.h"
#include "app/shell/web/WebViewPopup.h"
#include "app/story/bundle/BundleMessage.h"
#include "platform/core/Scene.h"

namespace CommonController {

void OpenNewsTopics() {
    Scene::StartTask(HomeDao::OpenNotification(HomeDao::ATION_TYPE_NEWS));
}

void OpenFree() {
    NotBuilt("SeeMorePopup");  // ShowFreePopup
}

void OpenCampaign() {
    CampaignListPopup::Show();
}

void OpenSchedule() {
    WebViewPopup::Show(KestleConfig::WEBVIEW_SCHEDULE_URL);
}

void OpenEnquete() {
    WebViewPopup::Show(KestleConfig::WEBVIEW_ENQUETE_URL);
}

void OpenDiscountSets() {
    const auto& layouts = HomeDao::mHomeLayoutDao;
    if (!layouts || !layouts->GetDtoListLayoutType(E_HomeLayoutType::bundleLayoutType)) {
        return void(Scene::StartTask(CommonPopupManager::Tell(Message::BundleNoSets)));
    }
    NotBuilt("SeeMorePopup");  // ShowSeeMoreBundlPopup with that row's homeLayoutId and popupId, and no list
}

Task ShowPopupSeeMore(int layoutId) {
    SessionData::Set(SessionDataKey::HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG, 1);
    SessionData::Set(SessionDataKey::HOME_FEATURE_STORY_SEEMORE_LAYOUT_ID, layoutId);
    NotBuilt("SeeMorePopup");  // ShowSeeMorePopup with that row and its banner rows, and wait until it is closed
    co_return;
}

}  // namespace CommonController

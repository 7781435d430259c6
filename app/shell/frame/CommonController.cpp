#include "app/shell/frame/CommonController.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/home/data/HomeDao.h"
#include "app/shell/ShellPaths.h"
#include "app/shell/campaign/CampaignPopups.h"
#include "app/shell/web/WebViewPopup.h"
#include "app/story/bundle/BundleMessage.h"
#include "platform/core/Scene.h"

namespace CommonController {

void OpenNewsTopics() {
    Scene::StartTask(HomeDao::OpenNotification(HomeDao::ATION_TYPE_NEWS));
}

void OpenFree() {
    SeeMorePopup::Show().ShowFreePopup();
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
    const Row<MHomeLayoutDto> row = layouts->GetDtoListLayoutType(E_HomeLayoutType::bundleLayoutType);
    SeeMorePopup::Show().ShowSeeMoreBundlPopup(row->homeLayoutId, row->popupId, std::nullopt);
}

Task ShowPopupSeeMore(int layoutId) {
    SessionData::Set(SessionDataKey::HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG, 1);
    SessionData::Set(SessionDataKey::HOME_FEATURE_STORY_SEEMORE_LAYOUT_ID, layoutId);
    if (!HomeDao::mHomeLayoutDao || !HomeDao::mHomeLayoutBannerDao) co_return;
    const Row<MHomeLayoutDto> row = HomeDao::mHomeLayoutDao->GetDtoListLayout(layoutId);
    if (!row) co_return;
    const Rows<MHomeLayoutBannerDto> rows = HomeDao::mHomeLayoutBannerDao->GetDtoListLayout(layoutId);
    co_await CommonPopupManager::UntilClosed([&](Action close) {
        SeeMorePopup::Show(std::move(close))
            .ShowSeeMorePopup(static_cast<int>(row->homeLayoutType), layoutId, rows, row->popupId, "", true);
    });
}

}  // namespace CommonController

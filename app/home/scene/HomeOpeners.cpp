#include "app/home/scene/HomeOpeners.h"

#include "app/core/SessionData.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/DiscoverOpeners.h"
#include "app/home/data/HomeDao.h"
#include "app/shell/frame/CommonController.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "platform/core/Scene.h"

using namespace SessionDataKey;

void HomeOpeners::ShowPopupStoryDetail(int gstoryId, const char* route) {
    EventLogDao::SetStoryDetailRoute(route);
    StoryDetailPopup::Show(gstoryId);
}

void HomeOpeners::ShowPopupTitleDetail(int titleId) {
    SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}

Task HomeOpeners::ShowPopupSeeMore(int layoutId) {
    if (layoutId < 1 || !HomeDao::mHomeLayoutDao || !HomeDao::mHomeLayoutBannerDao) co_return;
    if (HomeDao::mHomeLayoutDao->GetDtoListLayout(layoutId)) co_await CommonController::ShowPopupSeeMore(layoutId);
}

void HomeOpeners::ShowPopupDailyFree(int dailyFreeId) {
    OpenDailyFree(dailyFreeId);
}

void HomeOpeners::ShowPopupRandomFree(int randomFreeId) {
    OpenRandomFree(randomFreeId);
}

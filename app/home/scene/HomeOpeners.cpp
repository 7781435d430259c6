/*
 * Opens a story's detail, a title's page, a block's list or a free offer from an id alone. What
 * the opened page must know beyond its arguments is first left in the session or the event log.
 */
#include "app/home/scene/HomeOpeners.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/offers/DailyFreePopup.h"
#include "app/discover/offers/RandomFreePopup.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/home/data/HomeDao.h"
#include "app/story/StoryOpeners.h"
#include "platform/core/Scene.h"

using namespace SessionDataKey;

void HomeOpeners::ShowPopupStoryDetail(int gstoryId, const char* route) {
    EventLogDao::SetStoryDetailRoute(route);
    OpenStoryDetail(gstoryId);
}

void HomeOpeners::ShowPopupTitleDetail(int titleId) {
    // The scene is loaded by name only, so the title's id travels in the session and must be there
    // before the load starts.
    SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}

Task HomeOpeners::ShowPopupSeeMore(int layoutId) {
    if (layoutId < 1 || !HomeDao::mHomeLayoutDao || !HomeDao::mHomeLayoutBannerDao) co_return;
    const Row<MHomeLayoutDto> row = HomeDao::mHomeLayoutDao->GetDtoListLayout(layoutId);
    if (!row) co_return;
    SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG, 1);
    SessionData::Set(HOME_FEATURE_STORY_SEEMORE_LAYOUT_ID, layoutId);
    const Rows<MHomeLayoutBannerDto> rows = HomeDao::mHomeLayoutBannerDao->GetDtoListLayout(layoutId);
    // The task resumes when the popup calls `close`. Until then `row` and `rows` live on in this
    // coroutine's frame, which is why the lambda may capture them by reference.
    co_await CommonPopupManager::UntilClosed([&](Action close) {
        SeeMorePopup::Show(std::move(close))
            .ShowSeeMorePopup(static_cast<int>(row->homeLayoutType), layoutId, rows, row->popupId, "", true);
    });
}

void HomeOpeners::ShowPopupDailyFree(int dailyFreeId) {
    DailyFreePopup::Show(dailyFreeId);
}

void HomeOpeners::ShowPopupRandomFree(int randomFreeId) {
    RandomFreePopup::Show(randomFreeId);
}

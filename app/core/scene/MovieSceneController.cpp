/*
 * Wakes the scene and logs its view on creation, then turns the screen on its side, plays the
 * movie and leaves through LoadScene.
 */
#include "app/core/scene/MovieSceneController.h"

#include "app/core/SessionData.h"
#include "app/core/config/EventLogConfig.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/SetResolution.h"
#include "app/data/logs/EventLogDao.h"
#include "platform/core/Binder.h"
#include "platform/media/FullScreenMovie.h"

REGISTER_COMPONENT(MovieSceneController);

void MovieSceneController::OnCreate() {
    CommonSceneManager::AwakeScene();
    StartTask(EventLogDao::DoEventLogAPI(EventLogConfig::ACTION_SCREEN_VIEW, "MovieScene"));
}

Task MovieSceneController::Play() {
    // Read before the movie starts, so that a change of the key during it does not alter the way
    // back.
    const SceneName returnScene = SessionData::Get(SessionDataKey::MOVIE_RETURN_SCENE, SceneName::HomeScene);
    SetResolution::ResetFirstLeftOrientation();
    co_await FullScreenMovie::Play(SessionData::Get(SessionDataKey::MOVIE_URL), FullScreenMovie::Skip::ByTap);
    co_await CommonSceneManager::LoadScene(returnScene);
}

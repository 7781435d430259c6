#include "app/core/links/DeepLinkController.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/BeginnerReminders.h"
#include "app/core/links/LinkStartScene.h"
#include "app/core/links/LoadStory.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "framework/account/TXDeviceCheck.h"
#include "platform/core/Scene.h"
#include "platform/data/Regex.h"
#include "platform/data/Text.h"
#include "platform/host/DeepLinks.h"

using namespace SessionDataKey;

namespace {

/// A link skips the welcome of the home screen, which would have made this call.
Task TutorialLimitItem() {
    const auto data = co_await CommonWebRequest::Api(KestleConfig::API_GET_TUTORIAL_TITLE_LIST_API, Json::Object());
    if (data && data->IsObject()) BeginnerReminders::Apply(*data, BeginnerReminders::Offers::PlainOnly);
}

}  // namespace

void DeepLinkController::OnUpdate() {
    const auto link = DeepLinks::Take();
    if (!link) return;
    if (link->ends_with("://resume")) {
        Scene::Single<LoadStory>()->Load();
    } else {
        Receive(*link);
    }
}

void DeepLinkController::Receive(const std::string& link) {
    SessionData::Set(DEEP_LINK_URI, link);
    SessionData::Set(DEEP_LINK_START_FLAG, true);
    if (!IsRunningScene(SceneName::TopScene)) MoveScene(link);
}

void DeepLinkController::MoveScene(const std::string& link) {
    SessionData::Set(DEEP_LINK_URI, "");
    SessionData::Set(DEEP_LINK_START_FLAG, false);
    StartTask(Follow(link));
}

Task DeepLinkController::Follow(std::string link) {
    co_await TutorialUpdateDao::Using(TutorialType::FirstLaunchApp);
    co_await Tarnix::TXDeviceCheck::StartUpdate();
    co_await TutorialLimitItem();
    auto* top = Scene::FindComponent<LinkStartScene>();
    if (top && !top->IsReady()) {
        // The app has started over meanwhile, as after a long absence. The link must not lead past that start's checks.
        Receive(link);
    } else if (const auto scene = Route(link)) {
        co_await CommonSceneManager::LoadScene(*scene);
    } else if (top) {
        // The start scene left its picture out for a link that leads nowhere: one that matches no form, and also one
        // that matches a form with an id below 1. Dropped without this, that link would leave the start screen blank.
        top->SetTopImage();
    }
}

std::optional<SceneName> DeepLinkController::Route(const std::string& link) {
    // The forms are tried in this order, each anywhere in the link; the first that is found decides. Each id is the
    // number after the first "<word>/" anywhere in the link, wherever the form was found; 0 when it is too long.
    static const Regex storyDetail("://title/[0-9]+/gstory/[0-9]+");
    static const Regex titleTop("://title/[0-9]+");
    static const Regex homeSeeMore("://home/[0-9]+/layout/[0-9]+");
    static const Regex home("://home/[0-9]+");
    const auto patternToInt = [&](const char* word) {
        const auto match = Regex(std::string(word) + "/([0-9]+)").Match(link);
        return match ? Text::TryParseInt((*match)[1]).value_or(0) : 0;
    };

    if (storyDetail.Match(link)) {
        const int titleId = patternToInt("title"), gstoryId = patternToInt("gstory");
        if (titleId < 1 || gstoryId < 1) return std::nullopt;
        SessionData::Set(TITLE_ID, titleId);
        SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
        SessionData::Set(STORY_DETAIL_POPUP_FLAG, 1);
        SessionData::Set(GSTORY_ID, gstoryId);
        return SceneName::TitleScene;
    }
    if (titleTop.Match(link)) {
        const int titleId = patternToInt("title");
        if (titleId < 1) return std::nullopt;
        SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
        return SceneName::TitleScene;
    }
    if (homeSeeMore.Match(link)) {
        const int layoutId = patternToInt("layout");
        if (patternToInt("home") < 1 || layoutId < 1) return std::nullopt;
        SessionData::Set(HOME_SEEMORE_LAYOUT_ID, layoutId);
        return SceneName::HomeScene;
    }
    if (home.Match(link)) {
        if (patternToInt("home") < 1) return std::nullopt;
        return SceneName::HomeScene;
    }
    return std::nullopt;
}

#include "app/myroom/MyRoomCompelMessagePopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomKeys.h"
#include "app/myroom/MyRoomMessage.h"
#include "app/myroom/MyRoomPaths.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(MyRoomCompelMessagePopup);

using namespace SessionDataKey;

void MyRoomCompelMessagePopup::Describe(Binder<MyRoomCompelMessagePopup>& bind) {
    bind.Handler("OnPlayButton", &MyRoomCompelMessagePopup::OnPlayButton);
    bind.Handler("OnSkipButton", &MyRoomCompelMessagePopup::OnSkipButton);
    bind.Handler("OnCloseButton", &MyRoomCompelMessagePopup::OnCloseButton);
}

namespace {

// The server's text as the formatter gives it with nothing to fill in: "{{" and "}}" are single braces. Any other
// brace, such as that of a stray "{name}", stands as it was sent.
std::string Plain(const std::string& text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        plain += text[at];
        if ((text[at] == '{' || text[at] == '}') && at + 1 < text.size() && text[at + 1] == text[at]) ++at;
    }
    return plain;
}

}  // namespace

void MyRoomCompelMessagePopup::SetLayout() {
    Find<Label>("Frame/TitleHeader/Label").SetText(Plain(MyRoomDao::compelMessagePopupTitle));
    Find<Label>("Frame/MessageLabel").SetText(Plain(MyRoomDao::compelMessagePopupSentence));
    Find<Label>("Frame/PlayButton/Label").SetText(Format(Message::MyRoomCompelMessagePlay));
    Find<Label>("Frame/SkipButton/Label").SetText(Format(Message::MyRoomCompelMessageSkip));
}

void MyRoomCompelMessagePopup::OnPlayButton() {
    if (std::exchange(isAnswered_, true)) return;
    const int story = MyRoomDao::compelMessageId;
    CommonPopupManager::ClosePopup();
    action_type = COMPEL_MESSAGE_ACTION_TYPE_POPUP_PLAY;
    SessionData::Set(STORY_GSTORY_ID, story);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
    Scene::StartTask(ShowTask(action_type, story));
}

void MyRoomCompelMessagePopup::OnSkipButton() {
    if (std::exchange(isAnswered_, true)) return;
    const int story = MyRoomDao::compelMessageId;
    CommonPopupManager::ClosePopup();
    action_type = COMPEL_MESSAGE_ACTION_TYPE_CANCEL;
    Scene::StartTask(ShowTask(action_type, story));
}

void MyRoomCompelMessagePopup::OnCloseButton() {
    OnSkipButton();
}

Task MyRoomCompelMessagePopup::ShowTask(int action_type, int gstoryId) {
    if (action_type == COMPEL_MESSAGE_ACTION_TYPE_CANCEL) SessionData::Set(MYROOM_COMPEL_MESSAGE_CHECK_FLAG, 1);
    co_await CommonWebRequest::Api(KestleConfig::API_POST_COMPEL_MESSAGE,
                                   {{"m_gstory_id", gstoryId}, {"play_message_type", action_type}});
    const bool isRefreshed = (co_await CommonWebRequest::Api(KestleConfig::API_MYROOM_TOP)).has_value();
    // Only a fresh room tells of a further message: after a failure the flag is that of the one just answered. After
    // Play the story scene is on its way: a message offered now would stand over the story, and the room offers it
    // again at its next start.
    if (!isRefreshed || !MyRoomDao::compelMessageFlag || action_type != COMPEL_MESSAGE_ACTION_TYPE_CANCEL) co_return;
    CommonPopupManager::ShowPopup<MyRoomCompelMessagePopup>(KestleConfig::POPUP_MYROOM_COMPEL_MESSAGE).SetLayout();
}

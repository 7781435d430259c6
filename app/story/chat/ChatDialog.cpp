#include "app/story/chat/ChatDialog.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/data/UserDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/chat/ChatItems.h"
#include "app/story/chat/ChatLine.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/layout/Layout.h"
#include "platform/ui/ScrollView.h"

using namespace KestleConfig;

REGISTER_COMPONENT(ChatDialog);

namespace {

constexpr float kRowHeight = 50;
constexpr float kGapAfterNarration = 70;

}  // namespace

std::string ChatDialog::Title() const {
    return ChapterText();
}

// An item starts a frame's step into its fade, so that it shows in the frame it is placed, also when that is after the
// frame's updates (as a block's first line is), where its fade would first move in the next frame.
Node& ChatDialog::Place(std::string_view layout) {
    Node& item = Layout::Instantiate(layout, *_ChildRoot);
    item.position = {0, _Y};
    if (Tween* fade = item.TryGet<Tween>(); fade && fade->IsEnabled() && fade->duration > 0)
        fade->SetProgress(fade->Progress() + Clock::UnscaledDeltaTime() / fade->duration);
    return item;
}

Node& ChatDialog::AddLine(const ScriptEngine::Line& line) {
    const std::string speaker = line.articleText->Speaker.value_or("");
    const std::string& message = line.articleText->Message;
    const bool isHeroine = speaker == UserDao::firstName;
    const ChatLineKind kind = KindOfChatLine(message);
    if (std::exchange(isSpace, kind == ChatLineKind::Narration) && !isSpace) _Y -= kGapAfterNarration;

    switch (kind) {
        case ChatLineKind::Speech:
            _Y -= Place(PREFAB_CHAT_PATH_FUKIDASHI).Get<ChatFukidashi>().Set(speaker, message, isHeroine);
            break;
        case ChatLineKind::InnerVoice: _Y -= Place(PREFAB_CHAT_PATH_CLOUD).Get<ChatCloud>().Set(message); break;
        case ChatLineKind::Stamp:
            _Y -= Place(PREFAB_CHAT_PATH_STAMP).Get<ChatStamp>().Set(speaker, message, isHeroine);
            break;
        case ChatLineKind::Narration: _Y -= Place(PREFAB_CHAT_PATH_TEXT).Get<ChatNormalLine>().Set(message); break;
    }
    Node& item = *GetEndOfChild();
    if (auto* carrier = item.TryGet<ChatScrollItem>()) carrier->m_data = line;
    return item;
}

Node* ChatDialog::AddEmpty() {
    _Y -= kRowHeight;
    return nullptr;
}

Node& ChatDialog::AddRow(std::string_view layout) {
    Node& row = Place(layout);
    _Y -= kRowHeight;
    return row;
}

void ChatDialog::AddScroll() {
    _ScrollView->SetAmount(1);
}

// Where the next item goes is left as it was: the bridge puts it back at the top once a script's end is answered.
void ChatDialog::Clear() {
    StoryList::Clear();
}

void ChatDialog::ResetPlace() {
    _Y = COMMENT_INIT_Y;
    isSpace = false;
}

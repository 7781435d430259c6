/*
 * Reveals a chat script line by line and keeps the reader's place in it. The engine hands a block
 * to `OnShowChatBlock`, which replays it up to the stored line or reveals its first one; after
 * that each accepted tap goes through `ViewTextMove`, which starts `ViewText` or, with no line
 * left, may load what follows. The place is a stored pair, a scenario id and a line index, and the
 * index is written only while the id matches the session's chapter.
 */
#include "app/story/chat/ChatController.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/chat/ChatDialog.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"

using namespace ScriptEngine;
using namespace SessionDataKey;
using namespace Tarnix;
using PrefsDataKey::CHAT_STORY_COMMENT_COUNT;
using PrefsDataKey::CHAT_STORY_SCENARIO_ID;

REGISTER_COMPONENT(ChatSelectItem);
REGISTER_COMPONENT(ChatSelectController);
REGISTER_COMPONENT(ChatController);

namespace {

int StoredNumber(const char* key) {
    // A value that is missing or not a number reads as 0.
    return Text::TryParseInt(TXPermanentData::GetData(key)).value_or(0);
}

bool IsPositionOfThisChapter() {
    return StoredNumber(CHAT_STORY_SCENARIO_ID) == SessionData::Get(SCENARIO_ID);
}

}  // namespace

void ChatSelectController::ShowSelector(const ArticleSelector& selector, SelectChoiceHandler handler) {
    ChoiceRows::ShowSelector(selector, std::move(handler));
    list_->Get<ChatDialog>().AddScroll();
}

void ChatSelectController::SelectChoice(int index) {
    // Both flags are set before the handler runs, since it may bring the next block: with the
    // restart flag still on, that block would be replayed instead of revealed.
    SessionData::Set(CHAT_STORY_RESTART_FLAG, false);
    SessionData::Set(CHAT_STORY_SELECTED_FLAG, true);
    ChoiceRows::SelectChoice(index);
}

void ChatController::Describe(Binder<ChatController>& bind) {
    bind.Base<BlockView>();
    bind.Field("tapHint", &ChatController::tapHint_);
    bind.Handler("OnTapAnyWhere", &ChatController::OnTapAnyWhere);
}

ChatDialog& ChatController::Dialog() const {
    return List().Get<ChatDialog>();
}

void ChatController::OnStart() {
    BlockView::OnStart();
    List().SetBackgroundImg(Format(KestleConfig::CHAT_BACKGROUND_IMG_FILE_NAME, SessionData::Get(GSTORY_ID)));
}

void ChatController::OnLateUpdate() {
    tapHint_->SetActive(WaitsForTap() && !Get<ChoiceRows>().IsShowing());
}

void ChatController::ServeBlocks(DelegateEngine2Site& calls) {
    calls.OnSetTextOption.Set(Bind([this](float speed, float wait, Color) {
        _StreamWait = wait;
        _StreamSpeed = speed;
    }));
    calls.OnShowChatBlock.Set(Bind(&ChatController::OnShowChatBlock));
}

void ChatController::OnShowChatBlock(const ChatBlockData& block) {
    OnAfterLoadScript();
    _CurrentBlock = block;
    _LINE_INDEX = 0;
    // First, since a block without a line ends the script at once, and the next one needs the stage.
    HideGraphicsRoot();
    SessionData::Get(CHAT_STORY_RESTART_FLAG) ? Replay() : ViewTextMove();
}

// Before the first block, and between scripts, there is no block to read a line of.
void ChatController::OnTapAnyWhere() {
    // `ViewText` waits two frames before it moves the index on, so a tap in between would reveal
    // the same line again.
    if (_isBusy || !_CurrentBlock) return;
    // The first tap claims the stored place for this chapter. Until then, opening a chapter leaves
    // another one's place as it was.
    if (!IsPositionOfThisChapter()) {
        TXPermanentData::SetData(CHAT_STORY_SCENARIO_ID, std::to_string(SessionData::Get(SCENARIO_ID)));
    }
    ViewTextMove();
}

std::optional<int> ChatController::NextLine() const {
    for (int index = _LINE_INDEX; _CurrentBlock && index < LineCount(); ++index) {
        if (_CurrentBlock->Lines[index].articleText || _CurrentBlock->Lines[index].articleSelector) return index;
    }
    return std::nullopt;
}

void ChatController::ViewTextMove() {
    if (const std::optional<int> next = NextLine()) {
        _LINE_INDEX = *next;
        StartTask(ViewText());
    } else if (_Status == E_STATUS::playing && ReadStatus() == Player::StatusType::None) {
        LoadNext();
    }
}

Task ChatController::ViewText() {
    BusyScope busy(_isBusy);
    // A copy, because `ClearDialog` may drop the block while this task waits for a frame.
    const ScriptEngine::Line line = _CurrentBlock->Lines[_LINE_INDEX];
    if (line.articleText) {
        const Ref<Node> item = Dialog().AddLine(line);
        co_await NextFrame();
        Dialog().AddScroll();
        co_await NextFrame();
        // The chapter's first line starts its music once it has been scrolled to.
        if (_showCount == 0 && item) OnCenterChanged(*item);
    }
    ++_showCount;
    ShowChoices(line);
    if (IsPositionOfThisChapter() && !SessionData::Get(CHAT_STORY_RESTART_FLAG)) {
        TXPermanentData::SetData(CHAT_STORY_COMMENT_COUNT, std::to_string(_LINE_INDEX));
    }
    ++_LINE_INDEX;
}

void ChatController::Replay() {
    // The stored index may be one of a later, longer block.
    const int last = std::min(StoredNumber(CHAT_STORY_COMMENT_COUNT), LineCount() - 1);
    // With 7 stored and five lines, `last` is 4. In an empty block it is -1, and nothing is added.
    for (; _LINE_INDEX <= last; ++_LINE_INDEX) {
        const ScriptEngine::Line& line = _CurrentBlock->Lines[_LINE_INDEX];
        if (line.articleText) {
            Node& item = Dialog().AddLine(line);
            Dialog().mainChatObject = item;
            if (_showCount == 0 && _LINE_INDEX == _BGM_LINE) ChangeBGM(item);
        }
        ShowChoices(line);
    }
    // Counts once for the whole replay, so that later blocks don't start the opening music again.
    ++_showCount;
    Dialog().AddScroll();
}

void ChatController::ShowChoices(const ScriptEngine::Line& line) {
    if (line.articleSelector)
        Get<ChoiceRows>().ShowSelector(*line.articleSelector, _CurrentBlock->CallBack_SelectChoice);
}

Player::StatusType ChatController::ReadStatus() const {
    return NextLine() ? Player::StatusType::Playing : BlockView::ReadStatus();
}

void ChatController::LoadNext() {
    // Without its id, the line index left in the store no longer counts as this chapter's place.
    TXPermanentData::Delete(CHAT_STORY_SCENARIO_ID);
    BlockView::LoadNext();
}

void ChatController::ClearDialog() {
    _CurrentBlock.reset();
    BlockView::ClearDialog();
}

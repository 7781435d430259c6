/*
 * Takes a chapter through three states: playing while the reader scrolls, loading_api while the
 * script is being closed, and finish once the prompt for the next chapter is in the list.
 * Scrolling drives it: the list reports the item it stopped at, and that item either starts its
 * line's music or ends the script.
 */
#include "app/story/list/BlockView.h"

#include "app/story/list/LineItem.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/dialogs/NLoadingDialog.h"
#include "engine/player/stage/HierarchyBuilder.h"

using namespace ScriptEngine;

void BlockView::Describe(Binder<BlockView>& bind) {
    bind.Field("list", &BlockView::list_);
    bind.Field("nextPrompt", &BlockView::nextPrompt_);
}

void BlockView::OnStart() {
    list_->OnCenterChanged.Add(Bind(&BlockView::OnCenterChanged));
}

void BlockView::SetStoryDelegates() {
    DelegateEngine2Site& calls = StoryHandler::Singleton()->Engine2Site;
    // Every line is shown whole, and the reader comes to the script's end later than the engine does.
    calls.OnShowFullText.Set([] { return true; });
    calls.IsFullTextShown.Set([] { return true; });
    calls.OnSetTextOption.Set([](auto...) {});
    calls.OnShowLoading.Set([](bool) {});
    calls.OnEndScript.Set([](auto) {});
    // Added rather than set, so that handlers already on this event stay.
    calls.OnAfterLoadScript.Add(Bind(&BlockView::OnAfterLoadScript));
    ServeBlocks(calls);
}

void BlockView::OnAfterLoadScript() {
    // The page covers the stage, whose spinner would otherwise turn under it, unseen, to the chapter's end.
    if (const auto spinner = NLoadingDialog::Singleton()) spinner->Hide();
    _Status = E_STATUS::playing;
    list_->ShowTitle();
    list_->EnableScroll();
}

Player::StatusType BlockView::ReadStatus() const {
    return StoryHandler::Singleton()->Player.Status;
}

void BlockView::OnCenterChanged(Node& item) {
    // LoadNext leaves the playing state, so a further stop at the last item cannot close the
    // script twice.
    if (_Status != E_STATUS::playing) return;
    const Player::StatusType status = ReadStatus();
    // Status None alone is not enough: the reader may still be higher up in the list, where a stop
    // only changes the music.
    if (status == Player::StatusType::None && &item == list_->GetEndOfChild()) return LoadNext();
    if (status == Player::StatusType::None || status == Player::StatusType::Playing) ChangeBGM(item);
}

void BlockView::ChangeBGM(const Node& item) {
    const LineItem* shown = item.TryGet<LineItem>();
    // An item without a line, or a line without music, leaves the current track as it is.
    if (shown && shown->m_data && shown->m_data->articleBgm) {
        StoryHandler::Singleton()->OnAudioChanged({shown->m_data->articleBgm});
    }
}

void BlockView::LoadNext() {
    _Status = E_STATUS::loading_api;
    // The engine's host does not tick while the stage is hidden, so the stage comes back before
    // the bridge's closing task starts.
    enableGraphicsRoot();
    list_->DisableScroll();
    // The cast is unchecked: the handler's config must be a PersonalConfig whenever this view is
    // in use.
    const auto config = std::static_pointer_cast<PersonalConfig>(StoryHandler::Singleton()->GetConfig());
    StartTask(PlayBridge::Current()->OnEndScript(config));
}

void BlockView::ClearDialog() {
    _showCount = 0;
    list_->Clear();
}

void BlockView::HideGraphicsRoot() {
    // Looked up once and kept. enableGraphicsRoot relies on this reference and does nothing if the
    // stage was never hidden.
    if (!graphicsRoot) graphicsRoot = Scene::Find(HierarchyBuilder::GRAPHICS_ROOT);
    graphicsRoot->SetActive(false);
}

void BlockView::enableGraphicsRoot() {
    if (graphicsRoot) graphicsRoot->SetActive(true);
}

void BlockView::UrgeReadNextChapter(PlayBridge::Record config) {
    // Sets the state and reads the old one in a single step, so a repeated call neither adds a
    // second prompt nor replaces the stored config.
    if (std::exchange(_Status, E_STATUS::finish) == E_STATUS::finish) return;
    _currentConfig = std::move(config);
    list_->AddEmpty();
    list_->AddEmpty();
    list_->AddRow(nextPrompt_);
    list_->AddEmpty();
    // LoadNext switched scrolling off, and the reader needs it to reach the prompt.
    list_->EnableScroll();
}

void BlockView::ReadNextChapter() {
    // The state stays finish until the next script has loaded, so it is the running task that
    // keeps a second tap from leaving twice.
    if (_Status != E_STATUS::finish || leaving_.IsRunning()) return;
    ClearDialog();
    leaving_ = StartTask(PlayBridge::Current()->GoingToOtherScene(_currentConfig));
}

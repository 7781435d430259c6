#include "app/story/list/ReaderMenu.h"

#include "app/story/list/ReaderMessage.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/dialogs/NFinishDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"

using namespace ScriptEngine;

REGISTER_COMPONENT(NovelMenuDialog);
REGISTER_COMPONENT(ChatMenuDialog);

void ReaderMenu::Describe(Binder<ReaderMenu>& bind) {
    bind.Field("button", &ReaderMenu::_collider);
    bind.Field("tween", &ReaderMenu::_Tween);
    bind.Field("bgmSwitch", &ReaderMenu::_BgmToggleButton);
    bind.Handler("Toggle", &ReaderMenu::Toggle);
    bind.Handler("Toggle_BGM", &ReaderMenu::Toggle_BGM);
    bind.Handler("Button_Finish", &ReaderMenu::Button_Finish);
}

void ReaderMenu::OnDestroy() {
    if (_Option) _Option->Save();
}

void ReaderMenu::Toggle() {
    if (_Status == status::hide) Open();
    if (_Status == status::show) Close();
}

void ReaderMenu::Open() {
    _Option = StoryHandler::Singleton()->Setting();
    SetBGMButton();
    StartTask(Sliding(true));
}

void ReaderMenu::Close() {
    _Option->Save();
    StartTask(Sliding(false));
}

// The sheet waits beside the column while hidden, which a wide window would show in its margin: it is drawn only
// while it is out.
Task ReaderMenu::Sliding(bool isOpening) {
    _Status = isOpening ? status::showing : status::hiding;
    if (isOpening) _Tween->GetNode().SetActive(true);
    isOpening ? _Tween->PlayForward() : _Tween->PlayReverse();
    co_await _Tween->Finished();
    _Status = isOpening ? status::show : status::hide;
    if (!isOpening) _Tween->GetNode().SetActive(false);
}

// Putting the menu away also ends its slide: a slide left to end as it began would count the hidden menu as open, and
// the reader's next tap on the menu button would then show nothing.
void ReaderMenu::HideSoon() {
    StopAllTasks();
    _Tween->Stop();
    _Tween->SetProgress(0);
    _Tween->GetNode().SetActive(false);
    _Status = status::hide;
}

void ReaderMenu::Active() {
    _collider->SetEnabled(true);
}

void ReaderMenu::DiActive() {
    HideSoon();
    _collider->SetEnabled(false);
}

void ReaderMenu::Toggle_BGM() {
    if (_Status != status::show) return;
    _Option->BgmOnOFf = !_Option->BgmOnOFf;
    StoryHandler::Singleton()->OnSetNovelBgm(_Option->BgmOnOFf);
    SetBGMButton();
    Close();
}

void ReaderMenu::SetBGMButton() {
    _BgmToggleButton->SetSprite(_Option->BgmOnOFf ? "switch_on" : "switch_off");
}

void ReaderMenu::Button_Finish() {
    if (_Status != status::show) return;
    NFinishDialog::Singleton()->Show();
    Close();
}

void ChatMenuDialog::OnCreate() {
    Find<Label>("Sheet/FinishButton/Label").SetText(Message::ChatStoryFinishLabel);
}

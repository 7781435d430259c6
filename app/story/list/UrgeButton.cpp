/*
 * Sends the prompt's two taps to different places: the next chapter to the scene's BlockView,
 * which ignores a tap while it is already leaving, and quitting to the current PlayBridge.
 */
#include "app/story/list/UrgeButton.h"

#include "app/story/list/BlockView.h"
#include "platform/core/Scene.h"

REGISTER_COMPONENT(NovelUrgeButton);
REGISTER_COMPONENT(ChatUrgeButton);

void UrgeButton::Describe(Binder<UrgeButton>& bind) {
    bind.Handler("Button_NextChapter", &UrgeButton::Button_NextChapter);
    bind.Handler("Button_Finish", &UrgeButton::Button_Finish);
}

void UrgeButton::Button_NextChapter() {
    Scene::Single<BlockView>()->ReadNextChapter();
}

void UrgeButton::Button_Finish() {
    PlayBridge::Current()->FinishDialogShow();
}

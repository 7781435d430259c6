/*
 * Steps a character reveal forward by taps, each step setting a trigger on the node's Animator.
 * The state is kept here and not read back from the Animator, so it changes at once, even if a
 * clip is still playing. Handlers registered by name in Describe let the layout or its clips call
 * in.
 */
#include "app/core/widgets/MeetHimEffectController.h"

#include "app/core/Message.h"
#include "app/core/widgets/UberUnlit.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(MeetHimEffectController);

void MeetHimEffectController::Describe(Binder<MeetHimEffectController>& bind) {
    bind.Handler("OnTapScreen", &MeetHimEffectController::OnTapScreen);
    bind.Handler("EnableAppearToFinish", &MeetHimEffectController::EnableAppearToFinish);
    bind.Handler("Exit", &MeetHimEffectController::Exit);
}

void MeetHimEffectController::SetData(TexturePtr charaTexture, const std::string& charaName,
                                      const std::string& storyName, int randomFreeFlag) {
    Find<Picture>("Chara/Main").texture = Find<Picture>("Chara/DropShadow").texture = charaTexture;
    Find<UberUnlit::UberUnlitUIPattern>("Heart").patternTexture = charaTexture;
    Find<Label>("Names/Chara").SetText(charaName);
    Find<Label>("Names/Story").SetText(storyName);
    Find("Names/Appeal").SetActive(randomFreeFlag == 1);
    Find<Label>("Names/Appeal/Label").SetText(Message::RandomFreeEffectLabel);
}

void MeetHimEffectController::OnTapScreen() {
    using enum AnimState;
    // The first tap normally opens the silhouette; once EnableAppearToFinish has run, it goes from
    // APPEAR straight to FINISH.
    if (state == APPEAR && !appearToFinish_) {
        Enter(OPEN, "OpenTrigger");
    } else if (state == APPEAR || state == OPEN) {
        Enter(FINISH, "FinishTrigger");
    } else if (state == FINISH) {
        Enter(EXIT, "ExitTrigger");
        // The state is already EXIT here, so further taps do nothing and the callback runs once
        // per reveal.
        if (OnFinishAnimation) OnFinishAnimation();
    }
}

void MeetHimEffectController::Enter(AnimState next, const char* trigger) {
    state = next;
    Get<Animator>().SetTrigger(trigger);
}

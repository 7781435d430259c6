/*
 * Makes the button's clips callable by name and holds back the neutral one while the tag panel is
 * open.
 */
#include "app/shell/effects/TagListShowButtonController.h"

REGISTER_COMPONENT(TagListShowButtonController);

void TagListShowButtonController::Describe(Binder<TagListShowButtonController>& bind) {
    bind.Handler("Pressed", &TagListShowButtonController::Pressed);
    bind.Handler("Released", &TagListShowButtonController::Released);
    bind.Handler("Neutral", &TagListShowButtonController::Neutral);
    bind.Handler("SetPanelStatus", &TagListShowButtonController::SetPanelStatus);
}

// SetPanelStatus only stores the flag, so after the panel closes the look changes at the next call
// of this.
void TagListShowButtonController::Neutral() {
    if (!isTagPanelOpen_) Get<Animator>().Play("TagListShowButton_Neutral");
}

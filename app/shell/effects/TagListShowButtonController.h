// Plays the clips of the title list's tag button, which keeps its released look while the tag panel is open.
#pragma once

#include "platform/animation/Animator.h"

class TagListShowButtonController : public Component {
public:
    static void Describe(Binder<TagListShowButtonController>& bind);

    void Pressed() { Get<Animator>().Play("TagListShowButton_Pressed"); }
    void Released() { Get<Animator>().Play("TagListShowButton_Released"); }
    void Neutral();
    void SetPanelStatus(bool isOpen) { isTagPanelOpen_ = isOpen; }

private:
    bool isTagPanelOpen_ = false;
};

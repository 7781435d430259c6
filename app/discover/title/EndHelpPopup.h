// One help picture, at its own size, in a view that scrolls.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class EndHelpPopup : public Component {
public:
    static void Describe(Binder<EndHelpPopup>& bind);

    void SetTexture(std::string textureUrl);
    void OnCloseButton();

private:
    Task Load(std::string url);
};

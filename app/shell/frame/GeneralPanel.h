// A full-screen panel whose child "Header" wears the reader's skin.
#pragma once

#include "app/core/widgets/Skin.h"
#include "platform/core/Component.h"

class GeneralPanel : public Component {
public:
    void SetColor() const { Skin::Paint(Find("Header")); }
};

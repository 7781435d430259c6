// The start scene as a link sees it. Its controller is one, so that the link controller needs nothing else of it.
#pragma once

#include "platform/core/Component.h"

class LinkStartScene : public Component {
public:
    /// Whether the start has ended and the terms are accepted; until then a link waits.
    virtual bool IsReady() const = 0;
    /// Shows the start's picture, which it leaves out while a link may lead elsewhere.
    virtual void SetTopImage() = 0;
};

// Every item of a multi play at once: the first in the large slot, the others in a grid.
#pragma once

#include "platform/core/Binder.h"

struct GetItemInfoDto;

class GachaEventResultPopup : public Component {
public:
    static constexpr int STORY_THUMBNAIL_SIZE = 100;

    static void Describe(Binder<GachaEventResultPopup>& bind);

    void ShowGachaResultPopup();
    void OnCloseButton();

    /// A picture was cut to its square.
    bool squareFlag = false;

private:
    void Fill(Node& slot, const GetItemInfoDto& item);
};

// One story recommended after a chapter, in its title's colours, with its caption and a way to start reading it.
//
//     CommonPopupManager::ShowPopup<ReccomendDetailPopup>(ReccomendDetailPopup::ResourcePath()).Show(gstoryId,
//     caption);
#pragma once

#include <string>

#include "platform/core/Binder.h"

class ReccomendDetailPopup : public Component {
public:
    static void Describe(Binder<ReccomendDetailPopup>& bind);

    /// The resource for the scene that is running: the vertical clear scene has a popup of its own.
    static const char* ResourcePath();

    void Show(int gstoryId, const std::string& caption);
    void OnStoryButton();
    void OnCloseButton();

private:
    int gstoryId_ = 0;
};

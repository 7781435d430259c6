// Two pages of news: what each version brought, and the problems known now. The menu opens the same pages directly.
#pragma once

#include "platform/core/Binder.h"

class NewsPopup : public Component {
public:
    static void Describe(Binder<NewsPopup>& bind);

    void ShowPopup();
    void OnCloseButton();
    void OnReleaseInfoButton();
    void OnErrorInfoButton();
};

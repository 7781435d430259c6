// The app's language, chosen from a pull-down list. A language other than English loads its translations.
//
//     CommonPopupManager::ShowPopup<LanguagePopup>(KestleConfig::POPUP_LANGUAGE_POPUP, close).ShowLanguagePopup();
#pragma once

#include "app/personal/PersonalPaths.h"
#include "platform/core/Binder.h"
#include "platform/core/Task.h"

class LanguagePopup : public Component {
public:
    static void Describe(Binder<LanguagePopup>& bind);

    void ShowLanguagePopup();
    void SetPullDownList();
    void OnChangePullDown();
    void OnCloseButton();

private:
    Task Fill();

    int currentLang = 0;  // the code last handled here
};

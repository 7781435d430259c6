#include "app/personal/mypage/LanguagePopup.h"

#include "app/core/language/LanguageManager.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MTranslateDao.h"
#include "app/personal/mypage/MyPageMessage.h"
#include "app/personal/mypage/MyPageSceneController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/PullDownList.h"

REGISTER_COMPONENT(LanguagePopup);

using namespace LanguageManager;

void LanguagePopup::Describe(Binder<LanguagePopup>& bind) {
    bind.Handler("OnCloseButton", &LanguagePopup::OnCloseButton);
}

void LanguagePopup::ShowLanguagePopup() {
    Find<PullDownList>("SortPullDownBase/SortPullDown").onChange.Add(Bind(&LanguagePopup::OnChangePullDown));
    Find<Label>("TitleLabel").SetText(Message::LanguagePopupTitle);
    StartTask(Fill());
}

// Once the list has started, so that only this preselection reports a change.
Task LanguagePopup::Fill() {
    co_await NextFrame();
    SetPullDownList();
}

void LanguagePopup::SetPullDownList() {
    auto& list = Find<PullDownList>("SortPullDownBase/SortPullDown");
    list.Clear();
    bool matched = false;
    for (const auto& [text, code] : languageMap) {
        list.items.emplace_back(text);
        if (code != currentLanguage()) continue;
        list.SetValue(text);  // runs the handler, while `currentLang` still holds the code before
        currentLang = static_cast<int>(code);
        matched = true;
    }
    if (!matched) list.SetValue(Message::LanguageDefault);
}

void LanguagePopup::OnChangePullDown() {
    const auto& list = Find<PullDownList>("SortPullDownBase/SortPullDown");
    const std::string& value = list.Value();
    if (value.empty()) return;
    MyPageSceneController::changeDefaultLang = false;
    list.Find<Label>("Label").SetText(value);
    for (const auto& [text, code] : languageMap) {
        if (value != text) continue;
        SetCurrentLanguage(code);
        if (static_cast<int>(code) == currentLang) return;
        currentLang = static_cast<int>(code);
        if (isDefaultLang(code)) return;
        MyPageSceneController::changeDefaultLang = true;
        Scene::StartTask(MTranslateDao::Using(
            {{"language_code", static_cast<int>(code)}, {"translation_type", MTranslateDao::TYPE_GENERAL_TEXT}}));
        return;
    }
}

void LanguagePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

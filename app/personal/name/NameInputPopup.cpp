#include "app/personal/name/NameInputPopup.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/FunctionDao.h"
#include "app/data/UserDao.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/name/NameMessage.h"
#include "app/personal/name/NameRules.h"
#include "app/story/StoryOpeners.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

REGISTER_COMPONENT(NameInputPopup);

namespace {

constexpr const char* sampleFirstNameList[] = {"Hannah",  "Alexis",  "Mai",  "Lauren", "Madison",
                                               "Rebecca", "Breanna", "Kana", "Erica",  "Gabrielle"};
constexpr const char* sampleLastNameList[] = {"Miller", "Davis",   "Saito",  "Garcia", "Wilson",  "Rodriguez",
                                              "Harris", "Jackson", "Martin", "Tanaka", "McFadden"};

const char* AnyOf(std::span<const char* const> names) {
    return names[Random::Int(0, static_cast<int>(names.size()))];
}

bool IsAcceptable(std::string_view name) {
    return NameRules::IsWellFormed(name) && NameRules::IsAscii(name);
}

}  // namespace

void NameInputPopup::Describe(Binder<NameInputPopup>& bind) {
    bind.Field("firstName", &NameInputPopup::firstName_);
    bind.Field("lastName", &NameInputPopup::lastName_);
    bind.Handler("OnPressOkButton", &NameInputPopup::OnPressOkButton);
    bind.Handler("OnPressSampleButton", &NameInputPopup::OnPressSampleButton);
    bind.Handler("OnCloseButton", &NameInputPopup::OnCloseButton);
}

void NameInputPopup::OnCreate() {
    Find<Label>("Heading").SetText(Message::NameTitle);
    Find<Label>("FirstName/Caption").SetText(Message::FirstName);
    Find<Label>("LastName/Caption").SetText(Message::LastName);
    Find<Label>("Warning").SetText(Message::NameWarn);
    if (FunctionDao::Singleton().isEnableBeginnerReading()) Find<Label>("Notice").SetText(Message::NameNotice);
    Find<Label>("OkButton/Label").SetText(Message::OK);
    Find<Label>("SampleButton/Label").SetText(Message::Randum);
    firstName_->limit = lastName_->limit = NameRules::MAX_CHAR_CAPITAL;
    // The names are drawn in the field's own text colour rather than a fixed white: on the light field, white would
    // leave what the reader types unseen (a plainly wrong result that a reader sees).
}

Task NameInputPopup::OnPressOkButton() {
    if (isRoll) co_return;
    const std::string first = firstName_->Value();
    const std::string last = lastName_->Value();
    {
        BusyScope busy(isRoll);
        if (!IsAcceptable(last)) co_return co_await CommonPopupManager::Tell(Message::NameInputError);
        if (!IsAcceptable(first)) co_return co_await CommonPopupManager::Tell(Message::FirstNameInputError);
    }

    // Once the names are sent, OK stays inert: without a reply the form stays open and only its close button leaves.
    isRoll = true;
    Json post{{"first_name", first}, {"last_name", last}};
    // The names become the reader's only once the service has kept them: taken before the reply, a save that failed
    // would pass for done, and the next story would open with names the service never got.
    if (!co_await CommonWebRequest::Api(KestleConfig::API_POST_PROFILE, post)) co_return;
    UserDao::firstName = first;
    UserDao::lastName = last;
    CommonPopupManager::ClosePopup();
    CommonSceneManager::GotoPlayScene(*this);
}

void NameInputPopup::OnPressSampleButton() {
    firstName_->SetValue(AnyOf(sampleFirstNameList));
    lastName_->SetValue(AnyOf(sampleLastNameList));
}

void NameInputPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
    Scene::StartTask(LeaveStory());
}

/*
 * Shows an error at once through Show, or from the next update when ShowAsync has left it in
 * _ErrorCache. _Error holds the error on display and is also what IsShown tests, so Hide both
 * moves the box away and makes room for the next one.
 */
#include "engine/player/dialogs/NErrorDialog.h"

#include "engine/SiteConfig.h"

namespace ScriptEngine {

namespace {

constexpr Vec2 kOffScreen{0, 900};

}  // namespace

REGISTER_COMPONENT(NErrorDialog);

void NErrorDialog::Describe(Binder<NErrorDialog>& bind) {
    bind.Field("message", &NErrorDialog::LabelMessage);
    bind.Handler("OnPressRetry", &NErrorDialog::OnPressRetry);
}

void NErrorDialog::Show(const Error::Item& error) {
    if (IsShown()) return;
    _Error = error;
    StartTask(Showing());
}

void NErrorDialog::ShowAsync(const Error::Item& error) {
    if (!IsShown()) _ErrorCache = error;
}

void NErrorDialog::OnUpdate() {
    // The exchange empties the cache, so that an error is shown once and not again in each update.
    if (const auto error = std::exchange(_ErrorCache, std::nullopt)) Show(*error);
}

Task NErrorDialog::Showing() {
    const bool isEnglish = Site::SystemConfig::Instance().Language() == Site::Language::ENGLISH;
    LabelMessage->SetText((isEnglish ? _Error->ForEnglish : _Error->ForJapanese).value_or(""));
    LabelMessage->color = Site::ErrorConfig::Instance().TextColor();
    co_await NextFrame();
    // The error may have been hidden during the frame's wait; moving the box then would bring it
    // back with nothing to retry.
    if (IsShown()) GetNode().position = {};
}

void NErrorDialog::Hide() {
    GetNode().position = kOffScreen;
    _Error.reset();
}

// The box closes first, so that a retry which fails at once can show its own error.
void NErrorDialog::OnPressRetry() {
    auto error = std::move(_Error);
    Hide();
    if (error) error->InvokeRetry();
}

}  // namespace ScriptEngine

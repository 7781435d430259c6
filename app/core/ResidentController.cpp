/*
 * Watches the back key each frame and handles the app's leaving and returning. Going to the
 * background reserves the reminders and, in portrait, notes the time; coming back cancels them,
 * looks for a payment notice and, in portrait, compares that time to choose between a restart at
 * the top scene and a ticket refresh. The slow parts run as tasks, so the handlers return at once.
 * `isQuitProcess_` keeps the quit question from being asked twice at a time.
 */
#include "app/core/ResidentController.h"

#include <algorithm>

#include "app/core/Message.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/SetResolution.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/core/store/Storage.h"
#include "app/core/utility/XsollaUtility.h"
#include "app/data/UserDao.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace {

using enum SceneName;

// Exactly one hour still counts as short; only more than that leads back to the top scene.
constexpr TimeSpan kLongestAbsence{3600 * TimeSpan::kSecond};
constexpr int kSecondsPerDay = 86400;

struct Reminder {
    int tag;
    const char* text;
    int days;
};
// The tag is what `OnAppResume` cancels by, so each entry needs its own.
constexpr Reminder kReminders[] = {{1, Message::LocalPushFiveDaysLeft, 5}, {2, Message::LocalPushNineDaysLeft, 9}};

constexpr SceneName xsollaCheckSceneName[] = {HomeScene,
                                              TitleScene,
                                              MyPageScene,
                                              PlayScene,
                                              VerticalPlayScene,
                                              ClearPopupScene,
                                              ClearPopupVerticalScene,
                                              TitleListScene,
                                              BookshelfScene,
                                              MyRoomScene,
                                              GachaEventTopScene,
                                              GachaEventItemListScene};
// A scene here must be in the list above too, or the check ends before this list is read.
constexpr SceneName xsollaPopupCloseSceneName[] = {PlayScene, GachaEventTopScene};

/// They count their days from the next 19:07.
void ReserveReminders() {
    const DateTime now = DateTime::Now();
    int seconds = static_cast<int>((now.Date().AddHours(19).AddMinutes(7) - now).TotalSeconds());
    // After 19:07 the difference is negative, and a day is added to reach tomorrow's. At 20:07 it
    // is -3600 + 86400 = 82800 seconds.
    if (seconds < 0) seconds += kSecondsPerDay;
    for (const auto& [tag, text, days] : kReminders) {
        LocalPushHelper::ReserveLocalPush(text, seconds + days * kSecondsPerDay, tag);
    }
}

Task RefreshUnlimitedTicket() {
    co_await CommonWebRequest::Api(KestleConfig::API_GET_UNLIMITED_TICKET_UPDATE);
    // Redraws only after the reply has come, and only if the frame has set a redraw.
    if (const Action& redraw = CommonSceneManager::GetFrame().redrawTicket) redraw();
}

}  // namespace

Task ResidentController::CheckXsollaPaymentNotice() {
    // The order matters: in a scene outside the list, `Using` is not even asked.
    if (std::ranges::none_of(xsollaCheckSceneName, IsRunningScene) || !co_await XsollaDao::Using()) co_return;
    if (!XsollaUtility::HasPaymentNotice()) co_return;
    // What asked the reader to buy more is out of date.
    if (std::ranges::any_of(xsollaPopupCloseSceneName, IsRunningScene)) {
        CommonPopupManager::CloseAllToMessagePopup();
    } else {
        CommonPopupManager::CloseAllToExchangePopup();
    }
    // Shared with the popup's callback, so the flag exists for whichever of the two lasts longer.
    const auto isClosed = std::make_shared<bool>(false);
    const Ref<MessagePopup> notice = XsollaUtility::ShowPaymentNoticePopup([isClosed] { *isClosed = true; });
    // A notice that goes with its scene is not closed, and this lives on.
    co_await WaitUntil([&] { return *isClosed || !notice; });
}

namespace {

std::vector<Action>& ResumeHooks() {
    // Made on first use, so a hook can be added even while other statics are still being set up.
    static std::vector<Action> hooks;
    return hooks;
}

}  // namespace

void ResidentController::AddResumeHook(Action hook) {
    ResumeHooks().push_back(std::move(hook));
}

void ResidentController::OnUpdate() {
    if (Input::WasBackPressed()) OnQuit();
    Storage::Watch();
}

void ResidentController::OnQuit() {
    // A task of the scene, so that the flag is cleared when the question goes with its scene.
    if (!isQuitProcess_) Scene::StartTask(AskToQuit());
}

Task ResidentController::AskToQuit() {
    // Holds the flag for as long as the question is open, so further presses of the back key do
    // nothing.
    BusyScope busy(isQuitProcess_);
    const Ref<Node> reviewPanel = Scene::TryFind("StoryReviewPanel");
    if (reviewPanel) reviewPanel->SetActive(false);
    const auto answer = co_await CommonPopupManager::Ask(Message::AppricationQuit, Message::Yes, Message::No);
    if (answer == CommonPopupManager::Answer::Left) {
        Runtime::RequestQuit();
    } else if (answer == CommonPopupManager::Answer::Right && reviewPanel) {
        // Only the reader's "No" brings the panel back; a question closed by something else leaves it hidden.
        reviewPanel->SetActive(true);
    }
}

void ResidentController::OnAppPause() {
    if (UserDao::pushFlag(0)) ReserveReminders();
    // `OnAppResume` reads this time only in portrait.
    if (SetResolution::IsScreenPortrait()) pauseStartTime_ = DateTime::UtcNow();
}

void ResidentController::OnAppResume() {
    // Cancels without asking for the push flag, which may have changed since the reminders were
    // reserved.
    for (const Reminder& reminder : kReminders) LocalPushHelper::CancelLocalPush(reminder.tag);
    StartTask(CheckXsollaPaymentNotice());
    if (!SetResolution::IsScreenPortrait()) return;

    // Both times are UTC, so a change of time zone during the pause does not count as absence.
    if (DateTime::UtcNow() - pauseStartTime_ > kLongestAbsence) {
        StartTask(CommonSceneManager::LoadScene(TopScene));
    } else if (IsInUse(UserDao::unlimitedTicketInfo) || IsInUse(UserDao::usedBeginnerTicketData)) {
        StartTask(RefreshUnlimitedTicket());
    }
    // Runs after either branch above, even when the top scene is being loaded.
    for (const Action& hook : ResumeHooks()) hook();
}

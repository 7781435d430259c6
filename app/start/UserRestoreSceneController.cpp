/*
 * Walks the reader through three panels, the announcement, the confirmation and the result, to
 * restore an account. OnCreate moves the restore type and the transfer's credentials from the
 * session into members, and SendDic builds the parameters of both restore calls from them. The
 * restore button gets the account's names and fades to the confirmation. Yes sends the restore
 * itself, and a transfer then goes on through callTransferAPI before the result shows. Panel
 * changes go through ChangePanel, which runs one at a time.
 */
#include "app/start/UserRestoreSceneController.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/links/ShortCutStoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/KeyChainHelper.h"
#include "app/core/store/PrefsSaveJsonData.h"
#include "app/data/logs/EventLogDao.h"
#include "app/start/StartPaths.h"
#include "framework/account/TXTransferUtility.h"
#include "platform/animation/Tween.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scope.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UserRestoreSceneController);

namespace {

// The length of one fade. A change of panels fades one out and then the other in, so it takes
// twice this, 0.5 seconds.
constexpr float kFadeSeconds = 0.25f;

// One name of the account: the node that holds it in both the confirmation and the result panel,
// its heading, and the reply's field for its value.
struct NameRow {
    const char *node, *header, *replyKey;
};
constexpr NameRow kNameRows[] = {{"NickName", Message::UserRestoreHeaderNickName, "nickname"},
                                 {"LastName", Message::UserRestoreHeaderLastName, "last_name"},
                                 {"FirstName", Message::UserRestoreHeaderFirstName, "first_name"}};

void SetTexts(Node& panel, std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [path, text] : texts) panel.Find<Label>(path).SetText(text);
}

}  // namespace

void UserRestoreSceneController::Describe(Binder<UserRestoreSceneController>& bind) {
    using Self = UserRestoreSceneController;
    bind.Field("AnnouncePanel", &Self::announcePanel_);
    bind.Field("ConfirmPanel", &Self::confirmPanel_);
    bind.Field("ResultPanel", &Self::resultPanel_);
    bind.Field("Guard", &Self::guard_);
    bind.Handler("OnRestoreButton", &Self::OnRestoreButton);
    bind.Handler("OnResetButton", &Self::OnResetButton);
    bind.Handler("OnYesButton", &Self::OnYesButton);
    bind.Handler("OnNoButton", &Self::OnNoButton);
    bind.Handler("OnTopButton", &Self::OnTopButton);
}

void UserRestoreSceneController::OnCreate() {
    using namespace SessionDataKey;
    restoreType_ = SessionData::Get(RESTORE_TYPE);
    privateCode_ = SessionData::Get(PRIVATE_CODE);
    password_ = SessionData::Get(PASSWORD);
    // Deleted only after the three reads above; from here on the members serve the calls, and the
    // password no longer stays in the session.
    SessionData::Delete(RESTORE_TYPE, PRIVATE_CODE, PASSWORD);
    CommonSceneManager::AwakeScene();
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "UserRestoreScene"));
}

void UserRestoreSceneController::OnStart() {
    SetLabel();
    StartTask(CommonSceneManager::StartScene());
}

void UserRestoreSceneController::SetLabel() {
    using namespace Message;
    SetTexts(*announcePanel_, {{"Header", UserRestoreAnnounceHeader},
                               {"Message1", UserRestoreAnnounceMessage1},
                               {"Message2", UserRestoreAnnounceMessage2},
                               {"RestoreButton/Label", UserRestoreAnnounceRestoreButton},
                               {"ResetButton/Label", UserRestoreAnnounceResetButton}});
    SetTexts(*confirmPanel_, {{"Message", UserRestoreConfirmMessage},
                              {"AttentionLabel", UserRestoreConfirmAttention},
                              {"NoButton/Label", UserRestoreConfirmNoButton},
                              {"YesButton/Label", UserRestoreConfirmYesButton}});
    SetTexts(*resultPanel_, {{"Message1", UserRestoreResultMessage1},
                             {"Message2", UserRestoreResultMessage2},
                             {"TopButton/Label", UserRestoreResultTopButton}});
    for (const NameRow& row : kNameRows) {
        // The heading goes on the row's own label. The name itself goes on that node's child
        // "Label", which CallGetUserRestoreInfoApi fills.
        for (const Ref<Node>& panel : {confirmPanel_, resultPanel_}) panel->Find<Label>(row.node).SetText(row.header);
    }
}

// Both restore calls send this same set, so the names shown and the account restored are asked for
// with the same credentials. The code and password go along only for a transfer.
Json UserRestoreSceneController::SendDic() const {
    Json sendDic{{"restore_type", restoreType_}};
    if (restoreType_ == RESTORE_TYPE_TRANSFER) sendDic.Set("private_code", privateCode_).Set("password", password_);
    return sendDic;
}

Task UserRestoreSceneController::OnRestoreButton() {
    // Once a call has succeeded, a reader who answers No and presses again gets the labels already
    // filled, without a second call.
    if (!isGetUserRestoreApiDone_) co_await CallGetUserRestoreInfoApi();
    co_await ChangePanel(announcePanel_, confirmPanel_);
}

Task UserRestoreSceneController::CallGetUserRestoreInfoApi() {
    const auto names = co_await CommonWebRequest::Api(KestleConfig::API_GET_USER_RESTORE_INFO, SendDic());
    if (!names) co_return;
    // Set only after a reply has come, so that a failed call is made again at the next press.
    isGetUserRestoreApiDone_ = true;
    for (const NameRow& row : kNameRows) {
        for (const Ref<Node>& panel : {confirmPanel_, resultPanel_}) {
            // Fills the result panel in advance too, so that it needs no call of its own later. A
            // field missing from the reply shows as empty text.
            panel->Find(row.node).Find<Label>("Label").SetText(names->Get(row.replyKey, ""));
        }
    }
}

Task UserRestoreSceneController::OnYesButton() {
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_USER_RESTORE, SendDic());
    // Success needs an explicit 1: no reply, a missing field (read as 0) and any other value all
    // count as failure.
    if (!reply || reply->Get("restore_result", 0) != 1) {
        co_await CommonPopupManager::Tell(Message::AccountRestoreFailed);
        CommonWebRequest::OpenInquiryPage(Runtime::RequestQuit);
    } else if (restoreType_ == RESTORE_TYPE_TRANSFER) {
        // The result panel is left to callTransferAPI, which shows it only when the transfer has
        // succeeded as well.
        co_await callTransferAPI();
    } else {
        co_await ChangePanel(confirmPanel_, resultPanel_);
    }
}

Task UserRestoreSceneController::callTransferAPI() {
    LoadingScope loading;
    const Tarnix::ApiOutcome outcome = co_await Tarnix::TXTransferUtility::StartTransfer(privateCode_, password_, "");
    // Hidden by hand before either message, because the scope itself lasts until the popups and
    // the panel change below have been awaited.
    loading.Hide();
    if (!outcome.success) {
        co_await CommonPopupManager::Tell(Message::TransferFailedMessage);
        // A failed transfer leaves here, before the removals below, so the data kept on this
        // device stays as it was.
        co_return co_await OnTopButton();
    }
    // Before the message, so that the old account's backup is gone even if the reader quits there: left for the
    // message's close, it could bring the old account back over the one just taken over.
    KeyChainHelper::SaveZimvoUid();
    ShortCutStoryHelper::RemoveStory();
    PrefsSaveJsonData::Delete();
    co_await CommonPopupManager::Tell(Message::TransferCompleteMessage);
    co_await ChangePanel(confirmPanel_, resultPanel_);
}

void UserRestoreSceneController::OnResetButton() {
    // Only the device's own account is reset. For a transfer the button just goes back to the top
    // scene and leaves local data alone.
    if (restoreType_ == RESTORE_TYPE_TERMINAL) {
        ShortCutStoryHelper::RemoveStory();
        CommonWebRequest::ResetAccount();
    } else {
        StartTask(OnTopButton());
    }
}

Task UserRestoreSceneController::OnTopButton() {
    return CommonSceneManager::LoadScene(SceneName::TopScene);
}

// The panels are taken by value, so the coroutine holds its own references across the awaits,
// whatever becomes of the caller's.
Task UserRestoreSceneController::ChangePanel(Ref<Node> nowPanel, Ref<Node> nextPanel) {
    // A call made during a change returns at once, without waiting for the running change and
    // without queueing its own.
    if (isChanging_) co_return;
    // Holds the flag until the coroutine ends, which covers both fades. It has to come after the
    // test above, which would otherwise always return.
    const BusyScope changing(isChanging_);
    guard_->SetActive(true);
    co_await TweenAlpha::Begin(*nowPanel, 0, kFadeSeconds).Finished();
    nowPanel->SetActive(false);
    nextPanel->SetActive(true);
    // Written before the next await, so that no frame shows the panel at the full opacity its
    // layout may have before the fade starts from 0.
    TweenProperty::Alpha::Write(*nextPanel, 0);
    co_await TweenAlpha::Begin(*nextPanel, 1, kFadeSeconds).Finished();
    guard_->SetActive(false);
}

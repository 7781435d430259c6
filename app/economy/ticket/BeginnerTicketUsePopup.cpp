#include "app/economy/ticket/BeginnerTicketUsePopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/economy/ticket/TicketMessage.h"
#include "app/story/StoryOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/core/Scope.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(BeginnerTicketUsePopup);

using namespace SessionDataKey;
using Tarnix::TXPermanentData::HasKeyAndNullOrEmptyCheck;

void BeginnerTicketUsePopup::Describe(Binder<BeginnerTicketUsePopup>& bind) {
    bind.Handler("OnUseButton", &BeginnerTicketUsePopup::OnUseButton);
    bind.Handler("OnUseAndReadButton", &BeginnerTicketUsePopup::OnUseAndReadButton);
    bind.Handler("OnCancelButton", &BeginnerTicketUsePopup::OnTapCloseButton);
    bind.Handler("OnTapCloseButton", &BeginnerTicketUsePopup::OnTapCloseButton);
}

void BeginnerTicketUsePopup::ShowPopup(POPUP_MODE mode, int getItemId) {
    popupMode_ = mode;
    mGetItemId_ = getItemId;
    Find("VerticalPanel").SetActive(false);
    Find("HorizontalPanel").SetActive(false);
    if (mode == POPUP_MODE::VERTICAL) SetVerticalMode();
    if (mode == POPUP_MODE::HORIZONTAL) SetHorizontalMode();
}

void BeginnerTicketUsePopup::SetVerticalMode() {
    Node& panel = Find("VerticalPanel");
    const Row<CouponInfoDto> coupon = StoryDetailDao::GetCouponInfoDto(mGetItemId_);
    panel.Find<Label>("Card/MainLabel").SetText(Message::BeginnerTicketTopLabel);
    panel.Find<Label>("Card/LimitLabel")
        .SetText(Format(Message::BeginnerTicketLimitTime, coupon ? coupon->limitHours : 0,
                        coupon ? coupon->limitMinutes : 0));
    panel.Find<Label>("UseButton/Label").SetText(Message::BeginnerTicketUseButton);
    panel.Find<Label>("CancelButton/Label").SetText(Message::BeginnerTicketCancelButton);
    panel.Find<Label>("CancelButton/Notice").SetText(Message::BeginnerTicketCancelNotice);
    panel.SetActive(true);
}

void BeginnerTicketUsePopup::SetHorizontalMode() {
    Node& frame = Find("HorizontalPanel");
    frame.SetActive(true);
    const bool isPictureSeen = HasKeyAndNullOrEmptyCheck(PrefsDataKey::BEGINNER_TICKET_FIRST_IMAGE_FLAG);
    Node& image = frame.Find("ImagePanel");
    image.SetActive(!isPictureSeen);
    Node& main = frame.Find("MainPanel");
    main.SetActive(isPictureSeen);
    if (!isPictureSeen) {
        image.Find<Sprite>("Image").SetSprite(UNLIMITED_BEGINNER_LP);
        image.Find<Label>("Button/Label").SetText(Message::BeginnerTicketContinueButton);
        return;
    }

    // After a chapter the ticket is the reader's own, whatever the opener named.
    const auto ticket = UserDao::beginnerTicketData;
    if (ticket) mGetItemId_ = ticket->mGetItemId;
    main.Find<Label>("Card/MainLabel").SetText(Message::BeginnerTicketTopLabel);
    main.Find<Label>("Card/LimitLabel")
        .SetText(Format(Message::BeginnerTicketLimitTime, ticket ? ticket->limitHours : 0,
                        ticket ? ticket->limitMinutes : 0));
    main.Find<Label>("UseButton/Label").SetText(Message::BeginnerTicketUseReadButton);
    main.Find<Label>("CancelButton/Label").SetText(Message::BeginnerTicketCancelButton);
    main.Find<Label>("Notice").SetText(Message::BeginnerTicketCancelNotice2);
    // Without a ticket of her own there is nothing to spend.
    main.Find("UseButton").SetActive(ticket != nullptr);
}

bool BeginnerTicketUsePopup::IsTicketRunning() const {
    if (!IsInUse(UserDao::unlimitedTicketInfo)) return false;
    // Its one button closes the notice alone: the ticket stays offered beneath it.
    CommonPopupManager::ShowPopupMessage(Message::BeginnerTicketUsingNotice, {}, 20,
                                         {Message::OK, [] { CommonPopupManager::ClosePopup(); }});
    return true;
}

// A second tap while a spend is on its way is ignored: it would spend a second ticket of the reader's, lost for
// nothing.
Task BeginnerTicketUsePopup::OnUseButton() {
    if (isUsing_ || IsTicketRunning()) co_return;
    const BusyScope using_(isUsing_);
    if (co_await Using(mGetItemId_)) OnTapCloseButton();
}

Task BeginnerTicketUsePopup::OnUseAndReadButton() {
    if (isUsing_ || IsTicketRunning()) co_return;
    const BusyScope using_(isUsing_);
    if (!co_await Using(mGetItemId_)) co_return;

    // The chapter that follows, with the presentation of its story. The end of the chapter lowered the story's
    // presentation flags, so the chapter id and the story scene alone would play a chat, comic or vertical chapter on
    // the stage: a plainly wrong result that the reader sees.
    StoryHelper::Open(SessionData::Get(GSTORY_ID), SessionData::Get(SCENARIO_ID));
    ClearStoryEndPopups();
    UserDao::beginnerTicketData = nullptr;
}

TaskOf<bool> BeginnerTicketUsePopup::Using(int getItemId) {
    auto isDone = std::make_shared<bool>(false);
    co_await CommonWebRequest::AsynchronousAPI(
        KestleConfig::API_POST_EXCHANGE_ITEM, {{"ticket_m_get_item_id", getItemId}}, {},
        [isDone](const std::optional<Json>& data) {
            bool isTaken = false;
            *isDone = ReadReply(data, [&isTaken](const Json& reply) { reply.Required("exchange_result", isTaken); }) &&
                      isTaken;
        });
    if (!*isDone) {
        // Going on as if it had been spent would report a failure as success: the chapter would open without the free
        // hour, and the ticket would count as used. Nothing was spent, so nothing is remembered; the reader is told and
        // may try again or keep the ticket.
        co_await CommonPopupManager::Tell(Message::BeginnerTicketUseFailed);
        co_return false;
    }
    Tarnix::TXPermanentData::SetData(PrefsDataKey::BEGINNER_TICKET_USE_FLAG, "1");
    co_return true;
}

bool BeginnerTicketUsePopup::CheckUseBeginnerTicket() {
    return HasKeyAndNullOrEmptyCheck(PrefsDataKey::BEGINNER_TICKET_USE_FLAG);
}

void BeginnerTicketUsePopup::OnTapCloseButton() {
    if (std::exchange(isRoll_, true)) return;
    if (popupMode_ != POPUP_MODE::HORIZONTAL ||
        HasKeyAndNullOrEmptyCheck(PrefsDataKey::BEGINNER_TICKET_FIRST_IMAGE_FLAG)) {
        CommonPopupManager::ClosePopup();
    } else {
        Tarnix::TXPermanentData::SetData(PrefsDataKey::BEGINNER_TICKET_FIRST_IMAGE_FLAG, "1");
        SetHorizontalMode();
    }
    isRoll_ = false;
}

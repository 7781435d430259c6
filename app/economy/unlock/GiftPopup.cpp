/*
 * Takes a friend's support id, asks the service who that is, and shows the answer on a second page
 * from which the gift is sent. Both pages are nodes of one popup, Gift and Confirm, with only one
 * of them active. OnTapConfirm stores the id, GetGiftUserInfo stores what the service says of it,
 * and ShowConfirmPopup and SendGift then work from those static fields, so a lookup must come
 * before either. isBusy_ is held through a lookup and through a send, and both buttons ignore taps
 * meanwhile. The story itself is read from StoryDetailDao::gStoryinfo.
 */
#include "app/economy/unlock/GiftPopup.h"

#include <regex>

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/shop/ShopPopup.h"
#include "app/economy/unlock/GiftMessage.h"
#include "app/economy/unlock/UnlockMessage.h"
#include "app/shell/ShellOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scope.h"
#include "platform/data/Format.h"
#include "platform/draw/TypedText.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

REGISTER_COMPONENT(GiftPopup);
REGISTER_COMPONENT(GiftCompletePopup);

using namespace CommonPopupManager;
namespace Store = Tarnix::TXPermanentData;

namespace {

void Say(const std::string& text) {
    ShowSmallPopupMessage(text, {}, 20);
}

}  // namespace

void GiftPopup::Describe(Binder<GiftPopup>& bind) {
    bind.Handler("OnTapConfirm", &GiftPopup::OnTapConfirm);
    bind.Handler("OnTapSendButton", &GiftPopup::OnTapSendButton);
    bind.Handler("OnGiftHelp", &GiftPopup::OnGiftHelp);
    bind.Handler("OnCloseButton", &GiftPopup::OnCloseButton);
}

// Goes back to the first page. TopLabel and MessageLabel lie outside both pages, so each page has
// to set them anew. Only the id is cleared here: name, price and date keep the values of the last
// answered lookup until another answer replaces them.
void GiftPopup::ShowPopup() {
    Find<Label>("TopLabel").SetText(Message::TopLabelGift);
    Find<Label>("MessageLabel").SetText(Message::MessageLabelGift);
    Node& gift = Find("Gift");
    gift.Find<Label>("SupportIdInput/TitleSupportId").SetText(Message::TitleSupportId);
    gift.Find<Label>("Button/Label").SetText(Message::ConfirmButtonLabel);
    gift.Find<Label>("Notice/SubjectLabel").SetText(Message::NoticeSubjectLabel);
    gift.Find<Label>("Notice/ScrollPanel/DetailLabel").SetText(Message::NoticeDetailLabel);
    receiveUserId.clear();
    gift.SetActive(true);
    Find("Confirm").SetActive(false);
}

GiftPopup::IdCheck GiftPopup::CheckSupportId(const std::string& supportId, const std::string& ownUserId) {
    // Support ids are scrambled with an alphabet that holds "-" and "_" besides letters and digits: letters and digits
    // alone would refuse many a friend's real id, and the story could never be given to her.
    static const std::regex kPattern("^[0-9][a-zA-Z0-9_-]+$");
    // Tested before the pattern, which would also refuse an empty text and so report it as
    // malformed rather than missing.
    if (supportId.empty()) return IdCheck::Empty;
    // The whole text must match: a digit, then at least one more character. "7a-_" passes, while
    // "7" is too short and "a7" starts with a letter.
    if (!std::regex_match(supportId, kPattern)) return IdCheck::Malformed;
    const std::optional<std::string> typed = EncryptUtility::Decode(supportId);
    // The test of typed matters: two ids that both fail to decode give two empty optionals, which
    // compare equal, and the entry would be refused as the reader's own. An id that matches the
    // pattern but does not decode comes out as Ok and is left for the service to judge.
    if (typed && typed == EncryptUtility::Decode(ownUserId)) return IdCheck::Own;
    return IdCheck::Ok;
}

void GiftPopup::OnTapConfirm() {
    if (isBusy_) return;
    const std::string typed = Find<TextInput>("Gift/SupportIdInput/LabelSupportId").Value();
    switch (CheckSupportId(typed, Store::GetData(Store::KEY::UID))) {
        case IdCheck::Empty: return Say(Message::SupportIdNotInputMessage);
        case IdCheck::Malformed: return Say(Message::SupportIdErrorMessage);
        case IdCheck::Own: return Say(Message::OwnSupportIdErrorMessage);
        case IdCheck::Ok: break;
    }
    // Stored before the task starts, since GetGiftUserInfo builds its request from the field. A
    // refused entry returns earlier and leaves the stored id alone.
    receiveUserId = typed;
    StartTask(GetInfo());
}

Task GiftPopup::GetInfo() {
    // Lives in the coroutine's frame, so it covers the wait for the reply and ends on each way
    // out, a failed lookup included.
    const BusyScope busy(isBusy_);
    // A lookup the reader gave up on shows no page, and no friend of an earlier lookup.
    if (co_await GetGiftUserInfo()) ShowConfirmPopup();
}

TaskOf<bool> GiftPopup::GetGiftUserInfo() {
    // With no story loaded the lookup goes out with item 0 instead of reading through an empty
    // record.
    const int itemId = StoryDetailDao::gStoryinfo ? StoryDetailDao::gStoryinfo->exchangeItemId : 0;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(
        KestleConfig::API_GET_GIFT_USER_INFO, {{"receive_user_id", receiveUserId}, {"exchange_item_id", itemId}});
    // A key that an answer leaves out is taken as empty: kept from the answer before, the confirm page would name
    // under this support id a friend asked about earlier, and the gift would seem to go to the wrong reader.
    std::string last, first, nick, date;
    int birthday = 0, point = 0;
    // An answer without check_result leaves this false, and ShowConfirmPopup then reports the
    // support id as wrong.
    bool result = false, sale = false;
    const bool isRead = ReadReply(reply, [&](const Json& data) {
        data.Optional("last_name", last);
        data.Optional("first_name", first);
        data.Optional("nickname", nick);
        data.Optional("birthday", birthday);
        data.Optional("exchange_point", point);
        data.Optional("expired_date", date);
        data.Optional("check_result", result);
        data.Optional("attention_flag", sale);
    });
    if (!isRead) co_return false;
    // Copied only after the whole reply has been read, with no wait between the lines, so a reply
    // that fails halfway cannot leave one friend's name beside another's price.
    receiveUserLastName = last;
    receiveUserFirstName = first;
    receiveUserNickName = nick;
    receiveUserBirthDay = birthday;
    exchangePoint = point;
    expiredDate = date;
    checkResult = result;
    checkSale = sale;
    co_return true;
}

// Fills the second page from the stored fields without asking the service, so it can run again at
// any time after a lookup. The way back from the shop relies on this: the balance is read anew,
// while the price stays the one the lookup gave.
void GiftPopup::ShowConfirmPopup() {
    // Returns before any label changes, so a refused friend leaves the reader on the first page
    // with the typed id still there.
    if (!checkResult) return Say(Message::SupportIdErrorMessage);
    const GStoryInfoDto& story = *StoryDetailDao::gStoryinfo;
    Find<Label>("TopLabel").SetText(Message::TopLabelConfirm);
    Find<Label>("MessageLabel").SetText(Message::MessageLabelConfirm);
    Node& confirm = Find("Confirm");
    Node& rows = confirm.Find("Rows");
    rows.Find<Label>("FProfile/Subject").SetText(Message::FProfileSubjectLabel);
    // The friend's names as the friend typed them, between captions of the app's.
    rows.Find<Label>("FProfile/Detail")
        .SetText(Format(Message::FProfileDetailLabel, Markup::Literal(receiveUserNickName),
                        Markup::Literal(receiveUserFirstName), Markup::Literal(receiveUserLastName)));
    rows.Find<Label>("GiftStory/Subject").SetText(Message::GiftStorySubjectLabel);
    rows.Find<Label>("GiftStory/Detail")
        .SetText(Format(Message::GiftStoryDetailLabel, story.titleName, story.gstoryName));
    rows.Find<Label>("UseCoins/Subject").SetText(Message::UseCoinsSubjectLabel);
    rows.Find<Label>("UseCoins/Detail")
        .SetText(Format(Message::UseCoinsDetailLabel, exchangePoint, UserDao::TotalPoint()));
    rows.Find<Label>("UseCoins/Exception").SetText(Message::UseCoinsSaleDetailLabel);
    // Set on each showing, not just switched on, because a page filled again for another lookup
    // may have to hide the note.
    rows.Find("UseCoins/Exception").SetActive(checkSale);
    rows.Find<Label>("ExpiredDate/Subject").SetText(Message::ExpiredDateSubjectLabel);
    rows.Find<Label>("ExpiredDate/Detail").SetText(expiredDate);
    confirm.Find<Label>("Button/Label").SetText(Message::SendButtonLabel);
    Find("Gift").SetActive(false);
    confirm.SetActive(true);
}

// Compares the balance the client holds with the looked-up price. An exact match is enough: 300
// coins pay for a gift of 300, while 299 lead to the offer to open the shop.
Task GiftPopup::OnTapSendButton() {
    if (isBusy_) co_return;
    if (UserDao::TotalPoint() >= exchangePoint) co_return co_await SendGift();
    MessagePopup::Format buttons{Message::Yes, Bind([this] {
                                     // Back from the shop, the page shows the new balance.
                                     ShopPopup::Open(Bind([this] {
                                         ClosePopup();
                                         ShowConfirmPopup();
                                     }));
                                 }),
                                 Message::Close, ClosePopup};
    ShowSmallPopupMessage(Message::ExchangeShort, {}, 20, std::move(buttons));
}

Task GiftPopup::SendGift() {
    const BusyScope busy(isBusy_);
    const int itemId = StoryDetailDao::gStoryinfo->exchangeItemId;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(
        KestleConfig::API_POST_GIFT, {{"receive_user_id", receiveUserId}, {"m_exchange_item_id", itemId}});
    // An answer that leaves exchange_result out counts as a refusal and ends in
    // PossessionErrorMessage.
    bool isSent = false;
    // A send the reader gave up on changes nothing: the page stays for another try.
    if (!ReadReply(reply, [&](const Json& data) { data.Optional("exchange_result", isSent); })) co_return;
    // Either kind of answer closes the gift popup before the completion popup or the refusal
    // opens.
    ClosePopup();
    if (isSent) {
        CommonPopupManager::ShowPopup<GiftCompletePopup>(KestleConfig::POPUP_GIFT_COMPLETE);
    } else {
        Say(Message::PossessionErrorMessage);
    }
}

void GiftPopup::OnGiftHelp() {
    OpenWebPage(KestleConfig::WEBVIEW_GIFT_HELP_URL);
}

void GiftPopup::OnCloseButton() {
    ClosePopup();
}

void GiftCompletePopup::Describe(Binder<GiftCompletePopup>& bind) {
    bind.Handler("OnCloseButton", &GiftCompletePopup::OnCloseButton);
}

void GiftCompletePopup::OnCloseButton() {
    ClosePopup();
}

/*
 * Takes a reader through casting a vote: choosing how many tickets to spend, confirming, posting,
 * and being thanked. VotePopup turns the chosen count into useTicket and hands it to
 * VoteConfirmPopup, which posts it and acts on the status that comes back; a success leads on to
 * VoteThanksPopup. The popups read the candidate, group, odds and tickets held from the static
 * fields of VoteSelectNumberDao, so these have to be filled before the first one is shown. The way
 * back and the way out travel along as the `back` and `done` callbacks, and isDone keeps a second
 * tap from sending twice.
 */
#include "app/vote/VotePopup.h"

#include <algorithm>
#include <cmath>

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/popup/PopupPanel.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/vote/VoteMessage.h"
#include "app/vote/VotePaths.h"
#include "app/vote/VoteTicketPopup.h"
#include "app/vote/data/VoteHomeDao.h"
#include "app/vote/data/VoteTicketDao.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(VotePopup);
REGISTER_COMPONENT(VoteConfirmPopup);
REGISTER_COMPONENT(VoteThanksPopup);

namespace {

constexpr int kTicketPictureWidth = 200;  // drawn at the ticket area's scale
// The centred colour serves twice in OnItemCenter: as the text of the centred count and as the
// tile behind the others.
constexpr Color kItemIdle = Color::FromBytes(235, 235, 235), kItemCentred = Color::FromBytes(33, 45, 124);

// A group id of 0 stands for the general list. Both the vote popup and the confirmation choose
// their tab by this, so they agree as long as the id is not changed between them.
bool IsGroup() {
    return VoteSelectNumberDao::GroupId != 0;
}

// The vote multiplier in force. A reply that leaves the odds out (or sends less than 1) tells of no fever: such a
// vote still counts once for each ticket. Taken as they came, odds of 0 would show five tickets as "0 Votes" and post
// the vote at rate 0, a plainly wrong result and tickets spent for nothing.
int Odds() {
    return std::max(1, VoteSelectNumberDao::FeverOdds);
}

// Puts separators between thousands, so 1200 reads as 1,200.
std::string Grouped(int number) {
    return Format("{0:N0}", number);
}

std::string VotesText(int votes) {
    return Format(Message::VoteCommonRankingTicket, Grouped(votes));
}

// Sizes a picture `width` wide and as high as its proportions ask.
void ShowSized(Picture& picture, const std::string& url, int width) {
    if (url.empty()) return;
    LazyLoadTexture::Show(picture, url, [ref = Ref<Picture>(picture), width](const TexturePtr& texture) {
        if (!texture || texture->OwnSize().y == 0 || !ref) return;
        // By the picture's own proportions, which one decoded smaller keeps.
        const double ratio = static_cast<double>(texture->OwnSize().x) / texture->OwnSize().y;
        ref->SetSize(width, static_cast<int>(std::nearbyint(width / ratio)));
    });
}

// The fever's picture, shown once it has come; none without a fever.
void ShowFever(Node& area) {
    Node& fever = area.Find("Fever");
    // Hidden first, because a popup that is filled again may still show the picture from its last
    // filling. It stays hidden when the odds are 1, when there is no file name, or when the load
    // brings no texture.
    fever.SetActive(false);
    if (Odds() == 1 || VoteSelectNumberDao::feverImageFileName.empty()) return;
    LazyLoadTexture::Show(fever.Get<Picture>(), VoteSelectNumberDao::FeverImageFileName(),
                          [ref = Ref<Node>(fever)](const TexturePtr& texture) {
                              if (texture && ref) ref->SetActive(true);
                          });
}

// The shared look of the messages here. `close` is for a step that should follow the message, such
// as the change of scene after a refused vote; without one it is empty.
void Say(const std::string& text, MessagePopup::Format format, Action close = {}) {
    CommonPopupManager::ShowSmallPopupMessage(text, std::move(close), 20, std::move(format), false, false,
                                              KestleConfig::LABEL_COLOR_NAVY);
}

}  // namespace

// ---- The vote popup ----

void VotePopup::Describe(Binder<VotePopup>& bind) {
    bind.Handler("OnCloseButton", &VotePopup::OnCloseButton);
    bind.Handler("OnTapDrumRoll", &VotePopup::OnTapDrumRoll);
    bind.Handler("OnCloseDrumroll", &VotePopup::OnCloseDrumroll);
    bind.Handler("OnTapRange", &VotePopup::OnTapRange);
    bind.Handler("OnSendButton", &VotePopup::OnSendButton);
}

// Also called to fill an open popup again, by Refill and on the way back from the confirmation, so
// it must set everything that may have changed meanwhile. The tab has to be chosen before
// SetLayout, which reads it. Clearing isDone at the end makes the send button work again.
void VotePopup::ShowPopup(int charaId, int voteId, int ambassadorFlag) {
    voteCharaId = charaId;
    voteAmbassadorFlag = ambassadorFlag;
    mVoteId = voteId;
    currentTab = IsGroup() ? TAB::GROUP : TAB::MULTI;
    SetLayout();
    SetCharaInfo();
    isDone = false;
}

void VotePopup::SetLayout() {
    const bool isGroup = currentTab == TAB::GROUP;
    const Color color = isGroup ? colorPurple : colorPink;
    Find<Sprite>("TitleBackground").color = color;
    Find<Label>("TitleBackground/TitleLabel")
        .SetText(isGroup ? VoteSelectNumberDao::GroupName : Message::VoteCommonMultiRanking);
    // One of the two ticket areas is shown and the other hidden, both set on each call so that no
    // earlier state lingers.
    Node& multi = Find("MultiTicket");
    Node& group = Find("GroupTicket");
    multi.SetActive(!isGroup);
    group.SetActive(isGroup);
    Find("Chara/MultiBackground").SetActive(!isGroup);
    Find("Chara/GroupBackground").SetActive(isGroup);
    if (isGroup) {
        group.Find<Label>("GroupTitle").SetText(VoteSelectNumberDao::GroupName);
        group.Find<Label>("MultiTitle").SetText(Message::VoteCommonMultiRanking);
    } else {
        multi.Find<Label>("Title").SetText(Message::VoteCommonMultiRanking);
    }
    Node& shown = isGroup ? group : multi;
    ShowFever(shown);
    ShowSized(shown.Find<Picture>("ImageTexture"), VoteSelectNumberDao::ImageFileName().value_or(""),
              kTicketPictureWidth);
    Find<Label>("TicketItemLabel")
        .SetText(Format(Message::VoteCommonTicketItemLabel, Grouped(VoteSelectNumberDao::TicketNumber)));

    StartTask(SetDrumRoll());

    Find<Sprite>("SendButton").color = color;
    Find<Label>("SendButton/Label").SetText(Message::VotePopupVoteButton);
}

// Orders the counts, picks the one to start from and marks it. On the first showing that is the
// item named "1"; once the reader has tapped a count, chooseCenterObject holds its name and a
// refill keeps her choice, worked out afresh against the tickets she now holds. If no item has the
// wanted name, the vote labels and useTicket are left alone.
Task VotePopup::SetDrumRoll() {
    // The list stands open while its grid lays the counts out.
    Node& list = Find("DrumRoll/RangeList");
    list.SetActive(true);
    Node& grid = list.Find("ScrollView/Grid");
    std::vector<Node*> items = grid.Children();
    std::string centre;
    for (Node* item : items) {
        // The item named "0" means all tickets, so it gets a word in place of a number.
        if (item->name == "0") item->Find<Label>("Label").SetText(Message::VotePopupRangeAllLabel);
        if (chooseCenterObject.empty() ? item->name == "1" : item->name == chooseCenterObject) {
            centre = item->name;
            PostTicketCalculation(Text::TryParseInt(item->name).value_or(0));
        }
    }
    // The counts run from the smallest up, whatever the order the layout gives them.
    std::ranges::stable_sort(items, {}, [](const Node* item) { return Text::TryParseInt(item->name).value_or(0); });
    // Set from index 0 upwards, so each move leaves those already placed where they are. The
    // arranger runs afterwards, to lay the items out in the new order.
    for (int index = 0; index < std::ssize(items); ++index) items[index]->SetSiblingIndex(index);
    grid.Get<Arranger>().Reposition();
    const Ref<Node> ref(list);
    co_await NextFrame();
    // The popup may have gone during the frame waited for, and OnItemCenter would then search a
    // tree that no longer exists.
    if (!ref) co_return;
    if (!centre.empty()) OnItemCenter(centre);
    list.SetActive(false);
}

void VotePopup::SetCharaInfo() {
    Node& chara = Find("Chara");
    auto& icon = chara.Find<Picture>("Icon");
    LazyLoadTexture::Show(icon, VoteSelectNumberDao::CharaImgUrl(),
                          [ref = Ref<Picture>(icon)](const TexturePtr& texture) {
                              if (!texture || texture->OwnSize().y == 0 || !ref) return;
                              const double ratio = static_cast<double>(texture->OwnSize().x) / texture->OwnSize().y;
                              // Square and wide pictures get a fixed 120 by 120. A taller one is
                              // 100 wide with its height worked out: 300 by 400 has a ratio of
                              // 0.75, which gives 100 by 133.
                              if (ratio >= 1) return ref->SetSize(120, 120);
                              ref->SetSize(100, static_cast<int>(std::nearbyint(100 / ratio)));
                          });
    chara.Find<Label>("Name").SetText(VoteSelectNumberDao::CharaName);
    chara.Find<Label>("Title").SetText(VoteSelectNumberDao::CharaTitle);
}

// A range of 0 or less means every ticket held. With odds of 3, a range of 5 gives 15 votes, and a
// range of 0 with 12 tickets held gives 36.
int VotePopup::VotesFor(int range) {
    const int tickets = range > 0 ? range : VoteSelectNumberDao::TicketNumber;
    return Odds() != 1 ? tickets * Odds() : tickets;
}

// Sets useTicket, the number the send button checks and passes on, together with the labels, so
// the two can't drift apart. Both ticket areas are written, whichever is hidden. In a group vote
// the general ranking receives half, rounded down: 5 tickets at odds of 3 show 15 votes for the
// group and 7 for the general ranking.
void VotePopup::PostTicketCalculation(int range) {
    Find<Label>("DrumRoll/Label").SetText(range > 0 ? std::to_string(range) : Message::VotePopupRangeAllLabel);
    const int votes = VotesFor(range);
    useTicket = range > 0 ? range : VoteSelectNumberDao::TicketNumber;
    Find<Label>("MultiTicket/Label").SetText(VotesText(votes));
    Find<Label>("GroupTicket/GroupLabel").SetText(VotesText(votes));
    Find<Label>("GroupTicket/MultiLabel").SetText(VotesText(votes / 2));
}

// Items are matched by node name as text, so a name must be the plain number that std::to_string
// gives: "10" matches, "010" would not.
void VotePopup::OnItemCenter(const std::string& centre) {
    for (Node* item : Find("DrumRoll/RangeList/ScrollView/Grid").Children()) {
        item->Find<Label>("Label").color = item->name == centre ? kItemCentred : kItemIdle;
        // Light counts on the dark list, the centred one dark on a light tile.
        item->Get<Sprite>().color = item->name == centre ? Color::White() : kItemCentred;
    }
}

// The choice is stored by name, which lets SetDrumRoll find it again when the popup is refilled. A
// count of 0 chooses all tickets.
void VotePopup::OnTapRange(int count) {
    chooseCenterObject = std::to_string(count);
    PostTicketCalculation(count);
    OnItemCenter(chooseCenterObject);
    Find("DrumRoll/RangeList").SetActive(false);
}

void VotePopup::OnTapDrumRoll() {
    Node& list = Find("DrumRoll/RangeList");
    list.SetActive(!list.IsActiveSelf());
}

void VotePopup::OnCloseDrumroll() {
    Find("DrumRoll/RangeList").SetActive(false);
}

void VotePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

// Prefers the event id in the active status, if there is one, and otherwise keeps the id the popup
// was opened with.
void VotePopup::Refill() {
    const int eventId =
        VoteSelectNumberDao::VoteActiveStatusDto ? VoteSelectNumberDao::VoteActiveStatusDto->mVoteId : mVoteId;
    ShowPopup(voteCharaId, eventId, voteAmbassadorFlag);
}

void VotePopup::OnSendButton() {
    if (isDone) return;
    isDone = true;
    // Two cases lead to the exchange: all tickets chosen with none held, which makes useTicket 0,
    // and a count above the holding, such as 50 chosen with 30 held. isDone stays true while the
    // question is open; Refill clears it after either answer.
    if (useTicket <= 0 || useTicket > VoteSelectNumberDao::TicketNumber) {
        const auto onYes = Bind([this] {
            CommonPopupManager::ClosePopup();
            auto& exchange =
                CommonPopupManager::ShowPopup<VoteTicketPopup>(KestleConfig::POPUP_VOTE_TICKET_EXCHANGE, Bind([this] {
                                                                   if (useTicketCallBack) useTicketCallBack();
                                                                   Refill();
                                                               }));
            (void)exchange;
        });
        // Declining still refills, since that is what makes the send button work again.
        const auto onNo = Bind([this] {
            CommonPopupManager::ClosePopup();
            Refill();
        });
        Say(Message::VoteStatusGoTicketExchange, {Message::Yes, onYes, Message::No, onNo});
        return;
    }
    auto& confirm = CommonPopupManager::ShowPopup<VoteConfirmPopup>(KestleConfig::POPUP_VOTE_CONFIRM, Bind([this] {
                                                                        if (useTicketCallBack) useTicketCallBack();
                                                                    }));
    // The ids are copied as they are now, so returning shows the same candidate and event. The
    // confirmation calls this after closing itself.
    confirm.back = Bind([this, charaId = voteCharaId, voteId = mVoteId, ambassadorFlag = voteAmbassadorFlag] {
        isDone = false;
        ShowPopup(charaId, voteId, ambassadorFlag);
    });
    // Handed on to the thanks popup, which runs it after its own close, so that this call closes
    // the vote popup left beneath.
    confirm.done = Bind([] { CommonPopupManager::ClosePopup(); });
    confirm.ShowConfirmPopup(voteCharaId, mVoteId, useTicket, voteAmbassadorFlag);
}

// ---- The confirmation ----

void VoteConfirmPopup::Describe(Binder<VoteConfirmPopup>& bind) {
    bind.Handler("OnSendButton", &VoteConfirmPopup::OnSendButton);
    bind.Handler("OnCloseButton", &VoteConfirmPopup::OnCloseButton);
}

// The ticket count is fixed here and used for both the labels and the post, so what the reader
// confirms is what is sent.
void VoteConfirmPopup::ShowConfirmPopup(int charaId, int voteId, int useTicket, int ambassadorFlag) {
    voteCharaId = charaId;
    mVoteId = voteId;
    ticketCount = useTicket;
    voteAmbassadorFlag = ambassadorFlag;
    currentTab = IsGroup() ? TAB::GROUP : TAB::MULTI;
    SetLayout();
    isDone = false;
}

void VoteConfirmPopup::SetLayout() {
    const bool isGroup = currentTab == TAB::GROUP;
    const Color color = isGroup ? VotePopup::colorPurple : VotePopup::colorPink;
    Find<Label>("CharaName").SetText(Format(Message::VoteConfirmPopupCharaName, VoteSelectNumberDao::CharaName));
    Find<Label>("TicketLabel/NeedTicket").SetText(Format(Message::VoteConfirmPopupNeedTicket, Grouped(ticketCount)));
    Find<Label>("TicketLabel/OwnTicket")
        .SetText(Format(Message::VoteCommonTicketItemLabel, Grouped(VoteSelectNumberDao::TicketNumber)));
    Find<Label>("Message").SetText(Message::VoteConfirmMessage);
    Find<Sprite>("TitleObject").color = color;
    Find<Label>("TitleObject/Label")
        .SetText(isGroup ? VoteSelectNumberDao::GroupName : Message::VoteCommonMultiRanking);
    Node& multi = Find("MultiTicket");
    Node& group = Find("GroupTicket");
    multi.SetActive(!isGroup);
    group.SetActive(isGroup);
    const int odds = Odds();
    if (isGroup) {
        group.Find<Label>("GroupName").SetText(VoteSelectNumberDao::GroupName);
        group.Find<Label>("MultiName").SetText(Message::VoteCommonMultiRanking);
        group.Find<Label>("GroupLabel").SetText(VotesText(ticketCount * odds));
        // Rounds down like the integer halving in the vote popup, so both show the same figure: 5
        // tickets at odds of 3 give 7.5, shown as 7.
        group.Find<Label>("MultiLabel").SetText(VotesText(static_cast<int>(std::floor(ticketCount * 0.5 * odds))));
    } else {
        multi.Find<Label>("Name").SetText(Message::VoteCommonMultiRanking);
        multi.Find<Label>("Label").SetText(VotesText(ticketCount * odds));
    }
    Node& shown = isGroup ? group : multi;
    ShowFever(shown);
    ShowSized(shown.Find<Picture>("ImageTexture"), VoteSelectNumberDao::ImageFileName().value_or(""),
              kTicketPictureWidth);
    Find<Sprite>("SendButton").color = color;
    Find<Label>("SendButton/Label").SetText(Message::VotePopupVoteButton);
    Find<Label>("BackButton/Label").SetText(Message::Back);
}

// isDone is set before the task starts, so a second tap while the reply is awaited does not post
// the vote again.
void VoteConfirmPopup::OnSendButton() {
    if (isDone) return;
    isDone = true;
    StartTask(Post());
}

Task VoteConfirmPopup::Post() {
    // The rate comes from Odds(), as the labels do, so the server is sent the multiplier the
    // reader saw, never one below 1.
    const bool isAnswered = co_await PostVoteTicketDao::Using({{"vote_id", mVoteId},
                                                               {"vote_chara_id", voteCharaId},
                                                               {"group_id", VoteSelectNumberDao::GroupId},
                                                               {"use_ticket", ticketCount},
                                                               {"rate", Odds()},
                                                               {"ambassador_flag", voteAmbassadorFlag}});
    if (!isAnswered) {
        // Nothing is known of the vote, so there is no shortage to offer an exchange for: the reader may send it again.
        // Read as the status 0 that the call starts from, a lost answer would be a plainly wrong result: a reader with
        // votes enough would be told she has too few and be offered hearts' worth of more, for a vote the server may
        // well have counted.
        isDone = false;
        PostVoteTicketDao::Reset();
        Say(Message::VotePostNoAnswer, {Message::OK, [] { CommonPopupManager::ClosePopup(); }});
        co_return;
    }
    ShowResultPopup();
}

// Reached only with an answer in hand, since Post returns early without one.
void VoteConfirmPopup::ShowResultPopup() {
    VoteHomeDao::totalTicketCount -= PostVoteTicketDao::NeedTicket;
    PostVoteTicketDao::Reset();
    switch (static_cast<VoteStatus>(PostVoteTicketDao::VoteStatus)) {
        case VoteStatus::Insufficient: {
            // Shared by both answers: redraws the counts, as an exchange may have changed the
            // holding, and lets the reader send again. Yes passes it to the exchange popup, while
            // No runs it directly once the message is closed.
            const Action again = Bind([this] {
                SetLayout();
                isDone = false;
            });
            Say(Message::VoteStatusGoTicketExchange, {Message::Yes,
                                                      [again] {
                                                          CommonPopupManager::ClosePopup();
                                                          CommonPopupManager::ShowPopup(
                                                              KestleConfig::POPUP_VOTE_TICKET_EXCHANGE, again);
                                                      },
                                                      Message::No,
                                                      [again] {
                                                          CommonPopupManager::ClosePopup();
                                                          again();
                                                      }});
            return;
        }
        case VoteStatus::Success: {
            // The group and the callback are copied before the close, so nothing needed for the
            // thanks is read from this popup afterwards. The confirmation closes first, leaving
            // the thanks directly above the vote popup.
            const int groupId = VoteSelectNumberDao::GroupId;
            const std::string groupName = groupId != 0 ? VoteSelectNumberDao::GroupName : "";
            Action done = this->done;
            CommonPopupManager::ClosePopup();
            auto& thanks = CommonPopupManager::ShowPopup<VoteThanksPopup>(KestleConfig::POPUP_VOTE_THANKS);
            thanks.done = std::move(done);
            thanks.ShowPopup(groupId, groupName);
            return;
        }
        case VoteStatus::NotVote: {
            // Started on the scene and without capturing this popup, so the change of scene does
            // not depend on the popup's lifetime. The next case does the same, but leads to the
            // vote home.
            const auto home = [] { Scene::StartTask(CommonSceneManager::LoadScene(SceneName::HomeScene)); };
            Say(Message::VoteStatusNotVote, {Message::OK, [] { CommonPopupManager::ClosePopup(); }}, home);
            return;
        }
        case VoteStatus::NotPost: {
            const auto voteHome = [] { Scene::StartTask(CommonSceneManager::LoadScene(SceneName::VoteHomeScene)); };
            Say(Message::VoteStatusNotPost, {Message::OK, [] { CommonPopupManager::ClosePopup(); }}, voteHome);
            return;
        }
        default: return;
    }
}

void VoteConfirmPopup::OnCloseButton() {
    // Copied before the close, because the member can't be relied on once the popup is gone.
    // `back` then fills the vote popup again and frees its send button.
    const Action back = this->back;
    CommonPopupManager::ClosePopup();
    if (back) back();
}

// ---- The thanks ----

void VoteThanksPopup::Describe(Binder<VoteThanksPopup>& bind) {
    bind.Handler("OnClose", &VoteThanksPopup::OnClose);
}

// Takes the group as arguments, unlike the other two popups, and so does not read the shared vote
// data. The name matters only when the id isn't 0.
void VoteThanksPopup::ShowPopup(int groupId, const std::string& groupName) {
    const Color color = groupId != 0 ? VotePopup::colorPurple : VotePopup::colorPink;
    Find<Sprite>("TitleBackground").color = color;
    Find<Label>("TitleBackground/TitleLabel").SetText(groupId != 0 ? groupName : Message::VoteCommonMultiRanking);
    Find<Sprite>("Button").color = color;
    Find<Sprite>("Heart").SetSprite("vote_pop_bg_h_03_en");
}

void VoteThanksPopup::OnClose() {
    // Same order as in the confirmation's close: copy, close, then call. `done` closes a popup
    // too, so running it first would take the wrong one away.
    const Action done = this->done;
    CommonPopupManager::ClosePopup();
    if (done) done();
}

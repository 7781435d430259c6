/*
 * Exchanges hearts for vote tickets in two steps. VoteTicketPopup loads the rate and the tickets
 * held, checks the number typed and shows what would be left, then passes the hearts to
 * VoteTicketConfirmPopup. That one asks once more, posts the exchange and writes the new ticket
 * count into the Daos, from which the first popup's SetLayout fills itself again. Until the load
 * has succeeded, isLoaded_ keeps the entry and the exchange button without effect.
 */
#include "app/vote/VoteTicketPopup.h"

#include <regex>

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/vote/VoteMessage.h"
#include "app/vote/VotePaths.h"
#include "app/vote/data/VoteHomeDao.h"
#include "app/vote/data/VoteTicketDao.h"
#include "framework/Debug.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scope.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"

REGISTER_COMPONENT(VoteTicketPopup);
REGISTER_COMPONENT(VoteTicketConfirmPopup);

namespace {

constexpr float kFadeTime = 0.3f;
constexpr int kTicketPictureWidth = 120;

// The characters that an entry of numbers refuses.
const std::regex& PatternSpecial() {
    // Built on the first call and kept, since making a regex costs far more than searching with
    // one.
    static const std::regex pattern(R"([\\ \u3000^.$*?|()\[\]{}+\-,:;_&#'"])");
    return pattern;
}

// The vote home's event; opened from the office or the ranking without a visit to the home, the event of the vote
// being cast.
int EventId() {
    // Both the ticket check and the exchange take their event from here, so they name the same one
    // as long as these Daos do not change between them. 0 means that neither Dao has an event.
    if (VoteHomeDao::mVoteDto) return VoteHomeDao::mVoteDto->mVoteId;
    return VoteSelectNumberDao::VoteActiveStatusDto ? VoteSelectNumberDao::VoteActiveStatusDto->mVoteId : 0;
}

void FadeIn(Node& panel) {
    // The panel has to be active before the tween starts. Restart names both ends, so a panel
    // shown earlier also begins from clear.
    panel.SetActive(true);
    TweenAlpha::Begin(panel, 1, kFadeTime).Restart(0, 1);
}

}  // namespace

void VoteTicketPopup::Describe(Binder<VoteTicketPopup>& bind) {
    bind.Handler("OnExchangeButton", &VoteTicketPopup::OnExchangeButton);
    bind.Handler("OnCloseButton", &VoteTicketPopup::OnCloseButton);
    bind.Handler("OnShopButton", &VoteTicketPopup::OnShopButton);
}

// Accepts a whole number above 0 written in plain digits. The order matters: std::stoi throws on
// text without a leading number and would read "12a" as 12, so it comes only after the digit test.
// "007" passes and counts as 7, "0" fails at the last step.
bool VoteTicketPopup::Validation(std::string_view text) {
    const std::string entry(text);
    // Empty text must be refused here, because all_of below is true for it. The length counts
    // UTF-16 units, not bytes.
    if (entry.empty() || Text::Utf16Length(entry) > MAX_CHAR_CAPITAL) {
        Debug::Log("文字の長さが不正です : " + entry);
        return false;
    }
    if (std::regex_search(entry, PatternSpecial())) {
        Debug::Log("不正です : " + entry);
        return false;
    }
    // Full-width digits fail too, as the bytes of their UTF-8 form lie outside '0' to '9'.
    if (!std::ranges::all_of(entry, [](char c) { return c >= '0' && c <= '9'; })) {
        Debug::Log("整数ではありません : " + entry);
        return false;
    }
    if (std::stoi(entry) <= 0) {
        Debug::Log("0個以下です : " + entry);
        return false;
    }
    return true;
}

void VoteTicketPopup::OnCreate() {
    // Both panels stay hidden until Load has its answer, so no unfilled labels are seen.
    Find("Panel").SetActive(false);
    Find("ShortagePanel").SetActive(false);
    Find<TextInput>("Panel/HeartNum").onChange.Set(Bind(&VoteTicketPopup::SetExchangeAfter));
}

void VoteTicketPopup::OnStart() {
    StartTask(Load());
}

Task VoteTicketPopup::Load() {
    // Without the rate and the count there is nothing to offer, so the popup closes itself.
    if (!co_await VoteTicketCheckDao::Using(KestleConfig::API_GET_VOTE_TICKET_CHECK, {{"vote_id", EventId()}})) {
        CommonPopupManager::ClosePopup();
        co_return;
    }
    // Must come before SetLayout, whose call of SetExchangeAfter would otherwise return at once
    // and leave the "after" labels unfilled.
    isLoaded_ = true;
    Find("Panel").SetActive(true);
    SetLayout();
}

// Runs after the load and again from the callback given to the confirmation, so it must bear
// repeating: it puts the entry back to FIRST_VALUE and reads the hearts and tickets held anew.
void VoteTicketPopup::SetLayout() {
    Node& panel = Find("Panel");
    if (const VoteText url = VoteTicketCheckDao::ImageFileName()) {
        auto& picture = Find<Picture>("Panel/ImageTexture");
        LazyLoadTexture::Show(picture, *url, [ref = Ref<Picture>(picture)](const TexturePtr& texture) {
            // The picture may arrive after the popup has gone, which the Ref shows. A height of 0
            // would spoil the division below.
            if (!texture || texture->OwnSize().y == 0 || !ref) return;
            // By the picture's own proportions, which one decoded smaller keeps.
            const double ratio = static_cast<double>(texture->OwnSize().x) / texture->OwnSize().y;
            // The width is fixed and the height follows: a texture of 240 by 160 has the ratio 1.5
            // and is shown 120 by 80.
            ref->SetSize(kTicketPictureWidth, static_cast<int>(std::nearbyint(kTicketPictureWidth / ratio)));
        });
    }
    // The event may draw the header's words as a picture of its own, which fades in over the plain words.
    if (const auto& images = VoteHomeDao::mVoteImageInfoDto;
        images && !images->voteTicketExchangeTextImage.value_or("").empty()) {
        auto& header = panel.Find<Picture>("Header/Texture");
        LazyLoadTexture::Show(
            header, images->VoteTicketExchangeTextImgage(),
            [ref = Ref<Picture>(header), words = Ref<Node>(panel.Find("Header/Label"))](const TexturePtr& texture) {
                // The plain words are hidden only once the picture is there, so a failed load
                // leaves the header readable.
                if (!texture || !ref) return;
                if (words) words->SetActive(false);
                FadeIn(ref->GetNode());
            });
    }
    panel.Find<Label>("TitleLabel")
        .SetText(Format(Message::VoteTicketName, VoteTicketCheckDao::TicketCheckData.Name.value_or("")));
    panel.Find<Label>("Label").SetText(Message::VoteTicketLabel);
    panel.Find<Label>("SubLabel").SetText(Format(Message::VoteTicketSubLabel, VoteTicketCheckDao::TicketExchangeRatio));
    auto& input = panel.Find<TextInput>("HeartNum");
    input.limit = MAX_CHAR_CAPITAL;
    input.kind = TextInput::Kind::Digits;
    // Set without notice, because SetExchangeAfter is called below when the other labels are
    // filled.
    input.SetValue(std::to_string(FIRST_VALUE), Notify::No);
    panel.Find<Label>("Point/Title/Label").SetText(Message::VoteTicketExchangeHeart);
    panel.Find<Label>("Point/BeforeLabel").SetText(Format(Message::VoteTicketExchangeHeartLabel, UserDao::Heart()));
    panel.Find<Label>("Ticket/Title/Label").SetText(Message::VoteTicketExchangeTicket);
    panel.Find<Label>("Ticket/BeforeLabel")
        .SetText(Format(Message::VoteTicketExchangeTicketLabel, VoteTicketCheckDao::TotalTicketCount));
    SetExchangeAfter();
    panel.Find<Label>("ExchangeButton/Label").SetText(Message::VoteTicketExchangeButton);
    panel.Find<Label>("CloseButton/Label").SetText(Message::Close);
    Find<Label>("ShortagePanel/ShopButton/Label").SetText(Message::Shop);
    Find<Label>("ShortagePanel/CloseButton/Label").SetText(Message::Close);
}

// A refused entry counts as 0 hearts, so the preview shows the holdings unchanged while the field
// is empty or half typed.
int VoteTicketPopup::Entered() const {
    const std::string& text = Find<TextInput>("Panel/HeartNum").Value();
    return Validation(text) ? std::stoi(text) : 0;
}

// With 50 hearts, 5 tickets and a rate of 2, an entry of 30 shows 20 hearts and 5 + 30 * 2 = 65
// tickets. An entry of 60 would leave -10, so the heart block gives way to the shortage text,
// while the ticket label still shows 125.
void VoteTicketPopup::SetExchangeAfter() {
    if (!isLoaded_) return;
    Node& panel = Find("Panel");
    const int hearts = Entered();
    const int heartsAfter = UserDao::Heart() - hearts;
    auto& shortage = panel.Find<Label>("ShortageInfoLabel");
    // Exactly 0 left is allowed, in step with OnExchangeButton, which refuses only when fewer
    // hearts are held than entered.
    panel.Find("Point").SetActive(heartsAfter >= 0);
    if (heartsAfter < 0) {
        shortage.SetText(Message::VoteTicketShortageLabel);
        shortage.GetNode().SetActive(true);
    } else {
        panel.Find<Label>("Point/AfterLabel").SetText(Format("{0}", heartsAfter));
        panel.Find("Point/Icon").SetActive(true);
        shortage.SetText("");
        shortage.GetNode().SetActive(false);
    }
    panel.Find<Label>("Ticket/AfterLabel")
        .SetText(
            Format("{0}", VoteTicketCheckDao::TotalTicketCount + hearts * VoteTicketCheckDao::TicketExchangeRatio));
}

void VoteTicketPopup::OnExchangeButton() {
    if (!isLoaded_) return;
    const std::string& text = Find<TextInput>("Panel/HeartNum").Value();
    // Checked again here because the preview lets a bad entry pass as 0, whereas an exchange must
    // not start from one.
    if (!Validation(text)) {
        CommonPopupManager::ShowSmallPopupMessage(Message::VoteTicketInputError,
                                                  {Message::Yes, [] { CommonPopupManager::ClosePopup(); }});
        return;
    }
    const int hearts = std::stoi(text);
    if (UserDao::Heart() < hearts) {
        // The entry panel gives way to the shortage panel, whose buttons lead to the shop or close
        // the popup.
        Find("Panel").SetActive(false);
        Find<Label>("ShortagePanel/Label").SetText(Message::VoteTicketShortageLabel);
        FadeIn(Find("ShortagePanel"));
        return;
    }
    // The popup is opened first and then told the number of hearts through SetLayout. The callback
    // tells whoever set getTicketCallBack, if anyone did, before this popup fills itself again.
    CommonPopupManager::ShowPopup<VoteTicketConfirmPopup>(KestleConfig::POPUP_VOTE_TICKET_EXCHANGE_CONFIRM,
                                                          Bind([this] {
                                                              if (getTicketCallBack) getTicketCallBack();
                                                              SetLayout();
                                                          }))
        .SetLayout(hearts);
}

void VoteTicketPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

void VoteTicketPopup::OnShopButton() {
    // Coming back from the shop also closes this popup.
    OpenShop(ShopPopupTab::HEART, [] { CommonPopupManager::ClosePopup(); });
}

void VoteTicketConfirmPopup::Describe(Binder<VoteTicketConfirmPopup>& bind) {
    bind.Handler("OnTapUseButton", &VoteTicketConfirmPopup::OnTapUseButton);
    bind.Handler("OnTapCloseButton", &VoteTicketConfirmPopup::OnTapCloseButton);
    bind.Handler("OnTapMessageCloseButton", &VoteTicketConfirmPopup::OnTapMessageCloseButton);
}

void VoteTicketConfirmPopup::SetLayout(int heart) {
    for (const char* container : {"ExchangeContainer", "MessageContainer"})
        Find(container).Find<Sprite>("Header/Label").SetSprite(headerLabel);
    // Both amounts are kept as members so that Exchange posts just what the question showed: 20
    // hearts at a rate of 3 ask for, and send, 60 tickets.
    useExchangeHeart = heart;
    getExchangeTicket = heart * VoteTicketCheckDao::TicketExchangeRatio;
    Find("MessageContainer").SetActive(false);
    Node& exchange = Find("ExchangeContainer");
    exchange.SetActive(true);
    exchange.Find<Label>("MessageLabel")
        .SetText(Format(Message::VoteTicketConfirmLabel, useExchangeHeart, getExchangeTicket));
    exchange.Find<Label>("MessageSubLabel").SetText(Message::VoteTicketConfirmSubLabel);
    exchange.Find<Label>("ExchangeButton/Label").SetText(Message::Yes);
    exchange.Find<Label>("CloseButton/Label").SetText(Message::No);
    Find<Label>("MessageContainer/CloseButton/Label").SetText(Message::Close);
}

void VoteTicketConfirmPopup::OnTapUseButton() {
    // Exchange holds this flag through its BusyScope, so a second tap during the request does not
    // post the exchange twice.
    if (isDone_) return;
    StartTask(Exchange());
}

Task VoteTicketConfirmPopup::Exchange() {
    const BusyScope busy(isDone_);
    const std::optional<Json> reply = co_await CommonWebRequest::Api(
        KestleConfig::API_USE_VOTE_TICKET_EXCHANGE,
        {{"vote_id", EventId()}, {"use_heart", useExchangeHeart}, {"get_ticket", getExchangeTicket}});
    // Without an answer nothing has changed here, and the question stays.
    const bool isRead = ReadReply(reply, [this](const Json& data) {
        // Both numbers are read before either member is written, so the pair changes together.
        const int hearts = data.Get<int>("total_heart");
        const int tickets = data.Get<int>("after_count");
        exchangeHeart = hearts;
        exchangeTicket = tickets;
    });
    if (!isRead) co_return;
    // Three Daos each keep their own copy of the ticket count, and all three must be set or a
    // screen reading another one shows the old number. The count is the one from the reply, not a
    // sum made here.
    VoteSelectNumberDao::TicketNumber = exchangeTicket;
    VoteHomeDao::totalTicketCount = exchangeTicket;
    VoteTicketCheckDao::TotalTicketCount = exchangeTicket;
    Find("ExchangeContainer").SetActive(false);
    Node& message = Find("MessageContainer");
    // Repeats the amounts exchanged, not the new totals from the reply.
    message.Find<Label>("MessageLabel")
        .SetText(Format(Message::VoteTicketConfirmLabel2, useExchangeHeart, getExchangeTicket));
    message.Find<Label>("MessageSubLabel").SetText(Message::VoteTicketSubMessage);
    FadeIn(message);
}

void VoteTicketConfirmPopup::OnTapCloseButton() {
    CommonPopupManager::ClosePopup();
}

void VoteTicketConfirmPopup::OnTapMessageCloseButton() {
    CommonPopupManager::ClosePopup();
}

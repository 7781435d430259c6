// Exchanging hearts for vote tickets at the event's rate: the entry of hearts with the balances before and after, the
// way to the shop when hearts are short, and the confirmation that carries the exchange out and shows its result.
//
//     CommonPopupManager::ShowPopup<VoteTicketPopup>(KestleConfig::POPUP_VOTE_TICKET_EXCHANGE).getTicketCallBack = ...;
#pragma once

#include <string_view>

#include "app/vote/VotePaths.h"
#include "platform/core/Binder.h"

class VoteTicketPopup : public Component {
public:
    static constexpr int FIRST_VALUE = 1, MAX_CHAR_CAPITAL = 3;

    static void Describe(Binder<VoteTicketPopup>& bind);

    /// A whole number of hearts from 1, in at most three decimal digits.
    static bool Validation(std::string_view text);

    void SetVoteHomeGetTicket(Action callback) { getTicketCallBack = std::move(callback); }
    void OnExchangeButton();
    void OnCloseButton();
    void OnShopButton();

    /// Runs after every exchange attempt closes.
    Action getTicketCallBack;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task Load();
    void SetLayout();
    void SetExchangeAfter();
    int Entered() const;

    bool isLoaded_ = false;
};

class VoteTicketConfirmPopup : public Component {
public:
    static void Describe(Binder<VoteTicketConfirmPopup>& bind);

    void SetLayout(int heart);
    void OnTapUseButton();
    void OnTapCloseButton();
    void OnTapMessageCloseButton();

    int useExchangeHeart = 0, getExchangeTicket = 0;
    int exchangeHeart = 0, exchangeTicket = 0;
    /// The mark of both headers, the question's and the result's.
    static constexpr const char* headerLabel = "senkyo_pop_text_en";

private:
    Task Exchange();

    bool isDone_ = false;
};

/*
 * Runs the roulette in rounds: load, clip, spin, result, and load again. A tap on start only asks
 * for a rewarded clip; its callbacks leave a status that `OnUpdate` passes on each frame, and
 * `RewardCallBack` then sets the board turning and asks the server for the outcome at the same
 * time. The result can be called for by the spin coming due, by a skip, or by an answer that
 * arrives after a skip, and `isResultShown` lets one of them through. Each new round goes through
 * `ShowTask`, which puts the spin, the flags and the buttons back.
 */
#include "app/rewards/roulette/RoulettePopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/services/IronSourceManager.h"
#include "app/core/services/RewardedClip.h"
#include "app/data/UserDao.h"
#include "app/rewards/CountUpLabel.h"
#include "app/rewards/roulette/RouletteMessage.h"
#include "app/shell/ShellOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

#include <cmath>
#include <numbers>

REGISTER_COMPONENT(RoulettePopup);

using namespace Tarnix;

namespace {

constexpr float kRadius = 136;
constexpr int kPrizeSize = 71;
constexpr int kPrizeDepth = 4;

// Eight prizes take 360 / 8 = 45 degrees each; any other count is laid out on the board of six,
// 360 / 6 = 60.
float SlotWidth(int count) {
    return count == RoulettePopup::BOAD_COUNT_EIGHT ? 45.0f : 60.0f;
}

}  // namespace

void RoulettePopup::Describe(Binder<RoulettePopup>& bind) {
    bind.Handler("OnClickStart", &RoulettePopup::OnClickStart);
    bind.Handler("OnClickStop", &RoulettePopup::OnClickStop);
    bind.Handler("OnTapSkip", &RoulettePopup::OnTapSkip);
    bind.Handler("OnTapHelp", &RoulettePopup::OnTapHelp);
    bind.Handler("OnCloseButton", &RoulettePopup::OnCloseButton);
    bind.Handler("OnCloseResult", &RoulettePopup::OnCloseResult);
}

// The middle of a slot, in degrees from the start of the first: index 0 of eight gives 22.5, index
// 2 of six gives 150.
float RoulettePopup::SlotAngle(int index, int count) {
    return (index + 0.5f) * SlotWidth(count);
}

// Both containers stay hidden until there is something to show: the board after a load that
// succeeded, the result after a spin.
void RoulettePopup::OnCreate() {
    TXPermanentData::SetData(PrefsDataKey::REWARD_ROULETTE_POPUP_FLAG, "1");
    SessionData::Set(SessionDataKey::FOOTER_CHALLENGE_BADGE_FLAG, false);
    Find("RouletteContainer").SetActive(false);
    Find("ResultContainer").SetActive(false);
}

// Starts a round. It also serves after a closed result and after a spin that brought no answer, so
// it must work on a popup that has been used before.
void RoulettePopup::SetRoulettePopup() {
    RouletteDao::Reset();
    StartTask(ShowTask());
}

Task RoulettePopup::ShowTask() {
    // `SetItemBoard` adds new prize nodes on each load; without this the last round's would stay
    // underneath them.
    Find("RouletteContainer/RouletteBoardWrap/RouletteBoard").DestroyChildren();
    // A roulette that did not come is not shown as one without spins: the reader is told, and may open it again.
    if (!co_await RouletteDao::Using()) {
        co_await CommonPopupManager::Tell(Message::RouletteNotLoaded);
        co_return OnCloseButton();
    }
    spin = RouletteSpin();
    isResultIn = isSkipped = isResultShown = false;
    result.reset();
    // This order matters: the buttons go back to their starting state first, then `SetItemBoard`
    // hides those the reply does not allow. The other way round, the viewing button would come
    // back for a reader with no plays left.
    InitializeRouletteSetting();
    SetItemBoard();
    Find("RouletteContainer").SetActive(true);
}

void RoulettePopup::InitializeRouletteSetting() {
    Node& board = Find("RouletteContainer");
    board.Find("RouletteBoardWrap").SetRotation(0);
    for (const char* shown : {"Button/ButtonViewing", "AttentionLabel", "HelpButton", "CountIcon"}) {
        board.Find(shown).SetActive(true);
    }
    for (const char* hidden : {"Button/ButtonSkip", "Button/ButtonStop", "Button/ButtonNoViewing", "StopLabel"}) {
        board.Find(hidden).SetActive(false);
    }
    // Both balances start hidden because `AddHeaderItem` shows only those that gained something.
    Find("ResultContainer/Header/PointContainer").SetActive(false);
    Find("ResultContainer/Header/HeartContainer").SetActive(false);
}

// The callbacks do no more than note the status; the spin itself starts from `OnUpdate`. Without a
// manager nothing is registered, and `OnClickStart` reports the failure.
void RoulettePopup::OnRewardStart() {
    const Ref<IronSourceManager> clips = IronSourceManager::Singleton();
    if (!clips) return;
    clips->SetRewardedCallback(Bind([this] { rewardStatus = IronSourceManager::REWARDED; }));
    clips->SetShowFailedCallback(Bind([this] { rewardStatus = IronSourceManager::FAILED; }));
    // A clip closed early earns nothing here.
    clips->SetClosedCallback({});
}

void RoulettePopup::SetItemBoard() {
    OnRewardStart();
    Node& container = Find("RouletteContainer");
    const auto& prizes = RouletteDao::ItemList();
    const int count = static_cast<int>(prizes.size());
    Node& board = container.Find("RouletteBoardWrap/RouletteBoard");
    board.Get<Sprite>().SetSprite(count == BOAD_COUNT_EIGHT ? "roulette_board8" : "roulette_board");
    const float width = SlotWidth(count);
    for (int i = 0; i < count; ++i) {
        const RouletteDto& prize = prizes[i];
        // Angles run from the x axis, the first slot starts at 90 and the following ones go down
        // from there. With eight prizes the first sits at 90 - 22.5 = 67.5 and the second at 22.5.
        const float angle = 90 - i * width - width / 2;
        const float radians = angle * std::numbers::pi_v<float> / 180;
        Node& item = board.AddChild("PrizeItem");
        auto& sprite = item.GetOrAdd<Sprite>();
        sprite.depth = kPrizeDepth;
        sprite.SetSize(kPrizeSize, kPrizeSize);
        sprite.SetSprite(Format("prize_{0}_{1}_en", prize.bonusType, prize.bonusRank));
        item.position = {kRadius * std::cos(radians), kRadius * std::sin(radians)};
        // Turns each prize so that its top points away from the centre: at 90 degrees it stands
        // upright, at 67.5 it leans by -22.5. The caption, 50 below the picture, therefore lies
        // towards the centre.
        item.SetRotation(angle - 90);
        Node& caption = item.AddChild("PrizeLabel");
        auto& label = caption.GetOrAdd<Label>();
        label.depth = kPrizeDepth;
        label.fontSize = 22;
        label.effect = TextEffect::Outline;
        label.effectColor = Color::White();
        label.SetText("[ce5396]" + prize.name.value_or(""));
        caption.position = {0, -50};
    }

    const bool isFever = RouletteDao::feverFlag == 1;
    container.Find("TwiceIcon").SetActive(isFever);
    auto& attention = container.Find<Label>("AttentionLabel");
    attention.SetText(isFever ? Message::RouletteTwiceLabel : Message::RouletteViewingVideoLbal);
    // The day's switch outranks the count: with it off, the twice icon goes even in a fever and
    // the closing text replaces the one set above. With the switch on but no plays left, that text
    // and the icon stay and only the way to play is taken away.
    if (RouletteDao::rewardEnableFlag != 1) {
        for (const char* hidden : {"CountIcon", "TwiceIcon", "Button/ButtonViewing"})
            container.Find(hidden).SetActive(false);
        container.Find("Button/ButtonNoViewing").SetActive(true);
        attention.SetText(Message::RouletteFinishLabel);
    } else if (UserDao::rouletteRemainingCount < 1) {
        container.Find("CountIcon").SetActive(false);
        container.Find("Button/ButtonViewing").SetActive(false);
        container.Find("Button/ButtonNoViewing").SetActive(true);
    } else {
        container.Find<Label>("CountIcon/Label")
            .SetText(Format(Message::RouletteCountLabel, UserDao::rouletteRemainingCount));
    }
    // `OnClickStop` put the skip text here in the last round.
    container.Find<Label>("StopLabel").SetText(Message::RouletteTapStopLabel);
    // `SetButtons` hid both ways of closing for the spin, and `InitializeRouletteSetting` does not
    // bring them back.
    container.Find("CloseButton").SetActive(true);
    container.Find("CloseZoneButton").SetActive(true);
    helpUrl = RouletteDao::helpUrl;
}

void RoulettePopup::OnClickStart() {
    if (spin.IsTurning()) return;
    CommonWebRequest::GetLoadingPanel().Visible(LoadingPanel::kOverPopups);
    const Ref<IronSourceManager> clips = IronSourceManager::Singleton();
    if (!clips) {
        // Leaves the failure for `TakeRewardStatus` to pick up on the next update, the same way as
        // a clip that could not be shown.
        loadFaildFlag = true;
        return;
    }
    clips->TapShowReward(IronSourceManager::kRoulette, 0);
}

// The step comes before the check, so a spin that falls due in this frame shows its result in this
// frame. The reward status is looked at even while the board stands still, since that is what
// starts it turning.
void RoulettePopup::OnUpdate() {
    const float seconds = Clock::DeltaTime();
    if (spin.IsTurning()) {
        spin.Step(seconds);
        Find("RouletteContainer/RouletteBoardWrap").SetRotation(spin.Angle());
    }
    if (spin.IsDue() && !isResultShown) ShowResultWhenDue();
    TakeRewardStatus();
}

void RoulettePopup::TakeRewardStatus() {
    RewardedClip::TakeStatus(rewardStatus, loadFaildFlag, IronSourceManager::kRoulette, "m_roulette_id",
                             RouletteDao::rouletteId, [this] { RewardCallBack(); });
}

// The ways of closing go too, because `OnCloseButton` ignores a tap while the board turns.
void RoulettePopup::SetButtons(bool turning) {
    Node& container = Find("RouletteContainer");
    for (const char* hidden :
         {"Button/ButtonViewing", "CountIcon", "AttentionLabel", "HelpButton", "CloseButton", "CloseZoneButton"}) {
        container.Find(hidden).SetActive(!turning);
    }
    container.Find("Button/ButtonStop").SetActive(turning);
    container.Find("StopLabel").SetActive(turning);
}

// The flags and the old result are cleared before `ResultTask` starts, so that clearing can never
// wipe out the new answer. The board already turns while the request is on its way.
void RoulettePopup::RewardCallBack() {
    spin.Start();
    isResultIn = isSkipped = isResultShown = false;
    result.reset();
    StartTask(ResultTask());
    SetButtons(true);
}

Task RoulettePopup::ResultTask() {
    result = co_await RouletterResultDao::Using({{"m_roulette_id", RouletteDao::rouletteId}});
    // Set for a failed spin as well; a skip then reaches `ShowResultWhenDue`, which returns
    // because there is no result.
    isResultIn = true;
    if (result) {
        // The position counts in 120ths of a turn, so 30 is a quarter turn.
        spin.SetTarget(result->stopPosition);
        TXPermanentData::SetData(PrefsDataKey::REWARD_ROULETTE_DATE, result->playDate);
        TXPermanentData::SetData(PrefsDataKey::REWARD_ROULETTE_POPUP_FLAG, "0");
    } else {
        // Nothing was won: the board stops where it is and the roulette is loaded again, with the count the server
        // keeps. Falling back on the previous spin's result would show one prize as won twice.
        spin.Halt();
        // Keeps `OnUpdate` from asking for a result while the new load runs; `ShowTask` clears it
        // once that load has succeeded.
        isResultShown = true;
        SetRoulettePopup();
        co_return;
    }
    // A skip tapped before the answer came could only leave its mark, so it is honoured here.
    if (isSkipped) ShowResultWhenDue();
}

// A second tap, or one after the board has halted, does nothing. The stop button makes way for the
// skip, and the result follows once `OnUpdate` finds the spin due.
void RoulettePopup::OnClickStop() {
    if (!spin.IsTurning() || spin.IsStopping()) return;
    Node& container = Find("RouletteContainer");
    container.Find("Button/ButtonStop").SetActive(false);
    container.Find("Button/ButtonSkip").SetActive(true);
    container.Find<Label>("StopLabel").SetText(Message::RouletteSkipLabel);
    spin.Stop();
}

// The result shows as soon as this spin's answer is in; before that, the skip only waits for it.
void RoulettePopup::OnTapSkip() {
    isSkipped = true;
    Find("RouletteContainer/Button/ButtonSkip").SetActive(false);
    if (isResultIn) ShowResultWhenDue();
}

// Safe to call repeatedly: without a result it returns and leaves the flag down for a later call,
// and after the first showing it returns at once, so the prize is not counted in twice.
void RoulettePopup::ShowResultWhenDue() {
    if (isResultShown || !result) return;
    isResultShown = true;
    // A skip arrives while the board still turns, and start and close both refuse to act until it
    // has halted.
    spin.Halt();
    Find("RouletteContainer/Button/ButtonSkip").SetActive(false);
    SetResultContainer();
}

void RoulettePopup::SetResultContainer() {
    Node& shown = Find("ResultContainer");
    shown.SetActive(true);
    TweenAlpha::Begin(shown, 1, 0.3f).Restart(0, 1);
    // Coins go first: if a spin brings both, the picture and the text name the coins, while the
    // header still counts in both.
    const bool isPoint = result->point != 0;
    const char* unit = isPoint ? Message::Point : Message::Heart;
    shown.Find<Sprite>("PrizeImage")
        .SetSprite(Format("prize_{0}_{1}_en", isPoint ? POINT_TYPE : HEART_TYPE, result->rank));
    shown.Find<Label>("PrizeLabel").SetText(result->name);
    shown.Find<Label>("MsgLabel").SetText(Format(Message::RouletteResultMessage, unit));
    // The counters begin at the balances from before the spin, and `AddHeaderItem` adds the gain:
    // 120 before and 50 won ends at 170.
    shown.Find<CountUpLabel>("Header/PointContainer/PointLabel").SetParam(result->beforePoint, false);
    shown.Find<CountUpLabel>("Header/HeartContainer/HeartLabel").SetParam(result->beforeHeart, false);
    StartTask(AddHeaderItem(*result));
}

// The prize is taken when the result shows: the reader may close the result, and the next load clear `result`,
// before the header counts it in. A closed result shows no header; the balances are set all the same.
Task RoulettePopup::AddHeaderItem(RouletteResult won) {
    // Long enough for the 0.3 second fade of the result to finish before the header moves.
    co_await WaitSeconds(0.75f);
    // Worked out from the balance the server sent with the spin, not added to the current one: 100
    // free before and 50 won sets 150, whatever stood there.
    UserDao::freePoint = won.beforeFreePoint + won.point;
    UserDao::freeHeart = won.beforeFreeHeart + won.heart;
    if (!Find("ResultContainer").IsActiveSelf()) co_return;
    Node& header = Find("ResultContainer/Header");
    // One balance alone stands in the middle.
    const float apart = won.point != 0 && won.heart != 0 ? 82.0f : 0.0f;
    header.Find("PointContainer").position.x = -apart;
    header.Find("HeartContainer").position.x = apart;
    for (auto [container, gain, icon, label] : {std::tuple("PointContainer", won.point, "PointIcon", "PointLabel"),
                                                std::tuple("HeartContainer", won.heart, "HeartIcon", "HeartLabel")}) {
        if (gain == 0) continue;
        Node& part = header.Find(container);
        part.SetActive(true);
        part.Find<CountUpLabel>(label).AddParam(gain, true);
        auto& tween = part.Find<TweenScale>(icon);
        tween.SetEnabled(true);
        tween.Restart();
    }
}

void RoulettePopup::OnCloseResult() {
    Node& shown = Find("ResultContainer");
    // Hidden at once, because a waiting `AddHeaderItem` looks at this to decide whether to touch
    // the header.
    shown.SetActive(false);
    SetRoulettePopup();
    // Puts the icons back to the first frame of their tween, ready for the next prize.
    Find<TweenScale>("ResultContainer/Header/PointContainer/PointIcon").ResetToBeginning();
    Find<TweenScale>("ResultContainer/Header/HeartContainer/HeartIcon").ResetToBeginning();
}

void RoulettePopup::OnTapHelp() {
    if (!helpUrl.empty()) OpenWebPage(helpUrl);
}

void RoulettePopup::OnCloseButton() {
    // The turning check has to come first: a tap refused during a spin then leaves `isClose` down,
    // and the popup can still be closed later. After that, `isClose` lets a single tap through to
    // `ClosePopup`.
    if (spin.IsTurning() || std::exchange(isClose, true)) return;
    CommonPopupManager::ClosePopup();
}

/*
 * Fills a login bonus card with a cell for each day the data holds, picks the one whose number
 * equals the login count and celebrates it. SetData does the building in one pass and then starts
 * GetItemProcess, a timed chain from the stamp through the result animation to the header's
 * count-up. SetReward leaves today's gains in getPoint_ and getHeart_, which AddHeaderItem reads
 * at the end of that chain. The effect popups start an animation and hand its end to a callback.
 */
#include "app/rewards/SeriesBonusPopup.h"

#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/UserDao.h"
#include "app/rewards/BonusStampCell.h"
#include "app/rewards/CountUpLabel.h"
#include "app/rewards/RewardsMessage.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(SeriesBonusPopup);
REGISTER_COMPONENT(ComeBackBonusPopup);
REGISTER_COMPONENT(BeginnerLoginBonusPopup);
REGISTER_COMPONENT(BonusEffectPopup);
REGISTER_COMPONENT(ComeBackEffectPopup);

void SeriesBonusPopup::Describe(Binder<SeriesBonusPopup>& bind) {
    bind.Field("maxCellCnt", &SeriesBonusPopup::maxCellCnt);
    bind.Field("cellGrid", &SeriesBonusPopup::cellGrid_);
    bind.Field("cellBase", &SeriesBonusPopup::cellBase_);
    bind.Field("getItemContainer", &SeriesBonusPopup::getItemContainer_);
    bind.Field("headerPointContainer", &SeriesBonusPopup::headerPointContainer_);
    bind.Field("headerHeartContainer", &SeriesBonusPopup::headerHeartContainer_);
    bind.Handler("OnTapResultSkip", &SeriesBonusPopup::OnTapResultSkip);
    bind.Handler("OnCloseButton", &SeriesBonusPopup::OnCloseButton);
}

void SeriesBonusPopup::OnCreate() {
    // The base node holds the templates that AddCell clones, so it stays hidden itself. The
    // headers appear only for a gain, in AddHeaderItem.
    cellBase_->SetActive(false);
    headerPointContainer_->SetActive(false);
    headerHeartContainer_->SetActive(false);
}

void SeriesBonusPopup::SetData(const BonusSeriesDto& dto) {
    if (!dto.items || dto.items->empty()) {
        SetActive(false);
        return CommonPopupManager::ClosePopup();
    }
    Find<Label>("TermLabel").SetText(Format(Message::BonusTerm, dto.startDate, dto.endDate));
    int place = 0;
    for (const std::optional<BonusDayDto>& day : *dto.items) {
        ++place;
        // A missing day keeps its place number but gets no cell, so blanks start after the whole
        // list: 7 entries and a maximum of 10 give blanks 8, 9 and 10.
        if (!day) continue;
        BonusStampCell& cell = AddCell(&*day, day->getNumber);
        // With a login count of 3, days 1 and 2 pass true here, day 3 goes on to become today's
        // cell, and later days end with Init.
        cell.Init(*day, day->getNumber < dto.getLoginCount);
        if (day->getNumber != dto.getLoginCount) continue;
        todayStampCell_ = cell;
        SetReward(*day);
        if (hasStoryGuide_ && day->storyFlag == 1) StartTask(SetStoryGuide());
    }
    while (place < maxCellCnt) AddCell(nullptr, ++place).InitOtherCell();
    cellGrid_->Get<Arranger>().Reposition();
    // Comes after the loop because the task ends at once while todayStampCell_ is unset, as it
    // also does when no day matches the login count.
    StartTask(GetItemProcess());
}

// A type without a look of its own takes the first.
BonusStampCell& SeriesBonusPopup::AddCell(const BonusDayDto* day, int place) {
    // Templates are named by type number. "0" has to exist: it serves blank cells and types
    // without a template.
    const int type = day ? day->bonusType : 0;
    Node* base = cellBase_->TryFind(std::to_string(type));
    if (!base) base = &cellBase_->Find("0");
    Node& cell = base->Clone(*cellGrid_);
    cell.name = "StampCell" + std::to_string(place);
    cell.SetActive(true);
    cell.scale = {1, 1};
    return cell.Get<BonusStampCell>();
}

void SeriesBonusPopup::SetReward(const BonusDayDto& day) {
    // An item day brings neither hearts nor coins. A day with both gains records both for the
    // header, while the shared label ends with the coins text, written last.
    const bool reward = day.addHeart >= 1 || day.addPoint > 0;
    Label& pointHeartLabel = getItemContainer_->Find<Label>("TableItemName/GetPointHeartLabel");
    Label& itemLabel = getItemContainer_->Find<Label>("TableItemName/GetItemLabel");
    pointHeartLabel.SetActive(reward);
    itemLabel.SetActive(!reward);
    if (day.addHeart > 0) getItemContainer_->Find("HeartIcon").SetActive(true);
    if (day.addPoint > 0) {
        Node& coins = getItemContainer_->Find("PointIcon");
        coins.Get<Sprite>().SetSprite(POINT_ICON_NAME);
        coins.SetActive(true);
    }
    if (reward) {
        if (day.addHeart > 0) {
            getHeart_ = day.addHeart;
            pointHeartLabel.SetText(Format(Message::BonusHearts, day.addHeart));
        }
        if (day.addPoint > 0) {
            getPoint_ = day.addPoint;
            pointHeartLabel.SetText(Format(Message::BonusCoins, day.addPoint));
        }
    } else {
        itemLabel.SetText(day.addItemCount > 0 ? Format(Message::BonusItemCount, day.name, day.addItemCount)
                                               : day.name);
    }
    if (const std::string url = day.ImageFileName(); !url.empty()) {
        LazyLoadTexture::Show(getItemContainer_->Find<Picture>("GetItemTexture"), url);
    }
}

Task SeriesBonusPopup::SetStoryGuide() {
    // Counted from SetData and running beside the stamp sequence, not after it.
    co_await WaitSeconds(2.5);
    Node& guide = getItemContainer_->Find("StoryGuide");
    guide.SetActive(true);
    guide.Find<Label>("Label").SetText(Message::LoginBonusStoryGuide);
}

Task SeriesBonusPopup::GetItemProcess() {
    if (resultSkipped_ || !todayStampCell_) co_return;
    co_await WaitSeconds(1);
    // The animation reports its end through stampDone_, which the wait below watches, so the
    // result and the count-up follow the stamp.
    todayStampCell_->PlayStampAnimation(Bind([this] { stampDone_ = true; }));
    co_await WaitUntil([this] { return stampDone_; });
    PlayAnimationByIndex(AnimationIndex::GET_START);
    SetHeader();
}

void SeriesBonusPopup::PlayAnimationByIndex(AnimationIndex index) {
    Get<Animator>().SetTrigger(index == AnimationIndex::GET_START ? "Get_Start" : "Result_End");
}

// The balances that came with the bonus are those from before today's gain: the header counts up from them, and the
// gain goes into the free balances until the next reply brings the service's own.
void SeriesBonusPopup::SetHeader() {
    // Read before AddHeaderItem adds to the free balances, or the gain would count twice: from 500
    // with a gain of 30 the label goes to 530.
    headerPointContainer_->Find<CountUpLabel>("PointLabel").SetParam(UserDao::TotalPoint(), false);
    headerHeartContainer_->Find<CountUpLabel>("HeartLabel").SetParam(UserDao::Heart(), false);
    StartTask(AddHeaderItem(true));
}

Task SeriesBonusPopup::AddHeaderItem(bool immediate) {
    co_await WaitSeconds(0.75);
    for (auto [container, gain, icon, label] :
         {std::tuple(headerPointContainer_.Get(), getPoint_, "PointIcon", "PointLabel"),
          std::tuple(headerHeartContainer_.Get(), getHeart_, "HeartIcon", "HeartLabel")}) {
        // A gain of zero leaves its container hidden, as OnCreate set it.
        if (gain == 0) continue;
        container->SetActive(true);
        container->Find<CountUpLabel>(label).AddParam(gain, immediate);
        container->Find(icon).Get<TweenScale>().Restart();
    }
    UserDao::freePoint += getPoint_;
    UserDao::freeHeart += getHeart_;
}

void SeriesBonusPopup::OnTapResultSkip() {
    resultSkipped_ = true;
    PlayAnimationByIndex(AnimationIndex::GET_END);
    if (todayStampCell_) todayStampCell_->ShowStampImmediate();
}

void SeriesBonusPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

void ComeBackBonusPopup::OnCreate() {
    SeriesBonusPopup::OnCreate();
    // SetData reads this while going through the days, so it has to be set by then.
    hasStoryGuide_ = true;
    Find<Sprite>("Base/Title_Ribbon").SetSprite(TITLE_RIBBON_NAME);
    Find<Sprite>("Base/Title_Text").SetSprite(TITLE_TEXT_NAME);
}

void ComeBackEffectPopup::OnCreate() {
    Find<Sprite>("AnimRoot/Title_Text").SetSprite(TITLE_TEXT_NAME);
}

void BonusEffectPopup::Describe(Binder<BonusEffectPopup>& bind) {
    bind.Handler("Anim_End", &BonusEffectPopup::Anim_End);
}

void BonusEffectPopup::PlayEffect() {
    Get<Animator>().SetTrigger("StartTrigger");
}

void BonusEffectPopup::Anim_End() {
    // The callback is moved out before it runs, so a second Anim_End does nothing and the callback
    // may set a new one without losing it.
    if (onAnimationEnd) std::exchange(onAnimationEnd, {})();
}

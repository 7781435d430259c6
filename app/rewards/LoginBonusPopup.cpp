#include "app/rewards/LoginBonusPopup.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/StringUtility.h"
#include "app/data/MasterDao.h"
#include "app/rewards/BonusStampCell.h"
#include "app/rewards/CountUpLabel.h"
#include "app/rewards/RewardsMessage.h"
#include "app/rewards/RewardsPaths.h"
#include "app/rewards/roulette/RoulettePopup.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(LoginBonusPopup);
REGISTER_COMPONENT(LoginBonusSetPopup);

void LoginBonusPopup::Describe(Binder<LoginBonusPopup>& bind) {
    bind.Field("cellGrid", &LoginBonusPopup::cellGrid_);
    bind.Field("cellBase", &LoginBonusPopup::cellBase_);
    bind.Field("getPointContainer", &LoginBonusPopup::getPointContainer_);
    bind.Field("getHeartContainer", &LoginBonusPopup::getHeartContainer_);
    bind.Field("headerPointContainer", &LoginBonusPopup::headerPointContainer_);
    bind.Field("headerHeartContainer", &LoginBonusPopup::headerHeartContainer_);
    bind.Field("lotObjectList", &LoginBonusPopup::lotObjectList_);
    bind.Field("lotEffectList", &LoginBonusPopup::lotEffectList_);
    bind.Field("resultEffectList", &LoginBonusPopup::resultEffectList_);
    bind.Field("mLoginBonusLot", &LoginBonusPopup::mLoginBonusLot_);
    bind.Field("mLoginBonusBase", &LoginBonusPopup::mLoginBonusBase_);
    bind.Handler("OnTapAppearSkip", &LoginBonusPopup::OnTapAppearSkip);
    bind.Handler("OnTapResultSkip", &LoginBonusPopup::OnTapResultSkip);
    bind.Handler("OnRewardButton", &LoginBonusPopup::OnRewardButton);
    bind.Handler("OnCloseButton", &LoginBonusPopup::OnCloseButton);
    bind.Handler("Anim_CompleteAppaer", &LoginBonusPopup::Anim_CompleteAppaer);
    bind.Handler("Anim_CompleteResultStart", &LoginBonusPopup::Anim_CompleteResultStart);
    bind.Handler("Anim_SetStamp", &LoginBonusPopup::Anim_SetStamp);
    bind.Handler("Anim_AddHeaderPoint", &LoginBonusPopup::Anim_AddHeaderPoint);
}

void LoginBonusPopup::SetData(const LoginBonusDto& dto, int prevPoint, int prevHeart) {
    dto_ = dto;
    if (!dto_.GetLoginBonusInfo) return CommonPopupManager::ClosePopup();
    const GetLoginBonusInfoDto& info = Info();

    cellBase_->SetActive(false);
    for (const auto& [day, type] : dto_.LoginBonusList) {
        if (day < 1) continue;
        Node& node = cellBase_->Clone(*cellGrid_);
        node.name = "StampCell" + std::to_string(day);
        node.SetActive(true);
        auto& cell = node.Get<BonusStampCell>();
        cell.Init(type.BonusType, day, day < info.GetLoginCount);
        if (day == info.GetLoginCount) todayStampCell_ = cell;
    }
    cellGrid_->Get<Arranger>().Reposition();

    getPointContainer_->SetActive(info.AddPoint >= 1);
    getHeartContainer_->SetActive(info.AddPoint < 1 && info.AddHeart >= 1);
    if (info.AddPoint >= 1) {
        getPointContainer_->Find("Sprite").SetActive(false);
        getPointContainer_->Find<Label>("Label").SetText(std::to_string(info.AddPoint));
    } else if (info.AddHeart >= 1) {
        getHeartContainer_->Find("Sprite").SetActive(false);
        getHeartContainer_->Find<Label>("Label").SetText(Format(Message::BonusHearts, info.AddHeart));
    }

    headerPointContainer_->Find<CountUpLabel>("PointLabel").SetParam(prevPoint, false);
    headerHeartContainer_->Find<CountUpLabel>("HeartLabel").SetParam(prevHeart, false);
    headerPointContainer_->SetActive(false);
    headerHeartContainer_->SetActive(false);

    Node& texts = resultEffectList_->Find("3/Text");
    texts.Find("Text1").position = {-55, 47};
    texts.Find("Text2").position = {58, 47};
    texts.Find("Text3").position = {0, -18};

    if (!MasterDao::functionDao.isEnableReward() || !MasterDao::functionDao.isEnableRewardRoulette()) {
        if (Node* button = TryFind("Result/RewardButton")) {
            TweenProperty::Alpha::Write(*button, 0);
            button->Get<TapArea>().SetEnabled(false);
        }
    }

    ShowOnly(*lotObjectList_, info.BonusType);
    ShowOnly(*lotEffectList_, info.BonusType);
    if (info.BonusType >= 0 && info.BonusType <= 2) {
        StartTask(
            loginBonusImageLoadAndSet(mLoginBonusLot_->Find("Lot_" + std::to_string(info.BonusType)), info.LotImage));
    }
    StartTask(loginBonusImageLoadAndSet(mLoginBonusBase_->Find("Title_heart"), info.HeartImage));
    StartTask(loginBonusImageLoadAndSet(mLoginBonusBase_->Find("Title_Text"), info.TextImage));
    StartTask(loginBonusImageLoadAndSet(mLoginBonusBase_->Find("Background"), info.BackgroundImage));

    PlayAnimationByIndex(AnimationIndex::APPEAR);
}

void LoginBonusPopup::ShowOnly(Node& list, int index) {
    for (Node* child : list.Children()) child->SetActive(child->name == std::to_string(index));
}

// The built-in picture stays unless the server's arrives.
Task LoginBonusPopup::loginBonusImageLoadAndSet(Ref<Node> target, std::optional<std::string> path) {
    Sprite& sprite = target->Get<Sprite>();
    sprite.SetEnabled(true);
    if (!path) co_return;
    TexturePtr texture = co_await CommonWebRequest::Texture(*path);
    if (!texture || !target) co_return;
    Picture& picture = target->Find<Picture>("Texture");
    picture.texture = texture;
    TweenProperty::Alpha::Write(picture.GetNode(), 1);
    target->Get<Sprite>().SetEnabled(false);
}

void LoginBonusPopup::PlayAnimationByIndex(AnimationIndex index) {
    static constexpr const char* kTriggers[] = {"Appear", "Result_Start", "Result_End", "Result_Skip"};
    const auto i = static_cast<std::size_t>(index);
    if (i < std::size(kTriggers)) Get<Animator>().SetTrigger(kTriggers[i]);
}

void LoginBonusPopup::Anim_CompleteAppaer() {
    PlayAnimationByIndex(AnimationIndex::RESULT_START);
}

void LoginBonusPopup::OnTapAppearSkip() {
    PlayAnimationByIndex(AnimationIndex::RESULT_START);
}

void LoginBonusPopup::Anim_CompleteResultStart() {
    ShowOnly(*resultEffectList_, Info().DisplayType);
    headerPointContainer_->SetActive(Info().AddPoint != 0);
    headerHeartContainer_->SetActive(Info().AddHeart != 0);
    StartTask(WaitResultEnd(Info().DisplayType == 3 ? 2.0f : 0.75f));
}

Task LoginBonusPopup::WaitResultEnd(float seconds) {
    if (resultSkipped_) co_return;
    co_await WaitSeconds(seconds);
    if (!resultSkipped_) PlayAnimationByIndex(AnimationIndex::RESULT_END);
}

void LoginBonusPopup::Anim_SetStamp() {
    if (!resultSkipped_ && todayStampCell_) todayStampCell_->PlayStampAnimation();
}

void LoginBonusPopup::Anim_AddHeaderPoint() {
    if (!resultSkipped_) AddHeaderPoint(false);
}

void LoginBonusPopup::AddHeaderPoint(bool immediate) {
    if (std::exchange(isHeaderAdded_, true)) return;
    for (auto [container, gain, icon, label] :
         {std::tuple(headerPointContainer_.Get(), Info().AddPoint, "PointIcon", "PointLabel"),
          std::tuple(headerHeartContainer_.Get(), Info().AddHeart, "HeartIcon", "HeartLabel")}) {
        if (gain == 0) continue;
        auto& count = container->Find<CountUpLabel>(label);
        count.SetParam(gain + count.afterParam, immediate);
        if (!immediate) container->Find(icon).Get<TweenScale>().Restart();
    }
}

void LoginBonusPopup::OnTapResultSkip() {
    resultSkipped_ = true;
    PlayAnimationByIndex(AnimationIndex::SKIP_RESULT);
    AddHeaderPoint(true);
    if (todayStampCell_) todayStampCell_->ShowStampImmediate();
    ShowOnly(*resultEffectList_, Info().DisplayType);
    for (Node* effect : resultEffectList_->Children()) {
        if (auto* animator = effect->IsActiveSelf() ? effect->TryGet<Animator>() : nullptr) animator->ShowAtEnd();
    }
}

void LoginBonusPopup::OnRewardButton() {
    CommonPopupManager::ShowPopup<RoulettePopup>(KestleConfig::POPUP_ROULETTE, CommonPopupManager::ClosePopup)
        .SetRoulettePopup();
}

void LoginBonusPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

void LoginBonusSetPopup::Describe(Binder<LoginBonusSetPopup>& bind) {
    bind.Handler("OnCloseButton", &LoginBonusSetPopup::OnCloseButton);
}

void LoginBonusSetPopup::OnCreate() {
    Find<Label>("ContentHeader/Label").SetText(Message::LoginBonusSet);
    Label& content = Find<Label>("Label");
    content.fontSize = 25;
    content.SetText("");
}

namespace {

/// The line of one item, or empty when it gained nothing.
std::string SetLine(const LoginBonusSetItemlDto& item) {
    using namespace Message;
    const bool coins = item.addPoint >= 1, hearts = !coins && item.addHeart >= 1;
    if (!coins && !hearts && item.getItemName.empty()) return "";
    switch (item.itemType) {
        case LoginBonusSetPopup::LOGIN_BONUS_SET_ITEM_TYPE_LOGIN:
            return coins    ? Format(LoginBonusSetNormalLoginGetPoint, item.loginCount, item.addPoint)
                   : hearts ? Format(LoginBonusSetNormalLoginGetHeart, item.loginCount, item.addHeart)
                            : Format(LoginBonusSetNormalLoginGetItem, item.loginCount, item.getItemName);
        case LoginBonusSetPopup::LOGIN_BONUS_SET_ITEM_TYPE_TOTAL:
            return coins    ? Format(LoginBonusSetTotalLoginGetPoint, item.loginCount, item.addPoint)
                   : hearts ? Format(LoginBonusSetTotalLoginGetHeart, item.loginCount, item.addHeart)
                            : Format(LoginBonusSetTotalLoginGetItem, item.loginCount, item.getItemName);
        case LoginBonusSetPopup::LOGIN_BONUS_SET_ITEM_TYPE_COMPLETE:
            return coins    ? Format(LoginBonusSetCompleteLoginGetPoint, item.addPoint)
                   : hearts ? Format(LoginBonusSetCompleteLoginGetHeart, item.addHeart)
                            : Format(LoginBonusSetCompleteLoginGetItem, item.getItemName);
        default: return "";
    }
}

}  // namespace

void LoginBonusSetPopup::ShowPopup(const LoginBonusSalesDto& dto) {
    Find<Label>("TermLabel")
        .SetText(Format(Message::LoginBonusSetTerm, StringUtility::GetFormattedAmericanStyleDate(dto.startDate),
                        StringUtility::GetFormattedAmericanStyleDate(dto.endDate)));
    std::string groups[3];
    bool coinMark = false, heartMark = false, completeMark = false;
    int completeCount = 0;
    for (const LoginBonusSetItemlDto& item : dto.loginBonusSetItemList) {
        const std::string line = SetLine(item);
        if (line.empty()) continue;
        groups[item.itemType - 1] += line;
        if (item.itemType == LOGIN_BONUS_SET_ITEM_TYPE_LOGIN) {
            coinMark |= item.addPoint >= 1;
            heartMark |= item.addPoint < 1 && item.addHeart >= 1;
        } else if (item.itemType == LOGIN_BONUS_SET_ITEM_TYPE_COMPLETE) {
            completeMark = true;
            completeCount = item.loginCount;
        }
    }
    std::string display;
    for (const std::string& group : groups) {
        if (!group.empty()) display += group + "\n";
    }
    Find<Label>("Label").SetText(display + Message::LoginBonusSetGet);

    Label& next = Find<Label>("NextLabel");
    next.SetText(dto.countDownTotalBonus >= 1
                     ? Format(Message::LoginBonusSetCountDownTotalBonus, dto.countDownTotalBonus)
                 : dto.countDownCompleteBonus >= 1
                     ? Format(Message::LoginBonusSetCountDownCompleteBonus, dto.countDownCompleteBonus)
                     : "");
    Node& footer = Find("FooterLabel");
    if (completeMark) {
        footer.Get<Label>().SetText(Format(Message::LoginBonusSetCompleteLogin, completeCount));
        next.SetActive(false);
        footer.position.y = COMPLETE_MESSAGE_POSITION_Y;
    } else {
        footer.Get<Label>().SetText(Message::LoginBonusSetTommorowLogin);
    }

    Sprite& icon = Find<Sprite>("ContentHeader/Icon");
    if (heartMark) {
        icon.SetSprite("info_icon_heart");
        Find<Sprite>("ContentHeader").color = GetColor("#FFC332FF");
    } else {
        icon.SetSprite("info_icon_point_en");
        icon.SetActive(coinMark);
    }
}

Color LoginBonusSetPopup::GetColor(const std::string& colorCode) {
    return Color::Parse(colorCode).value_or(Color{0, 0, 0, 0});
}

void LoginBonusSetPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

#include "app/rewards/RewardsOpeners.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/rewards/GiftGetPopup.h"
#include "app/rewards/LoginBonusPopup.h"
#include "app/rewards/RewardsPaths.h"
#include "app/rewards/SeriesBonusPopup.h"
#include "app/rewards/challenge/ChallengePopup.h"
#include "platform/core/Scene.h"

namespace {

constexpr char kBeginnerEffect[] = "Prefabs/Popup/BeginnerLoginBonusEffectPopup";
constexpr char kBeginnerCard[] = "Prefabs/Popup/BeginnerLoginBonusPopup";
constexpr char kComeBackEffect[] = "Prefabs/Popup/ComeBackEffectPopup";
constexpr char kComeBackCard[] = "Prefabs/Popup/ComeBackBonusPopup";
constexpr char kLoginBonusSet[] = "Prefabs/Popup/LoginBonusSetPopup";

}  // namespace

void OpenMissions(Action close) {
    CommonPopupManager::ShowPopup<ChallengePopup>(KestleConfig::POPUP_CHALLENGE, std::move(close));
}

void RefreshMissions() {
    if (Scene::Single<ChallengePopup>()) ChallengePopup::Refresh();
}

void OpenGiftReceipt(int points, int hearts) {
    CommonPopupManager::ShowPopup<GiftGetPopup>(KestleConfig::POPUP_GIFT_GET).ShowGiftGetPopup(points, hearts);
}

void OpenBonusSeriesDay(BonusSeries series, const BonusSeriesDto& day, Action close) {
    const bool isBeginner = series == BonusSeries::Beginner;
    const char* card = isBeginner ? kBeginnerCard : kComeBackCard;
    Action showCard = [day, card, close = std::move(close)] {
        CommonPopupManager::ShowPopup<SeriesBonusPopup>(card, close).SetData(day);
    };
    if (day.getLoginCount != 1) return showCard();
    auto& effect = CommonPopupManager::ShowPopup<BonusEffectPopup>(isBeginner ? kBeginnerEffect : kComeBackEffect);
    effect.onAnimationEnd = [showCard] {
        CommonPopupManager::ClosePopup();
        showCard();
    };
}

void OpenLoginBonus(const LoginBonusDto& bonus, int coinsBefore, int heartsBefore, Action close) {
    CommonPopupManager::ShowPopup<LoginBonusPopup>(KestleConfig::POPUP_LOGIN_BONUS, std::move(close))
        .SetData(bonus, coinsBefore, heartsBefore);
}

void OpenLoginBonusSet(const LoginBonusSalesDto& set, Action close) {
    CommonPopupManager::ShowPopup<LoginBonusSetPopup>(kLoginBonusSet, std::move(close)).ShowPopup(set);
}

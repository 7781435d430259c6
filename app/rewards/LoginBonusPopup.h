// The daily login bonus: the month's stamp card, today's draw (normal, silver or gold) and gain, and the balance
// header counting up to the new totals. Its clips call the Anim_ handlers; the reader may skip to the result.
#pragma once

#include "app/data/home/BonusRecords.h"
#include "platform/core/Binder.h"

class BonusStampCell;
class CountUpLabel;

class LoginBonusPopup : public Component {
public:
    static void Describe(Binder<LoginBonusPopup>& bind);

    enum class BOUNUS_TYPE { NORMAL, SILVER, GOLD };
    enum class AnimationIndex { APPEAR, RESULT_START, RESULT_END, SKIP_RESULT };

    /// `prevPoint` and `prevHeart` are the balances before this bonus.
    void SetData(const LoginBonusDto& dto, int prevPoint, int prevHeart);
    void PlayAnimationByIndex(AnimationIndex index);
    void OnTapResultSkip();

private:
    void OnTapAppearSkip();
    void OnRewardButton();
    void OnCloseButton();
    void Anim_CompleteAppaer();
    void Anim_CompleteResultStart();
    void Anim_SetStamp();
    void Anim_AddHeaderPoint();
    Task WaitResultEnd(float seconds);
    void AddHeaderPoint(bool immediate);
    void ShowOnly(Node& list, int index);
    Task loginBonusImageLoadAndSet(Ref<Node> target, std::optional<std::string> path);
    const GetLoginBonusInfoDto& Info() const { return *dto_.GetLoginBonusInfo; }

    Ref<Node> cellGrid_, cellBase_, getPointContainer_, getHeartContainer_, headerPointContainer_,
        headerHeartContainer_, lotObjectList_, lotEffectList_, resultEffectList_, mLoginBonusLot_, mLoginBonusBase_;
    Ref<BonusStampCell> todayStampCell_;
    LoginBonusDto dto_;
    bool resultSkipped_ = false;
    /// Today's gain goes into the header once, by the clip or by the skip, whichever comes first: added by both, the
    /// header would show the reader a balance with the gain counted twice.
    bool isHeaderAdded_ = false;
};

/// What a running login-bonus set gave today, and how far its next bonus is.
class LoginBonusSetPopup : public Component {
public:
    static void Describe(Binder<LoginBonusSetPopup>& bind);

    static constexpr int LOGIN_BONUS_SET_ITEM_TYPE_LOGIN = 1, LOGIN_BONUS_SET_ITEM_TYPE_TOTAL = 2,
                         LOGIN_BONUS_SET_ITEM_TYPE_COMPLETE = 3;
    static constexpr float COMPLETE_MESSAGE_POSITION_Y = -87.0f;

    void ShowPopup(const LoginBonusSalesDto& dto);
    /// An HTML colour text; all zero when it cannot be read.
    static Color GetColor(const std::string& colorCode);

protected:
    void OnCreate() override;

private:
    void OnCloseButton();
};

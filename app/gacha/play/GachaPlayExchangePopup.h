// The last question before a draw: what it costs (hearts, or one coupon) and whether to skip the animation. It sends
// one play and, by the server's answer, opens the draw, the result, or a message with the way back.
#pragma once

#include "app/core/scene/SceneName.h"
#include "platform/core/Binder.h"

class GachaPlayExchangePopup : public Component {
public:
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0;

    static void Describe(Binder<GachaPlayExchangePopup>& bind);

    void ShowPopup(int gachaSeriesId, int gachaType, int playNumber, int cost);
    void ShowCouponUsePopup(int gachaSeriesId, int gachaType, int playNumber, int couponMGetItemId,
                            const std::string& couponName, int couponCount);

    void OnSkipEffectCheck();
    void OnGachaPlayExecute();
    void OnCloseButton();

    /// The scene that follows a refused play, and what the reader is told.
    struct Refusal {
        const char* message;
        SceneName next;
    };
    static Refusal RefusalOf(int playStatus);

    int skipEffectFlag = FLAG_OFF;

private:
    void Keep(int gachaSeriesId, int gachaType, int playNumber);
    void ShowSkipBox();
    Task Play();

    int sendGachaSeriesId_ = 0, sendGachaType_ = 0, sendPlayNumber_ = 0;
    int sendCouponMGetItemId_ = 0, sendCouponUseNumber_ = 0;
    bool isPlay_ = false, isRoll_ = false, isClose_ = false;
};

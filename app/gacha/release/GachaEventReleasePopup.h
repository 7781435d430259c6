// Unlocking a past event for Coins: the explanation with the reader's Coins and the price, which offers the shop when
// they are too few, and the confirmation that posts the unlock and says how it went.
#pragma once

#include "platform/core/Binder.h"

class GachaEventReleasePopup : public Component {
public:
    static void Describe(Binder<GachaEventReleasePopup>& bind);

    void ShowGachaEventReleasePopup(int gachaSeriesId, int backNumberReleasePoint, std::string bannerImageUrl,
                                    std::string gachaSeriesTitle);
    void OnExchangeReleaseButton(int gachaSeriesId, int backNumberReleasePoint, std::string title);
    void OnCloseButton();

protected:
    void OnCreate() override;
};

class GachaReleaseExchangePopup : public Component {
public:
    enum ReleaseExchangeStatus { Release = 0, Failed = 1, Impossible = 2 };

    static void Describe(Binder<GachaReleaseExchangePopup>& bind);

    void ShowPopup(int gachaSeriesId, int backNumberReleasePoint, std::string title);
    void OnGachaPlayExecute();
    void OnCloseButton();

    int useStatus = Impossible;

private:
    Task StartPostGachaRelease();
    void GachaReleaseSuccess();
    void GachaPlayFailure(int releaseStatus);

    int sendGachaSeriesId_ = 0;
    std::string gachaEventTitle_;
    bool isClose_ = false;
};

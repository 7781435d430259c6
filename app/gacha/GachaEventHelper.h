// Offers the room's bonus chance once after a draw that the server marked for it, to readers without a pass: when they
// leave the result or the item list, close an item's detail there, or come back from a story begun in a detail.
#pragma once

#include "platform/core/Binder.h"

class GachaEventHelper : public Component {
public:
    static void Describe(Binder<GachaEventHelper>&) {}

    /// Whether leaving now should show the offer instead.
    static bool CheckShowBonusChancePopup();
    static void ShowBonusChancePopup(int gachaSeriesId);
    static void ShowBonusChancePopupItemClose(int gachaSeriesId, bool getFlag, int itemType);
    static Task ShowBonusChancePopupSceneStart(int gachaSeriesId);
    /// For an exit: true when it showed the offer, and the exit must not happen on this tap.
    static bool OfferInstead(int gachaSeriesId);
};

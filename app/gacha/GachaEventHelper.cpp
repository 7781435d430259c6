/*
 * Shows the bonus chance at most once for each time MYROOM_BONUS_POPUP_DISPLAY_FLAG is set to 1,
 * since both paths to the popup put the flag back to 0 before opening it. Exits go through
 * OfferInstead, a closing item detail and a starting scene through their own entry points.
 */
#include "app/gacha/GachaEventHelper.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/UserDao.h"
#include "app/gacha/GachaDao.h"
#include "app/gacha/GachaKeys.h"
#include "app/myroom/MyRoomOpeners.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(GachaEventHelper);

namespace {

void Show(int gachaSeriesId) {
    OpenBonusChance(gachaSeriesId);
}

}  // namespace

bool GachaEventHelper::CheckShowBonusChancePopup() {
    return !UserDao::IsSubscriptionMember() && SessionData::Get(MYROOM_BONUS_POPUP_DISPLAY_FLAG) == 1 &&
           (IsRunningScene(SceneName::GachaEventResultScene) || IsRunningScene(SceneName::GachaEventItemListScene));
}

// Tests the flag alone; membership and scene are left to the callers.
void GachaEventHelper::ShowBonusChancePopup(int gachaSeriesId) {
    if (SessionData::Get(MYROOM_BONUS_POPUP_DISPLAY_FLAG) != 1) return;
    SessionData::Set(MYROOM_BONUS_POPUP_DISPLAY_FLAG, 0);
    Show(gachaSeriesId);
}

void GachaEventHelper::ShowBonusChancePopupItemClose(int gachaSeriesId, bool getFlag, int itemType) {
    // Closing a story item leaves the flag standing, so a scene start or an exit can still make
    // the offer.
    if (gachaSeriesId == 0 || !getFlag || itemType == GachaPlayDao::GET_ITEM_TYPE_STORY) return;
    if (UserDao::IsSubscriptionMember()) return;
    ShowBonusChancePopup(gachaSeriesId);
}

Task GachaEventHelper::ShowBonusChancePopupSceneStart(int gachaSeriesId) {
    if (gachaSeriesId == 0 || UserDao::IsSubscriptionMember() ||
        SessionData::Get(GACHA_ITEM_DETAIL_STORY_PLAY_FLAG) != 1)
        co_return;
    // Used up even when no offer is due, so that a later scene start does not take it for a new
    // return from a story.
    SessionData::Set(GACHA_ITEM_DETAIL_STORY_PLAY_FLAG, 0);
    if (SessionData::Get(MYROOM_BONUS_POPUP_DISPLAY_FLAG) != 1) co_return;
    // Cleared before the wait, or an exit tapped within those 0.3 seconds would show the offer as
    // well.
    SessionData::Set(MYROOM_BONUS_POPUP_DISPLAY_FLAG, 0);
    co_await WaitSeconds(0.3);
    Show(gachaSeriesId);
}

bool GachaEventHelper::OfferInstead(int gachaSeriesId) {
    if (gachaSeriesId == 0 || !CheckShowBonusChancePopup()) return false;
    ShowBonusChancePopup(gachaSeriesId);
    return true;
}

/*
 * Thin entry points that keep popup classes and scene order out of the calling features.
 * DrawAtOnce does the most: it plays, then either reports a refusal or hands the series id to the
 * result scene through SessionData.
 */
#include "app/gacha/GachaOpeners.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/gacha/GachaDao.h"
#include "app/gacha/GachaEventHelper.h"
#include "app/gacha/GachaPaths.h"
#include "app/gacha/itemdetail/GachaItemDetailPopup.h"
#include "app/gacha/play/GachaPlayExchangePopup.h"
#include "platform/core/Scene.h"

void OpenItemDetail(int getItemId, int releaseFlag, bool isTrialMusic, std::string playingMusic) {
    CommonPopupManager::ShowPopup<GachaItemDetailPopup>(KestleConfig::POPUP_GACHA_ITEM_DETAIL)
        .ShowItemDetailPopupTask(getItemId, releaseFlag, isTrialMusic, std::move(playingMusic));
}

bool OfferBonusChanceInstead(int gachaSeriesId) {
    return GachaEventHelper::OfferInstead(gachaSeriesId);
}

Task DrawAtOnce(int gachaId, int type, int playNumber) {
    // Without this, Using would post nothing while an earlier reply is held, and the last draw
    // would pass for a new one.
    GachaPlayDao::Reset();
    // The two zeros stand for no coupon and a coupon count of none.
    if (!co_await GachaPlayDao::Using(gachaId, type, playNumber, 0, 0)) co_return;
    if (GachaPlayDao::playStatus != 0) {
        const auto top = [] { Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TopScene)); };
        CommonPopupManager::ShowSmallPopupMessage(GachaPlayExchangePopup::RefusalOf(GachaPlayDao::playStatus).message,
                                                  {Message::OK, [] { CommonPopupManager::ClosePopup(); }}, top);
        co_return;
    }
    // Stored before the load, because LoadScene is given no id to pass on.
    SessionData::Set(SessionDataKey::GACHA_EVENT_SCENE_GACHA_ID, gachaId);
    co_await CommonSceneManager::LoadScene(SceneName::GachaEventResultScene);
}

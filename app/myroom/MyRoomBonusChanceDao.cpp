/*
 * Fetches one gacha series' bonus figures into static fields that all callers share.
 */
#include "app/myroom/MyRoomBonusChanceDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/myroom/MyRoomPaths.h"
#include "framework/Debug.h"

Task MyRoomBonusChanceDao::Using(int mGachaSeriesId) {
    if (isDone) co_return;
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_MYROOM_BONUS_CHANCE, {{"m_gacha_series_id", mGachaSeriesId}});
    if (!reply) co_return;
    // Set before the body is looked at, so an unreadable reply also counts as taken in and is not
    // asked for again until Reset.
    isDone = true;
    if (!reply->IsObject()) co_return;
    try {
        reply->Optional("bonus_free_play_count", bonusFreePlayCount);
        reply->Optional("bonus_heart_number", bonusHeartNumber);
    } catch (const JsonError& error) {
        Debug::LogError("データ取得失敗（インターフェースが異なる）");
        Debug::LogException(error);
    }
}

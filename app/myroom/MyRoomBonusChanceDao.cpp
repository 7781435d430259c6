#include "app/myroom/MyRoomBonusChanceDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "framework/Debug.h"

Task MyRoomBonusChanceDao::Using(int mGachaSeriesId) {
    if (isDone) co_return;
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_MYROOM_BONUS_CHANCE, {{"m_gacha_series_id", mGachaSeriesId}});
    if (!reply) co_return;
    isDone = true;
    if (!reply->IsObject()) co_return;
    try {
        int freePlays = bonusFreePlayCount, hearts = bonusHeartNumber;
        if ((*reply)["bonus_free_play_count"].HasValue()) freePlays = (*reply)["bonus_free_play_count"].ToInt();
        if ((*reply)["bonus_heart_number"].HasValue()) hearts = (*reply)["bonus_heart_number"].ToInt();
        bonusFreePlayCount = freePlays;
        bonusHeartNumber = hearts;
    } catch (const std::runtime_error& error) {
        Debug::LogError("データ取得失敗（インターフェースが異なる）");
        Debug::LogException(error);
    }
}

/*
 * Posts the two strings it is given unless the throttle holds them back; the interval is fixed,
 * where error and tap logs take one as an argument.
 */
#include "app/data/logs/PushLogDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/logs/Throttle.h"

Task PushLogDao::DoPushLogCallPostAPI(std::string reserveId, std::string wakeupType) {
    if (!PassThrottle(lastPushLogCallTime, PUSH_LOG_CALL_INTERVAL)) co_return;
    co_await CommonWebRequest::AsynchronousAPI(KestleConfig::API_POST_PUSH_LOG,
                                               {{"reserve_id", reserveId}, {"wakeup_type", wakeupType}});
}

/*
 * Posts a log message once the throttle allows it; the time is noted before the send, whatever its
 * outcome.
 */
#include "app/data/logs/LogCallDao.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/data/logs/Throttle.h"

Task LogCallDao::DoLogCallPostAPI(std::string message, LOG_TYPE type, float interval) {
    if (!PassThrottle(lastLogCallTime, interval)) co_return;
    co_await CommonWebRequest::AsynchronousAPI("/api/log_call_api.php", {{"content", message}, {"log_type", type}});
}

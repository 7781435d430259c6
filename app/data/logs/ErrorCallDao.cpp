/*
 * Posts an error report if the throttle lets it through; a report that is held back is lost, not
 * queued.
 */
#include "app/data/logs/ErrorCallDao.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/data/logs/Throttle.h"

Task ErrorCallDao::DoErrorCallPostAPI(std::string message, ERROR_TYPE type, float interval) {
    if (!PassThrottle(lastErrorCallTime, interval)) co_return;
    co_await CommonWebRequest::AsynchronousAPI("/api/error_call_api.php", {{"content", message}, {"error_type", type}});
}

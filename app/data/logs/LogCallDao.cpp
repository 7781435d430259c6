#include "app/data/logs/LogCallDao.h"

#include <map>

#include "app/core/net/CommonWebRequest.h"
#include "app/data/logs/Throttle.h"

Task LogCallDao::DoLogCallPostAPI(std::string message, LOG_TYPE type, float interval) {
    // Each kind keeps its own time, so that the tap log of a banner does not swallow its experiment's log.
    static std::map<LOG_TYPE, Throttle> throttles;
    if (!throttles[type].Pass(interval)) co_return;
    co_await CommonWebRequest::AsynchronousAPI("/api/log_call_api.php", {{"content", message}, {"log_type", type}});
}

// Events and reports from the app. Nothing is kept of them; tests read them from the list of calls.
#include "sample/server/core/Feature.h"

namespace {

// Logs run beside other calls, so a user block in their replies could arrive late and undo a newer one.
const Feature kLogs([](Routes& routes) {
    for (std::string name : {"event_log", "error_call", "log_call", "push_log_call"}) {
        routes.Api("/api/" + name + "_api.php", Acknowledge, {.anyone = true, .quiet = true});
    }
});

}  // namespace

// How a call that is made only once has ended.
#pragma once

#include "framework/api/ApiInfo.h"

namespace Tarnix {

struct ApiOutcome {
    bool success = false;
    Json data;
    /// `Exception` also when the same call was running already; `None` when the server answered but declined.
    ErrorStatus errorStatus = ErrorStatus::None;
};

}  // namespace Tarnix

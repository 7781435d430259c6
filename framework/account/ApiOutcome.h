// How a call that is made only once has ended.
#pragma once

#include <functional>

#include "framework/api/ApiInfo.h"

namespace Tarnix {

struct ApiOutcome {
    bool success = false;
    Json data;
    /// `Exception` also when the same call was running already; `None` when the server answered but declined.
    ErrorStatus errorStatus = ErrorStatus::None;
};

/// Told the same outcome, once, by a call that also returns it; may be empty.
using OutcomeCallback = std::function<void(bool success, const Json& data, ErrorStatus errorStatus)>;

}  // namespace Tarnix

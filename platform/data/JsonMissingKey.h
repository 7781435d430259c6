// The error of a member that was required and is not there, for a reader that treats it apart from other bad values.
#pragma once

#include "platform/data/Json.h"

struct JsonMissingKey : JsonError {
    using JsonError::JsonError;
};

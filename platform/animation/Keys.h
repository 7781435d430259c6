// The "time: value" lists that curves, gradients and clips are written as.
#pragma once

#include "platform/core/Binder.h"

struct KeyText {
    float time;
    FieldText value;
};

/// At least one key, with times that never fall. Throws `ContentError`.
std::vector<KeyText> SplitKeys(FieldText field, char separator);

// A test's own local service must end well when the test lets it go: one that does not (the leak checker of a
// sanitizer build found a leak in it, or it had to be killed) fails the test.
#pragma once

#include <gtest/gtest.h>

#include "tools/drive/Service.h"

inline const bool kServiceEndIsChecked = [] {
    Service::SetFailureHandler([](const std::string& why) { ADD_FAILURE() << why; });
    return true;
}();

// Shares a story, with a link to the app, through the system.
#pragma once

#include <string>

namespace SNSShare {

void ShareSNS(const std::string& gstoryName);

}  // namespace SNSShare

// The stand-in for a phone's platform account service, and the link between such an account and a reader.
#pragma once

#include "sample/server/core/Call.h"

// Whether the provider below gave out this token for this account.
bool IsGenuinePlatformCredential(Call& call, const std::string& userId, const std::string& token);

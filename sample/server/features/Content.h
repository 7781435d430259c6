// The content host.
#pragma once

#include "sample/server/core/Call.h"

// The file of the content tree at that path, or 404.
Response ServeContent(const Call& call, const std::string& name);

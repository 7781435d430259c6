// The log front of the app and the framework. It writes nothing, unless the setting DEVELOPMENT_BUILD is true: then
// each line goes to stderr. Never give it a token, a key or the body of a request or reply.
#pragma once

#include <exception>
#include <string_view>

namespace Debug {

bool isDebugBuild();

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& error);

}  // namespace Debug

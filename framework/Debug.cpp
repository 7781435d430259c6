#include "framework/Debug.h"

#include <iostream>
#include <string>

#include "platform/core/Trace.h"
#include "platform/io/Settings.h"

namespace Debug {
namespace {

void Write(const char* level, std::string_view message) {
    if (isDebugBuild()) std::cerr << level << message << '\n';
}

}  // namespace

bool isDebugBuild() {
    return Settings::Has("DEVELOPMENT_BUILD") && Settings::Flag("DEVELOPMENT_BUILD");
}

void Log(std::string_view message, const Object*) {
    Write("", message);
}

void LogWarning(std::string_view message, const Object*) {
    Write("warning: ", message);
}

void LogError(std::string_view message, const Object*) {
    Write("error: ", message);
}

void LogException(const std::exception& error, const Object*) {
    if (isDebugBuild()) Write("exception: ", std::string(error.what()) + '\n' + CurrentTrace());
}

void DrawLine(Point, Point, Color) {}

}  // namespace Debug

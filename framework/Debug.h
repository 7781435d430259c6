// The log front of the app and the framework. It writes nothing, unless the setting DEVELOPMENT_BUILD is true: then
// each line goes to stderr. Never give it a token, a key or the body of a request or reply.
#pragma once

#include <exception>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

class Object;

namespace Debug {

bool isDebugBuild();

/// `context` names the object a line is about; the log front takes it and writes nothing of it.
void Log(std::string_view message, const Object* context = nullptr);
void LogWarning(std::string_view message, const Object* context = nullptr);
void LogError(std::string_view message, const Object* context = nullptr);
void LogException(const std::exception& error, const Object* context = nullptr);

/// A point in space, as a line for looking at places is given.
struct Point {
    float x = 0, y = 0, z = 0;
};

/// A line from `from` to `to` for looking at places while developing. It draws nothing, in either kind of build.
void DrawLine(Point from, Point to, Color color);

}  // namespace Debug

#include "engine/Log.h"

#include <utility>

#include "platform/data/Text.h"

namespace ScriptEngine {

Log& Log::Singleton() {
    static Log log;
    return log;
}

void Log::Info(std::string_view line) {
    if (line.empty()) return;
    std::lock_guard lock(infoMutex_);
    _Infos.push_back(std::string(line) + '\n');
    if (_Infos.size() > kInfoLimit) _Infos.pop_front();
}

// Once an error's line is among the latest lines, it is among the errors too.
void Log::Error(std::string_view line) {
    std::lock_guard lock(errorMutex_);
    _Errors.push_back(std::string(line) + '\n');
    Info(line);
}

std::string Log::Info() {
    std::lock_guard lock(infoMutex_);
    return Text::Join(std::exchange(_Infos, {}), "\n");
}

std::string Log::Error() {
    std::lock_guard lock(errorMutex_);
    return Text::Join(_Errors, "\n");
}

void Log::Clear() {
    std::lock_guard errors(errorMutex_);
    std::lock_guard infos(infoMutex_);
    _Infos.clear();
    _Errors.clear();
}

}  // namespace ScriptEngine

// The engine's own log, kept in memory for the debug overlay. Any thread may write to it.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>

namespace ScriptEngine {

class Log {
public:
    static Log& Singleton();

    void Info(std::string_view line);
    void Error(std::string_view line);  // also an informational line

    std::string Info();   // the latest lines, which are then forgotten
    std::string Error();  // every error of the run
    void Clear();

private:
    static constexpr size_t kInfoLimit = 32;

    // Each queue has its own lock. An error takes the error lock and, still holding it, the info lock; nothing takes
    // them the other way round.
    std::mutex infoMutex_;
    std::deque<std::string> _Infos;
    std::mutex errorMutex_;
    std::deque<std::string> _Errors;
};

}  // namespace ScriptEngine

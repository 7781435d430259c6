#include "framework/TXConfig.h"

#include "framework/Debug.h"

void Tarnix::TXLog(const std::string& message) {
    Debug::Log(TXConfig::TARNIX_DEBUG_LOG_HEADER + message);
}

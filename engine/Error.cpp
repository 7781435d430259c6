#include "engine/Error.h"

#include <utility>

namespace ScriptEngine {

void Error::Item::Invoke(std::vector<RetryHandler>& handlers) {
    const auto taken = std::exchange(handlers, {});
    const Item item = *this;  // an action may close the dialog that owns this item
    for (const auto& handler : taken) handler(item);
}

Error::Item Error::Get(int code) {
    constexpr auto kReconnectJapanese = "通信エラーです。再度接続します。";
    constexpr auto kReconnectEnglish = "Failed to read data. \nTrying to reconnect.";
    switch (code) {
        case UNKNOWN: return {code, "Unknown error", "Unknown error", "Unknown error"};
        case USER_PLAY_CHECK: return {code, kReconnectJapanese, kReconnectEnglish, "CanNotCheckUserPlay"};
        case DOWNLOAD_STORY: return {code, kReconnectJapanese, kReconnectEnglish, "CanNotDownloadStory"};
        case CONFIG_CLEAR: return {code, "タイトルへ戻ります", "Return to the main menu.", "InvalidConfig"};
        case CAN_NOT_WRITE:
            return {code, "端末の空き容量が足りません。不要なデータを削除し、端末の空き領域を増やしてください。",
                    "There isn’t enough free space on your device. Please delete unnecessary data.",
                    "NotEnoughStorage"};
        case NEXT_SCENARIO:
            return {code, "取得できないシナリオです", "This story is not currently available.", "InvalidScenario"};
        default: return {};
    }
}

std::string Error::SafeConvert(std::string_view text) {
    std::string safe;
    for (char c : text) {
        if (c == ' ') continue;
        safe += c == '=' ? ':' : c == ',' || c == ';' || c == '\n' ? '&' : c;
    }
    return safe;
}

}  // namespace ScriptEngine

#include "engine/Error.h"

#include <algorithm>
#include <utility>

namespace ScriptEngine {

void Error::Item::Invoke(std::vector<RetryHandler>& handlers) {
    const auto taken = std::exchange(handlers, {});
    const Item item = *this;  // an action may close the dialog that owns this item
    for (const auto& handler : taken) handler(item);
}

const std::vector<Error::Item>& Error::Catalogue() {
    constexpr auto kReconnectJapanese = "通信エラーです。再度接続します。";
    constexpr auto kReconnectEnglish = "Failed to read data. \nTrying to reconnect.";
    static const std::vector<Item> errors{
        {UNKNOWN, "Unknown error"},
        {USER_PLAY_CHECK, kReconnectJapanese, kReconnectEnglish, "CanNotCheckUserPlay"},
        {DOWNLOAD_STORY, kReconnectJapanese, kReconnectEnglish, "CanNotDownloadStory"},
        {CONFIG_CLEAR, "タイトルへ戻ります", "Return to the main menu.", "InvalidConfig"},
        {CAN_NOT_WRITE, "端末の空き容量が足りません。不要なデータを削除し、端末の空き領域を増やしてください。",
         "There isn’t enough free space on your device. Please delete unnecessary data.", "NotEnoughStorage"},
        {NEXT_SCENARIO, "取得できないシナリオです", "This story is not currently available.", "InvalidScenario"},
    };
    return errors;
}

Error::Item Error::Get(int code) {
    const auto& errors = Catalogue();
    const auto found = std::ranges::find(errors, code, &Item::Code);
    return found == errors.end() ? Item() : *found;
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

#include "engine/Error.h"

#include <algorithm>
#include <utility>

namespace ScriptEngine {

Error::Handlers& Error::Handlers::operator=(const Handlers& other) {
    if (this == &other) return *this;
    auto copy = other.Snapshot();
    const std::lock_guard lock(mutex_);
    list_ = std::move(copy);
    return *this;
}

int Error::Handlers::Add(RetryHandler handler) {
    const std::lock_guard lock(mutex_);
    list_.emplace_back(++next_, std::move(handler));
    return next_;
}

void Error::Handlers::Remove(int subscription) {
    const std::lock_guard lock(mutex_);
    std::erase_if(list_, [subscription](const auto& entry) { return entry.first == subscription; });
}

bool Error::Handlers::IsEmpty() const {
    const std::lock_guard lock(mutex_);
    return list_.empty();
}

std::vector<Error::RetryHandler> Error::Handlers::TakeAll() {
    std::vector<std::pair<int, RetryHandler>> taken;
    {
        const std::lock_guard lock(mutex_);
        taken = std::exchange(list_, {});
    }
    std::vector<RetryHandler> handlers;
    for (auto& [subscription, handler] : taken) handlers.push_back(std::move(handler));
    return handlers;
}

std::vector<std::pair<int, Error::RetryHandler>> Error::Handlers::Snapshot() const {
    const std::lock_guard lock(mutex_);
    return list_;
}

void Error::Item::Invoke(Handlers& handlers) {
    const auto taken = handlers.TakeAll();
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

// The catalogue of the errors that the engine shows to the reader. The raiser takes a copy and adds its actions.
#pragma once

#include <any>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ScriptEngine {

struct Error {
    static constexpr int UNKNOWN = 4000;
    static constexpr int USER_PLAY_CHECK = 4001;
    static constexpr int DOWNLOAD_STORY = 4002;
    static constexpr int CONFIG_CLEAR = 4003;
    static constexpr int CAN_NOT_WRITE = 4004;
    static constexpr int NEXT_SCENARIO = 4100;

    struct Item;
    using RetryHandler = std::function<void(const Item& error)>;
    using FinishHandler = RetryHandler;
    using ReceiveErrorHandler = std::function<void(const Item& error)>;

    // The subscribers of one action of an item. Each change is made under a lock, so any thread may subscribe; a copy
    // has the subscribers of the moment.
    class Handlers {
    public:
        Handlers() = default;
        Handlers(const Handlers& other) : list_(other.Snapshot()) {}
        Handlers& operator=(const Handlers& other);

        // Gives the subscription's number, by which it is removed.
        int Add(RetryHandler handler);
        void Remove(int subscription);
        bool IsEmpty() const;
        // Every subscriber, and none left behind.
        std::vector<RetryHandler> TakeAll();

    private:
        std::vector<std::pair<int, RetryHandler>> Snapshot() const;

        mutable std::mutex mutex_;
        std::vector<std::pair<int, RetryHandler>> list_;
        int next_ = 0;
    };

    // A value: a thread that raises one works on its own copy.
    struct Item {
        Item() = default;
        // One text for the reader in either language and for the log.
        Item(int code, std::string forUserAndSystem)
            : Code(code),
              ForJapanese(forUserAndSystem),
              ForEnglish(forUserAndSystem),
              ForSystem(std::move(forUserAndSystem)) {}
        Item(int code, std::string forJapanese, std::string forEnglish, std::string forSystem)
            : Code(code),
              ForJapanese(std::move(forJapanese)),
              ForEnglish(std::move(forEnglish)),
              ForSystem(std::move(forSystem)) {}

        // Its actions included.
        Item Clone() const { return *this; }

        int Code = -1;
        // None in an empty item, which has no texts; the catalogue's entries have all three.
        std::optional<std::string> ForJapanese;
        std::optional<std::string> ForEnglish;
        std::optional<std::string> ForSystem;
        Handlers OnRetry;
        Handlers OnFinish;
        std::any Argument;  // free for the raiser

        bool IsEnableRetry() const { return !OnRetry.IsEmpty(); }
        bool IsEnableFinish() const { return !OnFinish.IsEmpty(); }

        // Each action fires once.
        void InvokeRetry() { Invoke(OnRetry); }
        void InvokeFinish() { Invoke(OnFinish); }

    private:
        void Invoke(Handlers& handlers);
    };

    static Item Get(int code);  // a copy of the catalogue's entry, without actions; an empty item for an unknown code
    static const std::vector<Item>& Catalogue();

    // Makes a text safe for a "key=value," report line.
    static std::string SafeConvert(std::string_view text);
};

}  // namespace ScriptEngine

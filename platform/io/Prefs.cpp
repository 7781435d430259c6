/*
 * Keeps the settings as one JSON object in memory and writes it to prefs.json from a thread of its
 * own. The functions reach the shared store through `Open`, which loads it at first use. A change
 * raises the store's version and wakes the saver, which writes when that version differs from the
 * last one saved. A live `Batch` holds saves back, and its end writes what has gathered. `Close`
 * drops the store, so the next call loads the file again.
 */
#include "platform/io/Prefs.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/data/Json.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

namespace Prefs {
namespace {

// Writes come in bursts; this gathers one burst into one save.
constexpr std::chrono::milliseconds kSaveDelay(50);
constexpr std::chrono::seconds kRetryDelay(2);
// Far more than any app keeps here; a longer file is damaged, and a device in its place is not read for ever.
constexpr int64_t kMostFileBytes = 16 << 20;

// Not through the failure hook, which may read the stored settings itself.
void Warn(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

// One settings file in memory, with a thread that saves it after each change.
class Store {
public:
    // The file is loaded before the thread starts, so `Load` needs no lock.
    explicit Store(Files::Path file) : file_(std::move(file)) {
        Load();
        saver_ = std::thread([this] { SaveChanges(); });
    }

    // The saver leaves without a last write when told to close, so `Save` after the join picks up
    // changes still in their delay. No batch can hold that save back, since a batch owns a share
    // of the store and keeps this destructor from running.
    ~Store() {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_one();
        saver_.join();
        Save();
    }

    Json Get(std::string_view key) {
        std::lock_guard lock(mutex_);
        return values_[key];
    }

    std::vector<std::string> Keys() {
        std::lock_guard lock(mutex_);
        return values_.Members().Keys();
    }

    // `edit` runs with `mutex_` held, so it must not call back into the settings. The version
    // rises even if `edit` changes nothing, which `Release` relies on to wake the saver.
    void Change(const std::function<void(Json&)>& edit) {
        std::lock_guard lock(mutex_);
        edit(values_);
        ++version_;
        changed_.notify_one();
    }

    bool Save() { return SaveNow() == Outcome::Saved; }

    bool IsFailing() const { return failing_; }
    bool WasDamaged() const { return wasDamaged_; }

    void Hold() {
        std::lock_guard lock(mutex_);
        ++holds_;
    }

    // With overlapping batches, the first to end finds the store still held and the last one
    // writes. The saver may have noted the current version while the store was held and gone back
    // to sleep, so after a failed write an empty change raises the version for it.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            --holds_;
        }
        // The saver tries again.
        if (SaveNow() == Outcome::Failed) Change([](Json&) {});
    }

private:
    enum class Outcome { Saved, Held, Failed };

    // Text and version are taken together, then the write goes on without `mutex_`, so readers and
    // setters do not wait for the disk. If version 7 is being written when a change makes it 8, 7
    // is recorded as saved and the next call writes 8. `saveMutex_` stays held throughout, or an
    // older text could land on top of a newer one.
    Outcome SaveNow() {
        std::lock_guard saving(saveMutex_);
        std::unique_lock lock(mutex_);
        if (holds_ > 0) return Outcome::Held;
        uint64_t version = version_;
        if (version == savedVersion_) return Outcome::Saved;
        std::string text = values_.Dump();
        lock.unlock();
        try {
            Files::Write(file_, text, Files::Access::Private);
        } catch (const FileError& error) {
            // Warns at the first failure of a row; a successful save clears the flag, so a later
            // failure is reported again.
            if (!failing_.exchange(true)) Warn(error.what());
            return Outcome::Failed;
        }
        savedVersion_ = version;
        failing_ = false;
        return Outcome::Saved;
    }

    // A missing file is a normal first start and leaves the object empty. Text that does not
    // parse, or JSON that is not an object, counts as damage.
    void Load() {
        if (!Files::Exists(file_)) return;
        std::optional<Json> stored = Json::TryParse(Files::TryRead(file_, kMostFileBytes).value_or(""));
        if (stored && stored->IsObject()) {
            values_ = *stored;
            return;
        }
        wasDamaged_ = true;
        Files::Path aside;
        std::error_code ignored;
        // Takes the first free name, so earlier damaged copies survive: prefs.json.damaged-1, then
        // -2. `symlink_status` does not follow links, so a dangling link counts as taken too.
        for (int number = 1; aside.empty() || std::filesystem::exists(std::filesystem::symlink_status(aside, ignored));
             ++number) {
            aside = file_.string() + ".damaged-" + std::to_string(number);
        }
        try {
            Files::Move(file_, aside);
            Warn(file_.string() + " cannot be read and was set aside as " + aside.filename().string());
        } catch (const FileError& error) {
            Warn(file_.string() + " cannot be read, nor set aside: " + error.what());
        }
    }

    void SaveChanges() {
        std::unique_lock lock(mutex_);
        // `seen` is the version last taken up. It starts equal to `version_`, so the thread sleeps
        // until the first change.
        for (uint64_t seen = 0;;) {
            changed_.wait(lock, [&] { return closing_ || version_ != seen; });
            // New changes do not cut this wait short, since its condition looks at closing alone;
            // that is how a burst ends up in one write.
            if (changed_.wait_for(lock, kSaveDelay, [&] { return closing_; })) return;
            // Noted before the save, so a change that arrives during the write differs from `seen`
            // and starts another round. Setting `seen` back to 0 after a failure has the same
            // effect, as the version is at least 1 by then.
            seen = version_;
            lock.unlock();
            const Outcome outcome = SaveNow();
            lock.lock();
            // A batch saves as it ends. A failed save is tried again, since there may be room by then.
            if (outcome == Outcome::Failed && !changed_.wait_for(lock, kRetryDelay, [&] { return closing_; })) seen = 0;
        }
    }

    const Files::Path file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Json values_ = Json::Object();
    // Loading does not count as a change, so a file that was only read is not written again.
    uint64_t version_ = 0;
    bool closing_ = false;
    int holds_ = 0;
    std::atomic<bool> failing_ = false;
    bool wasDamaged_ = false;
    std::mutex saveMutex_;  // keeps saves in order; taken before mutex_
    // Guarded by `saveMutex_`, not by `mutex_`.
    uint64_t savedVersion_ = 0;
    std::thread saver_;
};

std::mutex storeMutex;
std::shared_ptr<Store> openStore;
std::atomic<int> generation = 0;

std::shared_ptr<Store> Open() {
    std::lock_guard lock(storeMutex);
    if (!openStore) {
        openStore = std::make_shared<Store>(Paths::Persistent() / "prefs.json");
        std::atexit(Close);
    }
    return openStore;
}

Json Get(std::string_view key) {
    return Open()->Get(key);
}

void Set(std::string_view key, const Json& value) {
    // An equal value costs no save. The kind must match as well, because the getters go by it: 1.0
    // set over a stored 1 has to replace it.
    if (Json old = Get(key); old == value && old.IsInt() == value.IsInt()) return;
    Open()->Change([&](Json& values) { values.Set(std::string(key), value); });
}

}  // namespace

std::string GetString(std::string_view key, std::string_view fallback) {
    Json value = Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    Json value = Get(key);
    return value.IsInt() ? static_cast<int>(value.AsInt()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    Json value = Get(key);
    return value.IsFraction() ? value.ToFloat() : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

bool HasKey(std::string_view key) {
    return !Get(key).IsAbsent();
}

std::vector<std::string> Keys() {
    return Open()->Keys();
}

void DeleteKey(std::string_view key) {
    Open()->Change([&](Json& values) { values.Remove(key); });
}

void DeleteAll() {
    Open()->Change([](Json& values) { values = Json::Object(); });
    // Raised after the change, so whoever sees the new number already reads the emptied store.
    ++generation;
}

bool Save() {
    return Open()->Save();
}

bool IsFailing() {
    // Looks at the store without opening it: before first use, and after `Close`, nothing is
    // failing.
    std::lock_guard lock(storeMutex);
    return openStore && openStore->IsFailing();
}

bool WasDamaged() {
    return Open()->WasDamaged();
}

Batch::Batch() : store_(Open()) {
    // The header knows the store as `void`, since `Store` is private to this source; the cast
    // restores the type that `Open` returned.
    std::static_pointer_cast<Store>(store_)->Hold();
}

Batch::~Batch() {
    std::static_pointer_cast<Store>(store_)->Release();
}

void Close() {
    std::lock_guard lock(storeMutex);
    // If this was the last share, the final save runs here under `storeMutex`, and an `Open` from
    // another thread waits until the file is written.
    openStore.reset();
    ++generation;
}

int Generation() {
    return generation;
}

}  // namespace Prefs

#include "platform/io/Workers.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/io/Background.h"
#include "platform/io/Memory.h"

namespace {

/// A burst of work, such as a screen's pictures, comes within this; a worker that has rested so long hands back what
/// its burst left free.
constexpr auto kRestBeforeGivingBack = std::chrono::seconds(1);

class Pool {
public:
    Pool() {
        unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        while (threads_.size() < count) threads_.emplace_back([this] { Serve(); });
    }

    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void Add(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::make_unique<Background::Activity>(), std::move(work)});
        changed_.notify_one();
    }

    void AskToGiveBack() {
        {
            std::lock_guard lock(mutex_);
            ++givingBack_;
        }
        changed_.notify_all();
    }

private:
    struct Entry {
        std::unique_ptr<Background::Activity> activity;
        std::function<void()> work;
    };

    void Serve() {
        bool owesGivingBack = false;
        std::unique_lock lock(mutex_);
        uint64_t givenBack = givingBack_;
        while (true) {
            const auto isDue = [&] { return closing_ || !queue_.empty() || givingBack_ != givenBack; };
            const bool hasRested =
                std::exchange(owesGivingBack, false) && !changed_.wait_for(lock, kRestBeforeGivingBack, isDue);
            if (!hasRested) changed_.wait(lock, isDue);
            if (hasRested || givingBack_ != givenBack) {
                givenBack = givingBack_;
                lock.unlock();
                Memory::GiveBackThisThread();
                lock.lock();
                continue;
            }
            if (queue_.empty()) return;
            Entry entry = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            entry.work();
            entry = {};
            owesGivingBack = true;
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Entry> queue_;
    bool closing_ = false;
    /// Raised each time the workers are asked to hand back what they hold free.
    uint64_t givingBack_ = 0;
    std::vector<std::thread> threads_;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void Workers::Post(std::function<void()> work) {
    ThePool().Add(std::move(work));
}

void Workers::GiveBack() {
    ThePool().AskToGiveBack();
}

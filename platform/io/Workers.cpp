#include "platform/io/Workers.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/io/Background.h"

namespace {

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

private:
    struct Entry {
        std::unique_ptr<Background::Activity> activity;
        std::function<void()> work;
    };

    void Serve() {
        while (true) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (queue_.empty()) return;
            Entry entry = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            entry.work();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Entry> queue_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

void Workers::Post(std::function<void()> work) {
    static Pool pool;
    pool.Add(std::move(work));
}

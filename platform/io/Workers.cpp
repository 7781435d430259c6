/*
 * Runs queued work on a few threads, which start when the pool is first used. `Post` adds a job,
 * and an idle thread takes the oldest one and runs it outside the lock. `GiveBack` leaves a
 * request for each thread, which it serves when the queue is empty. Jobs and requests carry a
 * `Background::Activity` from the asking until they are done. At exit the pool finishes both
 * before its threads are joined.
 */
#include "platform/io/Workers.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/io/Background.h"
#include "platform/io/Memory.h"

namespace {

class Pool {
public:
    Pool() {
        // `hardware_concurrency` may return 0 when the number is unknown: 0 and 1 give 2 threads,
        // 3 gives 3, 16 gives 4.
        unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        // Sized before the first thread starts, since each looks at its own slot straight away.
        giveBacks_.resize(count);
        for (std::size_t index = 0; index < count; ++index) threads_.emplace_back([this, index] { Serve(index); });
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
        // The activity is made here, not on the worker, so a job counts as in flight while it
        // still waits in the queue.
        queue_.push_back({std::make_unique<Background::Activity>(), std::move(work)});
        changed_.notify_one();
    }

    void GiveBack() {
        std::lock_guard lock(mutex_);
        for (std::unique_ptr<Background::Activity>& giveBack : giveBacks_) {
            // A request still pending covers this one too, so repeated calls do not pile up.
            if (!giveBack) giveBack = std::make_unique<Background::Activity>();
        }
        // Wakes every thread, as nobody else can serve a thread's slot.
        changed_.notify_all();
    }

private:
    struct Entry {
        std::unique_ptr<Background::Activity> activity;
        std::function<void()> work;
    };

    void Serve(std::size_t index) {
        while (true) {
            std::unique_lock lock(mutex_);
            // Closing ends the wait but not the loop: queued jobs go first, then the thread's own
            // request, and it returns when neither is left.
            changed_.wait(lock, [&] { return closing_ || !queue_.empty() || giveBacks_[index]; });
            if (queue_.empty() && giveBacks_[index]) {
                // Its own heap, which only this thread can tidy, once there is nothing left to do.
                const std::unique_ptr<Background::Activity> giving = std::move(giveBacks_[index]);
                // Other threads can take jobs while this one tidies. `giving` lives until the
                // `continue`, so the activity spans the whole tidying.
                lock.unlock();
                Memory::GiveBackThisThread();
                continue;
            }
            if (queue_.empty()) return;
            Entry entry = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            // Runs unlocked, so a job may post further jobs. An exception that got out here would
            // end the program; `Run` avoids that by wrapping its work in a packaged task, which
            // keeps it for `Take`.
            entry.work();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Entry> queue_;
    bool closing_ = false;
    /// Asked of each thread, and in flight until it is done.
    std::vector<std::unique_ptr<Background::Activity>> giveBacks_;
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
    ThePool().GiveBack();
}

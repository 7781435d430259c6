// A pool of threads for slow work that touches no node. Capture by value: a job runs on when its handle is dropped.
//
//     Job<std::string> job = Workers::Run([file] { return Files::Read(file); });
//     while (!job.IsDone()) co_await ...a frame...;
//     std::string bytes = job.Take();
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

template <class T = void>
class Job {
public:
    Job() = default;  // counts as done
    explicit Job(std::future<T> result) : result_(std::move(result)) {}

    bool IsDone() const {
        return !result_.valid() || result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // Once: waits if need be, then gives the result or throws what the work threw.
    T Take() { return result_.get(); }

private:
    std::future<T> result_;
};

namespace Workers {

// Work that nobody waits for, and that must not throw. What is queued at exit is still done.
void Post(std::function<void()> work);

// Each thread hands back to the system what its own heap holds free, once it has nothing else to do
// (`Memory::GiveBackThisThread`).
void GiveBack();

template <class Work>
auto Run(Work work) {
    using Result = std::invoke_result_t<Work&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    Job<Result> job(task->get_future());
    Post([task] { (*task)(); });
    return job;
}

}  // namespace Workers

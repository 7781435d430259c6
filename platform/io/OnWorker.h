// Lets a task wait for work on the pool: `std::string bytes = co_await OnWorker([file] { return Files::Read(file); });`
// Capture by value: the work goes on when the task is abandoned. What it throws, the task throws.
#pragma once

#include "platform/core/Task.h"
#include "platform/io/Workers.h"

/// Always takes at least a frame, so that the caller's flow does not depend on the machine's speed.
template <class Work>
TaskOf<std::invoke_result_t<Work&>> OnWorker(Work work) {
    auto job = Workers::Run(std::move(work));
    do co_await NextFrame();
    while (!job.IsDone());
    co_return job.Take();
}

/*
 * Drives coroutines as fibers, each a started task with the chain of tasks it awaits. Awaiting a
 * task makes its frame the new leaf, awaiting a `Wait` stores that wait in the fiber, and
 * `Execute` climbs back to the parent when a frame is done. Both kinds of await reach their fiber
 * through `Fiber::current`, which `Run` sets around the execution. The scheduler resumes fibers by
 * their kind of wait, while a `TaskStepper` runs its own by hand. A running coroutine must not be
 * destroyed, so a stop from inside only raises a flag that `Run` acts on afterwards.
 */
#include "platform/core/Task.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Trace.h"

namespace detail {

/// A started task with the chain of tasks that it is awaiting. Only the innermost, the leaf, is ever suspended on a
/// wait.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    // Tasks run on the main thread only; elsewhere there is none.
    static inline thread_local Fiber* current = nullptr;

    Ref<const Node> node;
    float progress = 0;
    /// Stepped by hand: the frame loop leaves it alone, and its error is the stepper's.
    bool isManual = false;
    std::exception_ptr error;

    explicit Fiber(OwnedFrame root) : root_(std::move(root)), leaf_(root_.get()) {}

    bool HasEnded() const { return !root_ || isStopping_; }
    Wait::Kind WaitKind() const { return wait_.kind; }

    // The child stays owned by the `TaskOf` in the awaiting coroutine. `slot` points to that
    // owner, so that `AbandonOrphans` can free the child there and the awaiter then finds it null.
    void Enter(OwnedFrame& child) {
        child->parent = leaf_;
        child->slot = &child;
        leaf_ = child.get();
    }

    void Suspend(Wait wait) {
        wait_ = std::move(wait);
        waitFrame_ = Clock::Frame();
        // Seconds become a deadline: 0.3 asked for at time 12.0 is stored as 12.3. Frames stay a
        // count, measured from `waitFrame_`.
        if (wait_.kind == Wait::Kind::Seconds) wait_.amount += Clock::Time();
        if (wait_.kind == Wait::Kind::RealSeconds) wait_.amount += Clock::RealTime();
    }

    // Must be called while the exception is being handled. One that climbs from an awaited task to
    // its awaiter is recognised as the same, so the names add up, innermost first; another starts
    // the list anew. Holding `lastThrown_` keeps that exception alive, so no later one can take
    // its address and pass for it.
    void NoteFailure() {
        if (lastThrown_ != std::current_exception()) failedFrames_.clear();
        lastThrown_ = std::current_exception();
        failedFrames_ += std::string("task ") + leaf_->function + '\n';
    }

    /// The tasks that run, innermost first, and the node they run on.
    std::string Trace() const {
        std::string trace;
        for (const Frame* frame = leaf_; frame; frame = frame->parent)
            trace += std::string("task ") + frame->function + '\n';
        return trace + Place() + '\n';
    }

    /// The fiber whose run started this one's, if any.
    Fiber* outer = nullptr;

    void Run(bool onlyIfDue) {
        if (isExecuting_) return;
        AbandonOrphans();
        if (HasEnded()) return;

        // The task may drop the last other owner of this fiber while it runs, and the members are
        // still needed afterwards.
        const auto keepAlive = shared_from_this();
        // A task that starts another is itself running, so fibers nest: `outer` remembers the one
        // to return to, and `CurrentTrace` follows it.
        outer = std::exchange(current, this);
        isExecuting_ = true;
        // `IsDue` may call a condition that stops this very task, so `isStopping_` is read after
        // it.
        if (!onlyIfDue || (IsDue() && !isStopping_)) Execute();
        isExecuting_ = false;
        current = std::exchange(outer, nullptr);

        if (root_->handle.done()) {
            // Copied out first, because `Stop` frees the frame that holds it. A stepper reads the
            // copy after the fiber has ended.
            error = root_->error;
            Stop();
            if (error && !isManual) ReportFailure(error, failedFrames_ + Place());
        } else if (isStopping_) {
            Stop();
        }
    }

    void Stop() {
        isStopping_ = true;
        if (isExecuting_) return;
        // The condition may refer to the task's locals, so it goes before them. Freeing the root
        // then frees the awaited frames too, as each is owned from within its parent.
        wait_ = {};
        root_.reset();
    }

    // The walk runs from leaf to root, so the last orphan found is the outermost. If A awaits B, B
    // awaits C, and B's object is gone, B and C are freed and A becomes the leaf. With an orphaned
    // root, the whole fiber ends.
    void AbandonOrphans() {
        if (isExecuting_ || HasEnded()) return;
        Frame* orphan = nullptr;
        for (Frame* frame = leaf_; frame; frame = frame->parent) {
            if (frame->self && !*frame->self) orphan = frame;
        }
        if (!orphan) return;
        if (!orphan->parent) return Stop();

        leaf_ = orphan->parent;
        // Replaces the old wait before the orphan's locals go, since its condition may refer to
        // them.
        Suspend(NextFrame());
        // Destructors of the orphan's locals may stop this fiber. The flag puts that off until the
        // reset is over.
        isExecuting_ = true;
        orphan->slot->reset();
        isExecuting_ = false;
        if (isStopping_) Stop();
    }

private:
    /// Sums of frame times fall a hair short of the round numbers that tasks wait for.
    static constexpr double kSlack = 1e-4;

    bool IsDue() {
        const std::int64_t frames = Clock::Frame() - waitFrame_;
        switch (wait_.kind) {
            // A stepper may step several times within a frame, so a wait of one frame is over at
            // its next step. A new fiber's wait is for zero frames, which makes its first step
            // due.
            case Wait::Kind::Frames: return frames >= wait_.amount || (isManual && wait_.amount <= 1);
            case Wait::Kind::Seconds: return frames > 0 && Clock::Time() + kSlack >= wait_.amount;
            case Wait::Kind::RealSeconds: return frames > 0 && Clock::RealTime() + kSlack >= wait_.amount;
            case Wait::Kind::Condition: return IsConditionMet();
            // Fixed steps and the end of the frame have no time to compare: `Resume` is called
            // with these kinds when their moment comes.
            default: return true;
        }
    }

    // A condition that throws here ends the task without resuming it, so the task cannot catch the
    // error. The first test, in `await_ready`, still throws into the task itself.
    bool IsConditionMet() {
        try {
            return wait_.condition();
        } catch (...) {
            isStopping_ = true;
            ReportFailure(std::current_exception(), std::string("a wait of task ") + leaf_->function + '\n' + Place());
            return false;
        }
    }

    /// Goes down into awaited tasks and back up out of finished ones, until one really waits or the root is done.
    void Execute() {
        wait_ = {};
        for (;;) {
            Frame* frame = leaf_;
            frame->handle.resume();
            // A changed leaf means that the frame awaited a task, which now has its first run. If
            // the leaf is the same and not done, it is suspended on a wait.
            if (leaf_ != frame) continue;
            if (!frame->handle.done() || !frame->parent) return;
            leaf_ = frame->parent;
        }
    }

    std::string Place() const { return node ? "on " + node->Path() : "on no node"; }

    OwnedFrame root_;
    Frame* leaf_;
    Wait wait_;
    std::int64_t waitFrame_ = 0;
    /// The tasks that `lastThrown_` has passed through.
    std::string failedFrames_;
    std::exception_ptr lastThrown_;
    bool isExecuting_ = false;
    bool isStopping_ = false;
};

void FrameDeleter::operator()(Frame* frame) const {
    frame->handle.destroy();
}

void Frame::unhandled_exception() {
    error = std::current_exception();
    Fiber::current->NoteFailure();
}

void Enter(OwnedFrame& child) {
    Fiber::current->Enter(child);
}

// An abandoned task without a result lets its awaiter go on quietly; one that owed a value cannot.
void CheckOutcome(const Frame* frame, bool needsValue) {
    if (frame && frame->error) std::rethrow_exception(frame->error);
    if (!frame && needsValue) throw NullReference("the owner of an awaited task was destroyed");
}

}  // namespace detail

using detail::Fiber;

namespace {

thread_local const TracePlace* innermostPlace = nullptr;

}  // namespace

// The places form a stack linked through the objects themselves, so they must be destroyed in
// reverse order, as locals are.
TracePlace::TracePlace(const void* context, Describe describe) noexcept
    : context(context), describe(describe), outer(innermostPlace) {
    innermostPlace = this;
}

TracePlace::~TracePlace() {
    innermostPlace = outer;
}

const TracePlace* TracePlace::Innermost() {
    return innermostPlace;
}

std::string CurrentTrace() {
    std::string trace;
    for (const Fiber* fiber = Fiber::current; fiber; fiber = fiber->outer) trace += fiber->Trace();
    for (const TracePlace* place = TracePlace::Innermost(); place; place = place->outer) {
        trace += place->describe(place->context) + '\n';
    }
    if (!trace.empty()) trace.pop_back();
    return trace;
}

namespace {

std::vector<std::shared_ptr<Fiber>>& Fibers() {
    // Never destroyed: at exit the locals of a waiting task could touch statics that have gone already.
    static auto& fibers = *new std::vector<std::shared_ptr<Fiber>>;
    return fibers;
}

// Fibers run by hand are listed too, so that `Sweep` and `StopAll` reach them. Handles hold only
// weak pointers.
std::shared_ptr<Fiber> NewFiber(AnyTask task) {
    return Fibers().emplace_back(std::make_shared<Fiber>(std::move(task.frame)));
}

}  // namespace

bool Wait::await_ready() const {
    return kind == Kind::Condition ? condition() : kind == Kind::Frames && amount <= 0;
}

void Wait::await_suspend(std::coroutine_handle<>) {
    Fiber::current->Suspend(*this);
}

Wait NextFrame() {
    return WaitFrames(1);
}

Wait WaitFrames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

Wait WaitSeconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}

Wait WaitRealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

Wait WaitFixedStep() {
    return {Wait::Kind::FixedStep};
}

Wait WaitEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

void ReportProgress(float progress) {
    if (Fiber::current) Fiber::current->progress = progress;
}

TaskHandle::TaskHandle(const TaskHandle& other) {
    if (!Scheduler::isCloning) fiber_ = other.fiber_;
}

bool TaskHandle::IsRunning() const {
    const auto fiber = fiber_.lock();
    return fiber && !fiber->HasEnded();
}

float TaskHandle::Progress() const {
    // An empty handle or an ended task counts as complete.
    return IsRunning() ? fiber_.lock()->progress : 1;
}

void TaskHandle::Stop() const {
    if (const auto fiber = fiber_.lock()) fiber->Stop();
}

Wait TaskHandle::operator co_await() const {
    return WaitWhile([handle = *this] { return handle.IsRunning(); });
}

TaskHandle StartResidentTask(AnyTask task) {
    return Scheduler::Start(std::move(task), {});
}

TaskStepper::TaskStepper(AnyTask task) : fiber_(NewFiber(std::move(task))) {
    fiber_->isManual = true;
}

TaskStepper::~TaskStepper() {
    fiber_->Stop();
}

bool TaskStepper::Step() {
    // The step may destroy this stepper, so the rest works on a pointer of its own.
    const auto fiber = fiber_;
    if (fiber->HasEnded()) return false;
    fiber->Run(true);
    if (fiber->HasEnded() && fiber->error) std::rethrow_exception(fiber->error);
    return !fiber->HasEnded();
}

float TaskStepper::Progress() const {
    return fiber_->progress;
}

TaskHandle Scheduler::Start(AnyTask task, std::initializer_list<std::vector<TaskHandle>*> owners, const Node* node) {
    const auto fiber = NewFiber(std::move(task));
    fiber->node = node;
    for (std::vector<TaskHandle>* tasks : owners) {
        // Ended tasks are dropped here, which keeps an owner's list from growing with every start.
        std::erase_if(*tasks, [](const TaskHandle& earlier) { return !earlier.IsRunning(); });
        tasks->emplace_back(fiber);
    }
    fiber->Run(false);
    return TaskHandle(fiber);
}

void Scheduler::Stop(std::vector<TaskHandle>& tasks) {
    // The list is emptied first: destroying a task's locals can run code that changes it.
    for (const TaskHandle& task : std::exchange(tasks, {})) task.Stop();
}

void Scheduler::StopAll() {
    // Locals destroyed here may start new tasks, so this repeats until none is left.
    while (!Fibers().empty()) {
        for (const auto& fiber : std::exchange(Fibers(), {})) fiber->Stop();
    }
}

void Scheduler::Resume(std::initializer_list<Wait::Kind> kinds) {
    // Walks a copy, since resumed tasks can start others and so grow the list. The new ones have
    // already run to their first wait and are not resumed in this pass.
    for (const auto& fiber : std::vector(Fibers())) {
        if (!fiber->isManual && std::count(kinds.begin(), kinds.end(), fiber->WaitKind()) > 0) fiber->Run(true);
    }
}

void Scheduler::Sweep() {
    for (const auto& fiber : std::vector(Fibers())) fiber->AbandonOrphans();
    std::erase_if(Fibers(), [](const auto& fiber) { return fiber->HasEnded(); });
}

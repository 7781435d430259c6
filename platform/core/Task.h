// Frame tasks: coroutines that the frame loop resumes.
//
//     Task Popup::Open(int id) {                 // parameters by value; never a capturing lambda
//         if (!co_await DetailDao::Using(id)) co_return;
//         co_await WaitSeconds(0.3f);
//     }
//     StartTask(Open(7));
//
// A task does nothing until it is started or awaited; it then runs at once, up to its first real wait. What it throws
// passes to the task that awaits it, and from the outermost one to the failure hook.
//
// A task that is a method of a component never outlives that component, whoever awaits it. It is abandoned, and the
// awaiting task goes on in the next frame (with a `NullReference`, if it expected a value).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>

#include "platform/core/Ref.h"

template <class T>
class TaskOf;
using Task = TaskOf<void>;

namespace detail {

class Fiber;
struct Frame;

struct FrameDeleter {
    void operator()(Frame* frame) const;
};
using OwnedFrame = std::unique_ptr<Frame, FrameDeleter>;

/// The part of a coroutine's state that does not depend on its result type.
struct Frame {
    std::coroutine_handle<> handle;
    Frame* parent = nullptr;
    /// Where the awaiting task keeps this frame.
    OwnedFrame* slot = nullptr;
    /// The object that the task is a method of.
    std::optional<Ref<const Object>> self;
    std::exception_ptr error;
    const char* function = "";

    std::suspend_always initial_suspend(std::source_location place = std::source_location::current()) noexcept {
        function = place.function_name();
        return {};
    }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception();
};

template <class T>
struct ResultFrame : Frame {
    std::optional<T> result;
    void return_value(T value) { result.emplace(std::move(value)); }
};

template <>
struct ResultFrame<void> : Frame {
    void return_void() {}
};

void Enter(OwnedFrame& child);
/// Rethrows what the frame threw. An abandoned frame is null.
void CheckOutcome(const Frame* frame, bool needsValue);

}  // namespace detail

template <class T>
class [[nodiscard("start the task or await it")]] TaskOf {
public:
    struct promise_type : detail::ResultFrame<T> {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First&& first, Rest&&...) {
            if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const Object*>) {
                this->self.emplace(static_cast<const Object&>(first));
            }
        }
        TaskOf get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return TaskOf(this);
        }
    };

    bool await_ready() const { return !frame_; }
    void await_suspend(std::coroutine_handle<>) { detail::Enter(frame_); }
    T await_resume() {
        detail::CheckOutcome(frame_.get(), !std::is_void_v<T>);
        if constexpr (!std::is_void_v<T>) return std::move(*static_cast<promise_type&>(*frame_).result);
    }

private:
    friend class AnyTask;
    explicit TaskOf(detail::Frame* frame) : frame_(frame) {}

    detail::OwnedFrame frame_;
};

/// A task whose result nobody wants.
class AnyTask {
public:
    template <class T>
    AnyTask(TaskOf<T> task) : frame(std::move(task.frame_)) {}

    detail::OwnedFrame frame;
};

/// What a task can wait for. Make one with the functions below.
struct [[nodiscard("co_await it")]] Wait {
    enum class Kind { Frames, Condition, Seconds, RealSeconds, FixedStep, EndOfFrame };

    Kind kind = Kind::Frames;
    double amount = 0;
    std::function<bool()> condition;

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}
};

Wait NextFrame();
Wait WaitFrames(int count);
/// Always waits at least one frame.
Wait WaitSeconds(double seconds);
/// Pays no heed to the time scale.
Wait WaitRealSeconds(double seconds);
/// Does not wait when the condition holds already; else asks once a frame. It may capture the task's locals.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);
Wait WaitFixedStep();
/// Until the current frame has been drawn.
Wait WaitEndOfFrame();

/// Tells whoever started the running task how far it is, from 0 to 1.
void ReportProgress(float progress);

/// A started task. Dropping the handle leaves the task running; `co_await handle` waits until it has ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::Fiber> fiber) : fiber_(std::move(fiber)) {}
    /// The copy in a cloned component is empty: tasks stay with the original.
    TaskHandle(const TaskHandle& other);
    TaskHandle& operator=(const TaskHandle&) = default;

    bool IsRunning() const;
    float Progress() const;
    /// Ends the task and destroys its locals. From inside the task, that happens at its next real wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<detail::Fiber> fiber_;
};

/// Starts a task that no scene change ends. For static services; a screen uses `Component::StartTask`.
TaskHandle StartResidentTask(AnyTask task);

/// Runs a task by hand. It is abandoned with the stepper.
///
///     Stepper download(Download(url));
///     while (download.Step()) { bar->SetValue(download.Progress()); co_await NextFrame(); }
class TaskStepper {
public:
    explicit TaskStepper(AnyTask task);
    TaskStepper(const TaskStepper&) = delete;
    ~TaskStepper();

    /// Runs the task to its next wait, if what it waits for has come. False once it has ended. Rethrows its errors.
    bool Step();
    float Progress() const;

private:
    std::shared_ptr<detail::Fiber> fiber_;
};

template <class T>
class Stepper : public TaskStepper {
public:
    explicit Stepper(TaskOf<T> task) : Stepper(std::move(task), std::make_shared<std::optional<T>>()) {}

    /// Empty until the task has returned.
    const std::optional<T>& Result() const { return *result_; }

private:
    using Slot = std::shared_ptr<std::optional<T>>;
    Stepper(TaskOf<T> task, Slot slot) : TaskStepper(Keep(std::move(task), slot)), result_(slot) {}
    static Task Keep(TaskOf<T> task, Slot slot) { slot->emplace(co_await task); }

    Slot result_;
};

template <>
class Stepper<void> : public TaskStepper {
public:
    explicit Stepper(Task task) : TaskStepper(std::move(task)) {}
};

/*
 * Checks how coroutine tasks start, wait, pass on results and throws, and end together with the
 * component they belong to. The tasks push words into one shared list, and most tests run some
 * frames and compare that list, which shows both what ran and in which order. The fixture empties
 * the list and makes a new worker for each test.
 */
#include "tests/platform/core/Probe.h"
#include "tests/support/SceneTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> steps;

class Worker : public Component {
public:
    bool isBusy = false;

    // Both guards live in the coroutine's own frame, so they run when it returns and also when it
    // is dropped during the wait. On a return they run before Ask gets the value, hence "left"
    // before "42".
    TaskOf<int> Answer(int frames) {
        const BusyScope busy(isBusy);
        const Finally leave([] { steps.push_back("left"); });
        co_await WaitFrames(frames);
        co_return 42;
    }
    Task Ask(Ref<Worker> other, int frames) { steps.push_back(std::to_string(co_await other->Answer(frames))); }
    Task Linger() { co_await WaitSeconds(100); }
    Task Outwait(Ref<Worker> other) {
        co_await other->Linger();
        steps.push_back("went on");
    }
    Task HideSelf() {
        SetActive(false);
        steps.push_back("before the wait");
        co_await NextFrame();
        steps.push_back("after the wait");
    }
};

Task Note(Wait wait, std::string text) {
    co_await wait;
    steps.push_back(text);
}

Task ThrowLater() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Task AwaitThrow() {
    co_await ThrowLater();
    steps.push_back("unreachable");
}

TaskOf<std::string> Download() {
    for (const float progress : {0.25f, 0.5f}) {
        ReportProgress(progress);
        co_await NextFrame();
    }
    co_return "body";
}

}  // namespace

class TaskTest : public SceneTest {
protected:
    TaskTest() { steps.clear(); }
    Worker& worker = Node::Create("Worker").Add<Worker>();
};

TEST_F(TaskTest, RunsAtOnceUpToTheFirstRealWait) {
    EXPECT_FALSE(worker.StartTask(worker.Ask(worker, 0)).IsRunning());
    EXPECT_THAT(steps, ElementsAre("left", "42"));
}

TEST_F(TaskTest, FrameWaitersResumeBeforeTimedOnesAndNeverInTheSameFrame) {
    Probe& probe = Node::Create("Probe").Add<Probe>();
    // All four start within one update, and the probe then disables itself so that they start just
    // once. "timed" is started before "frame" but must resume after it.
    probe.whenUpdated = [&] {
        worker.StartTask(Note(WaitSeconds(0), "timed"));
        worker.StartTask(Note(NextFrame(), "frame"));
        worker.StartTask(Note(WaitEndOfFrame(), "end"));
        worker.StartTask(Note(WaitSeconds(0.3f), "later"));
        probe.SetEnabled(false);
    };
    RunFrames();
    EXPECT_THAT(steps, ElementsAre("end"));
    RunFrames(8);
    EXPECT_THAT(steps, ElementsAre("end", "frame", "timed"));
    // The 0.3 second wait is still pending after nine frames in all and ends in the tenth.
    RunFrames();
    EXPECT_EQ(steps.back(), "later");
}

TEST_F(TaskTest, AnAbandonedTaskRunsItsGuards) {
    // Destroying has to come last, since the earlier rounds use the same worker again;
    // SetActive(true) undoes the hiding.
    const std::function<void(TaskHandle)> endings[] = {
        [](TaskHandle task) { task.Stop(); },
        [&](TaskHandle) { worker.SetActive(false); },
        [&](TaskHandle) { worker.GetNode().DestroyNow(); },
    };
    for (const auto& end : endings) {
        worker.SetActive(true);
        const TaskHandle task = worker.StartTask(worker.Ask(worker, 5));
        RunFrames();
        EXPECT_TRUE(worker.isBusy);
        end(task);
        EXPECT_FALSE(worker.isBusy);
        RunFrames(10);
        EXPECT_THAT(std::exchange(steps, {}), ElementsAre("left"));
    }
}

TEST_F(TaskTest, ATaskThatHidesItsOwnNodeEndsAtItsNextWait) {
    worker.StartTask(worker.HideSelf());
    // Showing the node again before the next frame must not revive the task.
    worker.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(steps, ElementsAre("before the wait"));
}

TEST_F(TaskTest, AMethodNeverOutlivesItsComponentWhoeverAwaitsIt) {
    Worker& other = Node::Create("Other").Add<Worker>();
    worker.StartTask(worker.Ask(other, 5));
    worker.StartTask(worker.Outwait(other));
    // The worker runs both tasks, but the methods they await belong to the other component and end
    // with it. Ask then has no int to go on with and fails, while Outwait needs no value and
    // continues.
    other.GetNode().Destroy();
    RunFrames(10);
    EXPECT_THAT(steps, ElementsAre("left", "went on"));
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("Null reference")));
}

TEST_F(TaskTest, AThrowPassesUpAndIsReportedWithItsTrace) {
    std::string trace;
    SetFailureHook([&](const Failure& failure) { trace = failure.trace; });
    worker.StartTask(AwaitThrow());
    RunFrames(2);
    EXPECT_TRUE(steps.empty());
    EXPECT_THAT(TakeFailures(), ElementsAre("broken"));
    EXPECT_THAT(trace, AllOf(HasSubstr("ThrowLater"), HasSubstr("AwaitThrow"), HasSubstr("Worker")));
}

TEST_F(TaskTest, AStepperReadsProgressAndResult) {
    Stepper download(Download());
    EXPECT_TRUE(download.Step());
    // Frames alone do not advance a stepped task: the progress stays at 0.25 until the next Step,
    // which reports 0.5. The third Step reaches the co_return and so gives false.
    RunFrames(3);
    EXPECT_EQ(download.Progress(), 0.25f);
    EXPECT_TRUE(download.Step());
    EXPECT_FALSE(download.Step());
    EXPECT_EQ(download.Result(), "body");
    EXPECT_THROW(Await(AwaitThrow()), std::runtime_error);
}

TEST_F(TaskTest, OnlyResidentTasksSurviveASceneLoad) {
    Scene::StartTask(Note(WaitFrames(3), "scene"));
    StartResidentTask(Note(WaitFrames(3), "resident"));
    Scene::Replace("Next", {});
    RunFrames(5);
    EXPECT_THAT(steps, ElementsAre("resident"));
}

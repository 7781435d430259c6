/*
 * Drives a counting label frame by frame and compares the text it shows with worked sequences.
 * Make builds a node with both components, a test then sets or adds a number, and Frames steps the
 * scene and collects the texts. The last test loads a small layout instead and watches the
 * animator's state.
 */
#include "app/rewards/CountUpLabel.h"

#include "platform/animation/Animator.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "tests/support/SceneTest.h"

namespace {

class CountUpLabelTest : public SceneTest {
protected:
    CountUpLabel& Make() {
        Node& node = Node::Create("Count");
        node.Add<Label>();
        CountUpLabel& count = node.Add<CountUpLabel>();
        RunFrames();
        return count;
    }

    // The texts of the next frames.
    static std::vector<std::string> Frames(const CountUpLabel& count, int frames) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            shown.push_back(count.Get<Label>().Text());
        }
        return shown;
    }
};

// A ninth of the change a frame, cut toward zero but never less than one, and the last step lands on the number.
TEST_F(CountUpLabelTest, CountsANinthAFrameAndLandsOnTheNumber) {
    // From 0 to 100 the step is 100 / 9 = 11: nine steps reach 99 and the tenth is cut to 1. From
    // 100 to 95, 5 / 9 gives 0, raised to 1. The repeated 100 and 95 check that a finished count
    // stays put.
    const struct {
        int from, to;
        std::vector<std::string> frames;
    } cases[] = {
        {0, 100, {"11", "22", "33", "44", "55", "66", "77", "88", "99", "100", "100"}},
        {100, 95, {"99", "98", "97", "96", "95", "95"}},
        {1000, 0, {"889", "778", "667", "556", "445", "334", "223", "112", "1", "0"}},
        {7, 7, {"7"}},
    };
    CountUpLabel& count = Make();
    for (const auto& c : cases) {
        // An uncounted change is painted at once, without waiting for a frame.
        count.SetParam(c.from, false);
        EXPECT_EQ(count.Get<Label>().Text(), std::to_string(c.from));
        count.SetParam(c.to, true);
        EXPECT_EQ(count.Get<Label>().Text(), std::to_string(c.from)) << "repainted by the frames only";
        EXPECT_EQ(Frames(count, static_cast<int>(c.frames.size())), c.frames) << c.from << " to " << c.to;
    }
}

// A change added during a count goes to the number counted to, and the count goes on from the number shown.
TEST_F(CountUpLabelTest, AnAddedChangeGoesOnFromTheNumberShown) {
    CountUpLabel& count = Make();
    count.SetParam(0, false);
    count.SetParam(100, true);
    Frames(count, 2);
    // Two steps of 11 have shown 22. The target becomes 105 and the step is worked out anew: 83 /
    // 9 = 9, so nine steps reach 103 and the last adds 2.
    count.AddParam(5, true);
    EXPECT_EQ(Frames(count, 10),
              (std::vector<std::string>{"31", "40", "49", "58", "67", "76", "85", "94", "103", "105"}));
}

TEST_F(CountUpLabelTest, PlaysItsAnimationOnlyForACountedChange) {
    Node& root = Layout::Parse(R"(<Widget size="10,10">
        <Label name="Count" text="0" component="CountUpLabel" paramUpAnimation="@.." paramUpState="Up"/>
        <Animator><Clip name="Idle"/><Clip name="Up"><Track path="Count" field="scale" keys="0: 1; 5: 1.2"/></Clip>
        </Animator></Widget>)",
                               "CountUpLabelTest")
                     .Instantiate();
    RunFrames();
    auto& count = root.Find<CountUpLabel>("Count");
    const auto& animator = root.Get<Animator>();
    // The state is still Idle after this, so the later move to Up comes from the counted change.
    count.SetParam(5, false);
    RunFrames();
    EXPECT_EQ(animator.StateName(), "Idle");
    count.SetParam(50, true);
    RunFrames();
    EXPECT_EQ(animator.StateName(), "Up");
}

}  // namespace

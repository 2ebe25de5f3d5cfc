// What the engine keeps for reuse instead of allocating at each use: routine
// frames and states, and delayed calls held in place. Reused, they must still
// behave as fresh ones.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/inplace_call.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::WorldTest;

struct Host : Component {};

// The reference is held across the waits, so the int must outlive the routine. With frames at 3
// there are three ticks and three waits, and the routine ends when it resumes after the third.
Routine Count(int& ticks, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST(InplaceCallTest, HoldsSmallAndLargeCallablesAndLetsGoOfWhatTheyCaptureOnce) {
    auto kept = std::make_shared<int>(0);
    struct Case {
        const char* name;
        // The factories capture kept by reference, so the table holds no copy of it and the use
        // counts below start from one.
        std::function<InplaceCall()> make;
    } cases[] = {
        {"small", [&] { return InplaceCall([kept] { ++*kept; }); }},
        {"large", [&] {
             std::array<char, 200> big{};
             // big[0] is zero, so this adds 1 like the other cases; reading it makes the array a
             // real part of the callable.
             return InplaceCall([kept, big] { *kept += 1 + big[0]; });
         }},
        {"std::function", [&] { return InplaceCall(std::function<void()>([kept] { ++*kept; })); }},
    };
    for (const Case& c : cases) {
        *kept = 0;
        {
            InplaceCall call = c.make();
            ASSERT_TRUE(call) << c.name;
            // The move has to hand the capture over: a copy left behind in call would raise the
            // use count to 3.
            InplaceCall moved = std::move(call);
            EXPECT_FALSE(call) << c.name;
            moved();
            moved();
            EXPECT_EQ(*kept, 2) << c.name;
            EXPECT_EQ(kept.use_count(), 2) << c.name << ": one copy, in the call";
        }
        EXPECT_EQ(kept.use_count(), 1) << c.name << ": released with the call";
    }
    EXPECT_FALSE(InplaceCall(std::function<void()>())) << "an empty function stays empty";
}

class ReuseTest : public WorldTest {};

TEST_F(ReuseTest, RoutinesStartedOnReusedFramesAndStatesRunAsFreshOnes) {
    auto* host = world().CreateObject("host").AddComponent<Host>();
    std::vector<RoutineHandle> ended;
    for (int round = 0; round < 3; ++round) {
        // Sized once and not grown later, because the running routines hold references to its
        // elements.
        std::vector<int> ticks(4, 0);
        std::vector<RoutineHandle> handles;
        for (int i = 0; i < 4; ++i) handles.push_back(host->StartCoroutine(Count(ticks[static_cast<std::size_t>(i)], i + 1)));
        // Checked while this round's routines are alive, so an old handle must not be taken for a
        // newer routine that reuses its state.
        for (RoutineHandle old : ended) EXPECT_FALSE(world().routines().IsRunning(old)) << "an ended one stays ended";
        // The longest routine ticks once at its start and three times in later frames, then ends
        // in the fourth, so five steps finish all four.
        world().StepFrames(5);
        EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4})) << "round " << round;
        for (RoutineHandle h : handles) EXPECT_FALSE(world().routines().IsRunning(h));
        ended.insert(ended.end(), handles.begin(), handles.end());
    }
    // A routine stopped while its frame is reused by the next start.
    int a = 0, b = 0;
    RoutineHandle first = host->StartCoroutine(Count(a, 100));
    host->StopCoroutine(first);
    world().StepFrames(1);
    RoutineHandle second = host->StartCoroutine(Count(b, 3));
    world().StepFrames(5);
    // The single tick came from the start itself, which runs the body up to its first wait;
    // stopping prevented the other 99.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_FALSE(world().routines().IsRunning(first));
    EXPECT_FALSE(world().routines().IsRunning(second));
}

TEST_F(ReuseTest, DelayedCallsKeepTheirCapturesUntilTheyRunOrAreKilled) {
    auto kept = std::make_shared<int>(0);
    DelayHandle runs = world().Delay(0.1f, [kept] { ++*kept; });
    DelayHandle killed = world().Delay(0.1f, [kept] { *kept += 10; });
    // One owner is the test and two are the pending calls. The killed call would add 10, so the
    // final value of 1 shows that it did not run.
    EXPECT_EQ(kept.use_count(), 3);
    killed.Kill();
    world().StepSeconds(0.5f);
    EXPECT_EQ(*kept, 1);
    EXPECT_FALSE(runs.IsActive());
    EXPECT_EQ(kept.use_count(), 1) << "both calls gave their captures back";
}

}  // namespace
}  // namespace platform

/*
 * Pins down who is called when an event's list changes while it is being raised. A raise walks a
 * snapshot, so listeners added or removed meanwhile count from the next raise on, a nested one
 * included. The snapshot does not protect everything: an owner destroyed meanwhile is skipped, and
 * a listener that throws or destroys the event ends the raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

struct Listener {
    std::vector<int>* seen;
    Event<int>* event;
    void OnValue(int v) {
        seen->push_back(v);
        event->Remove(this, &Listener::OnValue);  // removing itself mid-raise
    }
};

TEST(EventTest, RaiseUsesASnapshotSoListenersMayChangeTheList) {
    Event<int> e;
    std::vector<int> seen;
    Listener self{&seen, &e};
    e.Add(&self, &Listener::OnValue);
    e.Add([&](int v) {
        seen.push_back(v * 10);
        e.Add([&](int v2) { seen.push_back(v2 * 100); });  // joins next raise
    });
    e.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
    seen.clear();
    e.Raise(2);
    // Raise 1 called Listener, which removed itself, and the lambda, which added a third. Raise 2
    // calls the lambda (20) and that third one (200), but not the one just added.
    EXPECT_EQ(seen, (std::vector<int>{20, 200}));
}

TEST(EventTest, OnceListenersAndReset) {
    Event<> e;
    int once = 0, always = 0;
    e.AddOnce([&] { ++once; });
    auto id = e.Add([&] { ++always; });
    e.Raise();
    e.Raise();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    EXPECT_TRUE(e.Remove(id));
    EXPECT_FALSE(e.Remove(id));
    e.Reset();
    // Reset leaves one handler that does nothing, so the count is 1 rather than 0.
    EXPECT_EQ(e.Count(), 1u);
    e.Raise();  // the empty handler
}

TEST(EventTest, ExceptionStopsTheRestAndReachesTheRaiser) {
    Event<> e;
    int after = 0;
    e.Add([] { throw std::runtime_error("boom"); });
    e.Add([&] { ++after; });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

struct Hearer : Component {
    int heard = 0;
    void OnValue(int) { ++heard; }
};

class EventOwnerTest : public testing::WorldTest {};

TEST_F(EventOwnerTest, ListenersOfADestroyedOwnerAreSkippedAndDropped) {
    // The event outlives the scene objects listening to it, as a static or an
    // asset does.
    Event<int> e;
    auto* method = world().CreateObject("method").AddComponent<Hearer>();
    GameObject& lambdaOwner = world().CreateObject("lambda");
    int lambdaHeard = 0, plainHeard = 0;
    // Three kinds of listener: a component's method, a lambda tied to an object, and one with no
    // owner, which stays after the others are gone.
    e.Add(method, &Hearer::OnValue);
    e.Add(&lambdaOwner, [&](int) { ++lambdaHeard; });
    e.Add([&](int) { ++plainHeard; });
    e.Raise(1);
    EXPECT_EQ(method->heard, 1);
    EXPECT_EQ(lambdaHeard, 1);

    world().Destroy(method);
    world().Destroy(lambdaOwner);
    world().Step(0.016f);
    // Count already leaves out the two dead owners, before any further raise has met them.
    EXPECT_EQ(e.Count(), 1u);
    e.Raise(2);  // a call into the freed component would be a use after free
    EXPECT_EQ(lambdaHeard, 1);
    EXPECT_EQ(plainHeard, 2);
    EXPECT_FALSE(e.RemoveOwner(&lambdaOwner));
}

TEST_F(EventOwnerTest, AnOwnerDestroyedDuringARaiseIsNotCalledByIt) {
    Event<int> e;
    auto* later = world().CreateObject("later").AddComponent<Hearer>();
    // The method is already in the running snapshot when its owner goes, so the raise has to look
    // at the owner just before the call, not when it begins.
    e.Add([&](int) { world().DestroyImmediate(&later->gameObject()); });
    e.Add(later, &Hearer::OnValue);
    e.Raise(1);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, RemovalsDuringARaiseReachOnlyTheRaisesThatBeganAfter) {
    Event<int> e;
    std::vector<std::string> seen;
    ListenerId second = 0;
    e.Add([&](int depth) {
        seen.push_back("first " + std::to_string(depth));
        // The depth argument keeps the nesting finite: depth 0 raises depth 1, which does nothing
        // more.
        if (depth == 0) {
            e.Remove(second);
            e.Raise(1);  // begins after the removal: skips it
        }
    });
    second = e.Add([&](int depth) { seen.push_back("second " + std::to_string(depth)); });
    e.Raise(0);
    // The outer raise began before the removal and still calls it.
    EXPECT_EQ(seen, (std::vector<std::string>{"first 0", "first 1", "second 0"}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, AnEventDestroyedByItsListenerStopsTheRaise) {
    auto e = std::make_unique<Event<>>();
    int after = 0;
    std::string captured = "a capture read after the event is gone";
    std::string read;
    // The lambda holds its own copy of the string, so reading it after the reset works only if
    // Raise keeps the running listener alive apart from the event.
    e->Add([&, captured] {
        e.reset();
        read = captured;  // the listener itself outlives the event
    });
    e->Add([&] { ++after; });
    e->Raise();
    EXPECT_EQ(read, captured);
    EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace platform

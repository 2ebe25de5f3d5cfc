#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/event.h"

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

}  // namespace
}  // namespace platform

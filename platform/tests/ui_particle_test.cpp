/*
 * Sends particles from one rectangle to another in fixed time steps and checks where they are and
 * when arrivals are reported. The emitter's three events write to members that the tests read: the
 * time of a burst's first arrival, the index of an arrived particle and the count of finished
 * bursts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tests/ui_fixture.h"
#include "platform/ui/ui_particle_emitter.h"

namespace platform::testing {
namespace {

class UIParticleTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // On the 1080 wide screen, offsets of -300 and 300 are x = 240 and x = 840, a flight of
        // 600.
        RectTransform& from = ui::CreateRect("from", root(), {-300, -500}, {10, 10});
        target_ = &ui::CreateRect("counter", root(), {300, 500}, {50, 50});
        emitter_ = from.gameObject().AddComponent<UIParticleEmitter>();
        emitter_->target = target_;
        emitter_->duration = 0.5f;
        emitter_->spawnInterval = 0.1f;
        emitter_->onFirstArrival.Add([this] { firstAt_.push_back(world().time().time); });
        emitter_->onParticleArrived.Add([this](int n) { arrivals_.push_back(n); });
        emitter_->onAllArrived.Add([this] { ++allArrived_; });
    }
    RectTransform* target_ = nullptr;
    UIParticleEmitter* emitter_ = nullptr;
    std::vector<float> firstAt_;
    std::vector<int> arrivals_;
    int allArrived_ = 0;
};

TEST_F(UIParticleTest, FirstArrivalIsReportedOnceThenEveryArrival) {
    // Spawned 0.1 apart and 0.5 in flight, the three arrive at 0.5, 0.6 and 0.7.
    emitter_->Emit(3);
    world().StepSeconds(0.45f, 0.05f);
    EXPECT_TRUE(firstAt_.empty());
    // Halfway in time, halfway in space (linear).
    const auto& p = emitter_->particles().front();
    // 0.45 of 0.5 seconds is 0.9 of the way.
    EXPECT_NEAR(p.position.x, 240 + 0.9f * 600, 1e-2f);

    world().StepSeconds(0.1f, 0.05f);
    ASSERT_EQ(firstAt_.size(), 1u);
    EXPECT_NEAR(firstAt_[0], 0.5f, 1e-3f);
    EXPECT_EQ(allArrived_, 0);

    world().StepSeconds(0.3f, 0.05f);
    EXPECT_EQ(firstAt_.size(), 1u);
    EXPECT_EQ(arrivals_, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(allArrived_, 1);
    EXPECT_FALSE(emitter_->isPlaying());
}

TEST_F(UIParticleTest, ParticlesHomeOnAMovingTargetAndEachBurstReportsItsOwnFirst) {
    emitter_->spawnInterval = 0;
    emitter_->Emit(1);
    world().StepSeconds(0.2f, 0.05f);
    // The new target has the same x as the source, so a particle that follows it sits at x = 240,
    // while one still bound for the old place would be at 240 + 0.8 * 600 = 720.
    target_->SetAnchoredPosition({-300, 500});  // the counter moved
    // Starts while the first burst is still in flight, so the two overlap and must yet be counted
    // apart.
    emitter_->Emit(2);
    world().StepSeconds(0.2f, 0.05f);
    EXPECT_NEAR(emitter_->particles().front().position.x, 240, 1e-2f);
    world().StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(firstAt_.size(), 2u);
    EXPECT_EQ(allArrived_, 2);
}

}  // namespace
}  // namespace platform::testing

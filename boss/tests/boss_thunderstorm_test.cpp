// The thunderstorm: a strike after each drawn whole-second wait, held back
// while the camera looks steeply down, and a flash of the light that returns
// to where it was, in real time whatever the slow motion.
#include <gtest/gtest.h>

#include <cmath>

#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_thunderstorm.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/light.h"

namespace {

// A direction of length 1 that looks along z and the given angle below level: 30 gives about (0,
// −0.5, 0.87). Negative angles look up.
platform::Vector3 Pitched(float degreesDown) {
    const float r = degreesDown * 3.14159265f / 180;
    return {0, -std::sin(r), std::cos(r)};
}

class BossThunderstormTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    void SetUp() override {
        LoggedWorldTest::SetUp();
        manager = world().CreateObject("BossManager").AddComponent<BossGameplay_Manager>();
        light = world().CreateObject("Sun").AddComponent<platform::Light>();
        light->intensity = 1;
        manager->_directionalLight = light;
        camera = &world().CreateObject("Camera").transform();
        storm = world().CreateObject("Thunder").AddComponent<BossGameplay_Thunderstorm>();
        storm->_mainCameraTransform = camera;
        // The tests count on a wait of 3 s every time, so the upper end of the range must not be
        // drawn.
        storm->_intervalRange = {3, 4};
        storm->_lightIntensityValue = 4;
        // The time for one way; there and back takes 0.2 s.
        storm->_lightIntensityDuration = 0.1f;
    }
    void Look(float degreesDown) {
        camera->SetRotation(platform::Quaternion::LookRotation(Pitched(degreesDown)));
    }

    BossGameplay_Manager* manager = nullptr;
    platform::Light* light = nullptr;
    platform::Transform* camera = nullptr;
    BossGameplay_Thunderstorm* storm = nullptr;
};

TEST_F(BossThunderstormTest, AViewWithin15DegreesOfLevelShowsTheHorizon) {
    for (auto [down, level] : {std::pair{0.0f, true}, {14.9f, true}, {-14.9f, true}, {15.5f, false}, {60.0f, false}})
        EXPECT_EQ(BossGameplay_Thunderstorm::AngleIsCorrect(Pitched(down)), level) << down;
    // A vertical view has no level part to measure an angle against. It counts as correct although
    // 60 degrees down does not.
    EXPECT_TRUE(BossGameplay_Thunderstorm::AngleIsCorrect({0, -1, 0})) << "a view straight down has no horizon to miss";
}

// The second wait runs out while the view is 40 degrees down. The strike is put off, not dropped:
// once the view is nearly level it comes at the next look, without another 3 s wait.
TEST_F(BossThunderstormTest, StrikesFollowTheDrawnWaitAndHoldForALevelView) {
    Look(0);
    world().StepSeconds(2.9f, 0.02f);
    EXPECT_EQ(storm->strikes, 0);
    world().StepSeconds(0.2f, 0.02f);
    EXPECT_EQ(storm->strikes, 1);
    Look(40);
    world().StepSeconds(4, 0.02f);
    EXPECT_EQ(storm->strikes, 1) << "held while the view points down";
    Look(5);
    world().StepSeconds(2 * BossGameplay_Thunderstorm::kLookEvery, 0.02f);
    EXPECT_EQ(storm->strikes, 2);
}

// Slow motion starts about 0.05 s into the flash. The 30 steps are 0.3 real seconds, enough for
// the whole flash, but 0.03 s of slowed time, in which the light could not get back to 1.
TEST_F(BossThunderstormTest, TheFlashGoesThereAndBackInRealTimeUnderSlowMotion) {
    Look(0);
    world().StepSeconds(3.05f, 0.02f);
    ASSERT_EQ(storm->strikes, 1);
    manager->SlowMotion(true);
    float brightest = light->intensity;
    for (int i = 0; i < 30; ++i) {
        world().Step(0.01f);
        brightest = std::max(brightest, light->intensity);
    }
    // Less than the full 4, because the steps need not fall on the peak itself.
    EXPECT_GT(brightest, 3.5f);
    EXPECT_FLOAT_EQ(light->intensity, 1) << "back where it was within 0.2 real seconds";
}

}  // namespace

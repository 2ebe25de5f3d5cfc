/*
 * Checks two time-driven players, one for named clips and one for timed signals, by stepping a
 * world in small frames and reading the messages their receivers collected. Both fixtures build
 * the object inactive and fill in clips or signals first, so playback begins with activation or a
 * later Play. Most checks fall some way past an event, an end or a wrap, so rounding of summed
 * frame times does not decide them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/animation.h"
#include "platform/animation/timeline_player.h"
#include "platform/tests/message_receiver.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60;

using Receiver = testing::MessageReceiver;

class AnimationClipTest : public testing::WorldTest {
protected:
    // The object stays inactive until the clips and the default name are set, because activation
    // starts the default clip; activated earlier, it would have no Idle to play.
    void SetUp() override {
        WorldTest::SetUp();
        GameObject& o = world().CreateObject("chest");
        o.SetActive(false);
        receiver = o.AddComponent<Receiver>();
        anim = o.AddComponent<Animation>();
        anim->AddClip({"Open", 0.5f, WrapMode::Once, {{0.25f, "Creak"}}});
        anim->AddClip({"Hold", 0.5f, WrapMode::ClampForever, {}});
        anim->AddClip({"Idle", 0.4f, WrapMode::Loop, {{0.1f, "Tick"}}});
        anim->clip = "Idle";
        o.SetActive(true);  // plays the default clip
    }
    Receiver* receiver = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationClipTest, DefaultClipPlaysAutomaticallyAndLoopsFireEachPass) {
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    // Idle lasts 0.4 s with Tick at 0.1 s, so one second crosses it at 0.1, 0.5 and 0.9.
    world().StepSeconds(1.0f, kFrame);  // 2.5 passes
    EXPECT_EQ(std::count(receiver->got.begin(), receiver->got.end(), "Tick"), 3);
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(AnimationClipTest, OnceClipEndsAndRewindsClampForeverKeepsPlaying) {
    EXPECT_TRUE(anim->Play("Open"));
    EXPECT_FALSE(anim->IsPlaying("Idle"));
    world().StepSeconds(0.3f, kFrame);
    EXPECT_TRUE(anim->IsPlaying("Open"));
    EXPECT_EQ(receiver->got, std::vector<std::string>{"Creak"});
    world().StepSeconds(0.25f, kFrame);
    EXPECT_FALSE(anim->IsPlaying("Open"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(anim->GetState("Open")->time, 0);
    EXPECT_EQ(receiver->got.size(), 1u);

    anim->Play("Hold");
    world().StepSeconds(1, kFrame);
    EXPECT_TRUE(anim->IsPlaying("Hold"));
    // After 1 s in a 0.5 s clip the ratio is near 2: the state's time runs on past the end instead
    // of being clamped.
    EXPECT_GT(anim->GetState("Hold")->normalizedTime(), 1);
    EXPECT_FALSE(anim->Play("Nothing"));
}

TEST_F(AnimationClipTest, CrossFadeFadesTheOldClipOutAndStopEndsAll) {
    // The fade lasts 0.2 s: at 0.1 s both clips count as playing, at 0.25 s the old one has ended
    // and the new one has full weight.
    anim->CrossFade("Hold", 0.2f);
    world().StepSeconds(0.1f, kFrame);
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    EXPECT_TRUE(anim->IsPlaying("Hold"));
    world().StepSeconds(0.15f, kFrame);
    EXPECT_FALSE(anim->IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(anim->GetState("Hold")->weight, 1);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

class TimelineTest : public testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameObject& o = world().CreateObject("director");
        o.SetActive(false);
        own = o.AddComponent<Receiver>();
        GameObject& door = world().CreateObject("door");
        other = door.AddComponent<Receiver>();
        player = o.AddComponent<TimelinePlayer>();
        player->duration = 1;
        // A signal with an empty Ref goes to the receiver on the player's own object, one with a
        // Ref to the object named. Begin and End sit exactly on 0 and on the duration, which
        // covers both boundaries.
        player->signals = {{0, "Begin", {}}, {0.5f, "Open", Ref<GameObject>(&door)}, {1, "End", {}}};
        player->stopped.Add([this](TimelinePlayer&) { ++stops; });
    }
    Receiver* own = nullptr;
    Receiver* other = nullptr;
    TimelinePlayer* player = nullptr;
    int stops = 0;
};

TEST_F(TimelineTest, SignalsReachTheirReceiversAndTheEndStopsWithANotification) {
    player->gameObject().SetActive(true);  // plays on awake
    EXPECT_EQ(player->state(), TimelinePlayState::Playing);
    world().StepSeconds(0.6f, kFrame);
    EXPECT_EQ(own->got, std::vector<std::string>{"Begin"});
    EXPECT_EQ(other->got, std::vector<std::string>{"Open"});
    world().StepSeconds(0.5f, kFrame);
    EXPECT_EQ(own->got, (std::vector<std::string>{"Begin", "End"}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(player->state(), TimelinePlayState::Paused);
    EXPECT_FLOAT_EQ(player->time(), 0);
}

TEST_F(TimelineTest, HoldStaysAtTheEndAndLoopReplaysSignals) {
    player->playOnAwake = false;
    player->wrapMode = TimelineWrapMode::Hold;
    player->gameObject().SetActive(true);
    EXPECT_EQ(player->state(), TimelinePlayState::Paused);
    player->Play();
    world().StepSeconds(1.5f, kFrame);
    EXPECT_EQ(player->state(), TimelinePlayState::Playing);
    EXPECT_FLOAT_EQ(player->time(), 1);
    EXPECT_EQ(stops, 0);
    // Begin and End once each: resting at the end does not send End again on later frames.
    EXPECT_EQ(own->got.size(), 2u);

    player->Stop();
    EXPECT_EQ(stops, 1);
    own->got.clear();
    player->wrapMode = TimelineWrapMode::Loop;
    player->Play();
    // The step crosses the end twice: Begin fires at 0, 1 and 2 s, End at 1 and 2 s, leaving 0.25
    // s.
    player->Step(2.25f);  // two whole passes and a quarter
    EXPECT_EQ(std::count(own->got.begin(), own->got.end(), "Begin"), 3);
    EXPECT_EQ(std::count(own->got.begin(), own->got.end(), "End"), 2);
    EXPECT_NEAR(player->time(), 0.25f, 1e-5f);
}

TEST_F(TimelineTest, PauseHoldsAndDisablingResumesLater) {
    player->gameObject().SetActive(true);
    world().StepSeconds(0.2f, kFrame);
    player->Pause();
    const float t = player->time();
    world().StepSeconds(0.5f, kFrame);
    EXPECT_FLOAT_EQ(player->time(), t);
    player->Play();
    player->SetEnabled(false);
    EXPECT_EQ(player->state(), TimelinePlayState::Paused);
    player->SetEnabled(true);
    EXPECT_EQ(player->state(), TimelinePlayState::Playing);

    // The player is still near 0.2 s, so the 0.5 s signal is yet to come; its dead Ref must not
    // keep the timeline from reaching its end.
    world().Destroy(other->gameObject());
    world().StepSeconds(1, kFrame);  // the door is gone: its signal goes nowhere
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace platform

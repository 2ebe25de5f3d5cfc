// The offer video's playback: frames on physics steps, the fades around the
// loop's end, one frames scene at a time, loaded on a show and unloaded after
// a close; the chest's sprite player; the preview scene's look put back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/render/render_settings.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "shop/preview/preview_manager.h"
#include "shop/preview/ui_chest_video_player.h"
#include "shop/preview/ui_shop_offer_preview_window.h"
#include "shop/preview/video_frames_holder.h"

namespace {

using UI::Shop::PreviewLoader;
using UI::Shop::VideoFramesHolder;

// Builds the offer window by hand in a bare world and registers a frames scene whose builder
// counts its runs. The tests drive playback only through ShowOffer, CloseOffer and world steps,
// and read the result from the loader's texture, fader, canvas and videoTime. The chest and
// preview manager tests borrow the world and leave the window alone.
class OfferPreviewTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The builder runs when the scene is loaded, not here, so loads counts real loads, and
        // frameCount is read at that moment. A test can therefore still change frameCount after
        // SetUp, as long as it does so before the first show.
        world().scenes().Register(PreviewLoader::kFramesScene, [this](platform::Scene& scene) {
            ++loads;
            auto* holder = scene.CreateObject("Frames").AddComponent<VideoFramesHolder>();
            for (int i = 0; i < frameCount; ++i) holder->frames.push_back("frame " + std::to_string(i));
        });
        platform::Canvas& root = platform::ui::CreateCanvas("C");
        platform::RectTransform& rect = platform::ui::CreateRect("Preview", root.rectTransform(), {}, {500, 500});
        auto* canvas = rect.gameObject().AddComponent<platform::Canvas>();
        // The canvas starts disabled, so finding it enabled after ShowOffer proves that the show
        // turned it on.
        canvas->SetEnabled(false);
        window = rect.gameObject().AddComponent<UI::Shop::UI_Shop_OfferPreviewWindow>();
        PreviewLoader& l = window->_offerPreview;
        l.canvas = canvas;
        l.image = platform::ui::CreateRect("Video", rect, {}, {400, 400}).gameObject().AddComponent<platform::RawImage>();
        l.fader = platform::ui::CreateRect("Fader", rect, {}, {400, 400}).gameObject().AddComponent<platform::Image>();
        l.background = rect.gameObject().AddComponent<platform::Image>();
        l.window = &rect.transform();
        // No loaded frame carries this name (they are "frame 0", "frame 1" and so on), so the
        // texture alone tells whether playback has moved on to the loaded frames.
        l.firstFrame = "first";
        l.speed = 0.05f;
    }
    PreviewLoader& Loader() { return window->_offerPreview; }
    bool FramesLoaded() const { return world_->scenes().IsLoaded(PreviewLoader::kFramesScene); }

    int frameCount = 40;
    int loads = 0;
    UI::Shop::UI_Shop_OfferPreviewWindow* window = nullptr;
};

// A frame lasts the fewest whole physics steps that reach its 0.05 s.
TEST(OfferPreviewSteps, AFrameLastsTheFewestStepsThatReachItsTime) {
    // Two steps of 0.02 s reach only 0.04 s, so the frame needs a third; two of 0.03 s reach 0.06
    // s and are enough. A step of 0.1 s is twice the frame's time and still moves the video by one
    // frame, not two.
    const struct {
        float step;
        int steps;
    } cases[] = {{0.02f, 3}, {0.025f, 2}, {0.05f, 1}, {0.03f, 2}, {0.1f, 1}};
    for (const auto& c : cases) {
        // A world for each case keeps one case's holder from being found by the next, since the
        // loader is not handed its holder here.
        platform::World world;
        auto* holder = world.CreateObject("Frames").AddComponent<VideoFramesHolder>();
        holder->frames = {"a", "b", "c"};
        PreviewLoader loader;
        loader.speed = 0.05f;
        loader.isShowed = true;
        int steps = 0;
        // The cap of ten steps turns a loader that does not advance into a failed count instead of
        // an endless loop.
        while (loader.currentFrame == 0 && steps < 10) {
            loader.NextFrame(c.step);
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << c.step;
        // videoTime grows by the frame's own length and not by the time stepped: with steps of
        // 0.03 s, 0.06 s have passed but the video stands at 0.05 s.
        EXPECT_FLOAT_EQ(loader.videoTime, 0.05f) << c.step;
    }
}

TEST_F(OfferPreviewTest, FortyFramesLoopInTwoSecondsWithTheFaderBlackOverTheLoopsEnd) {
    window->ShowOffer("");
    EXPECT_EQ(Loader().image->texture, "first");
    EXPECT_TRUE(Loader().canvas->enabled());
    // The scene loads over some steps, so the wait allows up to 30 of them, half a second, and the
    // ASSERT below stops the test if that was not enough.
    for (int i = 0; i < 30 && !FramesLoaded(); ++i) world().Step(1.0f / 60);
    ASSERT_TRUE(FramesLoaded());
    EXPECT_FLOAT_EQ(Loader().videoLength(), 2.0f);
    // Steps of 0.025 s: two a frame, so the loop takes 2 s of steps.
    world().time().fixedDeltaTime = world().time().fixedUnscaledDeltaTime = 0.025f;
    std::vector<std::string> seen;
    // The fader by where the video stands: clear through the first loop's
    // first 1.5 s, black towards its end, clear again in the second loop.
    float clearEarly = 0, darkest = 0, clearAgain = 0;
    int loop = 0;
    // 140 steps of 0.025 s are 3.5 s: one whole loop of 2 s and about 1.5 s of the next, enough to
    // cross the second loop's window from 0.6 to 1.4 s.
    for (int i = 0; i < 140; ++i) {
        world().Step(1.0f / 40);
        // Only a change of texture is recorded, so a frame that stays for two steps takes one
        // entry. The start takes entry 0, frames 1 to 39 take the entries of their own number, and
        // the wrap to frame 0 lands at entry 40.
        if (seen.empty() || seen.back() != Loader().image->texture) {
            seen.push_back(Loader().image->texture);
            // The size check keeps the very first entry, also taken at frame 0, from counting as a
            // finished loop.
            if (Loader().currentFrame == 0 && seen.size() > 1) ++loop;
        }
        const float video = Loader().videoTime, alpha = Loader().fader->color.a;
        // The maxima are taken over stretches of the video's time, not of the world's, so they do
        // not depend on how many steps the load took.
        if (loop == 0 && video <= 1.45f) clearEarly = std::max(clearEarly, alpha);
        if (loop == 0 && video > 1.5f) darkest = std::max(darkest, alpha);
        if (loop == 1 && video >= 0.6f && video <= 1.4f) clearAgain = std::max(clearAgain, alpha);
    }
    // 42 entries are the first loop's 40, the wrap to frame 0 and one more frame, which shows that
    // the second loop keeps moving. The check also guards the indexes below.
    ASSERT_GE(seen.size(), 42u);
    EXPECT_EQ(seen[1], "frame 1");
    EXPECT_EQ(seen[40], "frame 0") << "the loop starts again after forty frames";
    EXPECT_EQ(clearEarly, 0.0f);
    EXPECT_GT(darkest, 0.8f);
    EXPECT_LT(clearAgain, 0.01f);
}

TEST_F(OfferPreviewTest, AClosedWindowHidesAfterHalfASecondUnloadsItsFramesAndShowsAgainFromTheFirstFrame) {
    window->ShowOffer("");
    world().StepSeconds(1);
    // Playback must have left the first picture here, or finding "first" after the second show
    // would prove nothing.
    ASSERT_NE(Loader().image->texture, "first");
    window->CloseOffer();
    // The holder's Instance is empty as soon as the window closes, while the canvas stays up for
    // the fade. Whether the scene is gone is checked only after that.
    EXPECT_EQ(VideoFramesHolder::Instance.get(), nullptr);
    // 0.4 s and then 0.2 s more put the half second between two checks: still visible at 0.4 s,
    // hidden by 0.6 s.
    world().StepSeconds(0.4f);
    EXPECT_TRUE(Loader().canvas->enabled());
    world().StepSeconds(0.2f);
    EXPECT_FALSE(Loader().canvas->enabled());
    EXPECT_FALSE(FramesLoaded());
    window->CloseOffer();  // closed already: nothing

    window->ShowOffer("");
    EXPECT_EQ(Loader().image->texture, "first");
    world().StepSeconds(0.3f);
    EXPECT_EQ(loads, 2) << "loaded anew";
    EXPECT_NE(Loader().image->texture, "first");
}

// Closed and shown again before the frames had loaded: the load under way is
// kept, and the close's unload waits for it and is called off by the show.
TEST_F(OfferPreviewTest, AShowDuringAPendingCloseLoadsTheFramesOnce) {
    window->ShowOffer("");
    window->CloseOffer();
    window->ShowOffer("");
    window->ShowOffer("");  // shown already: nothing
    // A full second outlasts the half second a close takes, so a close that had not been called
    // off would have hidden the window and dropped the frames by now.
    world().StepSeconds(1);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(FramesLoaded());
    EXPECT_NE(Loader().image->texture, "first") << "it plays";

    window->CloseOffer();
    // One frame lets the unload begin, yet is far shorter than the fade, so the next show arrives
    // in the middle of the close.
    world().StepFrames(1);
    window->ShowOffer("");  // the unload under way: the next load waits for it
    world().StepSeconds(1);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(FramesLoaded());
    ASSERT_NE(VideoFramesHolder::Instance.get(), nullptr);
    // Exactly 40 frames means that the Instance is one complete, freshly built holder.
    EXPECT_EQ(VideoFramesHolder::Instance->frames.size(), 40u);
}

TEST_F(OfferPreviewTest, AFramesSceneWithoutFramesKeepsTheFirstFrame) {
    // Set after SetUp but before the first load, so the scene builds a holder with an empty list.
    // The loader then has no frame to step to, and its length is 0 frames times 0.05 s.
    frameCount = 0;
    window->ShowOffer("");
    world().StepSeconds(1);
    EXPECT_EQ(Loader().image->texture, "first");
    EXPECT_EQ(Loader().videoLength(), 0.0f);
}

TEST_F(OfferPreviewTest, TheChestPlayerReachesItsLastSpriteOnTimeSkipsOnALongFrameAndHoldsWithoutARate) {
    const auto player = [&](float fps, int sprites, float delay) {
        auto* p = world().CreateObject("Chest").AddComponent<UI_ChestVideoPlayer>();
        p->_image = p->gameObject().AddComponent<platform::Image>();
        for (int i = 0; i < sprites; ++i) p->_sprites.push_back("chest " + std::to_string(i));
        p->_framesPerSecond = fps;
        p->_startDelay = delay;
        return p;
    };
    // At 20 sprites a second each lasts 0.05 s. After the first step, 0.94 s less the 0.5 s delay
    // leaves 0.44 s, eight whole sprites; 0.02 s more makes 0.46 s and reaches sprite 9, the last
    // of ten.
    auto* steady = player(20, 10, 0.5f);
    // A rate of zero or below gives no usable time per sprite, so these two must stay on sprite 0
    // through the whole run; the player without sprites must get through the same steps with
    // nothing to index.
    auto* slow = player(0, 10, 0);
    auto* negative = player(-5, 10, 0);
    auto* empty = player(20, 0, 0);
    world().Step(1.0f / 100);
    EXPECT_EQ(steady->_image->sprite, "chest 0");
    world().StepSeconds(0.5f + 0.44f, 1.0f / 100);
    EXPECT_EQ(steady->CurrentSprite(), 8);
    world().StepSeconds(0.02f, 1.0f / 100);
    EXPECT_EQ(steady->CurrentSprite(), 9);
    world().StepSeconds(1, 1.0f / 100);
    EXPECT_EQ(steady->_image->sprite, "chest 9") << "it holds the last sprite";
    for (auto* p : {slow, negative}) EXPECT_EQ(p->_image->sprite, "chest 0");
    EXPECT_EQ(empty->_image->sprite, "");

    steady->DebugPlay();
    world().Step(1.0f / 100);
    EXPECT_EQ(steady->_image->sprite, "chest 0");
    world().StepSeconds(0.55f, 1.0f / 100);
    // 0.55 s less the delay stands at sprite 1, and 0.2 s at 0.05 s a sprite adds four, which
    // gives 5. A player that moved one sprite per frame would stand at 2.
    world().Step(0.2f);  // one long frame: four sprites at once
    EXPECT_EQ(steady->CurrentSprite(), 5);
}

// The preview scene sets its own fog, ambient light and time scale; the
// world gets its own back when the scene's director goes.
TEST_F(OfferPreviewTest, ThePreviewScenesLookAndPaceArePutBackWhenItGoes) {
    auto& render = world().Module<platform::RenderSettings>();
    // These values differ from those in localFog below, so a field that was not put back shows up
    // in the checks at the end.
    render.fogColor = {0.1f, 0.2f, 0.3f, 1};
    render.fogStartDistance = 5;
    render.fogEndDistance = 50;
    render.fogMode = platform::FogMode::Exponential;
    render.ambientSkyColor = {0.4f, 0.4f, 0.4f, 1};
    world().time().timeScale = 1;
    platform::GameObject& director = world().CreateObject("Preview");
    // The director stays inactive while localFog is filled in, because the manager applies its
    // look on activation and would otherwise apply one not yet set.
    director.SetActive(false);
    auto* preview = director.AddComponent<Preview::PreviewManager>();
    preview->localFog = {{1, 20}, {0.9f, 0.8f, 0.7f, 1}, {1, 1, 1, 1}, platform::FogMode::Linear, 0.5f};
    director.SetActive(true);
    EXPECT_EQ(render.fogEndDistance, 20);
    EXPECT_EQ(world().time().timeScale, 0.5f);
    int ended = 0;
    preview->OnEndAnimation.Add([&] { ++ended; });
    preview->End();
    EXPECT_EQ(ended, 1);
    world().Destroy(director);
    // The look is read after a whole step, so that a removal carried out at the end of a frame has
    // taken place.
    world().Step(1.0f / 60);
    EXPECT_EQ(render.fogEndDistance, 50);
    EXPECT_EQ(render.fogStartDistance, 5);
    EXPECT_EQ(render.fogMode, platform::FogMode::Exponential);
    EXPECT_EQ(render.fogColor.b, 0.3f);
    EXPECT_EQ(render.ambientSkyColor.r, 0.4f);
    EXPECT_EQ(world().time().timeScale, 1.0f);
    EXPECT_EQ(Preview::PreviewManager::Instance.get(), nullptr);
}

}  // namespace

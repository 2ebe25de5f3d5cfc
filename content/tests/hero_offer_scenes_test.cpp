// Each hero's offer scene shows its preview, whose own clip moves it: the
// hammer's camera shakes as the hammer strikes, the mage's orb leaves its
// hand. The preview and its sounds go with the scene.
#include <functional>
#include <string>

#include "battle/heroes/magus_preview.h"
#include "battle/heroes/thorus_preview.h"
#include "content/scenes/hero_offer.h"
#include "content/templates/special_units.h"
#include "content/tests/fight_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"

namespace {

using namespace fight_testing;

class HeroOfferScenesTest : public FightTest {};

TEST_F(HeroOfferScenesTest, APreviewMovesOnItsClipAndGoesWithItsScene) {
    struct Row {
        int heroId;
        std::function<platform::Transform*()> moved;  // what the clip's event moves
        std::function<platform::AudioSource*()> loop;
        float before, after;                          // seconds: still, then moved
    };
    const Row rows[] = {
        {content::kHammerHeroId,
         [this] {
             auto* p = world().FindObjectOfType<ThorusPreview>();
             return p ? p->camera.get() : nullptr;
         },
         [this] {
             auto* p = world().FindObjectOfType<ThorusPreview>();
             return p ? p->loopContainer.myAudio.get() : nullptr;
         },
         0.9f, 1.2f},
        {content::kMageHeroId,
         [this] {
             auto* p = world().FindObjectOfType<MagusPreview>();
             return p ? p->orb.get() : nullptr;
         },
         [this] {
             auto* p = world().FindObjectOfType<MagusPreview>();
             return p ? p->loopContainer.myAudio.get() : nullptr;
         },
         0.4f, 0.8f},
    };
    // Over a level, whose sound service the previews play on.
    world().scenes().LoadScene("Level 1");
    world().StepSeconds(0.5f);
    for (const Row& row : rows) {
        const std::string scene = content::HeroOfferScene(row.heroId);
        SCOPED_TRACE(scene);
        world().scenes().LoadScene(scene, platform::LoadSceneMode::Additive);
        world().Step(kFrame);
        platform::Transform* moved = row.moved();
        ASSERT_NE(moved, nullptr);
        platform::AudioSource* loop = row.loop();
        ASSERT_NE(loop, nullptr);
        EXPECT_TRUE(loop->isPlaying());
        const platform::Vector3 start = moved->position();
        world().StepSeconds(row.before);
        EXPECT_EQ(moved->position(), start) << "still before its event";
        world().StepSeconds(row.after - row.before);
        EXPECT_GT(platform::Vector3::Distance(moved->position(), start), 0.01f);
        const platform::Ref<platform::Transform> shown(moved);
        (void)world().scenes().UnloadSceneAsync(scene);
        world().StepSeconds(0.1f);
        EXPECT_FALSE(shown);
        EXPECT_FALSE(loop->isPlaying()) << "the loop stops with its preview";
    }
}

}  // namespace

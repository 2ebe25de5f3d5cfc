// The weapon unlock bar's clips as the level scene carries them: the bar
// pops in with its open clip, or clears when nothing is left to unlock; a
// full bar sets the window's card swaying, which lights the rays behind it.
#include <gtest/gtest.h>

#include "content/tests/fight_fixture.h"
#include "platform/animation/animation.h"
#include "weapons/super_weapon_manager.h"
#include "weapons/ui/ui_weapon_enabler.h"

namespace {

using Keldrath_Game::UI::UIWeaponEnabler;
using Template::Managers::GameManager;

class WeaponBarClipsTest : public fight_testing::FightTest {
protected:
    UIWeaponEnabler& WinBar() {
        world().scenes().LoadScene("Level 2");
        world().Step(fight_testing::kFrame);
        EXPECT_TRUE(StepUntil([] { return GameManager::GameStage == Template::Managers::GameStage::StartWait; }, 300));
        auto& screens = *Template::Managers::UIManager::Instance;
        screens.winUI->SetActive(true);
        return *screens.winUI->GetComponent<UIWeaponEnabler>();
    }
};

TEST_F(WeaponBarClipsTest, TheBarAndTheCardPlayTheirClips) {
    struct Case {
        const char* name;
        int progress;
        bool weaponsLeft;
        bool open;   // the bar's open clip, else its clear clip
        bool rays;   // the card's flourish with the rays
    } cases[] = {
        {"a step toward the next weapon", 0, true, true, false},
        {"the bar full", 40, true, true, true},
        {"nothing left to unlock", 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)saves().SetPref(Prefs::MagicProgress, PrefValue(c.progress));
        UIWeaponEnabler& bar = WinBar();
        if (!c.weaponsLeft) {
            auto* weapons = Keldrath_Game::SuperWeapons::SuperWeaponManager::Instance.get();
            ASSERT_NE(weapons, nullptr);
            platform::Destroy(&weapons->gameObject());
            world().Step(fight_testing::kFrame);
        }
        platform::Animation& clips = *bar.weaponAnimator.animation;
        platform::Animation& card = *bar.weaponOpenerAnimations;
        ASSERT_NE(clips.GetClip(bar.weaponAnimator.open), nullptr);
        ASSERT_NE(clips.GetClip(bar.weaponAnimator.clear), nullptr);
        ASSERT_NE(card.GetClip("WeaponOpenerOpen"), nullptr);
        bar.ShowAnimation();
        EXPECT_EQ(clips.clip, c.open ? bar.weaponAnimator.open : bar.weaponAnimator.clear);
        world().StepSeconds(4);  // the fill ends 3.5 s after the bar shows
        EXPECT_EQ(bar.luchi->activeSelf(), c.rays);
        EXPECT_EQ(card.IsPlaying("WeaponOpenerOpen"), c.rays);
        // The bar shown plays its open clip once; a cleared bar stays hidden.
        if (c.open) {
            EXPECT_FALSE(clips.isPlaying());
        }
    }
}

}  // namespace

// The weapon catalogue as the weapon page reads it: a card's weapon is the
// one whose `openID` is its slot, so the ids run without gaps and the hidden
// weapons come last; every weapon has its page colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/templates/battlefield_weapon_templates.h"
#include "framework/config/design_colors_mapper.h"
#include "framework/config/super_weapon_object.h"
#include "framework/tests/flow_fixture.h"
#include "platform/core/object_template.h"
#include "weapons/skill_weapon.h"
#include "weapons/super_weapon_manager.h"

namespace {

using Keldrath_Game::SuperWeapons::SkillWeapon;
using Keldrath_Game::SuperWeapons::SuperWeaponManager;

class WeaponCatalogueTest : public flow_testing::FlowTest {};

TEST_F(WeaponCatalogueTest, OpenIdsRunFromZeroWithTheHiddenLastAndEachHasItsColour) {
    LoadLevelScene("Level 1");
    std::vector<const SuperWeaponManager::Weapon*> weapons;
    // Sorting these borrowed pointers leaves the manager's own list in its order.
    for (const auto& w : SuperWeaponManager::Instance->GetWeapons()) weapons.push_back(w.get());
    std::stable_sort(weapons.begin(), weapons.end(), [](auto* a, auto* b) { return a->openID < b->openID; });
    const auto colours = DesignColorsMapper::Load();
    ASSERT_TRUE(colours);
    bool hiddenSeen = false;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        SCOPED_TRACE(weapons[i]->name);
        // After the sort each id has to equal its index, which catches gaps and duplicates alike:
        // ids 0, 1, 1, 3 fail at index 2, where the second 1 stands, and ids 0, 2 fail at index 1.
        EXPECT_EQ(weapons[i]->openID, static_cast<int>(i));
        // The flag is raised after this check, so the first hidden weapon passes and a visible one
        // behind it fails.
        EXPECT_FALSE(hiddenSeen && !weapons[i]->hided);
        hiddenSeen = hiddenSeen || weapons[i]->hided;
        // Colours are matched by the weapon's name, not its id, so a weapon renamed without its
        // colour entry fails here.
        const bool coloured = std::any_of(colours->magicColors.begin(), colours->magicColors.end(),
                                          [&](const auto& c) { return c.weapon == weapons[i]->name; });
        EXPECT_TRUE(coloured);
    }
}

TEST_F(WeaponCatalogueTest, TheBattlefieldEffectsAreRegisteredUnderTheirAssetsNames) {
    for (const char* name : {"weapons/Meteor", "weapons/FallingStar", "weapons/FireStorm", "weapons/Ufo",
                             "weapons/BlackHole"}) {
        SCOPED_TRACE(name);
        const auto weapon = Keldrath_Game::Scriptable::SuperWeaponObject::Load(name);
        ASSERT_TRUE(weapon);
        // The asset's effectPrefab is the key looked up among the world's templates: the test
        // fails when nothing is registered under it, or when the template found carries no
        // SkillWeapon.
        const platform::ObjectTemplate* effect = world().templates().Find(weapon->effectPrefab);
        ASSERT_NE(effect, nullptr);
        EXPECT_NE(effect->GetComponent<SkillWeapon>(), nullptr);
    }
}

}  // namespace

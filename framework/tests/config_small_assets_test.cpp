/*
 * Checks the small configuration assets: colour lookup with its fallbacks, random sound clips, and
 * the defaults of weapons and skins. The colour and default tests fill plain objects directly,
 * while the clip test also registers a root asset, because the sound setting is read from that
 * asset's save store.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/config/config_assets.h"
#include "framework/config/design_colors_mapper.h"
#include "framework/config/game_data_object.h"
#include "framework/config/skin_object.h"
#include "framework/config/sounds_object.h"
#include "framework/config/super_weapon_object.h"
#include "framework/save/saves_data_object_json.h"
#include "platform/json/json.h"
#include "platform/tests/world_fixture.h"

namespace {

using Keldrath_Game::Scriptable::SkinObject;
using Keldrath_Game::Scriptable::SoundsObject;
using Keldrath_Game::Scriptable::SuperWeaponObject;

class SmallAssetsTest : public platform::testing::WorldTest {};

TEST_F(SmallAssetsTest, ColoursFallBackToTheirRewardType) {
    DesignColorsMapper colors;
    // Each entry is recognisable by its channels: Viking is blue, the archer type green, "bomb"
    // red and the magic type yellow. One channel is then enough to tell which entry answered.
    colors.nationUIColors = {{EUnitNation::Viking, {0, 0, 1, 1}}};
    colors.magicColors = {{"bomb", {1, 0, 0, 1}}};
    colors.rewardTypeColors = {{DesignColorsMapper::kRewardArcher, {0, 1, 0, 1}},
                               {DesignColorsMapper::kRewardMagic, {1, 1, 0, 1}},
                               {0, {0.5f, 0.5f, 0.5f, 1}}};
    SuperWeaponObject bomb, heal;
    bomb.name = "bomb";
    heal.name = "heal";
    // The very first lookup of a run builds the maps.
    EXPECT_EQ(colors.GetArcherColor(EUnitNation::Amazon).g, 1.0f);
    EXPECT_TRUE(DesignColorsMapper::mapped);
    EXPECT_EQ(colors.GetArcherColor(EUnitNation::Viking).b, 1.0f);
    EXPECT_EQ(colors.GetMagicColor(&bomb).r, 1.0f);
    EXPECT_EQ(colors.GetMagicColor(&heal).g, 1.0f);  // the Magic type colour
    // The weapon's own colour wins over its type's: green is 0 for "bomb" but would be 1 had the
    // magic type's yellow been returned.
    EXPECT_EQ(colors.GetColorByReward(DesignColorsMapper::kRewardMagic, &bomb).g, 0.0f);
    EXPECT_EQ(colors.GetColorByReward(0, nullptr).r, 0.5f);
    EXPECT_EQ(colors.GetColorByReward(6, nullptr).r, 1.0f);  // unlisted type: white
}

TEST_F(SmallAssetsTest, RandomClipIsSilentWithSoundOff) {
    auto root = ConfigAssets::Put("GameData", std::make_shared<Template::Scriptable::GameDataObject>());
    root->main.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
    SoundsObject::Sound sound;
    // An empty clip list gives no value, so callers must check the result before using it.
    EXPECT_FALSE(sound.GetRandomClip().has_value());
    sound.clips = {"hit1", "hit2"};
    auto clip = sound.GetRandomClip();
    ASSERT_TRUE(clip.has_value());
    EXPECT_TRUE(*clip == "hit1" || *clip == "hit2");
    // The sound object and its two clips are unchanged, so the saved setting alone makes the
    // result empty, and it is read again on each call.
    root->main.saves->SetPref(Prefs::IsSoundOff, true);
    EXPECT_FALSE(sound.GetRandomClip().has_value());
}

TEST_F(SmallAssetsTest, DefaultsAndAuthoredValues) {
    SuperWeaponObject weapon;
    EXPECT_EQ(weapon.ReuseTurns(), 1);
    EXPECT_EQ(weapon.LevelsToOpen(), 5);
    SkinObject skin;
    EXPECT_EQ(skin.bricksToOpen, 500);
    // The size is asserted first because indexing a shorter vector would be undefined.
    ASSERT_EQ(skin.podiums.offcets.size(), 2u);
    EXPECT_EQ(skin.podiums.offcets[1].x, -0.5f);
    EXPECT_EQ(skin.preview.localRot.y, 45.0f);
    EXPECT_EQ(skin.chest.scaleDivider, 2.0f);

    // A partial file keeps the code defaults for what it leaves out.
    platform::FromJsonValue(platform::Json::parse(R"({"bricksToOpen": 800, "podiums": {"offcets": [{"x": 1}]}})"), skin);
    EXPECT_EQ(skin.bricksToOpen, 800);
    // A list in the file replaces the default list instead of merging into it: two default entries
    // become the one that was given. Objects merge field by field, so personsOffcet in the same
    // podiums object keeps its two defaults.
    ASSERT_EQ(skin.podiums.offcets.size(), 1u);
    EXPECT_EQ(skin.podiums.offcets[0].x, 1.0f);
    EXPECT_EQ(skin.podiums.personsOffcet.size(), 2u);
    EXPECT_EQ(skin.preview.localScale.z, 1.0f);
}

}  // namespace

#include "content/game_content.h"

#include <algorithm>
#include <string>
#include <vector>

#include "arena/arena_links.h"
#include "arena/match/arena_match_launch.h"
#include "battle/battle_links.h"
#include "battle/cutscene/cutscene_links.h"
#include "bonus/bonus_links.h"
#include "boss/boss_links.h"
#include "content/arena/arena_fighter_template.h"
#include "content/arena/arena_item_reveal.h"
#include "content/arena/arena_scene.h"
#include "content/arena/arena_view_scene.h"
#include "content/bonus/bonus_scenes.h"
#include "content/consent_window.h"
#include "content/inline_sprites.h"
#include "content/scenes/battle_pass_window.h"
#include "content/scenes/chest_opening_scene.h"
#include "content/scenes/glory_road_window.h"
#include "content/scenes/shop_window.h"
#include "content/scenes/quests_window.h"
#include "content/scenes/time_chests_window.h"
#include "content/scenes/hero_offer.h"
#include "content/scenes/boss_scene.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/level_scripts.h"
#include "content/scenes/map_scene.h"
#include "content/scenes/hero_screens.h"
#include "content/scenes/skins_screens.h"
#include "content/scenes/lobby_scene.h"
#include "content/scenes/loader_scene.h"
#include "content/templates/battle_templates.h"
#include "content/templates/boss_templates.h"
#include "content/templates/level_canvas.h"
#include "content/templates/skin_towers.h"
#include "content/templates/special_units.h"
#include "content/templates/weapon_templates.h"
#include "framework/config/game_data_object.h"
#include "framework/constants/constants.h"
#include "framework/levels/levels_regions_data.h"
#include "level_ui/level_ui_links.h"
#include "level_ui/tutorials/shoot_tutorial.h"
#include "services/windows/privacy_window_animations.h"
#include "lobby/lobby_links.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "services/services_links.h"
#include "shop/shop_links.h"
#include "weapons/bomb/bomb_tutorial_add.h"
#include "weapons/weapons_links.h"
#include "world_map/map_links.h"

namespace content {

namespace {

// The scripted pieces of the first region's levels, by scene name.
std::function<void(LevelParts&)> ScriptOf(const std::string& level) {
    namespace s = level_scripts;
    if (level == "Level 4") return s::UkrainianLauncher;
    if (level == "Level Bomb") return s::BombLesson;
    if (level == "Level 6") return s::LegacyWaves;
    if (level == "Level 7")
        return [](LevelParts& p) {
            s::FrenchMarch(p);
            s::EnglandQueen(p);
        };
    if (level == "Level 8")
        return [](LevelParts& p) {
            s::HardIntroLanding(p, kHammerHeroId);
            s::UkrainianMarch(p);
        };
    if (level == "Level 9") return s::MovingBastions;
    if (level == "Level 10")
        return [](LevelParts& p) {
            s::HardIntroDoors(p, kMageHeroId);
            s::StoneGiant(p);
            s::FlyingCarpet(p);
        };
    return {};
}

// The enemy's row: the special units first, plain archers of the level after.
std::vector<std::string> Row(int count, int level, std::vector<std::string> special) {
    const auto data = Template::Scriptable::GameDataObject::GetData();
    for (int i = static_cast<int>(special.size()); i < count; ++i) {
        const UnitTemplate* unit = data->GetUnit(std::max(1, level - i / 2), EUnitNation::NoNation, true);
        special.push_back(unit ? unit->prefab : "Archer");
    }
    special.resize(static_cast<std::size_t>(count));
    return special;
}

// What stands on the field of the first region's levels, by their place in it.
void AddFeatures(std::size_t i, LevelLayout& layout) {
    BattlefieldFeatures& f = layout.features;
    switch (i) {
        case 1:
            f.enemyTower = true;
            // One layer: a tower of three leaves only a sliver of flat arcs
            // between its face and over the archers' heads.
            f.towerLayers = 1;
            layout.enemyUnits = Row(layout.enemyArchers, layout.enemyLevel, {kAxeThrower});
            break;
        case 2:
            layout.enemyUnits = Row(layout.enemyArchers, layout.enemyLevel, {kDragonArcher});
            f.balloons = 1;
            f.keyPoints = true;
            layout.balloonRider = Row(1, layout.enemyLevel, {}).front();
            break;
        case 3:
            f.castle = true;
            // Every rider of the row comes out of the gate.
            layout.enemyUnits.assign(static_cast<std::size_t>(layout.enemyArchers), kMountedArcher);
            break;
        // The bomb level's archers stand on a tower its lesson's bomb breaks.
        case 4: f.enemyTower = true; break;
        // The laser tower beside the level's reinforcement waves, against a
        // row of machines.
        case 5:
            f.laserTower = true;
            layout.enemyUnits = Row(layout.enemyArchers, layout.enemyLevel, {kCannoneer, kRocketGunner, kBeeArcher});
            break;
        // A stone thrower beside the queen's archers.
        case 6: layout.enemyUnits = Row(layout.enemyArchers, layout.enemyLevel, {kStoneThrower}); break;
        default: break;
    }
}

// The first region's regular levels, each a level scene named as the plan
// names it. Later levels bring more enemy archers and scripted pieces.
void RegisterFirstRegion(platform::World& world) {
    const auto plan = Template::Scriptable::GameDataObject::GetData()->main.levelsData;
    if (!plan || plan->regions.empty()) return;
    const auto& levels = plan->regions.front().levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        LevelLayout layout;
        // Three at least: a row of three shooters reaches each of the player's
        // three starting archers, where two leave the last of them standing
        // for many turns.
        layout.enemyArchers = std::max(3, 2 + static_cast<int>(i / 3));
        // Enemy archers gain a level every third level after the first three,
        // up to level 3: each level doubles an archer's health and arrows, and
        // the region's end already brings five of them and its specials.
        layout.enemyLevel = i < 3 ? 1 + static_cast<int>(i / 2) : std::min(3, 2 + static_cast<int>((i - 3) / 3));
        // The hammer level's hero already stands for the row's strongest archer.
        if (levels[i] == "Level 8") layout.enemyLevel = 2;
        // The region's last level adds the mage, the giant and the carpet's
        // rider to a row of five; archers of the third level there left a
        // board that no longer grows up to 19 turns of stragglers.
        if (levels[i] == "Level 10") layout.enemyLevel = 2;
        // The first levels open with misses while the player learns to aim.
        // Then the enemy must beat a player who does not aim within a couple of
        // dozen turns: the first two levels' archers throw one arrow each, so
        // they hit most often; later rows throw more and grow surer up to 65.
        // Every enemy attacks: one that waits to be hurt never ends the fight
        // of a player who cannot reach it.
        layout.fight.missingCount = i == 0 ? 2 : 1;
        layout.fight.hitChange = i < 2 ? 70 : std::min(65, 55 + 2 * static_cast<int>(i));
        layout.script = ScriptOf(levels[i]);
        AddFeatures(i, layout);
        // The bomb's own level and the next one keep magic chests.
        if (levels[i] == "Level Bomb") layout.magicChests = 1;
        if (levels[i] == "Level 6") layout.magicChests = 2;
        // The aiming lessons' guide arcs. The field keeps its width: closer
        // bastions leave a near-full pull flying over the enemy row.
        if (i == 0 || i == 1) {
            layout.aimGuide = true;
        } else if (i == 3) {
            layout.groupGuide = true;
        }
        world.scenes().Register(levels[i], [layout](platform::Scene& scene) { BuildLevelScene(scene, layout); });
    }
    // The region's boss, once the region's levels are played.
    if (plan->regions.front().haveBoss && !plan->regions.front().bossLevel.empty()) {
        LevelLayout boss;
        boss.bossFight = true;
        boss.bossLevel = plan->regions.front().bossLevel;
        world.scenes().Register(plan->regions.front().bossLevel, [boss](platform::Scene& scene) { BuildLevelScene(scene, boss); });
    }
    // Loaded over the bomb level by its lesson.
    world.scenes().Register(Keldrath_Game::Bomb::BombTutorialAdd::kDemoScene, level_scripts::BuildBombDemoScene);
}

// The enemy's row of a later region: archers of the region's nation, the
// special units first.
std::vector<std::string> NationRow(int count, int level, EUnitNation nation, std::vector<std::string> special) {
    const auto data = Template::Scriptable::GameDataObject::GetData();
    for (int i = static_cast<int>(special.size()); i < count; ++i) {
        const UnitTemplate* unit = data->GetUnit(std::max(1, level - i / 2), nation, true);
        special.push_back(unit ? unit->prefab : "Archer");
    }
    special.resize(static_cast<std::size_t>(count));
    return special;
}

// The levels of the regions after the first, ten each: the region's nation
// on the enemy's side, a row that grows from three archers to five and a
// level every few levels, the battlefield's pieces spread over them (a tower,
// balloons, a gate, the laser tower, a stone thrower, moving bastions), and a
// hero's intro on each of the region's hard levels.
void RegisterLaterRegions(platform::World& world) {
    const auto plan = Template::Scriptable::GameDataObject::GetData()->main.levelsData;
    if (!plan) return;
    for (std::size_t r = 1; r < plan->regions.size(); ++r) {
        const auto& region = plan->regions[r];
        const EUnitNation nation = region.nationType;
        const auto& hard = region.additionalHardLevels;
        int hardSeen = 0;
        for (std::size_t i = 0; i < region.levels.size(); ++i) {
            const std::string& name = region.levels[i];
            if (world.scenes().Exists(name)) continue;
            LevelLayout layout;
            layout.enemyArchers = 3 + static_cast<int>(i / 4);
            layout.enemyLevel = std::min(3, 1 + static_cast<int>((i + 2 * (r - 1)) / 4));
            layout.fight.missingCount = i == 0 ? 2 : 1;
            layout.fight.hitChange = std::min(45, 30 + 2 * static_cast<int>(i) + 2 * static_cast<int>(r));
            BattlefieldFeatures& f = layout.features;
            std::vector<std::string> special;
            std::function<void(LevelParts&)> script;
            switch (i % 10) {
                case 1:
                    f.enemyTower = true;
                    f.towerLayers = 1;
                    break;
                case 2:
                    f.balloons = 1;
                    f.keyPoints = true;
                    break;
                case 3:
                    f.castle = true;
                    special.assign(2, kMountedArcher);
                    break;
                case 4: special = {kAxeThrower}; break;
                case 5: f.laserTower = true; break;
                case 6: special = {kStoneThrower}; break;
                case 7: script = level_scripts::MovingBastions; break;
                case 9: special = {kDragonArcher}; break;
                default: break;
            }
            layout.enemyUnits = NationRow(layout.enemyArchers, layout.enemyLevel, nation, special);
            if (f.balloons > 0) layout.balloonRider = NationRow(1, layout.enemyLevel, nation, {}).front();
            const bool isHard = std::any_of(hard.begin(), hard.end(), [&](const auto& h) { return h.level == name; });
            if (isHard) {
                // The hero stands for the row's strongest archer.
                layout.enemyLevel = std::max(1, layout.enemyLevel - 1);
                layout.enemyUnits = NationRow(layout.enemyArchers, layout.enemyLevel, nation, special);
                const int hero = hardSeen++ % 2 == 0 ? kHammerHeroId : kMageHeroId;
                script = [hero, rest = script](LevelParts& p) {
                    if (hero == kHammerHeroId) {
                        level_scripts::HardIntroLanding(p, hero);
                    } else {
                        level_scripts::HardIntroDoors(p, hero);
                    }
                    if (rest) rest(p);
                };
            }
            layout.script = script;
            world.scenes().Register(name, [layout](platform::Scene& scene) { BuildLevelScene(scene, layout); });
        }
        // The region's boss, where its fight is built.
        if (region.haveBoss && IsBuiltBossFight(region.bossLevel) && !world.scenes().Exists(region.bossLevel)) {
            LevelLayout boss;
            boss.bossFight = true;
            boss.bossLevel = region.bossLevel;
            world.scenes().Register(region.bossLevel, [boss](platform::Scene& scene) { BuildLevelScene(scene, boss); });
        }
    }
}

// The plan as this build plays it: a boss only with a scene, replays only of
// levels with scenes. A region whose boss has no scene is finished on its last
// level and goes to the region choice, not to a boss that would load nothing.
// The regions stay, so saved progress in a later region still loads (its first
// level, else the first of all); the asset file and the saves stay as they are.
void KeepPlayablePlan(platform::World& world) {
    const auto data = Template::Scriptable::GameDataObject::GetData();
    const auto plan = data->main.levelsData;
    if (!plan) return;
    const auto& scenes = world.scenes();
    for (auto& region : plan->regions)
        if (region.haveBoss && !scenes.Exists(region.bossLevel)) region.haveBoss = false;
    const auto missing = [&](const std::string& level) { return !scenes.Exists(level); };
    std::erase_if(plan->randomLevelList, missing);
    std::erase_if(data->main.randomLevelList, missing);
}

}  // namespace

void InstallGameLinks() {
    Keldrath_Game::Gameplay::InstallBattleLinks();
    Keldrath_Game::UI::InstallLevelUiLinks();
    Keldrath_Game::SuperWeapons::InstallWeaponsLinks();
    InstallServicesLinks();
    Lobby::InstallLobbyLinks();
    InstallArenaLinks();
    InstallBossLinks();
    InstallMapLinks();
    InstallBonusLinks();
    // A touch on the privacy window is not a touch on the level.
    static const bool windowsLinked = [] {
        Keldrath_Game::ShootTutorial::WindowShown.Add([] {
            auto* privacy = Keldrath_Game::PrivacyWindowAnimations::Instance.get();
            return privacy && privacy->isShowed;
        });
        return true;
    }();
    (void)windowsLinked;
    Shop::InstallShopLinks();
}

void RegisterGameContent(platform::World& world) {
    InstallGameLinks();
    RegisterInlineSprites();
    RegisterConsentWindow(world);
    RegisterLevelCanvas(world);
    RegisterBattleTemplates(world);
    RegisterSpecialUnits(world);
    RegisterHeroOfferScenes(world);
    RegisterWeaponTemplates(world);
    RegisterSkinTowers(world);
    RegisterArenaFighterTemplates(world);
    RegisterArenaItemReveal(world);
    RegisterBossTemplates(world);
    RegisterChestOpening(world);
    RegisterTimeChestSlot(world);
    RegisterQuestRow(world);
    RegisterShopWindow(world);
    RegisterGloryRoadStep(world);
    RegisterBattlePassStep(world);
    world.scenes().Register(kLoaderSceneName, BuildLoaderScene);
    RegisterLobbyScene(world);
    RegisterHeroScreens(world);
    RegisterSkinsScreens(world);
    RegisterFirstRegion(world);
    RegisterLaterRegions(world);
    RegisterBonusScenes(world);
    RegisterArenaTemplates(world);
    world.scenes().Register(Arena::ArenaMatchLaunch::kScene, BuildArenaScene);
    world.scenes().Register(std::string(Constants::ArenaViewSceneName), BuildArenaViewScene);
    world.scenes().Register(std::string(Constants::MapSceneName), BuildMapScene);
    KeepPlayablePlan(world);
}

int PlayableLevelCount(platform::World& world) {
    const auto plan = Template::Scriptable::GameDataObject::GetData()->main.levelsData;
    if (!plan) return 0;
    int count = 0;
    for (const auto& region : plan->regions) {
        for (const auto& level : region.levels) {
            if (!world.scenes().Exists(level)) return count;
            ++count;
        }
        // The region's boss is played once its levels are.
        if (region.haveBoss && world.scenes().Exists(region.bossLevel)) ++count;
    }
    return count;
}

}  // namespace content

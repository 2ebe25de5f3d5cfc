// The scripted levels of the first region played through the screen:
// reinforcements, intros, the bomb demo and the moving bastions.
#include <algorithm>

#include "framework/tests/sound_plays.h"
#include "battle/bastion/bastion_mover.h"
#include "battle/objects/destroyable.h"
#include "battle/bastion/elephant_mode_manager.h"
#include "battle/heroes/hammer_unit_animations.h"
#include "platform/animation/animator.h"
#include "battle/heroes/mage_unit_animation.h"
#include "battle/reinforce/fly_carpet_reinforce.h"
#include "battle/reinforce/group_reinforce_base.h"
#include "battle/units/arab_carpet.h"
#include "battle/units/dragon_animations.h"
#include "battle/units/hero_config.h"
#include "battle/reinforce/reinforce.h"
#include "battle/reinforce/reinforce_kills.h"
#include "battle/reinforce/ukrainian_mlrs_reinforce.h"
#include "content/tests/fight_fixture.h"
#include "content/tests/scene_state_hash.h"
#include "framework/camera/camera_follow.h"
#include "level_ui/controls/ui_elephants_control.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "shop/offers/ui_get_hero_tutorial.h"
#include "shop/offers/ui_hero_window.h"
#include "shop/offers/ui_heroes_offers_manager.h"
#include "battle/heroes/magus_preview.h"
#include "battle/merge/merger.h"
#include "platform/ui/button.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/sound_so.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/ui_builder.h"
#include "framework/config/config_assets.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "weapons/magic/magic_chest.h"
#include "weapons/super_weapon_manager.h"

namespace {

using namespace fight_testing;
using Keldrath_Game::UI::UIElephantsControl;

class ScriptedLevelTest : public FightTest {
protected:
    // The fight, with the player's archers kept alive: these runs are about
    // the enemy's side, not about aiming well enough to survive.
    // `introSeconds` more after the start while an intro plays.
    void StartFight(const std::string& scene, float introSeconds = 0) {
        StartLevel(scene);
        world().StepSeconds(introSeconds);
        for (const auto& m : Player().GetMans()->Arrowmans)
            if (m) m->GetData()->godMode = true;
    }
    // Wins the running fight with hitting drags; false when it is lost or
    // takes longer than `maxTurns`. `eachTurn` runs at each player turn before
    // the volley, `afterVolley` after it.
    template <class F, class G>
    bool WinByDrags(int maxTurns, F eachTurn, G afterVolley) {
        for (int turns = 0; !Ended() && turns < maxTurns; ++turns) {
            if (!StepUntil([&] { return PlayersTurn() || Ended(); }, 60 * 40)) {
                ADD_FAILURE() << "no turn; enemies " << EnemyCount() << ", turn " << static_cast<int>(Level().turn)
                              << ", enemy locked " << Enemy().Locker() << ", player locked " << Player().Locker();
                return false;
            }
            if (Ended()) break;
            eachTurn();
            DragAndRelease(NearestEnemyForce());
            afterVolley();
        }
        if (!StepUntil([&] { return Ended(); }, 60 * 20)) {
            ADD_FAILURE() << "no end; enemies " << EnemyNames() << ", players " << Player().GetMans()->Arrowmans.size()
                          << ", turn " << static_cast<int>(Level().turn) << ", locked " << Player().Locker();
            return false;
        }
        if (!GameManager::Instance->lastSendedData.Result())
            ADD_FAILURE() << "lost; enemies " << EnemyCount() << ", turns " << Level().enemyTurns;
        return GameManager::Instance->lastSendedData.Result();
    }
    bool WinByDrags(int maxTurns) {
        return WinByDrags(maxTurns, [] {}, [] {});
    }
    platform::Button& PanelButton(const UIElephantsControl& panel, const std::string& name) {
        platform::Transform* t = panel.transform().Find(name);
        EXPECT_NE(t, nullptr) << name;
        return *t->gameObject().GetComponent<platform::Button>();
    }
    // A press on the screen, where the button is drawn.
    void Press(platform::Button& b) {
        Tap(platform::ui::ScreenCenter(*b.gameObject().GetComponent<platform::RectTransform>()));
    }
    static bool Offered(platform::Button& b) { return b.gameObject().activeInHierarchy() && b.interactable(); }
    // At the nearest enemy: a row's middle can lie between a late joiner and the rest.
    platform::Vector2 NearestEnemyForce() {
        const Keldrath_Game::Gameplay::Arrowman* nearest = nullptr;
        for (const auto& m : Enemy().GetMans()->Arrowmans)
            if (m && (!nearest || m->transform().position().x < nearest->transform().position().x)) nearest = m.get();
        return nearest ? HittingForceAt(nearest->transform().position()) : HittingForce();
    }
    int EnemyCount() { return static_cast<int>(Enemy().GetMans()->Arrowmans.size()); }
    std::string EnemyNames() {
        std::string names;
        for (const auto& m : Enemy().GetMans()->Arrowmans)
            if (m) {
                const platform::Vector3 p = m->transform().position();
                names += " " + m->gameObject().name + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                         ", " + std::to_string(p.z) + ")";
            }
        return names;
    }
};

TEST_F(ScriptedLevelTest, TheLegacyWavesLevelIsWonOnlyOnceItsWavesFell) {
    StartFight("Level 6");
    auto* turns = Level().GetComponent<Reinforce::Legacy::Reinforce>();
    auto* kills = Level().GetComponent<Reinforce::Legacy::ReinforceKills>();
    ASSERT_TRUE(turns && kills);
    ASSERT_TRUE(WinByDrags(30));
    EXPECT_TRUE(turns->reinforces[0].isEnded);
    EXPECT_TRUE(kills->reinforces[0].isEnded);
    EXPECT_EQ(EnemyCount(), 0);
}

// A chest level whose enemy counts its chests as targets: the fight goes on
// after its archers fell, the player's volleys go to the chests, and the
// level is won once the last one opened.
TEST_F(ScriptedLevelTest, AChestLevelWhoseEnemyNeedsItsChestsEndsOnlyOnceTheyOpened) {
    StartFight("Level 6");
    Enemy().needToKillAdditional = true;
    auto* chests = Keldrath_Game::MagicChestManager::Instance.get();
    ASSERT_NE(chests, nullptr);
    ASSERT_EQ(chests->magicChests.size(), 2u);
    ASSERT_EQ(Enemy().GetMans()->additionalMans.size(), 2u);
    int turnsWithChestsOnly = 0;
    for (int turns = 0; !Ended() && turns < 40; ++turns) {
        ASSERT_TRUE(StepUntil([&] { return PlayersTurn() || Ended(); }, 60 * 40))
            << "no turn; archers " << EnemyCount() << ", chests " << chests->magicChests.size();
        if (Ended()) break;
        if (EnemyCount() > 0) {
            DragAndRelease(HittingForce());
            continue;
        }
        ++turnsWithChestsOnly;
        ASSERT_FALSE(chests->magicChests.empty()) << "the opened chests still hold the fight";
        DragAndRelease(HittingForceAt(chests->magicChests.front()->transform().position()));
    }
    ASSERT_TRUE(StepUntil([&] { return Ended(); }, 60 * 20));
    EXPECT_TRUE(GameManager::Instance->lastSendedData.Result());
    EXPECT_GT(turnsWithChestsOnly, 0);
    EXPECT_TRUE(chests->magicChests.empty());
    EXPECT_TRUE(Enemy().GetMans()->additionalMans.empty());
}

TEST_F(ScriptedLevelTest, TheGroupLevelIsWonOnlyAfterItsGroupsJoinedAndFell) {
    StartFight("Level 7");
    std::vector<Reinforce::GroupReinforceBase*> groups =
        world().FindObjectsOfType<Reinforce::GroupReinforceBase>(true);
    ASSERT_EQ(groups.size(), 2u);  // the march and the queen
    ASSERT_TRUE(WinByDrags(30));
    for (auto* g : groups) EXPECT_TRUE(g->Init());
    EXPECT_EQ(EnemyCount(), 0);
}

TEST_F(ScriptedLevelTest, TheLauncherLevelIsWonAfterTheLauncherRose) {
    StartFight("Level 4");
    auto* launcher = world().FindObjectOfType<Reinforce::UkrainianMLRSReinforce>(true);
    ASSERT_TRUE(launcher);
    ASSERT_TRUE(WinByDrags(30));
    EXPECT_TRUE(launcher->Init());
    EXPECT_FALSE(launcher->mans[0]->GetData()->godMode);
}

TEST_F(ScriptedLevelTest, LevelEightOpensItsFightWithTheIntroThenOffersTheHero) {
    mapData progress;  // the plan's current level is "Level 8"
    progress.curLevelNumber = 7;
    (void)saves().SetPref(Prefs::MapData, Keldrath_Game::Scriptable::LevelsRegionsData::MapDataToJson(progress));
    root->main.levelsData->data.curLevelNumber = 7;
    (void)saves().SetPref(Prefs::CompletedLevels, 8);
    int offered = 0;
    StartLevel("Level 8");
    auto* offers = UI::UIHeroesOffersManager::Instance.get();
    ASSERT_TRUE(offers);
    offers->OnStartHeroOfferTutorial.Add([&](Heroes::HeroData*) { ++offered; });
    EXPECT_FALSE(GameManager::Canvas->enabled());
    EXPECT_TRUE(Player().Locker());
    world().StepSeconds(4.9f);  // 6.33 s from the start button
    EXPECT_EQ(offered, 0);
    world().StepSeconds(0.4f);
    EXPECT_TRUE(GameManager::Canvas->enabled());
    EXPECT_EQ(offered, 1);
    const auto heroes = [](BastionMans& side) {
        return std::count_if(side.Arrowmans.begin(), side.Arrowmans.end(),
                             [](const auto& m) { return m && m->template GetComponent<Keldrath_Game::HeroConfig>(); });
    };
    EXPECT_EQ(heroes(*Enemy().GetMans()), 1) << "the hero that landed fights for the enemy";
    for (const auto& m : Enemy().GetMans()->Arrowmans)
        if (m && m->GetComponent<Keldrath_Game::HeroConfig>()) {
            platform::Animator& landed = *m->GetAnimator();
            EXPECT_FALSE(landed.GetBool("HardLanding1")) << "the drop's landing took its trigger";
            EXPECT_TRUE(landed.GetCurrentAnimatorStateInfo(8).IsName("New State")) << "settled after the intro";
        }
    // The hand-out overlay holds the player's side until its button is pressed.
    auto* handOut = world().FindObjectOfType<UI::UIGetHeroTutorial>(true);
    ASSERT_NE(handOut, nullptr);
    EXPECT_TRUE(handOut->overlay->activeSelf());
    EXPECT_TRUE(Player().Locker());
    EXPECT_EQ(UI::UIHeroWindow::IsShowed(), false) << "the tutorial instead of the window";
    world().StepSeconds(0.6f);
    EXPECT_EQ(heroes(*Player().GetMans()), 0);
    // Taking it lends the hero: it joins the player's archers beside the board,
    // landing at full size.
    const auto landings = [&] { return sound_testing::Heard(world(), audioManager::FxType::torusLanding); };
    const int heard = landings();
    // Straight to the button: the level's unlock notices may cover the screen.
    EXPECT_TRUE(platform::ui::Click(*handOut->button));
    EXPECT_EQ(landings(), heard + 1) << "the landing's sound";
    EXPECT_FALSE(Player().Locker());
    ASSERT_EQ(heroes(*Player().GetMans()), 1);
    platform::Transform* lent = Keldrath_Game::Merger::Instance->GetSpawnedHeroTransform();
    ASSERT_NE(lent, nullptr);
    EXPECT_EQ(lent->localScale(), platform::Vector3::One());
    platform::Animator& a = *lent->gameObject().GetComponent<Keldrath_Game::Gameplay::Arrowman>()->GetAnimator();
    EXPECT_EQ(a.GetLayerWeight(2), 1);
    world().StepSeconds(0.3f);
    ASSERT_TRUE(a.GetCurrentAnimatorStateInfo(2).IsName("HardLanding"));
    const float landed = a.GetCurrentAnimatorStateInfo(2).normalizedTime;
    // Pressed again as it shrinks away: the hero lands once.
    const platform::Ref<platform::Transform> lentOnce(lent);
    EXPECT_TRUE(platform::ui::Click(*handOut->button));
    world().Step(kFrame);
    ASSERT_TRUE(lentOnce) << "the hero is lent once, not placed anew";
    EXPECT_GT(a.GetCurrentAnimatorStateInfo(2).normalizedTime, landed);
    EXPECT_EQ(landings(), heard + 1);
    world().StepSeconds(0.25f);
    EXPECT_FALSE(handOut->overlay->activeSelf()) << "gone half a second after the press that took the hero";
    world().StepSeconds(0.55f);
    EXPECT_EQ(a.GetLayerWeight(2), 0) << "a second after the landing";
}

// The hero a hard level features is the catalogue's (Heroes.json): the level
// scene's roster holds it before the level's script places the hero, and a
// catalogue without the hero leaves the level without one, logged.
TEST_F(ScriptedLevelTest, AHardLevelsHeroComesFromTheCatalogue) {
    struct Row {
        const char* name;
        const char* unitOfHeroOne;  // null: the catalogue lacks hero 1
    };
    for (const Row row : {Row{"authored", nullptr}, Row{"hero 1 as the mage", "Hero Mage"}, Row{"no hero 1", ""}}) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        if (row.unitOfHeroOne) {
            auto catalogue = std::make_shared<HeroesListObject>();
            if (*row.unitOfHeroOne) {
                auto hero = std::make_shared<Heroes::HeroData>();
                hero->id = 1;
                hero->prefab = row.unitOfHeroOne;
                catalogue->heroDatas.push_back(hero);
            }
            (void)ConfigAssets::Put(HeroesListObject::kAssetName, catalogue);
        }
        (void)saves().SetPref(Prefs::CompletedLevels, 8);
        world().scenes().LoadScene("Level 8");  // features hero 1
        world().Step(kFrame);
        auto* heroes = Heroes::HeroesManager::Instance.get();
        ASSERT_NE(heroes, nullptr);
        EXPECT_EQ(heroes->allHeroes, HeroesListObject::Get(HeroesListObject::kAssetName));
        if (!row.unitOfHeroOne) {
            ASSERT_NE(heroes->GetHeroByID(1), nullptr);
            EXPECT_EQ(heroes->GetHeroByID(1)->heroName, "Torus");
        }
        std::string featured;
        for (auto* hero : world().FindObjectsOfType<Keldrath_Game::HeroConfig>(true))
            if (hero->transform().IsChildOf(*Enemy().persons)) featured = hero->gameObject().name;
        const std::string expected = row.unitOfHeroOne ? row.unitOfHeroOne : "Hero Hammer";
        EXPECT_EQ(featured, expected);
        EXPECT_EQ(world().log().Contains("no hero 1 in the catalogue"), expected.empty());
    }
}

TEST_F(ScriptedLevelTest, AHardLevelsOfferShowsTheHerosPreviewUntilItCloses) {
    mapData progress;  // the plan's current level is "Level 10", a hard one
    progress.curLevelNumber = 9;
    (void)saves().SetPref(Prefs::MapData, Keldrath_Game::Scriptable::LevelsRegionsData::MapDataToJson(progress));
    root->main.levelsData->data.curLevelNumber = 9;
    (void)saves().SetPref(Prefs::CompletedLevels, 10);
    StartLevel("Level 10");
    ASSERT_TRUE(root->main.levelsData->IsHardLevel());
    world().StepSeconds(6.5f);
    auto* window = UI::UIHeroWindow::Instance.get();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(UI::UIHeroWindow::IsShowed());
    ASSERT_EQ(window->offerScene(), "Hero Offer Mage");
    EXPECT_TRUE(world().scenes().IsLoaded(window->offerScene()));
    auto* preview = world().FindObjectOfType<MagusPreview>();
    ASSERT_NE(preview, nullptr);
    // Its clip sends the orb up to its end point.
    world().StepSeconds(3);
    EXPECT_LT(platform::Vector3::Distance(preview->orb->position(), preview->endPos->position()), 0.2f);
    EXPECT_LT(preview->orb->localScale().x, 1) << "shrinking as it rises";
    EXPECT_TRUE(window->closeButton->activeSelf()) << "the close button shows after 2 s";
    const platform::Ref<MagusPreview> shown(preview);
    EXPECT_TRUE(platform::ui::Click(*window->closeButton->GetComponent<platform::Button>()));
    world().StepSeconds(0.5f);
    EXPECT_FALSE(UI::UIHeroWindow::IsShowed());
    EXPECT_FALSE(world().scenes().IsLoaded("Hero Offer Mage"));
    EXPECT_FALSE(shown) << "the preview goes with its scene";
    EXPECT_FALSE(Player().Locker());
}

TEST_F(ScriptedLevelTest, TheMovingBastionLevelIsWonThroughItsMountPanel) {
    StartFight("Level 9");
    auto* mode = Level().GetComponent<Template::Managers::ElephantModeManager>();
    auto* panel = world().FindObjectOfType<UIElephantsControl>(true);
    ASSERT_TRUE(mode && panel && mode->PlayerBastionMover());
    EXPECT_FALSE(Level().IsAutoTurns);
    platform::Button& mount = PanelButton(*panel, "TurnButtons/MountButton");
    platform::Button& endTurn = PanelButton(*panel, "TurnButtons/EndTurnButton");
    platform::Button& back = PanelButton(*panel, "StepButtons/StepBackButton");
    int steps = 0, endedByHand = 0;
    // A fresh save's three archers against the row of a later level: more turns.
    ASSERT_TRUE(WinByDrags(
        60,
        [&] {
            // One step back, the first turn the panel offers it (a moment into
            // a turn after the enemy's first volley).
            if (steps > 0 || Level().enemyTurns == 0 || !StepUntil([&] { return Offered(mount); }, 60 * 3)) return;
            if (!mode->PlayerBastionMover()->IsCanMoveBackward()) return;
            Press(mount);
            ASSERT_TRUE(Offered(back));
            Press(back);
            world().StepSeconds(1.1f);
            ++steps;
        },
        [&] {
            // A volley after a step passes the turn; otherwise the panel ends it.
            if (mode->IsElephantMoved()) return;
            if (!StepUntil([&] { return Offered(endTurn) || Ended(); }, 60 * 20) || Ended()) return;
            Press(endTurn);
            ++endedByHand;
        }));
    EXPECT_EQ(steps, 1);
    EXPECT_GT(endedByHand, 0);
}

TEST_F(ScriptedLevelTest, TheBombDemoOpensTheFightAndGivesTheLevelBack) {
    StartLevel("Level Bomb");  // 1.2 s into the fight
    EXPECT_FALSE(GameManager::Canvas->enabled());
    EXPECT_FALSE(GameManager::Camera->enabled());
    EXPECT_TRUE(Player().Locker());
    ASSERT_TRUE(StepUntil([] { return GameManager::Canvas->enabled(); }, 60 * 4));
    EXPECT_TRUE(GameManager::Camera->enabled());
    // The lesson holds the player until the ability button is pressed.
    world().StepSeconds(1);
    EXPECT_TRUE(Player().Locker());
    platform::Transform* ability = GameManager::Canvas->transform().Find("AbilityRow/AbilityButton");
    ASSERT_NE(ability, nullptr);
    Tap(platform::ui::ScreenCenter(*ability->gameObject().GetComponent<platform::RectTransform>()));
    EXPECT_FALSE(Player().Locker());
    for (const auto& m : Player().GetMans()->Arrowmans)
        if (m) m->GetData()->godMode = true;
    // The first volley is the bomb's: it breaks the tower the enemy's
    // archers are out of reach on.
    auto* tower = Enemy().transform().Find("EnemyTower")->gameObject().GetComponent<Keldrath_Game::Destroyable>();
    int fallen = 0;
    tower->OnDestroyLayer.Add([&] { ++fallen; });
    EXPECT_TRUE(WinByDrags(30));
    EXPECT_EQ(Keldrath_Game::SuperWeapons::SuperWeaponManager::Instance->usesCount, 1);
    EXPECT_GT(fallen, 0);
}

TEST_F(ScriptedLevelTest, TheGiantsLevelIsWonAfterItsEntranceAndTheCarpetsRider) {
    StartFight("Level 10", 6.5f);
    auto* carpet = world().FindObjectOfType<Reinforce::FlyCarpetReinforce>(true);
    ASSERT_TRUE(carpet && carpet->carpet && carpet->carpet->animations);
    // The rider rides the wave of the carpet piece it stands on.
    const auto& riders = carpet->carpet->animations->parts;
    ASSERT_EQ(riders.size(), carpet->mans.size());
    EXPECT_EQ(riders[0].Item(), &carpet->mans[0]->transform());
    EXPECT_EQ(riders[0].Part()->gameObject().name, "Carpet Piece");
    EXPECT_TRUE(std::any_of(Enemy().GetMans()->Arrowmans.begin(), Enemy().GetMans()->Arrowmans.end(),
                            [](const auto& m) { return m && m->gameObject().name == "Stone Giant"; }));
    // The featured mage walked in to its place in the row.
    ASSERT_TRUE(std::any_of(Enemy().GetMans()->Arrowmans.begin(), Enemy().GetMans()->Arrowmans.end(),
                            [](const auto& m) { return m && m->template GetComponent<Keldrath_Game::HeroConfig>(); }));
    bool ridden = false;
    // The row's far end, where the carpet lands, takes the longest throws: more turns.
    ASSERT_TRUE(WinByDrags(60, [&] {
        // Landed, the rider goes up and down with the carpet's wave.
        auto* rider = carpet->mans[0].get();
        if (ridden || !carpet->Init() || !rider || rider->IsDead() || rider->GetData()->godMode) return;
        float low = rider->transform().localPosition().y, high = low;
        for (int i = 0; i < 30; ++i) {
            world().Step(1.0f / 30);
            low = std::min(low, rider->transform().localPosition().y);
            high = std::max(high, rider->transform().localPosition().y);
        }
        EXPECT_GT(high - low, 0.1f);
        ridden = true;
    }, [] {}));
    EXPECT_TRUE(carpet->Init());
    EXPECT_TRUE(ridden);
}

// The featured heroes fight with their scripts bound to their side's volleys:
// the hammer swings as the volley leaves; the orb rises while the side aims
// and comes back to the hand after the volley.
TEST_F(ScriptedLevelTest, TheFeaturedHeroesMoveWithTheirSidesVolleys) {
    for (const char* level : {"Level 8", "Level 10"}) {
        SCOPED_TRACE(level);
        StartFight(level, 6.5f);
        Keldrath_Game::Gameplay::Arrowman* hero = nullptr;
        for (const auto& m : Enemy().GetMans()->Arrowmans)
            if (m && m->GetComponent<Keldrath_Game::HeroConfig>()) hero = m.get();
        ASSERT_NE(hero, nullptr);
        auto* mage = hero->gameObject().GetComponentInChildren<MageUnitAnimation>();
        platform::Transform* orb = mage ? mage->orb.get() : nullptr;
        const auto gap = [&](const char* point) {
            return platform::Vector3::Distance(orb->position(), hero->transform().Find(point)->position());
        };
        bool left = false, ended = false;
        Enemy().GetMans()->OnShootStart.Add([&] {
            left = true;
            if (mage) {
                EXPECT_LT(gap("OrbCast"), gap("OrbHand")) << "raised while aiming";
            } else {
                EXPECT_TRUE(hero->animator->GetBool(HammerUnitAnimations::kThrowHammer));
            }
        });
        Enemy().GetMans()->OnShootEnd.Add([&] { ended = true; });
        bool rose = false;
        Enemy().GetMans()->OnStartAim.Add([&] {
            rose = hero->animator->GetCurrentAnimatorStateInfo(0).IsName("Choose");
        });
        ASSERT_TRUE(StepUntil([&] { return PlayersTurn(); }, 60 * 10));
        DragAndRelease(NearestEnemyForce());
        ASSERT_TRUE(StepUntil([&] { return ended || Ended(); }, 60 * 30));
        ASSERT_TRUE(left);
        EXPECT_EQ(rose, mage != nullptr) << "the mage raises its hands as its side aims";
        world().StepSeconds(1);
        if (mage) {
            EXPECT_LT(gap("OrbHand"), 0.1f) << "back in the hand";
        }
        TearDown();
        SetUp();
    }
}

// Two runs of a scripted level from one seed and the same drags end in the
// same state: every object's name, activity and pose.
TEST_F(ScriptedLevelTest, TwoRunsOfAScriptedLevelFromOneSeedEndAlike) {
    struct Case {
        const char* level;
        const char* pieces;
        float introSeconds;
        int maxTurns;
    };
    const Case cases[] = {
        {"Level 2", "the axe thrower on the breakable tower", 0, 30},
        {"Level 3", "the balloon, the dragon and the key points", 0, 30},
        {"Level 6", "the laser tower and the machines beside the waves", 0, 30},
        {"Level 7", "the march, the queen and a stone thrower", 0, 30},
        {"Level 10", "the carpet's rider, the giant and the featured mage", 6.5f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        const auto run = [&] {
            StartFight(c.level, c.introSeconds);
            EXPECT_TRUE(WinByDrags(c.maxTurns));
            return content::testing::SceneStateHash(world());
        };
        const std::uint64_t first = run();
        TearDown();
        SetUp();
        EXPECT_EQ(run(), first);
        TearDown();
        SetUp();
    }
}

}  // namespace

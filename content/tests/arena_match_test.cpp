// The arena duel in its scene, played through the pointer: the arc that
// tints the opponent, a won and a lost match into the record, a match left
// before its end, the clock the level after finds.
#include <gtest/gtest.h>

#include "arena/data/arena_data_controller.h"
#include <cmath>
#include <string>
#include <vector>

#include "arena/match/arena_4_cheers.h"
#include "arena/match/arena_game_manager.h"
#include "arena/match/ui_angle_line.h"
#include "arena/match/arena_match_launch.h"
#include "arena/match/ui_arena_cross_scene_move.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "content/tests/fight_fixture.h"
#include <set>

#include "arena/items/arena_arrowman_builder.h"
#include "arena/match/arena_arrow.h"
#include "arena/match/arena_arrowman.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/transform.h"
#include "platform/core/random.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/services/services.h"
#include "platform/testing/scripted_analytics.h"
#include "platform/render/renderer.h"
#include "platform/ui/text.h"

namespace {

using namespace fight_testing;
using Arena::ArenaGameManager;
using State = ArenaGameManager::State;

class ArenaMatchTest : public FightTest {
protected:
    void Load() {
        GameManager::GameData = root;
        world().scenes().LoadScene(Arena::ArenaMatchLaunch::kScene);
        manager = world().FindObjectOfType<ArenaGameManager>();
        ASSERT_NE(manager, nullptr);
        world().Step(kFrame);
    }
    bool Aimed() {
        const platform::Material* m = manager->enemyBody->material();
        return m && m->color().g > 0.6f;
    }
    // The player's turn, once it stands: a knocked-down player gets up first.
    bool MyTurn() {
        return StepUntil([&] { return manager->state() == State::PlayerAim && !manager->playerFighter()->isRagdolled(); },
                         60 * 20);
    }
    // Presses, drags by `dy` pixels a step until `stop` holds (or `steps` ran out), lets go.
    template <class Stop>
    void Drag(float dy, int steps, Stop stop) {
        platform::Input& input = world().input();
        platform::Vector2 at{540, 800};
        input.SetPointer(at);
        input.PressPointer();
        world().Step(kFrame);
        for (int i = 0; i < steps && !stop(); ++i) {
            at.y += dy;
            input.SetPointer(at);
            world().Step(kFrame);
        }
        input.ReleasePointer();
        world().Step(kFrame);
    }
    void ShootAimed() {
        Drag(-5, 400, [&] { return Aimed(); });
    }
    void ShootOver() {
        // Far above the flatter aim: the arrow flies past the opponent.
        Drag(5, 300, [&] { return manager->aimAngle() >= 60; });
    }
    bool Over() { return StepUntil([&] { return manager->state() == State::End; }, 60 * 120); }
    Arena::Arena_DataController::ArenaData Record() {
        auto* probe = world().CreateObject("RecordProbe").AddComponent<Arena::Arena_DataController>();
        probe->saveData = root->main.saves.get();
        probe->Load();
        return probe->Data();
    }
    // A stored record with this rating and streak, no match played.
    void Seed(int rating, int streak) {
        auto* c = world().CreateObject("Seed").AddComponent<Arena::Arena_DataController>();
        c->saveData = root->main.saves.get();
        c->Load();
        c->Data() = {};
        c->Data().ratingScores = rating;
        c->Data().winStreak = streak;
        c->Save();
    }
    void Win() {
        while (manager->state() != State::End && MyTurn()) {
            ShootAimed();
            ASSERT_TRUE(StepUntil([&] { return manager->state() != State::PlayerFlight; }, 60 * 10));
        }
        ASSERT_TRUE(manager->won());
    }
    void Lose() {
        for (int shots = 0; shots < 40 && manager->state() != State::End && MyTurn(); ++shots) ShootOver();
        ASSERT_TRUE(Over());
        ASSERT_FALSE(manager->won());
    }
    ArenaGameManager* manager = nullptr;
};

TEST_F(ArenaMatchTest, AimingByTheArcWinsAndTheWinIsRecordedOnce) {
    const int gems = saves().GetInt(Prefs::Gems);
    Load();
    EXPECT_EQ(world().time().timeScale, 1.5f);
    while (manager->state() != State::End) {
        ASSERT_TRUE(MyTurn() || manager->state() == State::End);
        if (manager->state() == State::End) break;
        // No drag yet: the opponent keeps its colour.
        EXPECT_FALSE(Aimed());
        ShootAimed();
        ASSERT_TRUE(StepUntil([&] { return manager->state() != State::PlayerFlight; }, 60 * 10));
    }
    EXPECT_TRUE(manager->won());
    EXPECT_TRUE(manager->enemyHealth().dead);
    EXPECT_FALSE(manager->playerHealth().dead);
    const auto record = Record();
    EXPECT_EQ(record.roundsPlayed, 1);
    EXPECT_EQ(record.winsPlayed, 1);
    EXPECT_EQ(record.ratingScores, manager->ratingPoints);
    EXPECT_EQ(record.winStreak, 1);
    EXPECT_EQ(saves().GetInt(Prefs::Gems), gems + manager->winGems());
    ASSERT_TRUE(manager->exitButton->activeInHierarchy());
    // Two presses while leaving: one load, then the level's clock.
    manager->Exit();
    manager->Exit();
    for (int i = 0; i < 30; ++i) world().Step(kFrame);
    EXPECT_EQ(world().FindObjectOfType<ArenaGameManager>(), nullptr);
    EXPECT_EQ(world().time().timeScale, 1);
    EXPECT_EQ(world().time().fixedDeltaTime, 0.02f);
    EXPECT_EQ(Record().roundsPlayed, 1);
}

// The end screen's button leads back into the level on its arena tab; after a
// win the star shows first and flies there. The widget goes once it is done.
// The plain exit opens the level as it would open anyway, without star.
TEST_F(ArenaMatchTest, LeavingOpensTheLevelsArenaTabAndTheStarGoesWhenDone) {
    using Keldrath_Game::UI::UIBottomPanel;
    using Phase = Arena::UIArenaCrossSceneMove::Phase;
    struct Case {
        bool win, plainExit;
        int tab;
    } cases[] = {{true, false, UIBottomPanel::ARENA_INDEX},
                 {false, false, UIBottomPanel::ARENA_INDEX},
                 {true, true, UIBottomPanel::BATTLE_INDEX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.win ? "won" : "lost") << (c.plainExit ? ", plain exit" : ""));
        TearDown();
        SetUp();
        saves().SetPref(Prefs::CompletedLevels, 13);
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        Load();
        if (c.win) Win(); else Lose();
        Arena::UIArenaCrossSceneMove* move = world().FindObjectOfType<Arena::UIArenaCrossSceneMove>();
        ASSERT_NE(move, nullptr);
        const platform::Ref<Arena::UIArenaCrossSceneMove> ref(move);
        EXPECT_EQ(move->star->gameObject().activeSelf(), c.win);
        if (c.plainExit) {
            manager->Exit();
            manager->ExitFromMode();
        } else {
            // Pressed twice while leaving: one star, one load.
            manager->ExitFromMode();
            manager->ExitFromMode();
            manager->Exit();
        }
        ASSERT_TRUE(StepUntil([] { return UIBottomPanel::Instance && UIBottomPanel::Instance->IsInited(); }, 600));
        ASSERT_TRUE(StepUntil([&] { return UIBottomPanel::Instance->ActiveTabIndex() == c.tab; }, 120));
        EXPECT_EQ(static_cast<bool>(ref), !c.plainExit);
        if (!c.plainExit) {
            if (c.win) {
                ASSERT_TRUE(StepUntil([&] { return !ref || ref->phase() == Phase::Flight; }, 60 * 3));
                EXPECT_TRUE(ref && ref->star->gameObject().activeInHierarchy());
            }
            ASSERT_TRUE(StepUntil([&] { return !ref; }, 60 * 12));
        }
        world().StepSeconds(1);
        EXPECT_EQ(UIBottomPanel::Instance->ActiveTabIndex(), c.tab);
        EXPECT_EQ(world().FindObjectsOfType<Arena::UIArenaCrossSceneMove>(true).size(), 0u);
        EXPECT_EQ(Record().roundsPlayed, 1);
    }
}

// Without a tab bar in the scene that loads, the star waits a bounded time and goes.
TEST_F(ArenaMatchTest, TheStarGivesUpWhenNoLevelShowsUp) {
    Load();
    Win();
    const platform::Ref<Arena::UIArenaCrossSceneMove> ref(world().FindObjectOfType<Arena::UIArenaCrossSceneMove>());
    ASSERT_TRUE(ref);
    ref->Active(true);
    world().scenes().LoadScene(Arena::ArenaMatchLaunch::kScene);
    world().StepSeconds(1.5f);
    EXPECT_TRUE(ref);

    world().StepSeconds(3 * Arena::UIArenaCrossSceneMove::kWaitLimit + 3);
    EXPECT_FALSE(ref);
}

// A loss takes the whole step, below 0 too: such a rating is the first
// league's, and the next opponent is matched from it.
TEST_F(ArenaMatchTest, MissingEveryShotLosesTheRatingStepAndBreaksTheStreak) {
    struct Case {
        int rating, streak, after;
    } cases[] = {{0, 0, -12}, {3, 2, -9}, {25, 3, 13}, {-12, 0, -24}};
    for (const Case& c : cases) {
        Seed(c.rating, c.streak);
        Load();
        ASSERT_EQ(manager->ratingPoints, 12);
        const auto* legue = manager->accountsBuilderService->PlayerLegue();
        ASSERT_NE(legue, nullptr) << c.rating;
        if (c.rating < 0) EXPECT_EQ(legue->LegueIndex(), 0);
        const int gems = saves().GetInt(Prefs::Gems);
        for (int shots = 0; shots < 40 && manager->state() != State::End && MyTurn(); ++shots) ShootOver();
        ASSERT_TRUE(Over());
        EXPECT_FALSE(manager->won());
        EXPECT_EQ(manager->enemyHealth().hitsTaken, 0);
        const auto record = Record();
        EXPECT_EQ(record.roundsPlayed, 1) << c.rating;
        EXPECT_EQ(record.winsPlayed, 0) << c.rating;
        EXPECT_EQ(record.ratingScores, c.after) << c.rating;
        EXPECT_EQ(record.winStreak, 0) << c.rating;
        EXPECT_EQ(saves().GetInt(Prefs::Gems), gems);
    }
}

TEST_F(ArenaMatchTest, AMatchLeftBeforeItsEndLeavesTheRecordAndTheClockAsTheyWere) {
    Load();
    // (A first load stores a new record; the match writes nothing more until a death.)
    const std::string before = saves().GetString(Prefs::ArenaData);
    ASSERT_TRUE(MyTurn());
    ShootAimed();
    world().scenes().LoadScene("Level 1");
    for (int i = 0; i < 5; ++i) world().Step(kFrame);
    EXPECT_EQ(saves().GetString(Prefs::ArenaData), before);
    EXPECT_EQ(world().time().timeScale, 1);
    EXPECT_EQ(world().time().fixedDeltaTime, 0.02f);
}

// The duel's layer rules go with its scene: the levels after a match meet on every layer as before it.
TEST_F(ArenaMatchTest, TheDuelsLayerRulesEndWithItsScene) {
    using platform::Physics;
    const auto matrix = [] {
        std::vector<bool> m;
        for (int i = 0; i < 32; ++i)
            for (int j = 0; j < 32; ++j) m.push_back(Physics::GetIgnoreLayerCollision(i, j));
        return m;
    };
    const int rested = Arena::ArenaArrow::kEndedLayer;
    world().scenes().LoadScene("Level 1");
    world().Step(kFrame);
    const std::vector<bool> before = matrix();
    ASSERT_FALSE(Physics::GetIgnoreLayerCollision(rested, 0));
    Load();
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(rested, 0));
    ASSERT_TRUE(MyTurn());
    ShootAimed();
    world().scenes().LoadScene("Level 1");
    world().Step(kFrame);
    EXPECT_EQ(matrix(), before);
}

// The start report goes with the record as the match found it, the end one after the death's save.
TEST_F(ArenaMatchTest, TheReportsCountTheMatchOnlyAtItsEnd) {
    auto& sent = platform::ServicesOf(world()).Install<platform::ScriptedAnalytics>(world().dispatcher());
    const auto count = [&](const char* event) -> std::int64_t {
        const auto* e = sent.Last(event);
        const auto* v = e ? e->Find("arena_legue_games_count") : nullptr;
        return v && std::holds_alternative<std::int64_t>(*v) ? std::get<std::int64_t>(*v) : -1;
    };
    Load();
    world().Step(kFrame);
    EXPECT_EQ(count("arena_start"), 0);
    EXPECT_EQ(sent.Count("arena_level_end"), 0);
    Win();
    world().Step(kFrame);
    EXPECT_EQ(sent.Count("arena_level_end"), 1);
    EXPECT_EQ(count("arena_level_end"), 1);
    const auto* result = sent.Last("arena_level_end")->Find("arena_result");
    ASSERT_TRUE(result && std::holds_alternative<bool>(*result));
    EXPECT_TRUE(std::get<bool>(*result));
}

// Each match stands in one environment, its fighters on its points; its look goes with the scene.
TEST_F(ArenaMatchTest, TheMatchStandsInOneEnvironmentWhoseLookEndsWithIt) {
    auto& look = world().Module<platform::RenderSettings>();
    const platform::Color ambient = look.ambientSkyColor;
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        world().random().InitState(seed);
        Load();
        const Arena::ArenaEnvironmentData* target = manager->environmentService->TargetEnvironment();
        ASSERT_NE(target, nullptr);
        seen.insert(target->gameObject().name);
        int active = 0;
        for (const auto& e : manager->environmentService->environmentDatas) active += e->gameObject().activeSelf();
        EXPECT_EQ(active, 1);
        const auto standsOn = [](const platform::Transform& fighter, const auto& points) {
            for (const auto& p : points)
                if (platform::Vector3::Distance(p->position(), fighter.position()) < 1e-4f) return true;
            return false;
        };
        EXPECT_TRUE(standsOn(*manager->player, target->playerSpawnPoint)) << seed;
        EXPECT_TRUE(standsOn(*manager->enemy, target->enemySpawnPoint)) << seed;
        EXPECT_EQ(look.ambientSkyColor, target->options.skyColor);
    }
    EXPECT_GT(seen.size(), 1u);
    world().scenes().LoadScene("Level 1");
    world().Step(kFrame);
    EXPECT_EQ(look.ambientSkyColor, ambient);
}

// The camera frames the player at its turn, follows each arrow (within the field while it is the
// player's), looks at the opponent once it is hit, and follows the opponent's arrow.
TEST_F(ArenaMatchTest, TheCameraFramesTheShooterAndFollowsEachArrow) {
    using Mode = Arena::CameraService::ECameraMode;
    Load();
    const Arena::CameraService& camera = *manager->cameraService;
    ASSERT_TRUE(MyTurn());
    EXPECT_EQ(camera.cameraMode(), Mode::PlayerView);
    ShootAimed();
    EXPECT_EQ(camera.cameraMode(), Mode::PlayerFollow);
    while (manager->state() == State::PlayerFlight) {
        world().Step(kFrame);
        const float x = camera.camera->position().x;
        EXPECT_GE(x, camera.xRange().x);
        EXPECT_LE(x, camera.xRange().y);
    }
    ASSERT_EQ(manager->enemyHealth().hitsTaken, 1);
    EXPECT_EQ(camera.cameraMode(), Mode::EnemyView);
    ASSERT_TRUE(StepUntil([&] { return manager->state() == State::EnemyFlight; }, 60 * 20));
    EXPECT_EQ(camera.cameraMode(), Mode::EnemyFollow);
    ASSERT_TRUE(MyTurn());
    EXPECT_EQ(camera.cameraMode(), Mode::PlayerView);
}

// The previous shot's arc shows while the player aims again, never before its first shot.
TEST_F(ArenaMatchTest, TheLastShotsArcShowsFromTheSecondAimOn) {
    Load();
    platform::Input& input = world().input();
    const auto aimShows = [&] {
        input.SetPointer({540, 800});
        input.PressPointer();
        world().Step(kFrame);
        input.SetPointer({540, 790});
        world().Step(kFrame);
        const int count = manager->oldArc->positionCount();
        EXPECT_GT(manager->arc->positionCount(), 0);
        input.ReleasePointer();
        world().Step(kFrame);
        return count > 0;
    };
    ASSERT_TRUE(MyTurn());
    EXPECT_FALSE(aimShows());
    ASSERT_TRUE(MyTurn());
    EXPECT_TRUE(aimShows());
    EXPECT_EQ(manager->oldArc->positionCount(), 0);
}

// The gauge is hidden until the first aim; it reads the angle being aimed, then the
// last shot's angle until the next aim, its marker on the bar at that angle.
TEST_F(ArenaMatchTest, TheAimGaugeShowsTheAimThenTheLastShot) {
    Load();
    const Arena::UIAngleLine& gauge = *manager->angleLine;
    const auto reads = [&](float angle) {
        const std::string text = gauge.text->text();
        EXPECT_EQ(text, std::to_string(static_cast<int>(std::lround(angle))) + "\xC2\xB0");
        EXPECT_NEAR(gauge.slider->localPosition().y, Arena::UIAngleLine::MarkerHeight(angle, gauge.slideRange), 1e-3f);
    };
    ASSERT_TRUE(MyTurn());
    EXPECT_FALSE(gauge.gameObject().activeSelf());
    platform::Input& input = world().input();
    input.SetPointer({540, 800});
    input.PressPointer();
    world().Step(kFrame);
    for (int i = 0; i < 20; ++i) {
        input.SetPointer({540, 800.0f - 4.0f * static_cast<float>(i)});
        world().Step(kFrame);
    }
    ASSERT_TRUE(gauge.gameObject().activeInHierarchy());
    reads(manager->aimAngle());
    input.ReleasePointer();
    world().Step(kFrame);
    const float shot = manager->lastAngle();
    ASSERT_NE(shot, 0);
    ASSERT_TRUE(MyTurn());
    EXPECT_TRUE(gauge.gameObject().activeInHierarchy());
    reads(shot);
}

// The spectators sit or stand from the start, drawn from the match's generator, and
// every one of them plays a cheer at each hit, on either side.
TEST_F(ArenaMatchTest, TheSpectatorsCheerAtEveryHit) {
    Load();
    auto* cheers = world().FindObjectOfType<Arena::Arena4Cheers>();
    ASSERT_NE(cheers, nullptr);
    ASSERT_FALSE(cheers->animators.empty());
    world().Step(kFrame);
    int sitting = 0;
    for (const auto& a : cheers->animators) {
        const bool sits = a->GetBool("Sit");
        sitting += sits ? 1 : 0;
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(sits ? "Sit" : "Stand"));
    }
    EXPECT_GT(sitting, 0);
    EXPECT_LT(sitting, static_cast<int>(cheers->animators.size()));
    // Every spectator has just begun the cheer its "Anim" names.
    const auto cheering = [&] {
        for (const auto& a : cheers->animators) {
            const int anim = a->GetInteger("Anim");
            EXPECT_GE(anim, 0);
            EXPECT_LT(anim, Arena::Arena4Cheers::kCheers);
            const auto info = a->GetCurrentAnimatorStateInfo(0);
            if (!info.IsName("Cheer" + std::to_string(anim)) || info.normalizedTime > 0.2f) return false;
        }
        return true;
    };
    const auto hits = [&] { return manager->enemyHealth().hitsTaken + manager->playerHealth().hitsTaken; };
    // Two hits, whoever takes the second: the player aims true at each turn.
    for (int hit = 1; hit <= 2; ++hit) {
        while (hits() < hit) {
            ASSERT_NE(manager->state(), State::End);
            if (manager->state() == State::PlayerAim && !manager->playerFighter()->isRagdolled()) {
                ShootAimed();
                ASSERT_TRUE(StepUntil([&] { return manager->state() != State::PlayerFlight; }, 60 * 10));
            } else {
                world().Step(kFrame);
            }
        }
        world().Step(kFrame);
        EXPECT_TRUE(cheering()) << "hit " << hit;
    }
}

// A hit knocks a fighter down; once its body has settled (or a few seconds at most) it lies
// two seconds, the player one, and stands up on the ground where it fell, or where it lies when
// there is no ground under it. A hit while down takes health only; a dead fighter stays down.
TEST_F(ArenaMatchTest, AHitKnocksAFighterDownAndItStandsUpWhereItFell) {
    struct Case {
        const char* name;
        bool player;
        bool offTheGround;
        int hits;
        float amount;
        bool standsUp;
    } cases[] = {
        {"opponent", false, false, 1, 1, true},  {"player", true, false, 1, 1, true},
        {"hit twice", false, false, 2, 1, true}, {"no ground", false, true, 1, 1, true},
        {"killed", false, false, 1, 5000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        ASSERT_TRUE(MyTurn());
        Arena::ArenaArrowman& fighter = c.player ? *manager->playerFighter() : *manager->enemyFighter();
        platform::Transform& root = fighter.transform();
        if (c.offTheGround) root.SetPosition({c.player ? -100.0f : 100.0f, 0, 0});
        const float startX = root.position().x;
        const auto& part = fighter.bodyModifiers.front().collider->gameObject();
        auto* body = part.GetComponentInParent<platform::Rigidbody>();
        ASSERT_NE(body, nullptr);
        float stood = -1;
        fighter.OnDeragdolled.Add([&] { stood = world().time().time; });
        const float hit = world().time().time;
        const float health = fighter.health().health;
        for (int i = 0; i < c.hits; ++i) {
            fighter.Damage(&part, c.amount);
            world().Step(kFrame);
        }
        EXPECT_TRUE(fighter.isRagdolled());
        EXPECT_FALSE(body->isKinematic());
        EXPECT_FLOAT_EQ(fighter.health().health, std::max(0.0f, health - c.amount * static_cast<float>(c.hits)));
        // The longest fall watched, the wait, the way back into the pose and the stand.
        const float latest = Arena::ArenaArrowman::kLongestFall + fighter.GetUpWait() + 1.5f;
        StepUntil([&] { return stood >= 0; }, static_cast<int>(60 * (latest + 3) / 1.5f));
        if (!c.standsUp) {
            EXPECT_LT(stood, 0);
            EXPECT_TRUE(fighter.isRagdolled());
            continue;
        }
        ASSERT_GE(stood, 0);
        EXPECT_GE(stood - hit, fighter.GetUpWait() + 0.5f);
        EXPECT_LE(stood - hit, latest);
        EXPECT_FALSE(fighter.isRagdolled());
        EXPECT_TRUE(body->isKinematic());
        EXPECT_LT(body->transform().localPosition().Magnitude(), 1e-3f);
        const platform::Vector3 at = root.position();
        if (c.offTheGround) {
            // Fallen far below the field, it stands where its root was.
            EXPECT_EQ(at, platform::Vector3(startX, 0, 0));
        } else {
            // Turned over about its feet, it stands up on the ground about where it stood.
            EXPECT_LT(std::abs(at.x - startX), 1);
            EXPECT_NEAR(at.y, 0, 0.01f);
        }
    }
}

// The figures wear what their fighters show: the player its equipment, the opponent the look
// its card shows; an empty hand holds the base bow.
TEST_F(ArenaMatchTest, BothFiguresWearWhatTheirCardsShow) {
    using Slot = Arena::ArenaItemObject::EItemType;
    // Past the scripted first opponents: the look is drawn from the collection, all three slots.
    auto* c = world().CreateObject("Seed").AddComponent<Arena::Arena_DataController>();
    c->saveData = root->main.saves.get();
    c->Load();
    c->Data().roundsPlayed = 10;
    c->Save();
    Load();
    const auto& look = manager->accountsBuilderService->RandomEquipment();
    struct Side {
        const char* name;
        Arena::ArenaArrowman* fighter;
        bool helmet, body;
    } sides[] = {{"player", manager->playerFighter(), false, false},
                 {"opponent", manager->enemyFighter(), !look.itemHelmetID.empty(), !look.itemBodyID.empty()}};
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        const Arena::ArenaArrowmanBuilder* figure = side.fighter->arenaArrowmanBuilder.get();
        ASSERT_NE(figure, nullptr);
        EXPECT_NE(figure->ModelOf(Slot::Weapon), nullptr);
        EXPECT_EQ(figure->ModelOf(Slot::Helmet) != nullptr, side.helmet);
        EXPECT_EQ(figure->ModelOf(Slot::Body) != nullptr, side.body);
    }
    EXPECT_FALSE(look.itemHelmetID.empty());
    EXPECT_FALSE(look.itemBodyID.empty());
}

TEST_F(ArenaMatchTest, TheFifthMatchOfAStreakIsHard) {
    Seed(40, 4);
    Load();
    EXPECT_TRUE(manager->hard());
    // The rating's share of the top league's bound, and the hard bonus.
    const auto& accounts = *manager->accountsBuilderService;
    EXPECT_NEAR(accounts.EnemySkill(), accounts.LeguePlayerEnemy().rating / 1500.0f + 0.4f, 1e-5f);
}

TEST_F(ArenaMatchTest, TheTurnPassesAfterAWatchedMissAndAtOnceAfterAHit) {
    // The player's miss is watched 1 s before the opponent starts turning; a hit passes at once.
    struct Case {
        bool hit;
        float opponentStartsAfter;
    } cases[] = {{true, 0}, {false, 1}};
    for (const Case& c : cases) {
        Load();
        ASSERT_TRUE(MyTurn());
        if (c.hit)
            ShootAimed();
        else
            ShootOver();
        ASSERT_TRUE(StepUntil([&] { return manager->state() == State::EnemyAim; }, 60 * 10));
        EXPECT_EQ(manager->enemyHealth().hitsTaken, c.hit ? 1 : 0);
        const float landed = world().time().time;
        ASSERT_TRUE(StepUntil([&] { return manager->enemyTurning(); }, 60 * 10));
        EXPECT_NEAR(world().time().time - landed, c.opponentStartsAfter, 0.05f) << c.hit;
        // It lines up and lets go at least 0.2 s later; its arrow, hit or miss, hands the turn straight back.
        ASSERT_TRUE(StepUntil([&] { return manager->state() == State::EnemyFlight; }, 60 * 20));
        EXPECT_GE(world().time().time - landed, c.opponentStartsAfter + 0.2f);
        ASSERT_TRUE(StepUntil([&] { return manager->state() != State::EnemyFlight; }, 60 * 10));
        EXPECT_EQ(manager->state(), State::PlayerAim);
    }
}

// The opponent's first arrows of a match are tried on a path that misses;
// a hit on it makes its next arrow start from the exact angle, untried.
TEST_F(ArenaMatchTest, TheOpponentsFirstArrowIsAForcedMissUnlessItWasHit) {
    struct Case {
        bool hitFirst, tried;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        Load();
        ASSERT_TRUE(MyTurn());
        if (c.hitFirst)
            ShootAimed();
        else
            ShootOver();
        ASSERT_TRUE(StepUntil([&] { return manager->state() == State::EnemyFlight; }, 60 * 20));
        EXPECT_EQ(manager->enemyControl().predictions() >= 1, c.tried) << c.hitFirst;
        ASSERT_TRUE(StepUntil([&] { return manager->state() == State::PlayerAim; }, 60 * 20));
        if (c.tried) EXPECT_EQ(manager->playerHealth().hitsTaken, 0);
    }
}

}  // namespace

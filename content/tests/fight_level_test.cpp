// Whole levels through the screen.
#include <algorithm>
#include <cmath>

#include "content/tests/fight_fixture.h"
#include "content/tests/win_screen.h"

namespace {

using namespace fight_testing;

// Plays and inspects whole battles on the level scenes, using the fixture's helpers to start a
// level, aim and wait for turns. Some tests fight with real drags through to the win or loss;
// others start a battle and then set health, difficulty or the enemy's fall directly to check the
// numbers the difficulty models produce. Saved progress and tuning are set before StartLevel,
// because the battle start already uses them, while changes to a bastion or a manager come after
// it, once the level has created them.
TEST_F(FightTest, HittingDragsWinTheLevelAndTheNextOneLoads) {
    StartLevel("Level 1");
    int turns = 0;
    while (!Ended() && turns < 15) {
        // Waiting for the end as well matters: the battle can finish before the player gets
        // another turn, and the wait would then run out its 30 seconds and fail.
        ASSERT_TRUE(StepUntil([&] { return PlayersTurn() || Ended(); }, 60 * 30)) << "turn " << turns;
        if (Ended()) break;
        // Worked out anew each turn, because the middle of the enemy row shifts as its archers
        // fall.
        const platform::Vector2 f = HittingForce();
        DragAndRelease(f);
        // PlayersTurn needs this flag to be clear, so the next pass can't fire again before the
        // volley has been answered.
        EXPECT_TRUE(Player().IsThrowed);
        ++turns;
    }
    // The loop may also stop at its cap of 15 turns with the last volley still in the air.
    ASSERT_TRUE(StepUntil([&] { return Ended(); }, 600));
    EXPECT_TRUE(GameManager::Instance->lastSendedData.Result());
    EXPECT_LE(turns, 12);  // a decent aimer wins the first level within a dozen turns
    // Next level.
    auto* screens = Template::Managers::UIManager::Instance.get();
    ASSERT_TRUE(content_testing::StepToNext(
        world(), *screens, [&](const platform::RectTransform& r) { Tap(platform::ui::ScreenCenter(r)); }, 900));
    Tap(platform::ui::ScreenCenter(*screens->nextBtn->gameObject().GetComponent<platform::RectTransform>()));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Level 2"; }, 600));
}

}  // namespace

namespace {

using namespace fight_testing;

TEST_F(FightTest, PlayerDamageScaledByBothModels) {
    StartLevel("Level 1");
    auto* difficulty = Gameplay::DynamicDifficultyManager::Instance.get();
    auto* lastLife = Gameplay::LastLifeSystemManager::Instance.get();
    ASSERT_TRUE(difficulty && lastLife);
    ASSERT_GT(lastLife->maxHealth, 0);  // the starting army stands on the board
    difficulty->targetData = {1.5f, 1};
    lastLife->lastLife = std::make_shared<LastLifeSystemObject>();
    lastLife->lastLife->workRange = {0, 2};
    // Both ends are equal, so the factor is 0.5 wherever in the work range the army's health lies.
    lastLife->lastLife->damageModify = {0.5f, 0.5f};
    auto& man = *Player().GetMans()->Arrowmans.front();
    const float before = man.data->health;
    man.data->TakeDamage(1, false);
    // 1 x 1.5 x 0.5 = 0.75. With just one of the models applied the loss would be 1.5 or 0.5.
    EXPECT_FLOAT_EQ(before - man.data->health, 0.75f);
    // The enemy's units take the hit as it comes.
    auto& foe = *Enemy().GetMans()->Arrowmans.front();
    const float foeBefore = foe.data->health;
    foe.data->TakeDamage(1, false);
    EXPECT_FLOAT_EQ(foeBefore - foe.data->health, 1);
}

TEST_F(FightTest, DifficultyRecordWrittenAtElevenAndReadByTheNextLevel) {
    saves().SetPref(Prefs::CompletedLevels, 11);
    StartLevel("Level 1");
    const auto* m = Gameplay::DynamicDifficultyManager::Instance.get();
    ASSERT_TRUE(m && m->IsActive());
    // A copy, because m points to the live manager and a later comparison through it alone would
    // prove nothing.
    const auto fixed = m->targetData;
    // The battle start alone already stores a record, equal to a default one since no result has
    // been added yet.
    EXPECT_EQ(saves().GetString(Prefs::DifficultData), platform::ToJson(Gameplay::DifficultyData()));
    while (!Enemy().GetMans()->Arrowmans.empty()) Enemy().GetMans()->Arrowmans.back()->Death();
    ASSERT_TRUE(StepUntil([&] { return Ended(); }, 300));
    EXPECT_EQ(m->targetData, fixed);  // fixed for the battle
    Gameplay::DifficultyData stored;
    ASSERT_TRUE(platform::FromJson(saves().GetString(Prefs::DifficultData), stored));
    EXPECT_EQ(stored.lastPlayedLevels, (std::vector<int>{1, 1, 1, 1, 1, 1}));
    // The level is loaded but its battle is not started, so the data compared below is what the
    // last battle stored.
    world().scenes().LoadScene("Level 2");
    world().Step(kFrame);
    world().Step(kFrame);
    const auto* next = Gameplay::DynamicDifficultyManager::Instance.get();
    ASSERT_TRUE(next && next->IsActive());
    EXPECT_EQ(next->data.lastPlayedLevels, stored.lastPlayedLevels);
    EXPECT_EQ(next->data.difficultLevel, stored.difficultLevel);
}

// With the enemy as the expected army, the battle start (the enemy's side
// finds its archers after the player's) and the level end (its archers have
// fallen by then) both compare the player's army with the enemy's whole army.
TEST_F(FightTest, TheEnemyAsTheExpectedArmyCountsAtTheStartAndAtTheEnd) {
    saves().SetPref(Prefs::CompletedLevels, 11);
    // A board of two against the row of three: the armies differ.
    saves().SetPref(Prefs::Saves, std::string(R"({"units":[{"pos":{"x":0,"y":0},"level":1,"nation":0},)"
                                              R"({"pos":{"x":1,"y":0},"level":1,"nation":0}],"storage":[],)"
                                              R"("openedNationUnits":[0],"openNationTutor":[0],)"
                                              R"("isStorageTutorialComplete":false})"));
    auto tuning = DynamicDifficultObject::Load();
    tuning->perfectArmyIsEnemy = true;
    tuning->perfectArmyModifiers.leftPercent = tuning->perfectArmyModifiers.rightPercent = 0;  // no dead zone
    StartLevel("Level 1");
    const auto* m = Gameplay::DynamicDifficultyManager::Instance.get();
    ASSERT_TRUE(m && m->IsActive());
    // Each level doubles a unit's power: levels 1, 2 and 3 count 1, 2 and 4.
    const auto power = [](int level) { return std::exp2(static_cast<float>(level - 1)); };
    float army = 0, enemy = 0;
    for (const int level : m->startPlayerArmy) army += power(level);
    // Summed while the row still stands. The check after the battle reuses this ratio, so an end
    // comparison made against the emptied row would show up there.
    for (const auto& man : Enemy().GetMans()->Arrowmans) enemy += power(man->data->level);
    ASSERT_GT(enemy, 0);
    ASSERT_NE(army, enemy);
    // Two archers of level 1 against three of level 1 give (2 - 3) / 3, about -0.33. The clamp
    // takes effect once the player has more than twice the enemy's power.
    const float r = std::clamp((army - enemy) / enemy, -1.0f, 1.0f);
    EXPECT_NEAR(m->data.dynamicDifficultLevel, r * tuning->staticDifficultPartStart, 1e-6f);
    while (!Enemy().GetMans()->Arrowmans.empty()) Enemy().GetMans()->Arrowmans.back()->Death();
    ASSERT_TRUE(StepUntil([&] { return Ended(); }, 300));
    Gameplay::DifficultyData stored;
    ASSERT_TRUE(platform::FromJson(saves().GetString(Prefs::DifficultData), stored));
    // A win after six wins: the add step, and the army comparison of the start.
    EXPECT_NEAR(stored.difficultLevel,
                std::clamp(r * tuning->staticDifficultPart + tuning->difficultSolutionAdd, -1.0f, 1.0f), 1e-6f);
}

TEST_F(FightTest, AHittingEnemyWinsAgainstAPlayerWhoDoesNotAim) {
    StartLevel("Level 1");
    Enemy().options.missingCount = 0;
    // With no planned misses and the full hit chance, the loss doesn't hang on the enemy's luck.
    Enemy().options.hitChange = 100;
    int turns = 0;
    while (!Ended() && turns < 40) {
        ASSERT_TRUE(StepUntil([&] { return PlayersTurn() || Ended(); }, 60 * 30));
        if (Ended()) break;
        DragAndRelease({0, 0}, 0.1f);  // a tap: the volley drops at the archers' feet
        ++turns;
    }
    ASSERT_TRUE(StepUntil([&] { return Ended(); }, 600));
    EXPECT_FALSE(GameManager::Instance->lastSendedData.Result());
    // Shows that the loss ended the loop and not the cap on turns.
    EXPECT_LT(turns, 40);
    // The lost level starts again.
    platform::Ref<LevelManager> lost = GameManager::CurrentLevel.get();
    Template::Managers::UIManager::Instance->Restart();
    // The reference turns false once the lost level is destroyed. Asking only for a current level
    // would succeed at once with the old one.
    ASSERT_TRUE(StepUntil([&] { return !lost && GameManager::CurrentLevel; }, 600));
    EXPECT_EQ(ActiveScene(), "Level 1");
}

TEST_F(FightTest, AnArrowFiredWithThePreviewedForcePassesEveryDot) {
    StartLevel("Level 1");
    Player_Bastion& p = Player();
    platform::Input& input = world().input();
    const platform::Vector2 force = HittingForce();
    input.SetPointer(kAnchor);
    input.PressPointer();
    world().Step(kFrame);
    input.SetPointer(kAnchor + AimDrag::DragFor(force, p.forceSence, p.XOrt, p.YOrt, p.maxForce));
    // The aim eases towards the drag, so the dots are read only after it has had time to settle on
    // the full force.
    world().StepSeconds(2);
    std::vector<platform::Vector3> dots;
    // Positions are copied, since the dots themselves may move once the aim is released.
    for (auto& d : p.trajectory->dotsList) dots.push_back(d->position());
    const platform::Vector3 start = p.GetTrajectoryOffcet();
    platform::Ref<Keldrath_Game::Gameplay::Arrow> arrow;
    float best = 1e9f;
    // Added before the release so that no throw is missed. A volley has several arrows, each from
    // its own archer; the one starting nearest the previewed launch point is followed.
    p.GetMans()->OnThrowBullet.Add([&](Keldrath_Game::Gameplay::Arrow* a, int) {
        const float d = (a->transform().position() - start).Magnitude();
        if (d < best) {
            best = d;
            arrow = a;
        }
    });
    input.ReleasePointer();
    std::vector<platform::Vector3> path;
    for (int i = 0; i < 240; ++i) {
        world().Step(kFrame);
        if (arrow) path.push_back(arrow->transform().position());
    }
    ASSERT_TRUE(arrow);
    // The followed arrow must start at the preview's own origin, or its path could not be compared
    // with the dots.
    EXPECT_LT(best, 1e-3f);
    const float dt = world().time().fixedDeltaTime;
    // Launch speed plus what gravity adds in three seconds, about 29.4, is an upper bound and not
    // the real speed.
    const float v = force.Magnitude() + 9.81f * 3;  // the fastest the arrow moves on its way
    int checked = 0;
    for (const auto& dot : dots) {
        // The dots run away from the player in order, so the first one beyond the arrow's last
        // position ends the comparison.
        if (dot.x > path.back().x) break;  // past where the arrow came down
        float nearest = 1e9f;
        for (const auto& q : path) nearest = std::min(nearest, (q - dot).Magnitude());
        // The path is a row of samples, so a dot may fall between two of them. The allowance is
        // one physics step of travel: at speed 50 and a step of 0.02 seconds, 1 unit.
        EXPECT_LE(nearest, v * dt) << "dot " << checked;
        ++checked;
    }
    // Without a minimum, an arrow that came down early would end the loop at once and pass with
    // nothing compared.
    EXPECT_GE(checked, 6);
}

}  // namespace

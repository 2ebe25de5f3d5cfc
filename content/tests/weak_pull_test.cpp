// A player who never pulls more than a tenth loses every level of the first
// region to the enemy's volleys, within a bounded number of its turns, and not
// to the guard that ends a stalled battle.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/bastion/battle_time_out.h"
#include "content/tests/fight_fixture.h"
#include "level_ui/tutorials/bomb_level_tutor.h"
#include "weapons/bomb/bomb_tutorial_add.h"

namespace {

using namespace fight_testing;

// The player's turns within which every level of the table is lost. Played
// from other seeds the same levels took up to 24: the bound leaves room for
// the draws to shift.
constexpr int kTurnBound = 30;

// The first region's levels as the plan lists them.
const std::vector<std::string> kFirstRegion = {"Level 1", "Level 2", "Level 3", "Level 4", "Level Bomb",
                                               "Level 6", "Level 7", "Level 8", "Level 9", "Level 10"};

class WeakPullTest : public FightTest, public ::testing::WithParamInterface<std::string> {
protected:
    platform::RectTransform* Shown(const char* path) {
        platform::Transform* t = GameManager::Canvas->transform().Find(path);
        if (!t || !t->gameObject().activeInHierarchy()) return nullptr;
        return t->gameObject().GetComponent<platform::RectTransform>();
    }
    // What the screen asks of a person before the level can be aimed: the
    // bomb lesson's button.
    void AnswerTheLesson() {
        auto* tutor = Keldrath_Game::Bomb::BombLevelTutor::Instance.get();
        if (!tutor || !world().scenes().IsLoaded(Keldrath_Game::Bomb::BombTutorialAdd::kDemoScene)) return;
        if (!StepUntil([&] { return tutor->tutor && tutor->tutor->activeInHierarchy(); }, 60 * 8)) return;
        world().StepSeconds(0.3f);
        if (auto* button = Shown("AbilityRow/AbilityButton")) Tap(platform::ui::ScreenCenter(*button));
        world().StepSeconds(0.3f);
    }
    // A tenth of the full pull, at 40 degrees.
    void WeakVolley() {
        const float r = 40 * platform::Mathf::Deg2Rad;
        DragAndRelease({0.1f * Player().maxForce.x * Player().XOrt * std::cos(r),
                        0.1f * Player().maxForce.y * Player().YOrt * std::sin(r)});
    }
    // Where the turns pass by hand, the player ends its turn once the button offers it.
    void EndTheTurnByHand() {
        const auto offered = [&]() -> platform::RectTransform* {
            platform::RectTransform* r = Shown(kEndTurnButton);
            auto* button = r ? r->gameObject().GetComponent<platform::Button>() : nullptr;
            return button && button->IsInteractable() ? r : nullptr;
        };
        if (!StepUntil([&] { return Level().turn != LevelManager::Turn::Player || Ended() || offered(); }, 60 * 10))
            return;
        if (platform::RectTransform* button = offered()) Tap(platform::ui::ScreenCenter(*button));
    }
    static constexpr const char* kEndTurnButton = "MountControls/MountPanel/TurnButtons/EndTurnButton";
};

TEST_P(WeakPullTest, LosesTheLevelToTheEnemysVolleys) {
    const std::string& scene = GetParam();
    StartLevel(scene);
    AnswerTheLesson();
    auto* guard = Level().GetComponent<Keldrath_Game::Gameplay::BattleTimeOut>();
    ASSERT_NE(guard, nullptr);
    int turns = 0;
    while (!Ended() && turns <= kTurnBound) {
        ASSERT_TRUE(StepUntil([&] { return PlayersTurn() || Ended(); }, 60 * 30)) << scene << " turn " << turns;
        if (Ended()) break;
        WeakVolley();
        ++turns;
        if (!Level().IsAutoTurns) EndTheTurnByHand();
    }
    ASSERT_TRUE(StepUntil([&] { return Ended(); }, 60 * 30)) << scene << " still fought after " << turns << " turns";
    EXPECT_FALSE(GameManager::Instance->lastSendedData.Result()) << scene;
    EXPECT_FALSE(guard->timedOut()) << scene << " was ended by the stalled-battle guard";
    EXPECT_LE(turns, kTurnBound) << scene;
    // Lost because the enemy's volleys reached the player's archers.
    for (auto* man : Player().persons->gameObject().GetComponentsInChildren<Keldrath_Game::Gameplay::Arrowman>(true))
        EXPECT_TRUE(man->IsDead()) << scene << ": " << man->gameObject().name << " stands";
    std::printf("%s: lost in %d turns\n", scene.c_str(), turns);
}

INSTANTIATE_TEST_SUITE_P(FirstRegion, WeakPullTest, ::testing::ValuesIn(kFirstRegion),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

// The table follows the plan: a level added to the first region is played too.
TEST_F(FightTest, TheWeakPullTableListsTheFirstRegion) {
    EXPECT_EQ(root->main.levelsData->regions.front().levels, kFirstRegion);
}

}  // namespace

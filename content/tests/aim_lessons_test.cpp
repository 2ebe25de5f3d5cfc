// The first levels' lessons played through the screen: the aiming guide of
// "Level 1" and "Level 2", the merge lesson, the merge hint and the group
// guide of "Level 4".
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "battle/merge/cost_list.h"
#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "content/scenes/level_fight.h"
#include "content/testing/scripted_player.h"
#include "battle/objects/castle.h"
#include "content/tests/fight_fixture.h"
#include "framework/camera/camera_follow.h"
#include "level_ui/tutorials/level4_tutorial.h"
#include "level_ui/tutorials/merge_tutor.h"
#include "level_ui/tutorials/merger_tutorial.h"
#include "level_ui/controls/ui_buy_button.h"
#include "level_ui/tutorials/shoot_tutorial.h"
#include "platform/render/renderer.h"

namespace {

using namespace fight_testing;
using Keldrath_Game::Merger;
using Keldrath_Game::MergeTutor;
using Keldrath_Game::ShootTutorial;
using Keldrath_Game::Trajectory;
using Template::CameraFollow;

// One level-1 archer: with enough coins the merge lesson runs on this board, as a second archer
// has to be bought first.
constexpr const char* kOneArcher =
    R"({"units":[{"pos":{"x":0,"y":0},"level":1,"nation":0}],"storage":[],"openedNationUnits":[0],)"
    R"("openNationTutor":[0],"isStorageTutorialComplete":false})";
// Two archers of the same level and nation: the merge lesson counts as passed on this board, so
// the start button is available at once.
constexpr const char* kTwoArchers =
    R"({"units":[{"pos":{"x":0,"y":0},"level":1,"nation":0},{"pos":{"x":1,"y":0},"level":1,"nation":0}],)"
    R"("storage":[],"openedNationUnits":[0],"openNationTutor":[0],"isStorageTutorialComplete":false})";

// Starts each test with the lessons still to be played. Tests of the state after the lessons set
// TutorEnd to true themselves, and must do so before the scene loads.
class LessonTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        saves().SetPref(Prefs::TutorEnd, false);
    }
    // A fatal assertion in a helper leaves only the helper, so after a failure here the calling
    // test still runs on.
    void Load(const std::string& scene) {
        world().scenes().LoadScene(scene);
        world().Step(kFrame);
        ASSERT_TRUE(StepUntil([] { return GameManager::Canvas.get() != nullptr; }, 10));
    }
    // Dereferenced without a check, like Lesson() below: a level with its canvas has to be loaded
    // first.
    ShootTutorial& Shoot() { return *GameManager::Canvas->GetComponent<ShootTutorial>(); }
    MergeTutor& Lesson() { return *GameManager::Canvas->GetComponent<MergeTutor>(); }
    // Tries the name under the canvas, then under the buy button, where some of the lesson's
    // elements sit. Null when neither has it.
    platform::GameObject* UI(const char* name) {
        platform::Transform* t = GameManager::Canvas->transform().Find(name);
        if (!t) t = GameManager::Canvas->transform().Find(std::string(content::kBuyButtonName) + "/" + name);
        return t ? &t->gameObject() : nullptr;
    }
    // A missing element counts as hidden, so a false result alone does not prove that the element
    // exists.
    bool Shows(const char* name) {
        platform::GameObject* o = UI(name);
        return o && o->activeInHierarchy();
    }
    // The colour is read from the renderer's property block. The first dot stands for the whole
    // guide, and `sprites` must not be empty.
    platform::Color DotColor() {
        platform::MaterialPropertyBlock block;
        Shoot().sprites.front()->GetPropertyBlock(block);
        return block.GetColor(ShootTutorial::HASH_MAT_Color);
    }
    // Where the guide comes down to the enemy archers' height, between its dots.
    float GuideLandingX(Trajectory& arc, float y) {
        // Walks neighbouring dots until one pair passes y on the way down; the rising half of the
        // arc fails the test because its second dot is the higher one.
        const auto& dots = arc.GetDots();
        for (std::size_t i = 1; i < dots.size(); ++i) {
            const platform::Vector3 a = dots[i - 1]->position(), b = dots[i]->position();
            // Linear between the two dots: for a = (10, 5), b = (12, 1) and y = 4 the share is 1/4
            // and the result 10.5. The condition makes a.y greater than b.y, so the divisor is
            // never zero.
            if (a.y >= y && b.y < y) return a.x + (b.x - a.x) * (a.y - y) / (a.y - b.y);
        }
        // NaN fails every EXPECT_NEAR, so a guide that never comes down to y cannot pass by
        // accident.
        return NAN;
    }
    float EnemyMeanX(float& y) {
        float sum = 0;
        int n = 0;
        for (auto& m : Enemy().GetMans()->Arrowmans)
            if (m && !m->IsDead()) {
                sum += m->transform().position().x;
                y = m->transform().position().y + content::kHitHeight;
                ++n;
            }
        return sum / static_cast<float>(std::max(1, n));
    }
    // Holds the drag at the offset that gives `force` from the anchor.
    void HoldAt(platform::Vector2 force, float seconds) {
        // Only moves the pointer: the caller must already have pressed it at kAnchor, since the
        // offset is measured from there. DragFor turns the wanted force back into a screen offset
        // with the bastion's own drag settings, so the tests can speak in forces.
        Player_Bastion& p = Player();
        world().input().SetPointer(kAnchor + AimDrag::DragFor(force, p.forceSence, p.XOrt, p.YOrt, p.maxForce));
        world().StepSeconds(seconds);
    }
};

// One press is held through the whole table of drags, so the match count adds up from row to row
// and the order of the rows matters.
TEST_F(LessonTest, FirstLevelStartsItselfAndItsGuideMatchesTheDrag) {
    Load("Level 1");
    // The battle starts two frames in, without a tap; the controls stay off screen.
    ASSERT_TRUE(StepUntil([] { return GameManager::GameStage == GameStage::Game; }, 4));
    auto* group = UI(content::kLevelButtonsName)->GetComponent<platform::RectTransform>();
    // The controls are moved aside and not switched off, hence the check of the position and not
    // of the active state.
    EXPECT_FLOAT_EQ(group->anchoredPosition().x, Keldrath_Game::FirstLevelTutor::kOffScreenX);
    ShootTutorial& tutor = Shoot();
    EXPECT_TRUE(tutor.isAvailableLevel);
    EXPECT_FALSE(tutor.isLevelSecond);
    EXPECT_EQ(tutor.TargetForce(), ShootTutorial::kFirstForce);
    world().StepSeconds(1.2f);  // the opening sweep
    ASSERT_EQ(CameraFollow::Instance->GetMode(), CameraFollow::CameraMode::Player);
    ASSERT_NE(tutor.line.get(), nullptr);
    ASSERT_FALSE(tutor.sprites.empty());
    EXPECT_TRUE(Shows(content::kAimHandName));
    // The guide's dots lie on the target force's arc from the bastion's launch point.
    EXPECT_NEAR((tutor.line->GetDots().front()->position() - Trajectory::PointAt(Player().GetTrajectoryOffcet(),
                 ShootTutorial::kFirstForce, tutor.line->dotSpacing)).Magnitude(), 0, 1e-3f);

    int entries = 0;
    // The listener captures a local by reference, so it may fire only while this test body runs.
    tutor.OnMatchEntered.Add([&] { ++entries; });
    BastionMans& mans = *Player().GetMans();
    // Copied before the first touch, in the order GetOverrideOffcet returns the two values, so
    // that each row can compare against the state before any aiming.
    const std::vector<float> spread{tutor.startRndOffcet, tutor.startOverride};
    EXPECT_GT(spread[0], 0);  // the authored spread, found at the start
    platform::Input& input = world().input();
    input.SetPointer(kAnchor);
    input.PressPointer();
    world().Step(kFrame);
    EXPECT_FALSE(Shows(content::kAimHandName));  // the first touch hides the hand
    EXPECT_TRUE(tutor.line->IsShowed());        // shown while held
    struct Row {
        const char* name;
        platform::Vector2 offset;
        bool in;
        int entries;
    };
    // Offsets are added to the guide's force. `entries` counts crossings into the match, not time
    // spent in it: it stays at 1 while the drag is away and reaches 2 only when it comes back.
    const Row rows[] = {{"far", {3, -3}, false, 0},
                        {"within", {0.2f, -0.1f}, true, 1},
                        {"away", {-2, 2}, false, 1},
                        {"back", {0.1f, 0.15f}, true, 2}};
    for (const Row& row : rows) {
        // A full second passes before the colour is read, as the checks below allow only 0.05
        // around the end colours.
        HoldAt(ShootTutorial::kFirstForce + row.offset, 1.0f);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(tutor.isIn, row.in);
        EXPECT_EQ(entries, row.entries);
        const platform::Color c = DotColor();
        if (row.in) {
            EXPECT_GT(c.g, 0.95f);
            EXPECT_LT(c.r, 0.05f);
            EXPECT_EQ(mans.GetOverrideOffcet(), spread);  // the volley keeps its spread
        } else {
            EXPECT_NEAR(c.r, tutor.gray.r, 0.05f);
            EXPECT_EQ(mans.GetOverrideOffcet(), spread);  // a drag off the guide aims as any other
        }
    }
    input.ReleasePointer();
    world().Step(kFrame);
    // The last row ended on the guide, so this release is a matched shot.
    EXPECT_TRUE(Player().IsThrowed);
    EXPECT_TRUE(tutor.line->IsShowed());  // the guide stays
}

// The merge lesson needs a second archer, and it is skipped when the player cannot pay. The first
// level's reward must therefore cover the price with no purchases made; a change to either amount
// can break this.
TEST_F(LessonTest, FirstLevelsRewardPaysTheSecondArcherOfTheMergeLesson) {
    Load("Level 1");
    world().StepSeconds(0.2f);
    ASSERT_NE(Merger::Instance->GetCostList(), nullptr);
    EXPECT_EQ(saves().GetInt(Prefs::BuyCount), 0);
    EXPECT_GE(Level().RewardCoins(), Merger::Instance->GetCostList()->GetCost());
}

TEST_F(LessonTest, AfterTheLessonsOnlyTheControlsPartRuns) {
    saves().SetPref(Prefs::TutorEnd, true);
    StartLevel("Level 1");
    ShootTutorial& tutor = Shoot();
    EXPECT_FALSE(tutor.isAvailableLevel);
    EXPECT_EQ(tutor.line.get(), nullptr);
    auto* group = UI(content::kLevelButtonsName);
    // The group exists in both cases, so its position tells whether the first level's lesson has
    // moved it away.
    EXPECT_NE(group->GetComponent<platform::RectTransform>()->anchoredPosition().x,
              Keldrath_Game::FirstLevelTutor::kOffScreenX);
    // Switched off by hand: otherwise the group could be active already and the check after the
    // drag would prove nothing.
    group->SetActive(false);
    EXPECT_TRUE(Shows(content::kAimHandName));
    const std::vector<float> spread = Player().GetMans()->GetOverrideOffcet();
    DragAndRelease(HittingForce(), 0.5f);
    EXPECT_TRUE(group->activeSelf());  // a touch brings the controls back
    EXPECT_FALSE(Shows(content::kAimHandName));
    EXPECT_EQ(Player().GetMans()->GetOverrideOffcet(), spread);
}

TEST_F(LessonTest, SecondLevelGuideReaimsOnceAtTwoArchersLeft) {
    // With two archers on the board the merge lesson does not hold back the start button, which
    // this test has to tap.
    saves().SetPref(Prefs::Saves, kTwoArchers);
    world().scenes().LoadScene("Level 2");
    world().Step(kFrame);
    ShootTutorial& tutor = Shoot();
    ASSERT_TRUE(tutor.isLevelSecond);
    EXPECT_EQ(tutor.force1, ShootTutorial::kSecondForce);  // before the battle view
    EXPECT_FALSE(tutor.add);
    // Unlike the first level, this one waits for a tap on the start button; the extra time
    // afterwards lets the button become ready for it.
    ASSERT_TRUE(StepUntil([] { return GameManager::GameStage == GameStage::StartWait; }, 300));
    world().StepSeconds(0.8f);
    content::testing::ScriptedPlayer player(world());
    ASSERT_TRUE(player.Tap(content::kStartButtonName));
    world().StepSeconds(1.3f);
    ASSERT_EQ(CameraFollow::Instance->GetMode(), CameraFollow::CameraMode::Player);
    // The row's third archer stands: the first aim stays.
    ASSERT_EQ(Enemy().GetMans()->Arrowmans.size(), 3u);
    EXPECT_FALSE(tutor.add);
    // Two enemy archers left, seen in the player's view: the guide re-aims, once.
    Enemy().GetMans()->Arrowmans.front()->Death();
    world().Step(kFrame);
    EXPECT_TRUE(tutor.add);
    EXPECT_EQ(tutor.force1, ShootTutorial::kSecondReaimForce);
    EXPECT_NEAR((tutor.line->GetDots().front()->position() - Trajectory::PointAt(Player().GetTrajectoryOffcet(),
                 ShootTutorial::kSecondReaimForce, tutor.line->dotSpacing)).Magnitude(), 0, 1e-3f);
    // The first force is put back by hand while `add` stays set and two archers still stand. A
    // second re-aim would overwrite it, so an unchanged value shows that the change happens once.
    tutor.force1 = ShootTutorial::kSecondForce;
    world().StepSeconds(0.2f);
    EXPECT_EQ(tutor.force1, ShootTutorial::kSecondForce);  // no second re-aim
}

}  // namespace

namespace {

using namespace fight_testing;
using Keldrath_Game::Merger;
using Keldrath_Game::MergeTutor;
using Keldrath_Game::Gameplay::ArrowmanData;

class MergeLessonTest : public LessonTest {
protected:
    // Loads the scene; `before` runs on the fresh canvas before its first frame.
    void LoadLesson(const std::function<void(MergeTutor&)>& before = {}) {
        world().scenes().LoadScene("Level 2");
        // Unlike Load, no frame runs before this check: the canvas has to exist as soon as
        // LoadScene returns, so that `before` can set the lesson's fields ahead of its first
        // frame.
        ASSERT_NE(GameManager::Canvas.get(), nullptr);
        if (before) before(Lesson());
        world().StepSeconds(0.1f);
    }
    Merger& Board() { return *Merger::Instance.get(); }
    // Occupied cells in the order of the board's list; empty entries are passed over, so the size
    // is the number of archers.
    std::vector<platform::Vector2Int> Cells() {
        std::vector<platform::Vector2Int> out;
        for (const auto& u : Board().unitPoses)
            if (u) out.push_back(u->pos);
        return out;
    }
};

// Follows the lesson through its two steps, buy and merge. TutorEnd may be saved only after the
// merge: the check between the steps makes sure that buying alone does not end it.
TEST_F(MergeLessonTest, BuyAndMergeEndTheLessonForGood) {
    saves().SetPref(Prefs::CompletedLevels, 1);
    saves().SetPref(Prefs::Saves, kOneArcher);
    saves().SetPref(Prefs::Points, 500);
    platform::GameObject* restart = nullptr;
    LoadLesson([&](MergeTutor& lesson) {
        // A plain object stands in for the restart button, handed over before the first frame so
        // that the lesson can hide it at its start and bring it back at its end.
        restart = &world().scenes().GetActiveScene()->CreateObject("BattleRestart");
        lesson.restartButton = restart;
    });
    ASSERT_TRUE(Lesson().Running());
    EXPECT_TRUE(Shows(content::kBuyHandName));
    EXPECT_FALSE(Shows(content::kStartButtonName));
    EXPECT_FALSE(Shows(content::kStorageButtonName));
    EXPECT_FALSE(restart->activeSelf());
    // The board is off while the lesson asks for the purchase, so archers cannot be dragged yet;
    // the purchase turns it on again for the merge.
    EXPECT_FALSE(Board().enabled());

    content::testing::ScriptedPlayer player(world());
    ASSERT_TRUE(player.Tap(content::kBuyButtonName));
    ASSERT_TRUE(player.StepUntil([&] { return Board().GetUnitsCount() == 2; }, 30));
    EXPECT_FALSE(Shows(content::kBuyHandName));
    EXPECT_TRUE(Board().enabled());
    world().StepSeconds(1.0f);  // the merge hand, and the new archer grown in
    EXPECT_TRUE(Shows(content::kMergeHandName));
    EXPECT_FALSE(saves().GetBool(Prefs::TutorEnd));

    // Read from the board, as the test does not choose where the new archer is placed.
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_TRUE(player.DragCellToCell(cells[0], cells[1]));
    world().StepSeconds(0.2f);
    EXPECT_EQ(Board().GetUnitsCount(), 1);
    // The drag held the screen before the battle: the guide, not aimed yet, stayed hidden.
    ASSERT_NE(Shoot().line.get(), nullptr);
    EXPECT_FALSE(Shoot().line->IsShowed());
    EXPECT_FALSE(Lesson().Running());
    EXPECT_TRUE(saves().GetBool(Prefs::TutorEnd));
    EXPECT_FALSE(Shows(content::kMergeHandName));
    EXPECT_TRUE(Shows(content::kStartButtonName));
    EXPECT_TRUE(restart->activeSelf());
    // The merged board is in the record.
    auto record = Keldrath_Game::SaveLoad::Parse(saves().GetString(Prefs::Saves));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->units.size(), 1u);
    // Two level-1 archers became one of level 2, and the saved record already shows it without
    // leaving the level.
    EXPECT_EQ(record->units.front().level, 2);

}

// The same one-archer board as in the test above, but with the saved mark set: the mark alone has
// to keep the lesson away and leave board and start button usable.
TEST_F(MergeLessonTest, AMarkedLessonDoesNotShowAgain) {
    saves().SetPref(Prefs::TutorEnd, true);
    saves().SetPref(Prefs::Saves, kOneArcher);
    LoadLesson();
    EXPECT_FALSE(Lesson().Running());
    EXPECT_FALSE(Shows(content::kBuyHandName));
    EXPECT_TRUE(Shows(content::kStartButtonName));
    EXPECT_TRUE(Board().enabled());
    // `isTutor` is true here although there is no guide line, so it must not be read as a sign
    // that a guide is running.
    EXPECT_TRUE(Shoot().isTutor);
    EXPECT_EQ(Shoot().line.get(), nullptr);
}

TEST_F(MergeLessonTest, SkippedLessonsBringTheRestartButtonBack) {
    struct Row {
        const char* name;
        const char* board;
        int coins;
    };
    // Two archers already; or one archer and nothing to pay with.
    const Row rows[] = {{"two archers", kTwoArchers, 500}, {"cannot pay", kOneArcher, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Reset for each row, because a skipped lesson also saves the mark as true and the next
        // row would then be skipped for the wrong reason.
        saves().SetPref(Prefs::TutorEnd, false);
        saves().SetPref(Prefs::Saves, row.board);
        saves().SetPref(Prefs::Points, row.coins);
        platform::GameObject* restart = nullptr;
        LoadLesson([&](MergeTutor& lesson) {
            restart = &world().scenes().GetActiveScene()->CreateObject("BattleRestart");
            lesson.restartButton = restart;
        });
        auto* buy = UI(content::kBuyButtonName)->GetComponent<Keldrath_Game::UI::UIBuyButton>();
        // With no coins, CanPay can still be true when an ad may pay, and then the lesson is not
        // skipped. GTEST_SKIP leaves the whole test, but the row with two archers has been checked
        // by then.
        if (row.coins == 0 && buy->CanPay()) GTEST_SKIP() << "an ad is ready in this run";
        EXPECT_FALSE(Lesson().Running());
        EXPECT_TRUE(saves().GetBool(Prefs::TutorEnd));
        EXPECT_FALSE(Shows(content::kBuyHandName));
        EXPECT_TRUE(restart->activeSelf());
        EXPECT_TRUE(Shows(content::kStartButtonName));
    }
}

// One saved state and the pair expected from it. `completed` and `hint` are written to the
// CompletedLevels and MergeHint prefs before the load.
struct HintRow {
    const char* name;
    int completed;
    int hint;
    const char* units;  // the board record's units
    int first, second;  // the cells' x of the highlighted pair, -1 for none
};

// The base already derives from the test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second test base.
class MergeHintTest : public MergeLessonTest, public ::testing::WithParamInterface<HintRow> {};

// Two nations open, both already announced: no new-nation window takes the taps.
std::string BoardRecord(const char* units) {
    // `units` holds bare JSON objects separated by commas, without the surrounding brackets, which
    // are added here.
    return std::string(R"({"units":[)") + units +
           R"(],"storage":[],"openedNationUnits":[0,3],"openNationTutor":[0,3],"isStorageTutorialComplete":false})";
}

// Rows without a pair end after the check that nothing is shown. The others go on to drag the
// pair, first to a free cell and then together.
TEST_P(MergeHintTest, HighlightsTheFirstPairOfEqualArchers) {
    const HintRow& row = GetParam();
    saves().SetPref(Prefs::TutorEnd, true);
    saves().SetPref(Prefs::CompletedLevels, row.completed);
    saves().SetPref(Prefs::MergeHint, row.hint);
    saves().SetPref(Prefs::Saves, BoardRecord(row.units));
    world().scenes().LoadScene("Level 3");
    world().StepSeconds(0.2f);
    auto* hint = Board().mergeTutorial.get();
    ASSERT_NE(hint, nullptr);
    if (row.first < 0) {
        EXPECT_FALSE(hint->IsShown());
        for (const auto& fx : hint->particles) EXPECT_FALSE(fx->activeSelf());
        return;
    }
    ASSERT_TRUE(hint->IsShown());
    // Comparing x is enough, as the rows place all their archers at y = 0.
    EXPECT_EQ(hint->First()->pos.x, row.first);
    EXPECT_EQ(hint->Second()->pos.x, row.second);
    for (const auto& fx : hint->particles) EXPECT_TRUE(fx->activeSelf());
    // Read after the load and not taken from the row, since loading can raise the count.
    const int count = saves().GetInt(Prefs::MergeHint);

    // A pick-up only hides; the merge of the pair starts the count again.
    content::testing::ScriptedPlayer player(world());
    // Cell (0, 1) is free because the rows fill only y = 0, so this drop moves the archer and
    // merges nothing.
    ASSERT_TRUE(player.DragCellToCell({row.first, 0}, {0, 1}));
    world().StepSeconds(0.2f);
    EXPECT_FALSE(hint->IsShown());
    EXPECT_FALSE(hint->particles[0]->activeSelf());
    EXPECT_EQ(saves().GetInt(Prefs::MergeHint), count);
    // The pick-up hid the hint, and Init shows it again for the same pair, now with the first
    // archer at (0, 1). For AAB the next drag goes from there to (2, 0).
    hint->Init(Board().unitPoses, Board());
    ASSERT_TRUE(hint->IsShown());
    ASSERT_TRUE(player.DragCellToCell({0, 1}, {row.second, 0}));
    world().StepSeconds(0.2f);
    EXPECT_FALSE(hint->IsShown());
    // The contrast to the plain move above: hiding keeps the count, merging the pair sets it back
    // to zero.
    EXPECT_EQ(saves().GetInt(Prefs::MergeHint), 0);
}

// Level-2 archers; nations 0 (A) and 3 (B). The load adds one to the count
// when two archers share a level.
INSTANTIATE_TEST_SUITE_P(
    Boards, MergeHintTest,
    ::testing::Values(
        HintRow{"AAB", 3, 1, R"({"pos":{"x":0,"y":0},"level":2,"nation":3},{"pos":{"x":1,"y":0},"level":2,"nation":0},)"
                             R"({"pos":{"x":2,"y":0},"level":2,"nation":0})", 1, 2},
        HintRow{"AB", 3, 5, R"({"pos":{"x":0,"y":0},"level":2,"nation":0},{"pos":{"x":1,"y":0},"level":2,"nation":3})",
                -1, -1},
        HintRow{"top level", 3, 5,
                R"({"pos":{"x":0,"y":0},"level":10,"nation":0},{"pos":{"x":1,"y":0},"level":10,"nation":0})", -1, -1},
        HintRow{"count too low", 3, 0,
                R"({"pos":{"x":0,"y":0},"level":2,"nation":0},{"pos":{"x":1,"y":0},"level":2,"nation":0})", -1, -1},
        HintRow{"second level", 2, 5,
                R"({"pos":{"x":0,"y":0},"level":2,"nation":0},{"pos":{"x":1,"y":0},"level":2,"nation":0})", -1, -1}),
    [](const auto& info) {
        // The test framework does not accept spaces in a parameter's name: "count too low" becomes
        // count_too_low. The names must also stay distinct after the change.
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST_F(MergeLessonTest, HintHidesAtTheBattleStartAndASecondInitStartsFromNoPair) {
    saves().SetPref(Prefs::TutorEnd, true);
    // Three equal archers, so that a pair is still left when the first one is taken out of the
    // list below.
    saves().SetPref(Prefs::CompletedLevels, 3);
    saves().SetPref(Prefs::MergeHint, 2);
    saves().SetPref(Prefs::Saves, BoardRecord(R"({"pos":{"x":0,"y":0},"level":2,"nation":0},)"
                                        R"({"pos":{"x":1,"y":0},"level":2,"nation":0},)"
                                        R"({"pos":{"x":2,"y":0},"level":2,"nation":0})"));
    world().scenes().LoadScene("Level 3");
    world().StepSeconds(0.2f);
    auto* hint = Board().mergeTutorial.get();
    ASSERT_TRUE(hint->IsShown());
    // Kept only to compare addresses with the new pair; it is never dereferenced.
    ArrowmanData* stale = hint->First();
    // Called again with the first archer gone from the list: the pair is found afresh.
    std::vector<platform::Ref<ArrowmanData>> rest(Board().unitPoses.begin() + 1, Board().unitPoses.end());
    hint->Init(rest, Board());
    // Two and not four: the second Init has to drop the earlier pair before it adds its own.
    ASSERT_EQ(hint->mansAnimated.size(), 2u);
    EXPECT_NE(hint->First(), stale);
    EXPECT_NE(hint->Second(), stale);
    const int count = saves().GetInt(Prefs::MergeHint);
    world().StepSeconds(0.6f);  // the start button pops in
    content::testing::ScriptedPlayer player(world());
    ASSERT_TRUE(player.Tap(content::kStartButtonName));
    player.Step(2);
    EXPECT_FALSE(hint->IsShown());
    // The start of a battle hides the hint without a merge, so the count stays as it was.
    EXPECT_EQ(saves().GetInt(Prefs::MergeHint), count);
}

}  // namespace

namespace {

using namespace fight_testing;

class GroupLessonTest : public LessonTest {
protected:
    // Looked up in the whole world and dereferenced without a check, so it is for "Level 4" only;
    // other levels may have no such object.
    Level4Tutorial& Lesson4() { return *world().FindObjectOfType<Level4Tutorial>(); }
};

TEST_F(GroupLessonTest, GuidesTheFirstLivingGroupAndMovesOnWhenItFalls) {
    saves().SetPref(Prefs::TutorEnd, true);
    StartLevel("Level 4");
    // The level's riders come out of a gate; the guide aims where they stop.
    if (auto* gate = world().FindObjectOfType<Keldrath_Game::Castle>()) {
        bool stopped = false;
        gate->OnEnd.Add([&] { stopped = true; });
        // Waits at most 480 frames. The riders' positions are compared with the guide below, so
        // they must have come to rest first.
        ASSERT_TRUE(StepUntil([&] { return stopped; }, 60 * 8));
    }
    Level4Tutorial& lesson = Lesson4();
    // Gives the lesson a frame to settle on its group before `lastID` is read. The index counts
    // from zero: 0 stands for data1, 1 for data2 and 2 for data3.
    world().Step(kFrame);
    ASSERT_EQ(lesson.lastID, 0);
    EXPECT_EQ(lesson.currentForce, lesson.data1Force);
    ASSERT_NE(lesson.trajectory.get(), nullptr);
    EXPECT_TRUE(lesson.trajectory->IsShowed());
    // Each group's force comes down on it.
    const Level4Tutorial::Group* groups[] = {&lesson.data1, &lesson.data2, &lesson.data3};
    const platform::Vector2 forces[] = {lesson.data1Force, lesson.data2Force, lesson.data3Force};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(groups[i]->size(), 1u);
        const platform::Vector3 target = groups[i]->front()->transform().position();
        // Draws each group's arc with the lesson's own trajectory, so the real dots are measured,
        // without killing a group to reach the next one.
        lesson.trajectory->UpdateDots(Player().GetTrajectoryOffcet(), forces[i]);
        // The arc is cut at the height where arrows hit, not at the archer's feet, and must come
        // down within one unit of the archer's x.
        EXPECT_NEAR(GuideLandingX(*lesson.trajectory, target.y + content::kHitHeight), target.x, 1.0f) << i;
    }
    EXPECT_LT(groups[0]->front()->transform().position().x, groups[1]->front()->transform().position().x);

    int entries = 0;
    lesson.OnMatchEntered.Add([&] { ++entries; });
    platform::Input& input = world().input();
    // Pressed at kAnchor because HoldAt measures its offsets from there; the pointer then stays
    // down until the end of the test.
    input.SetPointer(kAnchor);
    input.PressPointer();
    world().Step(kFrame);
    HoldAt(lesson.data1Force, 1.0f);
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(lesson.lastIn);
    platform::MaterialPropertyBlock block;
    lesson.renderer.front()->GetPropertyBlock(block);
    EXPECT_GT(block.GetColor(ShootTutorial::HASH_MAT_Color).g, 0.9f);
    // Well off the guide, so that the return to the same force counts as a second entry.
    HoldAt(lesson.data1Force + platform::Vector2{3, -3}, 0.5f);
    EXPECT_FALSE(lesson.lastIn);
    HoldAt(lesson.data1Force, 0.5f);
    EXPECT_EQ(entries, 2);

    // The group falls while the drag is still held, so the guide has to change its target in the
    // middle of an aim. Each group has one archer here, which makes one kill enough.
    lesson.data1.front()->data->Kill();
    world().StepSeconds(0.1f);
    EXPECT_EQ(lesson.lastID, 1);
    EXPECT_EQ(lesson.currentForce, lesson.data2Force);
    input.ReleasePointer();
    world().Step(kFrame);
}

TEST_F(GroupLessonTest, AGroupDeadAtTheStartIsSkipped) {
    saves().SetPref(Prefs::TutorEnd, true);
    world().scenes().LoadScene("Level 4");
    world().Step(kFrame);
    // Both groups fall between the load and the start of the battle, which is why the start button
    // is tapped here by hand. The lesson then has to go straight to index 2.
    Lesson4().data1.front()->data->Kill();
    Lesson4().data2.front()->data->Kill();
    ASSERT_TRUE(StepUntil([] { return GameManager::GameStage == GameStage::StartWait; }, 300));
    world().StepSeconds(0.8f);
    content::testing::ScriptedPlayer player(world());
    ASSERT_TRUE(player.Tap(content::kStartButtonName));
    world().StepSeconds(1.5f);
    EXPECT_EQ(Lesson4().lastID, 2);
    EXPECT_EQ(Lesson4().currentForce, Lesson4().data3Force);
}

// The tests above rely on the group guide being found by type; this one makes sure that another
// level does not carry it, and that the aiming guide is off there too.
TEST_F(GroupLessonTest, OtherScenesHaveNoGroupGuide) {
    saves().SetPref(Prefs::TutorEnd, true);
    StartLevel("Level 3");
    EXPECT_EQ(world().FindObjectOfType<Level4Tutorial>(), nullptr);
    EXPECT_FALSE(Shoot().isAvailableLevel);
}

}  // namespace

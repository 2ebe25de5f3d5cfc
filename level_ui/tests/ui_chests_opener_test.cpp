// Leaving the key-chest room of a bonus-level scene, which has no level-end
// chain of its own: the keys are spent and the level flow comes back.
#include "framework/tests/flow_fixture.h"
#include "level_ui/chests/ui_chests_opener.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace {

class ChestRoomTest : public flow_testing::FlowTest {};

TEST_F(ChestRoomTest, RoomOfABonusSceneSpendsTheKeysAndReturnsToTheLevels) {
    GameManager::GameData = gameData_;
    world().scenes().Register("BonusLevel1", [](platform::Scene& scene) {
        scene.CreateObject("Room").AddComponent<Keldrath_Game::UI::UIChestsOpener>();
    });
    world().scenes().LoadScene("BonusLevel1");
    world().Step(flow_testing::kFrame);
    (void)saves().SetPref(Prefs::KeysCount, 3);
    auto* room = world().FindObjectOfType<Keldrath_Game::UI::UIChestsOpener>();
    ASSERT_NE(room, nullptr);

    room->NoThanks();
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 0);
    ASSERT_TRUE(StepUntil([&] { return GameManager::CurrentLevel != nullptr; }, 200));
    EXPECT_NE(ActiveSceneName(), "BonusLevel1");
}

}  // namespace

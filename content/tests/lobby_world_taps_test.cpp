// Taps on the lobby's world in a level that opens in the lobby: the chest's
// figure is picked on the battle tab only; every other tab's page lies over
// the world and keeps the tap from it.
#include <string>

#include "content/tests/fight_fixture.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "lobby/world/lobby_selection_manager.h"
#include "platform/render/camera.h"

namespace {

using fight_testing::FightTest;
using fight_testing::GameManager;
using fight_testing::GameStage;
using Keldrath_Game::UI::UIBottomPanel;

class LobbyWorldTapsTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // Past the map's and the arena's openings: every tab of the bar can be pressed.
        saves().SetPref(Prefs::CompletedLevels, 16);
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        world().scenes().LoadScene("Level 3");
        ASSERT_TRUE(StepUntil(
            [] {
                auto* hub = Lobby::Lobby_Manager::LobbyUIManager();
                auto* bar = UIBottomPanel::Instance.get();
                return GameManager::GameStage == GameStage::Lobby && hub && hub->IsInited() && bar &&
                       bar->IsInited();
            },
            600));
        world().StepSeconds(1);
    }
    static Lobby::Lobby_SelectionManager& Selection() { return *Lobby::Lobby_Manager::Instance->selectionManager; }
    platform::Vector2 OnScreen(const std::string& name) {
        platform::GameObject* o = world().Find(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return {};
        // The middle of the figure's tappable box, a little above its foot.
        const platform::Vector3 s =
            Selection().Camera()->WorldToScreenPoint(o->transform().position() + platform::Vector3{0, 0.9f, 0});
        return {s.x, s.y};
    }
};

TEST_F(LobbyWorldTapsTest, OnlyTheBattleTabLetsATapReachTheWorld) {
    UIBottomPanel& bar = *UIBottomPanel::Instance;
    ASSERT_EQ(bar.ActiveTabIndex(), UIBottomPanel::BATTLE_INDEX);
    platform::GameObject* chest = world().Find("LobbyChest");
    const platform::Vector2 at = OnScreen("LobbyChest");
    ASSERT_EQ(Selection().Pick(at), chest);
    EXPECT_EQ(Selection().Pick(OnScreen("LobbyObelisk")), world().Find("LobbyObelisk"));

    for (const int tab : {UIBottomPanel::SHOP_INDEX, UIBottomPanel::MAGIC_INDEX, UIBottomPanel::SKINS_INDEX,
                          UIBottomPanel::MAP_INDEX}) {
        SCOPED_TRACE(tab);
        bar.TabPressed(tab);
        world().StepSeconds(1);
        ASSERT_EQ(bar.ActiveTabIndex(), tab);
        EXPECT_EQ(Selection().Pick(at), nullptr);
        // A real tap there opens no lobby window either.
        int selected = 0;
        const auto id = Selection().OnSelectItem.Add([&](platform::GameObject*) { ++selected; });
        Tap(at);
        Selection().OnSelectItem.Remove(id);
        EXPECT_EQ(selected, 0);

        bar.TabPressed(UIBottomPanel::BATTLE_INDEX);
        world().StepSeconds(1);
        ASSERT_EQ(bar.ActiveTabIndex(), UIBottomPanel::BATTLE_INDEX);
        EXPECT_EQ(Selection().Pick(at), chest);
    }
}

}  // namespace

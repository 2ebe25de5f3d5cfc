// A chest for gems pressed in the lobby: too few gems do nothing; enough pay
// and grant the chest in one save before the reveal shows it, so a kill
// before the reveal's tap keeps both; the reveal's close goes to the shop tab.
#include <memory>
#include <string>

#include "content/tests/fight_fixture.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "shop/widgets/ui_shop_buy.h"

namespace {

using fight_testing::FightTest;
using fight_testing::GameManager;
using fight_testing::GameStage;

// Both tests run in the same order: prefs first, then ToLobby, then PlaceButton. The level and the
// button thus start from the gem count the test has set, and a later change of that pref is
// followed by UpdateState by hand.
class ShopWidgetsLobbyTest : public FightTest {
protected:
    // Waits on the state itself, not on a fixed time: the lobby stage, an initialised data
    // controller and a hub that has its chest opener, which the tests then use without a null
    // check. It returns void because ASSERT_TRUE needs that.
    void ToLobby() {
        world().scenes().LoadScene("Level 9");
        ASSERT_TRUE(StepUntil(
            [] {
                // Both are fetched again on every poll and tested before use, as either may still
                // be null while the lobby loads.
                auto* c = Lobby::Lobby_Manager::GetLobby_DataController();
                auto* hub = Lobby::Lobby_Manager::LobbyUIManager();
                return GameManager::GameStage == GameStage::Lobby && c && c->IsInited() && hub && hub->ChestOpener();
            },
            900));
        world().StepSeconds(0.5f);
    }
    // Builds the button in code and fills its fields before Init, so Init finds them set. The
    // darker is an object of its own, and its active state tells the test whether the button is
    // dimmed.
    UI::Shop::UIShopBuyByGemsChest& PlaceButton() {
        auto* buy = world().CreateObject("ChestForGems").AddComponent<UI::Shop::UIShopBuyByGemsChest>();
        buy->lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
        // Takes the first chest of the config by name, so the list must not be empty and no chest
        // name is fixed here.
        buy->reward = buy->lobbyData->allChests.front()->name;
        // The tests' gem counts hang on this price: 49 is one short, 50 leaves 0 and 60 leaves 10.
        buy->buyData.cost = 50;
        buy->darker = &world().CreateObject("Darker");
        buy->Init(nullptr);
        return *buy;
    }
};

TEST_F(ShopWidgetsLobbyTest, AChestForGemsIsPaidAndGrantedBeforeItsRevealAndKeptOverAKill) {
    saves().SetPref(Prefs::CompletedLevels, 8);
    saves().SetPref(Prefs::MapOpenTutorShowed, true);
    saves().SetPref(Prefs::Gems, 49);
    ToLobby();
    auto& buy = PlaceButton();
    auto* opener = Lobby::Lobby_Manager::LobbyUIManager()->ChestOpener();
    const std::string before = saves().GetString(Prefs::LobbyData) + std::to_string(saves().GetInt(Prefs::Points)) +
                               std::to_string(saves().GetInt(Prefs::Gems));
    EXPECT_TRUE(buy.darker->activeSelf());
    // Calls the handler directly, with no tap on the screen. The half second after it gives a
    // reveal time to appear, so its absence means something.
    buy.OnClick();
    world().StepSeconds(0.5f);
    EXPECT_FALSE(opener->IsShowing()) << "49 gems buy no chest of 50";
    EXPECT_EQ(saves().GetInt(Prefs::Gems), 49);

    saves().SetPref(Prefs::Gems, 50);
    buy.UpdateState();
    EXPECT_FALSE(buy.darker->activeSelf());
    buy.OnClick();
    world().StepSeconds(0.5f);
    // Stops here on failure, since the checks below are about a reveal that is open and still
    // untapped.
    ASSERT_TRUE(opener->IsShowing());
    EXPECT_EQ(saves().GetInt(Prefs::Gems), 0);
    const std::string granted = saves().GetString(Prefs::LobbyData) + std::to_string(saves().GetInt(Prefs::Points)) +
                                std::to_string(saves().GetInt(Prefs::Gems));
    EXPECT_NE(granted, before) << "the chest's cards are in the save before the tap";

    // Killed while the reveal waits for its tap: the files hold the payment and the chest.
    Restart();
    // Only saves() is read from here on: buy and opener belong to the run before the restart.
    EXPECT_EQ(saves().GetInt(Prefs::Gems), 0);
    EXPECT_EQ(saves().GetString(Prefs::LobbyData) + std::to_string(saves().GetInt(Prefs::Points)) +
                  std::to_string(saves().GetInt(Prefs::Gems)),
              granted);
}

TEST_F(ShopWidgetsLobbyTest, TheRevealsCloseOpensTheShopTab) {
    saves().SetPref(Prefs::CompletedLevels, 8);
    saves().SetPref(Prefs::MapOpenTutorShowed, true);
    saves().SetPref(Prefs::Gems, 60);
    ToLobby();
    auto& buy = PlaceButton();
    auto* opener = Lobby::Lobby_Manager::LobbyUIManager()->ChestOpener();
    auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
    ASSERT_NE(bar, nullptr);
    // The bar must start on another tab, or the last tab check would pass without the reveal's
    // close doing anything.
    ASSERT_NE(bar->ActiveTabIndex(), Keldrath_Game::UI::UIBottomPanel::SHOP_INDEX);
    buy.OnClick();
    ASSERT_TRUE(StepUntil([&] { return opener->IsShowing(); }, 60));
    world().StepSeconds(1);
    opener->Hide();
    world().StepSeconds(1);
    EXPECT_EQ(bar->ActiveTabIndex(), Keldrath_Game::UI::UIBottomPanel::SHOP_INDEX);
    // 60 gems less the price of 50.
    EXPECT_EQ(saves().GetInt(Prefs::Gems), 10);
}

}  // namespace

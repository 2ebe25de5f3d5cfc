// The chest reveal on its own stage, and the hub's calls that grant what it shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game_content.h"
#include "content/scenes/chest_opening_scene.h"
#include "content/tests/lobby_content_fixture.h"
#include "dev/dev_canvas.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/chest/lobby_ui_chest_opener_item.h"
#include "lobby/chest/lobby_ui_chest_opener_reward_spawner.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using Lobby::Lobby_ChestOpener;
using Lobby::ProgressionReward;
using ERewardType = ProgressionReward::ERewardType;
using Template::Managers::GameManager;

// The chest is fixed at three cards and one hero is owned from the start, so with a chance of 0 or
// 1 the content of every reveal is known. The tests drive time by Run and read the stage through
// the spawner.
class ChestRevealTest : public content_testing::LobbyContentTest {
protected:
    void SetUp() override {
        LobbyContentTest::SetUp();
        catalogue = std::make_shared<HeroesListObject>();
        for (int id : {3, 5}) {
            auto hero = std::make_shared<Heroes::HeroData>();
            hero->id = id;
            hero->heroName = "Hero " + std::to_string(id);
            hero->levels = {0, 10, 20};
            catalogue->heroDatas.push_back(hero);
        }
        platform::GameObject& o = world().CreateObject("Heroes");
        // The object is off while the component is added, so the manager has its catalogue before
        // it is first activated.
        o.SetActive(false);
        heroes = o.AddComponent<Heroes::HeroesManager>();
        heroes->allHeroes = catalogue;
        o.SetActive(true);
        // The XP makes hero 3 owned and leaves hero 5 unowned. A hero card can then be only hero
        // 3, and a newly bought hero only hero 5.
        heroes->GetSavedHeroData(3).AddXP(2);
        world().scenes().LoadScene(content::kChestOpeningScene, platform::LoadSceneMode::Additive);
        // Loading the scene sets Instance. If it were null, the assertion would end SetUp before
        // the spawner is read and the test body would not run.
        opener = Lobby_ChestOpener::Instance.get();
        ASSERT_NE(opener, nullptr);
        spawner = opener->uiRewardSpawner.get();
        // Coins, an archer of a drawn nation and gems.
        asset = std::make_shared<Lobby::Lobby_ChestSO>(77, ProgressionReward::EChestType::Silver, "Silver");
        ProgressionReward coins;
        coins.coinsCount = 100;
        ProgressionReward archer(2, EUnitNation::NoNation);
        archer.isRandomUnitNation = true;
        ProgressionReward gems;
        gems.rewardType = ERewardType::Gems;
        gems.gemsCount = 5;
        // The order matters to the tests: index 2 is the gem card that the counter test borrows,
        // and an added hero card goes to the back, at index 3.
        asset->cards = {coins, archer, gems};
        hub = world().CreateObject("Hub").AddComponent<Lobby::Lobby_UIManager>();
    }
    // Every chest made here points at the same asset, and count repeats its content: a count of 2
    // pays 200 coins and 10 gems.
    ProgressionReward Chest(int count) const {
        ProgressionReward chest(asset);
        chest.count = count;
        return chest;
    }
    void Run(float seconds) {
        // Time passes in frames of 1/60 second, so animations and delays move as they would in
        // play and not in one large jump.
        for (float t = 0; t < seconds; t += 1.0f / 60) world().Step(1.0f / 60);
    }
    Template::Scriptable::AbstractSavesDataObject& saves() { return *root->main.saves; }
    int ShownCards() const {
        int n = 0;
        // Empty slots are skipped, and a card counts only if its parents are active too.
        for (auto& item : spawner->items) n += item && item->gameObject().activeInHierarchy() ? 1 : 0;
        return n;
    }
    bool CloseShown() const { return spawner->closeButton->activeInHierarchy(); }
    // Changes the shared configuration in place. Call it before the chest is prepared or opened,
    // since the hero card is drawn at that moment.
    void SetChance(float chance) { const_cast<Lobby::Lobby_LobbyDataSO&>(*lobbyData).heroCardInChestChance = chance; }

    std::shared_ptr<HeroesListObject> catalogue;
    std::shared_ptr<Lobby::Lobby_ChestSO> asset;
    Heroes::HeroesManager* heroes = nullptr;
    Lobby_ChestOpener* opener = nullptr;
    Lobby::Lobby_UIChestOpenerRewardSpawner* spawner = nullptr;
    Lobby::Lobby_UIManager* hub = nullptr;
};

TEST_F(ChestRevealTest, TheShownCopyHasItsOwnCardsAndAHeroCardByTheChance) {
    struct Case {
        float chance;
        bool heroCard;
    };
    // Chances of 0 and 1 take the luck out of the draw: no hero card, or certainly one.
    for (const Case c : {Case{0.0f, false}, Case{1.0f, true}}) {
        SetChance(c.chance);
        const ProgressionReward copy = Lobby_ChestOpener::PrepareChest(Chest(1), lobbyData.get());
        // Compares the pointers, not the cards: the copy must own another chest object, or the
        // added hero card would end up in the configured chest.
        ASSERT_NE(copy.chestObject, asset) << c.chance;
        EXPECT_TRUE(copy.chestObject->isCloned);
        ASSERT_EQ(copy.ChestRewards().size(), c.heroCard ? 4u : 3u) << c.chance;
        if (c.heroCard) {
            EXPECT_EQ(copy.ChestRewards().back().rewardType, ERewardType::Hero);
            EXPECT_EQ(copy.ChestRewards().back().heroData->id, 3);  // the only owned hero
        }
        // The configured chest keeps its three cards.
        EXPECT_EQ(asset->cards.size(), 3u);
        EXPECT_FALSE(asset->isCloned);
    }
}

TEST_F(ChestRevealTest, WithoutATapTheChestOpensAndTwiceThreeCardsTakeSixSlots) {
    SetChance(0);
    opener->Show(Lobby_ChestOpener::PrepareChest(Chest(2), lobbyData.get()), false);
    // Even with the tap not required, the chest is shown closed first and opens by itself within
    // the 0.6 seconds that follow.
    EXPECT_TRUE(opener->IsWaitingForTap());
    Run(0.6f);
    EXPECT_FALSE(opener->IsWaitingForTap());  // opened without a touch
    EXPECT_FALSE(spawner->tapToOpenChest->activeSelf());
    Run(1.4f);
    // Two seconds after Show, both repetitions are out: 2 * 3 cards.
    EXPECT_EQ(ShownCards(), 6);
    // The button's height depends on the number of cards shown: 30 for these six, 188 for the
    // three of a single chest.
    EXPECT_EQ(spawner->closeButton->GetComponent<platform::RectTransform>()->anchoredPosition().y, 30);
    // The close button waits one second per card of the chest, not per repetition.
    Run(2.5f);
    EXPECT_FALSE(CloseShown());
    // The button is hidden at 4.5 seconds and visible at 5.2. A wait of one second for each of the
    // six slots would keep it hidden past 6 seconds.
    Run(0.7f);
    EXPECT_TRUE(CloseShown());
}

TEST_F(ChestRevealTest, TheCoinCounterCountsUpOnlyForAChestThatPaidCoins) {
    SetChance(0);
    platform::GameObject& counterObject = world().CreateObject("Coins");
    // The label is assigned while the object is off, so the counter has it when it is activated.
    counterObject.SetActive(false);
    auto* counter = counterObject.AddComponent<UI::UIMoneyDisplay>();
    counter->counterT = world().CreateObject("Label").AddComponent<platform::Text>();
    counterObject.SetActive(true);
    Run(0.1f);
    auto gemsOnly = std::make_shared<Lobby::Lobby_ChestSO>(78, ProgressionReward::EChestType::Wood, "Gems");
    // The gem card alone: a chest that pays no coins.
    gemsOnly->cards = {asset->cards[2]};
    struct Case {
        ProgressionReward chest;
        bool counts;
    };
    for (const Case& c : {Case{ProgressionReward(gemsOnly), false}, Case{Chest(1), true}}) {
        // A marker text: any count by the counter overwrites it, so finding it again means that
        // the counter never ran.
        counter->counterT->SetText("untouched");
        hub->OpenChest(c.chest, nullptr, {}, false);
        // Waits out the opening, the counter's delay and its count, with 1.5 seconds to spare. The
        // gem chest gets the same time, so an unchanged label is not just one read too early.
        Run(Lobby_ChestOpener::kOpening + Lobby_ChestOpener::kCounterDelay + Lobby_ChestOpener::kCounterTime + 1.5f);
        EXPECT_EQ(counter->counterT->text() == "untouched", !c.counts) << c.counts;
        // The label ends on the whole saved balance, not on the amount that the chest paid.
        if (c.counts) EXPECT_EQ(counter->counterT->text(), UI::UIMoneyDisplay::FormatNumber(saves().GetInt(Prefs::Points)));
        opener->Hide();
        // The hide gets a second to finish before the next case opens its chest on the same stage.
        Run(1);
    }
}

TEST_F(ChestRevealTest, ATapOpensTheChestOnceAndHideEndsTheRevealsSubscriptions) {
    SetChance(0);
    int taps = 0, hides = 0, closed = 0;
    // Subscribed once for both reveals. Unlike the tap and hide listeners below, it still counts
    // after the first Hide, so it ends at 2.
    opener->OnChestOpenerClosed.Add([&] { ++closed; });
    opener->OnTap.Add([&](const ProgressionReward& shown) {
        ++taps;
        EXPECT_EQ(shown.ChestRewards().size(), 3u);
    });
    opener->OnHide.Add([&] { ++hides; });
    opener->Show(Chest(1), true);
    // In the test without a tap the chest was open after 0.6 seconds; here it still waits after
    // 2.6, because Show was told to wait for one.
    Run(2.6f);
    EXPECT_TRUE(opener->IsWaitingForTap());
    EXPECT_TRUE(spawner->tapToOpenChest->activeSelf());  // the hint after two seconds
    // The press is held over several frames, yet it counts as one tap.
    world().input().PressPointer();
    Run(0.1f);
    world().input().ReleasePointer();
    EXPECT_EQ(taps, 1);
    Run(5);
    EXPECT_EQ(ShownCards(), 3);
    EXPECT_EQ(spawner->closeButton->GetComponent<platform::RectTransform>()->anchoredPosition().y, 188);
    ASSERT_TRUE(CloseShown());
    opener->Hide();
    Run(0.5f);
    EXPECT_FALSE(opener->IsShowing());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(closed, 1);
    // A second reveal reaches the closed listener only.
    opener->Show(Chest(1), false);
    Run(6);
    opener->Hide();
    Run(0.5f);
    EXPECT_EQ(taps, 1);
    // The second Hide would make this 2 if the listener had outlived the first reveal.
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(closed, 2);
}

TEST_F(ChestRevealTest, OpenChestGrantsWhatItShowsAndTheMarkInOneSaveBeforeTheReveal) {
    SetChance(1);
    auto* controller = world().CreateObject("Lobby").AddComponent<Lobby::Lobby_DataController>();
    controller->Init(root->main.saves.get(), lobbyData.get(), nullptr);
    // Puts the chest in the inventory and saves it, so the stored text holds its id, 77, until the
    // mark below is written.
    ASSERT_TRUE(controller->Data().inventoryData.AddChest(*asset, *lobbyData));
    controller->Save();
    const int coins = saves().GetInt(Prefs::Points);
    const int gems = saves().GetInt(Prefs::Gems);
    const int xp = heroes->GetSavedHeroData(3).xp;
    bool markedBeforeTheSave = false;
    // The callback is the caller's chance to change its own data between the grant and the write.
    // Here it removes the opened chest, so the reward and the removal are stored together.
    hub->OpenChest(Chest(2), nullptr, [&] {
        // The grant is done and not yet written: the mark joins its save.
        markedBeforeTheSave = saves().GetInt(Prefs::Points) == coins + 200 &&
                              saves().GetString(Prefs::LobbyData).find("\"chestID\":77") != std::string::npos;
        auto& inventory = controller->Data().inventoryData;
        inventory.RemoveChest(inventory.chestsTime.front());
    }, true);
    EXPECT_TRUE(markedBeforeTheSave);
    EXPECT_EQ(saves().GetInt(Prefs::Points), coins + 200);
    EXPECT_EQ(saves().GetInt(Prefs::Gems), gems + 10);
    // Already gone from the stored text when OpenChest returns, before a single frame of the
    // reveal has run.
    EXPECT_EQ(saves().GetString(Prefs::LobbyData).find("\"chestID\":77"), std::string::npos);
    // The reveal shows the granted copy: its hero card was granted twice.
    ASSERT_TRUE(opener->IsShowing());
    ASSERT_EQ(opener->reward.ChestRewards().size(), 4u);
    // One XP for the hero card, times the two repetitions. A card drawn again for the reveal could
    // differ from the granted one, so the opener shows the prepared copy.
    EXPECT_EQ(heroes->GetSavedHeroData(3).xp, xp + 2);
    // The tap grants nothing more.
    Run(0.6f);
    // The tap comes after the chest has opened by itself, and the balance must stay at the 200
    // coins already paid.
    world().input().PressPointer();
    Run(2);
    world().input().ReleasePointer();
    EXPECT_EQ(saves().GetInt(Prefs::Points), coins + 200);
    // The hero was owned before: its card shows the upgrade mark.
    Run(4);
    // Index 3 is the hero card, which follows the three configured cards.
    auto* heroCard = spawner->items[3].get();
    ASSERT_EQ(heroCard->reward.rewardType, ERewardType::Hero);
    EXPECT_TRUE(heroCard->heroUpgrade->activeSelf());
}

TEST_F(ChestRevealTest, AShopGrantThroughAddRewardLeavesTheGloryRoadAlone) {
    auto* controller = world().CreateObject("Lobby").AddComponent<Lobby::Lobby_DataController>();
    controller->Init(root->main.saves.get(), lobbyData.get(), nullptr);
    int changes = 0;
    // Added after Init, so the counter sees the changes made by the grant and not those of
    // loading.
    controller->OnLobbyDataChanged().Add([&] { ++changes; });
    ProgressionReward coins;
    coins.coinsCount = 40;
    coins.count = 3;
    // The reward carries the threshold of the first glory road step, if there is one. Were
    // AddReward to treat it as a claim on the road, that step would be marked as taken.
    coins.scores = lobbyData->gloryRoadRewards.empty() ? 0 : lobbyData->gloryRoadRewards.front().scores;
    const int before = saves().GetInt(Prefs::Points);
    hub->AddReward(coins);
    // 40 coins times a count of 3 give 120.
    EXPECT_EQ(saves().GetInt(Prefs::Points), before + 120);
    EXPECT_TRUE(controller->Data().gloryToRoadData.takedItems.empty());
    EXPECT_EQ(changes, 1);
}

TEST_F(ChestRevealTest, TheDeveloperPanelsHeroIsGrantedThenShownAsANewHero) {
    platform::GameObject& panel = world().CreateObject("DevCanvas");
    auto* dev = panel.AddComponent<Keldrath_Game::DevCanvas>();
    // Hero 3 is owned since SetUp, so hero 5 is the only one left to buy and the checks can name
    // it.
    dev->BuyHero();
    EXPECT_TRUE(heroes->HasHero(5));
    // Read from the saved text, so the hero is stored by the time the reveal shows and does not
    // depend on its being closed.
    EXPECT_NE(saves().GetString(Prefs::HeroesData).find("\"id\":5,\"have\":true"), std::string::npos);
    EXPECT_FALSE(panel.activeSelf());
    ASSERT_TRUE(opener->IsShowing());
    EXPECT_EQ(opener->reward.rewardType, ERewardType::Hero);
    // No frame has run since the purchase: a single hero is shown with the close button at once,
    // without the chest's opening or its wait per card.
    EXPECT_TRUE(CloseShown());
    EXPECT_EQ(spawner->archerText->text(), "Hero 5");
}

}  // namespace

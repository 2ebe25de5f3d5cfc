// The key-chest room of a real level scene: keys counted and spent by taps on
// the chests seen through the room camera, two more keys for a ticket or an
// ad, the grand prize, the coins of each chest kind, the reset variant and
// leaving with coins still in flight.
#include <algorithm>
#include <string>
#include <vector>

#include "bonus/level2/bonus_level2_manager.h"
#include "framework/config/skin_object.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/saves_data_object_json.h"
#include "framework/tests/flow_fixture.h"
#include "level_ui/chests/chest_opener.h"
#include "level_ui/chests/chests_generator.h"
#include "level_ui/chests/key_chest.h"
#include "level_ui/chests/room_links.h"
#include "level_ui/chests/ui_chest_item.h"
#include "level_ui/chests/ui_chests_opener.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "level_ui/level_end/ui_roulette_chance.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/skins/skins_viewer.h"
#include "platform/core/object_template.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/testing/scripted_ad_mediation.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads/analytics_manager.h"

namespace {

using flow_testing::kFrame;
using Keldrath_Game::UI::UIChestItem;
using Keldrath_Game::UI::UIChestsOpener;
using Keldrath_Game::UI::UIKeyCounter;
using Keldrath_Game::UI::Chests::ChestOpener;
using Keldrath_Game::UI::Chests::ChestsGenerator;
using Keldrath_Game::UI::Chests::KeyChest;
using Keldrath_Game::UI::Chests::RoomLinks;
using Template::Managers::UIManager;
using Kind = KeyChest::RewardType;

// Fixture that carries a test from level start into the open chest room. StartLevel has to run
// first, since it sets ui and tickets; EnterRoom then sets room and generator, which Chest, Tap
// and Pops dereference without a check. The raw pointers belong to the scene and its services, so
// they have to be set again after each TearDown and SetUp or when another level replaces the
// scene.
class KeyChestRoomTest : public flow_testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // Installed before a level is loaded, so the ads that the level starts later go through
        // this scripted mediation, and the test decides when an ad is ready, rewarded or closed.
        ads = &platform::ServicesOf(world()).Install<platform::ScriptedAdMediation>(world().dispatcher());
        unit = platform::ServicesOf(world()).keys().rewardedAdUnitAndroid;
        (void)saves().SetPref(Prefs::CompletedLevels, 1);
        (void)saves().SetPref(Prefs::Points, 1000);
    }
    // The key count goes into the saves before the load because the counter reads and clamps it at
    // start: a saved 7 comes back as 3. A test that needs more keys writes the pref again once the
    // level is running.
    void StartLevel(int keys, int rewardCoins) {
        (void)saves().SetPref(Prefs::KeysCount, keys);
        (void)GameManager::LoadLevel(gameData_, false);
        world().Step(kFrame);
        ui = UIManager::Instance.get();
        ASSERT_NE(ui, nullptr);
        world().StepSeconds(1.1f);  // the ad SDK starts a second after consent
        ads->DeliverInitialized();
        world().Step(kFrame);
        tickets = Template::Scriptable::TicketsRewardedData::Current();
        auto* level = GameManager::CurrentLevel.get();
        ASSERT_NE(level, nullptr);
        // Makes bonus and cached coins add up to rewardCoins whatever the level itself pays: with
        // 30 cached and 90 wanted, the bonus becomes 60. The chest prices in the tests rest on
        // this sum.
        level->bonusCoins = rewardCoins - level->cachedReward.coinsCount;
    }
    // Wins without the roulette, presses next and waits for the room's fade.
    void EnterRoom() {
        ui->winUI->GetComponentInChildren<Keldrath_Game::UI::UIRouletteChance>(true)->chance = 0;
        // The list is static and outlives a world, so values left in it by an earlier case would
        // otherwise steer this win.
        Keldrath_Game::UI::ControlledRandom::randoms.clear();
        ui->Win();
        world().StepSeconds(UIManager::kWinWait + 0.1f);
        world().StepFrames(2);
        ASSERT_TRUE(ui->nextBtn->gameObject().activeInHierarchy());
        // Read after the win has paid and before the room opens, so the later checks measure what
        // the chests add and nothing else.
        pointsAfterWin = Points();
        ui->nextBtn->onClick.Invoke();
        ASSERT_TRUE(ui->chestWindow->activeSelf());
        room = ui->chestWindow->GetComponent<UIChestsOpener>();
        world().StepSeconds(0.6f);
        // Taken after the 0.6 s wait, when the room is expected to have its chests up; the assert
        // below stops the test if they aren't there yet.
        generator = room->generator.get();
        ASSERT_TRUE(generator && generator->gameObject().activeInHierarchy());
    }
    // A tap released over the chest, as the room camera shows it.
    void Tap(KeyChest& chest) {
        // Projected through the room's own camera, because the point has to be where that camera
        // shows the chest. Press and release get a frame each, so the game sees a touch begin and
        // then end instead of both at once.
        const platform::Vector3 p = room->opener->GetCamera()->WorldToScreenPoint(chest.transform().position());
        world().input().BeginTouch(0, {p.x, p.y});
        world().Step(kFrame);
        world().input().EndTouch(0, {p.x, p.y});
        world().Step(kFrame);
    }
    // A reward may still come just after the close: the close waits for it.
    void CloseGrace() {
        world().StepSeconds(AnalyticsManager::Instance->rewardAfterCloseGrace + 0.1f);
        world().Step(kFrame);
    }
    KeyChest& Chest(int i) { return *generator->chests.at(i); }
    // An empty or destroyed reference counts as not shown. The object's own flag is read, not its
    // parents', so a button can be "shown" inside a closed window.
    [[nodiscard]] bool Shown(const platform::Ref<platform::GameObject>& o) const { return o && o->activeSelf(); }
    [[nodiscard]] int Points() { return saves().GetInt(Prefs::Points); }
    // Reads the count from the save file and not from the saves in memory, so a change that has
    // not been written yet shows as a difference. Text that does not parse, or a record without
    // the key count, gives -1, which no test expects as a count.
    [[nodiscard]] int FileKeys() {
        const std::string text = world().files().ReadText(world().files().DataPath() + "/Save.json").value_or("");
        auto record = Template::Scriptable::SavesDataObjectJson::SaveData::FromJson(text);
        if (!record) return -1;
        auto map = record->GetDictionary();
        auto* value = map.Find(Prefs::KeysCount);
        return value ? value->intVal : -1;
    }
    // Includes inactive pops, so one that has already been hidden still counts. The list is built
    // anew at each call, in hierarchy order.
    std::vector<UIChestItem*> Pops() { return room->itemsParent->gameObject().GetComponentsInChildren<UIChestItem>(true); }
    // Opens the first chest as `kind`, then checks its label and, once its
    // coins have flown, what it paid.
    void OpenFirstChestAs(Kind kind, const char* label, int paid) {
        // Overwrites the kind before the tap, so the one drawn for this chest does not matter. It
        // works because the reward is worked out at the opening, not when the room is generated.
        Chest(0).rewardType = kind;
        Tap(Chest(0));
        world().StepSeconds(1.3f);
        ASSERT_EQ(Pops().size(), 1u);
        EXPECT_EQ(Pops()[0]->text->text(), label);
        // The coins land over several frames, so the payment is awaited, up to 400 steps, before
        // the points are compared. Checking right after the pop could find just part of the sum.
        ASSERT_TRUE(StepUntil([&] { return Pops()[0]->paid(); }, 400));
        EXPECT_EQ(Points(), pointsAfterWin + paid);
    }

    platform::ScriptedAdMediation* ads = nullptr;
    std::string unit;
    UIManager* ui = nullptr;
    UIChestsOpener* room = nullptr;
    ChestsGenerator* generator = nullptr;
    Template::Scriptable::TicketsRewardedData* tickets = nullptr;
    int pointsAfterWin = 0;
};

// The saved key count runs 3, 2, 1, 0, then 2 by ticket, 0 after two more chests, still 0 after
// the ad closed early, and 2 after the watched one. Refused taps in between must leave it as it
// is.
TEST_F(KeyChestRoomTest, ThreeKeysOpenTheRoomAndEachTapSpendsOneUntilTicketAndAdGiveTwoMore) {
    StartLevel(3, 90);
    EnterRoom();
    EXPECT_TRUE(UIKeyCounter::Instance->transform().IsChildOf(room->transform()))
        << "the room's counter takes over from the level's";
    EXPECT_FALSE(ui->winUI->activeSelf());

    Tap(Chest(0));
    EXPECT_TRUE(Chest(0).isOpened);
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 2);
    EXPECT_EQ(FileKeys(), 2) << "each opening is saved at once";
    Tap(Chest(1));  // within 0.1 s of the last opening: one tap
    EXPECT_FALSE(Chest(1).isOpened);
    // Gets past the 0.1 s window, so the refusal of the next tap can come from the chest being
    // open and not from the tap being too early.
    world().StepSeconds(0.2f);
    Tap(Chest(0));  // already open
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 2);
    Tap(Chest(1));
    world().StepSeconds(0.2f);
    Tap(Chest(2));
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 0);
    // The same pause before the tap without keys, so that the missing key is the one reason left
    // for the refusal.
    world().StepSeconds(0.2f);
    Tap(Chest(3));
    EXPECT_FALSE(Chest(3).isOpened) << "no key left";

    // The last chest shows its pop: the get-keys button, no-thanks 3 s later.
    world().StepSeconds(1.3f);
    // Six taps were made and three opened a chest; the refused ones must not count, as the offer
    // depends on how many are open.
    EXPECT_EQ(generator->opened, 3);
    EXPECT_EQ(Pops().size(), 3u);
    EXPECT_TRUE(Shown(room->buyKeys));
    EXPECT_FALSE(Shown(room->noThanks));
    world().StepSeconds(3.1f);
    EXPECT_TRUE(Shown(room->noThanks));

    // A ticket pays at once.
    tickets->AddTickets(1);
    // No ad has been made ready in this test so far, so the two keys can come from the ticket
    // alone.
    room->rewardedButton.button->onClick.Invoke();
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 2);
    EXPECT_EQ(tickets->TicketsCount(), 0);
    EXPECT_FALSE(Shown(room->noThanks));
    EXPECT_FALSE(Shown(room->buyKeys));
    EXPECT_TRUE(Shown(room->counter));
    // Spends both new keys, which brings the count back to 0 and the get-keys offer back for the
    // ad half of the test.
    for (int i : {3, 4}) {
        Tap(Chest(i));
        world().StepSeconds(0.2f);
    }
    world().StepSeconds(1.3f);
    ASSERT_TRUE(Shown(room->buyKeys));

    // An ad closed early gives nothing and offers no-thanks at once; a watched one gives two keys.
    ads->SetReady(platform::AdFormat::Rewarded, unit, true);
    room->rewardedButton.button->onClick.Invoke();
    ASSERT_FALSE(ads->shows().empty());
    EXPECT_EQ(ads->shows().back().placement, "GET_KEYS");
    // Closed without a reward delivered before it, which is how an ad that was broken off reaches
    // the game.
    ads->DeliverHidden(platform::AdFormat::Rewarded, unit);
    CloseGrace();
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 0);
    EXPECT_TRUE(Shown(room->noThanks));
    EXPECT_TRUE(Shown(room->buyKeys));
    ads->SetReady(platform::AdFormat::Rewarded, unit, true);
    room->rewardedButton.button->onClick.Invoke();
    // The reward comes before the close here. The count is read after the grace has passed as
    // well, so a reward granted at both moments would show as 4 instead of 2.
    ads->DeliverReward(unit);
    ads->DeliverHidden(platform::AdFormat::Rewarded, unit);
    CloseGrace();
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 2);
    EXPECT_FALSE(Shown(room->noThanks));
}

TEST_F(KeyChestRoomTest, AllNineOpenedShowOnlyNextAndLeavingPaysTheCoinsStillInFlight) {
    // Every skin of the level's bastion owned: nothing left to win.
    (void)saves().SetPref(Prefs::OpenedSkins, PrefValue(std::string("[0,1,2,3,4]")));
    StartLevel(3, 90);
    EnterRoom();
    (void)saves().SetPref(Prefs::KeysCount, 9);  // as after three rounds of two more keys
    // 0.15 s is just over the 0.1 s tap window and far below the flight time of the coins, so all
    // nine chests open while the last ones are still paying.
    for (int i = 0; i < UIChestsOpener::kChests; ++i) {
        Tap(Chest(i));
        world().StepSeconds(0.15f);
    }
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 0);
    // Long enough for the last chest to show its pop and the room to switch its buttons, short
    // enough for its coins to be still on the way.
    world().StepSeconds(1.2f);
    ASSERT_EQ(generator->opened, 9);
    EXPECT_TRUE(Shown(room->next));
    EXPECT_FALSE(Shown(room->noThanks));
    EXPECT_FALSE(Shown(room->buyKeys));
    EXPECT_FALSE(Shown(room->counter));
    // Which chest turns into the prize is left to chance here, so the number of prizes is checked
    // and not the place.
    const int skins = static_cast<int>(std::count_if(generator->chests.begin(), generator->chests.end(),
                                                     [](const auto& c) { return c->rewardType == Kind::Skin; }));
    EXPECT_EQ(skins, 1) << "one grand prize in a room opened to the end";

    // Without a skin to win the prize chest pays as a one-times chest.
    int expected = 0;
    // With a reward of 90 a third is 30, so the kinds pay 30, 45 and 60. The skin chest falls
    // through to the factor 1 and adds 30. Each chest is rounded by itself before the sum, as each
    // one pays by itself.
    for (const auto& c : generator->chests) {
        const float m = c->rewardType == Kind::MoneyX2 ? 2 : c->rewardType == Kind::MoneyX1_5 ? 1.5f : 1;
        expected += platform::Mathf::RoundToInt(m * 90 / 3);
    }
    const std::vector<UIChestItem*> pops = Pops();
    const bool inFlight = std::any_of(pops.begin(), pops.end(), [](UIChestItem* p) { return !p->paid(); });
    EXPECT_TRUE(inFlight) << "the case needs coins still flying";
    room->next->GetComponent<platform::Button>()->onClick.Invoke();
    // No frame is stepped between the press and this check: the press itself has to settle what is
    // still in flight, because the scene with the flying coins is about to go.
    EXPECT_EQ(Points(), pointsAfterWin + expected);
    const platform::Ref<UIManager> leaving = ui;  // the next level's manager may reuse its address
    ASSERT_TRUE(StepUntil([&] { return !leaving && UIManager::Instance; }));
    // Read again in the next level: coins that paid a second time on landing or on the scene's end
    // would show here as a surplus.
    EXPECT_EQ(saves().GetInt(Prefs::Points), pointsAfterWin + expected) << "paid once";
}

// A chest is worth the reward times its factor over 3. The case of 100 at factor 2 tells the two
// conversions apart: 66.67 is labelled 66 and pays 67. In the other rows both give the same
// number.
TEST_F(KeyChestRoomTest, ChestKindsPayTheirShareOfTheLevelRewardRoundedAndLabelTruncated) {
    struct Case {
        int reward;
        Kind kind;
        const char* label;
        int paid;
    };
    const std::vector<Case> cases = {{100, Kind::MoneyX1, "33 <sprite=15>", 33},
                                     {100, Kind::MoneyX1_5, "50 <sprite=15>", 50},
                                     {100, Kind::MoneyX2, "66 <sprite=15>", 67},
                                     {120, Kind::MoneyX1, "40 <sprite=15>", 40},
                                     {120, Kind::MoneyX2, "80 <sprite=15>", 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.reward) + " kind " + std::to_string(static_cast<int>(c.kind)));
        // Each case needs a fresh world and fresh saves. The framework has already run SetUp for
        // the first case and runs TearDown after the last, so the pair stands in this order inside
        // the loop.
        TearDown();
        SetUp();
        StartLevel(3, c.reward);
        EnterRoom();
        OpenFirstChestAs(c.kind, c.label, c.paid);
    }
}

// The chests are tapped in list order, so the index is also the number of chests opened before.
// With certainty the prize comes at the fourth opening, not earlier; with no chance at all the
// ninth and last chest still holds it.
TEST_F(KeyChestRoomTest, GrandPrizeChestByChanceAndOwnedSkin) {
    struct Case {
        float chance;
        int prizeAt;  // index in list order of the chest that holds it
    };
    for (const Case c : {Case{1.0f, 3}, Case{0.0f, 8}}) {
        SCOPED_TRACE(c.chance);
        TearDown();
        SetUp();
        std::vector<int> owned;
        // Offers skin 4 until it has been granted, then -1 for none left. Both links are set
        // before the level starts because the room asks for its prize on opening: tower is already
        // 4 right after EnterRoom.
        RoomLinks::Get().notUsedSkinID = [&owned] { return owned.empty() ? 4 : -1; };
        RoomLinks::Get().addSkin = [&owned](int id, bool) { owned.push_back(id); };
        StartLevel(3, 90);
        EnterRoom();
        (void)saves().SetPref(Prefs::KeysCount, 9);
        // Changed after the room has been generated and before the first tap, so the case relies
        // on the chance being drawn while chests are opened.
        generator->spawnChestChance = c.chance;
        EXPECT_EQ(generator->tower, 4);
        for (int i = 0; i < UIChestsOpener::kChests; ++i) {
            Tap(Chest(i));
            world().StepSeconds(1.3f);
            // The prize pop holds the taps until its buttons are used.
            for (UIChestItem* pop : Pops())
                if (pop->skinID != -1 && !pop->hide) pop->SetHide();
            world().StepSeconds(0.1f);
        }
        EXPECT_EQ(generator->skinChest.get(), &Chest(c.prizeAt));
        EXPECT_EQ(owned, std::vector<int>{4}) << "owned and saved without a skin viewer";
    }
}

// The grand prize as the game fills it: a skin of the bastion's skins, its
// tower on the room's stand, owned in the saved list, drawn by the viewer.
TEST_F(KeyChestRoomTest, GrandPrizeIsASkinOfTheBastionSkinsOwnedAsItsIndex) {
    world().templates().Register("PrizeTower", [](platform::GameObject&) {});
    (void)saves().SetPref(Prefs::OpenedSkins, PrefValue(std::string(R"(["0"])")));
    StartLevel(3, 90);
    // Added before the room opens, since the prize is chosen on entering. Skin 0 is owned by the
    // saves above, so the first free index is 1.
    auto* skins = world().CreateObject("Skins").AddComponent<Keldrath_Game::BastionSkinsManager>();
    for (const char* name : {"Skin_Stone", "Skin_Archer"}) {
        auto skin = std::make_shared<Keldrath_Game::Scriptable::SkinObject>();
        skin->name = name;
        skin->tower.tower = "PrizeTower";
        skins->skinsList.push_back(skin);
    }
    auto* viewer = world().CreateObject("SkinsViewer").AddComponent<Keldrath_Game::UI::Skins::SkinsViewer>();
    viewer->holder = &world().CreateObject("Holder", &viewer->transform()).transform();
    EnterRoom();
    EXPECT_EQ(generator->tower, 1);
    ASSERT_TRUE(generator->towerobject);
    EXPECT_EQ(generator->towerobject->name, "PrizeTower (Clone)");
    generator->spawnChestChance = 1;
    (void)saves().SetPref(Prefs::KeysCount, 9);
    UIChestItem* prize = nullptr;
    // At chance 1 the fourth chest holds the prize, so five tries are enough. The loop stops at
    // the prize, whose pop would hold further taps anyway.
    for (int i = 0; i < 5 && !prize; ++i) {
        Tap(Chest(i));
        world().StepSeconds(1.3f);
        for (UIChestItem* pop : Pops())
            if (pop->skinID != -1) prize = pop;
    }
    ASSERT_NE(prize, nullptr);
    // The list started with a quoted index, "0"; it is read all the same and written back as plain
    // numbers with the new skin appended.
    EXPECT_EQ(saves().GetString(Prefs::OpenedSkins), "[0,1]");
    EXPECT_EQ(viewer->RenderedSkin(prize->texture), 1);
    const int draws = viewer->renderCount();
    world().StepFrames(3);
    EXPECT_GE(viewer->renderCount(), draws + 3) << "drawn again at every frame while it shows";
    prize->ApplySkin();
    EXPECT_EQ(skins->CurrentSkin, 1);
    EXPECT_EQ(saves().GetInt(Prefs::BastionSkin), 1);
    // Gives the pop time to go before the draw count is taken as the new baseline; a draw during
    // the closing would otherwise fail the check below.
    world().StepFrames(2);
    const int shown = viewer->renderCount();
    world().StepFrames(3);
    EXPECT_EQ(viewer->renderCount(), shown) << "no drawing once the prize is put away";
}

// The rope-arrow game opens the room in its own scene: its chests pay its
// coin base times the chest's share times the factor of the bonuses played.
TEST_F(KeyChestRoomTest, TheBonusGamesRoomPricesItsChestsByTheBonusesPlayed) {
    struct Case {
        int played;
        Kind kind;
        const char* label;
        int paid;
    } cases[] = {
        {0, Kind::MoneyX1, "45 <sprite=15>", 45},
        {1, Kind::MoneyX1_5, "135 <sprite=15>", 135},
        {7, Kind::MoneyX1_5, "202 <sprite=15>", 202},  // past the list: its last factor, truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        TearDown();
        SetUp();
        StartLevel(3, 90);
        auto* bonus = world().CreateObject("BonusLevel2").AddComponent<BonusLevel2::BonusLevel2Manager>();
        bonus->reward = 45;
        bonus->_rewardMultiplier = {1, 2, 3};
        (void)saves().SetPref(Prefs::PlayedBonusesCount, c.played);
        EnterRoom();
        OpenFirstChestAs(c.kind, c.label, c.paid);
    }
}

TEST_F(KeyChestRoomTest, ResetVariantOpensForFreeWithTheArchersTowerAndNoBuyButtons) {
    RoomLinks::Get().archersTowerID = [] { return 0; };
    RoomLinks::Get().notUsedSkinID = [] { return 7; };
    StartLevel(0, 90);
    // Set while the window is still closed, since the room decides between the normal and the
    // reset variant as it opens. The search has to include inactive objects for the same reason.
    // EnterRoom is not used, so room and generator are filled in by hand below.
    ui->chestWindow->GetComponentInChildren<ChestOpener>(true)->IsResetOpen = true;
    ui->chestWindow->SetActive(true);
    room = ui->chestWindow->GetComponent<UIChestsOpener>();
    world().StepSeconds(0.6f);
    generator = room->generator.get();
    // The two links give different ids, 0 and 7, so this shows that the reset room takes the
    // archers' tower and not a skin to win.
    EXPECT_EQ(generator->tower, 0);
    EXPECT_TRUE(Shown(room->next));
    Tap(Chest(0));
    world().StepSeconds(0.2f);
    Tap(Chest(1));
    EXPECT_TRUE(Chest(0).isOpened && Chest(1).isOpened);
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 0);
    // Longer than the 1.3 s to the pop plus the 3 s to no-thanks, so in the normal room both
    // buttons would have come up by now.
    world().StepSeconds(4.5f);
    EXPECT_FALSE(Shown(room->buyKeys));
    EXPECT_FALSE(Shown(room->noThanks));
}

TEST_F(KeyChestRoomTest, CounterSlotsStayInRangeOfTheSavedCount) {
    StartLevel(7, 90);
    UIKeyCounter* counter = UIKeyCounter::Instance.get();
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->keys.size(), 3u);
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 3) << "clamped to the slots at start";
    (void)saves().SetPref(Prefs::KeysCount, 7);
    // The pref was forced back to 7 after the clamp; the target point must come from the last of
    // the three slots and not from an index beyond them.
    EXPECT_EQ(counter->GetLastPoint(), counter->keys.back().forward->transform().position());
    counter->AddKey();  // beyond the slots: counted, nothing shown out of range
    EXPECT_TRUE(counter->isKeyAdded);
    (void)saves().SetPref(Prefs::KeysCount, 0);
    // Taking a key from an empty count has to leave 0; a count of -1 would be saved.
    counter->RemoveKey();
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 0);
}

}  // namespace

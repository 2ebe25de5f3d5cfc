// The saved arena record: its load with the base items, its stored form, and
// the match arithmetic of its operations.
#include <memory>
#include <string>

#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_data_object.h"
#include "framework/config/game_data_object.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "arena/arena_links.h"
#include "lobby/lobby_links.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "platform/json/json.h"

namespace {

using Arena::Arena_DataController;
using Arena::ArenaItemObject;
using ArenaData = Arena_DataController::ArenaData;
using Kind = ArenaItemObject::EItemType;

std::shared_ptr<const ArenaItemObject> Item(const std::string& guid, Kind kind) {
    auto item = std::make_shared<ArenaItemObject>();
    item->guid = guid;
    item->itemType = kind;
    return item;
}

// GoogleTest builds a new fixture for each test, so the base items are made afresh every time.
// Tests call Controller() for each controller they need, and all of those controllers are given
// the one store held in saves.
class ArenaDataTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    void SetUp() override {
        LoggedWorldTest::SetUp();
        saves = Template::Scriptable::GameDataObject::GetData()->main.saves;
    }
    // Each call puts a new controller on its own "Arena" object, so a test can have several at
    // once. With load false, Init is not called and the controller stays in the state before its
    // first load. The controller gets saves as a raw pointer, and the fixture's shared_ptr keeps
    // the store alive.
    Arena_DataController& Controller(bool load = true) {
        auto* c = world().CreateObject("Arena").AddComponent<Arena_DataController>();
        c->saveData = saves.get();
        c->baseBow = bow;
        c->baseHelmet = helmet;
        // The base items are assigned before Init because the load already uses them: the owned
        // list holds them as soon as it returns.
        if (load) c->Init();
        return *c;
    }
    // Reads the text from the store on each call, not the record in memory, so a change that was
    // not saved does not show here.
    std::string Stored() { return saves->GetString(Prefs::ArenaData); }
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> saves;
    std::shared_ptr<const ArenaItemObject> bow = Item("bow-0", Kind::Weapon);
    std::shared_ptr<const ArenaItemObject> helmet = Item("helmet-0", Kind::Helmet);
};

TEST_F(ArenaDataTest, AFirstLoadOwnsTheBaseItemsButSavesTheNewRecordBeforeThem) {
    // The region is set before the controller loads, since the record already holds country 2 when
    // Init returns.
    world().device().regionCode = "DE";
    Arena_DataController& c = Controller();
    EXPECT_EQ(c.Data().nickname, "Player");
    EXPECT_EQ(c.Data().ratingScores, 0);
    EXPECT_EQ(c.Data().playerData.itemHandID, "bow-0");
    // The base helmet is owned but not put on; only the empty hand is filled at load.
    EXPECT_EQ(c.Data().playerData.itemHelmetID, "");
    EXPECT_EQ(c.Data().openedItemsIds, (std::vector<std::string>{"bow-0", "helmet-0"}));
    EXPECT_EQ(c.Data().playerCountry, 2);
    // The whole text is compared, so renaming, reordering or adding a stored field fails here. The
    // hand, the owned list and the country are still at their defaults, although the record in
    // memory already has "bow-0", both items and 2.
    EXPECT_EQ(Stored(),
              "{\"playerData\":{\"itemHandID\":\"\",\"itemBodyID\":\"\",\"itemHelmetID\":\"\"},\"ratingScores\":0,"
              "\"oldRatingScores\":0,\"isAnimated\":false,\"playerCountry\":0,\"nickname\":\"Player\","
              "\"winStreak\":0,\"claimedChestsID\":[],\"openedItemsIds\":[],\"isTutorialViewed\":false,"
              "\"isTutorialEquipViewed\":false,\"roundsPlayed\":0,\"winsPlayed\":0,\"itemProgress\":0,"
              "\"openedLeagues\":[],\"hardLevelLooses\":0,\"hasNotViewedItems\":false}");
    c.Save();
    ArenaData back;
    ASSERT_TRUE(platform::FromJson(Stored(), back));
    EXPECT_EQ(back.openedItemsIds, c.Data().openedItemsIds);
    EXPECT_EQ(back.playerData.itemHandID, "bow-0");
}

TEST_F(ArenaDataTest, StoredTextIsReadOrReplaced) {
    struct Case {
        const char* stored;
        const char* hand;
        // Order counts in this comparison. Missing base items go to the end, so "bow-0", "axe"
        // becomes "bow-0", "axe", "helmet-0". When the hand already holds the axe, the bow is not
        // added to the owned items.
        std::vector<std::string> owned;
        int rating;
        bool rewritten;  // a new record went to the store at load
    } cases[] = {
        // Empty hand with other items: the bow again, owned once.
        {R"({"playerData":{"itemHandID":""},"ratingScores":7,"openedItemsIds":["bow-0","axe"]})", "bow-0",
         {"bow-0", "axe", "helmet-0"}, 7, false},
        {R"({"playerData":{"itemHandID":"axe"},"openedItemsIds":["axe","helmet-0"],"nickname":"Zed"})", "axe",
         {"axe", "helmet-0"}, 0, false},
        {"not json", "bow-0", {"bow-0", "helmet-0"}, 0, true},
        {"[1,2]", "bow-0", {"bow-0", "helmet-0"}, 0, true},
    };
    // Every row loads in the same world, so a load must also drop what the row before left: the
    // rating 7 of the first row has to be 0 again in the second, whose text names no rating.
    for (const Case& k : cases) {
        (void)saves->SetPref(Prefs::ArenaData, PrefValue(std::string(k.stored)));
        Arena_DataController& c = Controller();
        EXPECT_EQ(c.Data().playerData.itemHandID, k.hand) << k.stored;
        EXPECT_EQ(c.Data().openedItemsIds, k.owned) << k.stored;
        EXPECT_EQ(c.Data().ratingScores, k.rating) << k.stored;
        // In the first row the helmet is added in memory only, so the stored text stays as it was.
        // "[1,2]" is valid JSON but not an object, and it is replaced just like text that does not
        // parse.
        EXPECT_EQ(Stored() != k.stored, k.rewritten) << k.stored;
    }
}

TEST_F(ArenaDataTest, AControllerThatNeverLoadedWritesNothing) {
    const std::string newer = R"({"ratingScores":40,"isTutorialViewed":true})";
    (void)saves->SetPref(Prefs::ArenaData, PrefValue(newer));
    Arena_DataController& idle = Controller(false);
    // Data() can be changed before any load, but the Save that follows leaves the stored text
    // alone and logs the refusal.
    idle.Data().CompleteTutorial();
    idle.Save();
    EXPECT_EQ(Stored(), newer);
    EXPECT_TRUE(world().log().Contains("DATA NULL"));
    // Reloaded first, a change keeps what another owner saved.
    Arena_DataController& other = Controller();
    idle.UpdateData();
    EXPECT_EQ(idle.Data().ratingScores, 40);
    other.Data().ratingScores = 41;
    other.Save();
    // Without this second reload, idle would be working from the rating 40 it read earlier, unless
    // it shares the record that other changed to 41.
    idle.UpdateData();
    idle.Data().CompleteEquipTutorial();
    idle.Save();
    ArenaData back;
    ASSERT_TRUE(platform::FromJson(Stored(), back));
    EXPECT_EQ(back.ratingScores, 41);
    // This flag comes from the text stored at the start, not from the CompleteTutorial call made
    // before loading.
    EXPECT_TRUE(back.isTutorialViewed);
    EXPECT_TRUE(back.isTutorialEquipViewed);
}

TEST_F(ArenaDataTest, ControllersShareOneRecordSoSavesDoNotRevertEachOther) {
    Arena_DataController& page = Controller();
    Arena_DataController& board = Controller();
    page.Data().ratingScores = 30;
    page.Save();
    // The board never reloaded; its save keeps the page's change.
    board.Data().OpenItem(*Item("axe", Kind::Weapon), false);
    board.Save();
    ArenaData back;
    ASSERT_TRUE(platform::FromJson(Stored(), back));
    EXPECT_EQ(back.ratingScores, 30);
    EXPECT_TRUE(back.HasItem("axe"));

    // The lobby's grant reaches the record with no arena view loaded.
    InstallArenaLinks();
    const auto& links = Lobby::LobbyLinks::Get();
    ASSERT_TRUE(links.grantArenaItem);
    // The axe was opened with the flag false and raises no warning; the mail granted next does.
    EXPECT_FALSE(links.arenaWarning());
    EXPECT_TRUE(links.grantArenaItem(*Item("mail", Kind::Body)));
    ASSERT_TRUE(platform::FromJson(Stored(), back));
    EXPECT_TRUE(back.HasItem("mail"));
    EXPECT_EQ(back.ratingScores, 30);
    // The page sees the granted item without a reload.
    EXPECT_TRUE(page.HasItem("mail"));
    EXPECT_TRUE(links.arenaWarning());
}

TEST_F(ArenaDataTest, AnUnreadableRecordIsKeptBesideTheSave) {
    (void)saves->SetPref(Prefs::ArenaData, PrefValue(std::string("{\"ratingScores\":")));
    Arena_DataController& c = Controller();
    EXPECT_EQ(c.Data().ratingScores, 0);
    const std::string folder = world().files().DataPath();
    std::string kept;
    for (const auto& name : world().files().List(folder))
        if (name.find(".arena-unreadable-") != std::string::npos) kept = folder + "/" + name;
    // Stops the test here if no copy was found, as the read below needs its path. The name is
    // matched by its middle part only, so the rest of it may vary.
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(world().files().ReadText(kept).value_or(""), "{\"ratingScores\":");
    // A second bad record in the same second gets a file of its own.
    (void)saves->SetPref(Prefs::ArenaData, PrefValue(std::string("[")));
    c.UpdateData();
    int files = 0;
    for (const auto& name : world().files().List(folder)) files += name.find(".arena-unreadable-") != std::string::npos;
    // Two files show that the second copy did not overwrite the first, and that UpdateData keeps
    // an unreadable text just as Init does.
    EXPECT_EQ(files, 2);
}

// Streaks 4 and 9 act as hard matches and 0 and 3 do not, which fits a hard match whenever streak
// + 1 is a multiple of five. A loss has to be judged by the streak it ends: from 4, the count goes
// from 2 to 3 while the streak drops to 0.
TEST_F(ArenaDataTest, MatchResultsMoveRatingStreakAndHardLosses) {
    struct Case {
        int streak;
        bool win;
        int looses;  // hardLevelLooses after, from 2
        int streakAfter;
        int rounds;
        int wins;
    } cases[] = {
        {4, true, 0, 5, 1, 1},   // a hard match won clears the count
        {4, false, 3, 0, 1, 0},  // a hard match lost adds one
        {3, false, 2, 0, 1, 0},
        {3, true, 2, 4, 1, 1},
        {9, false, 3, 0, 1, 0},
        {0, false, 2, 0, 1, 0},
    };
    for (const Case& k : cases) {
        ArenaData d;
        d.winStreak = k.streak;
        d.ratingScores = 100;
        d.hardLevelLooses = 2;
        d.claimedChestsID = {1, 2};
        if (k.win) {
            d.AddRating(15);
            d.AddWinStreak();
        } else {
            d.RemoveRating(15);
            d.BreakWinStreak();
        }
        SCOPED_TRACE(::testing::Message() << "streak " << k.streak << (k.win ? " win" : " loss"));
        // The rating from before the match is kept beside the new one, here 100 next to 115 or 85.
        EXPECT_EQ(d.oldRatingScores, 100);
        EXPECT_EQ(d.ratingScores, k.win ? 115 : 85);
        EXPECT_EQ(d.hardLevelLooses, k.looses);
        EXPECT_EQ(d.winStreak, k.streakAfter);
        // A loss also clears the claimed chests, so they can be claimed again in the next streak;
        // a win keeps both.
        EXPECT_EQ(d.claimedChestsID.size(), k.win ? 2u : 0u);
        EXPECT_EQ(d.roundsPlayed, k.rounds);
        EXPECT_EQ(d.winsPlayed, k.wins);
    }
}

TEST_F(ArenaDataTest, ItemsRewardsAndLeagues) {
    ArenaData d;
    auto axe = Item("axe", Kind::Weapon), mail = Item("mail", Kind::Body), cap = Item("cap", Kind::Helmet);
    d.OpenItem(*axe, false);
    EXPECT_FALSE(d.hasNotViewedItems);
    d.OpenItem(*axe, true);  // owned: no badge
    EXPECT_FALSE(d.hasNotViewedItems);
    EXPECT_EQ(d.openedItemsIds.size(), 1u);

    // Progress: the first entry not owned counts; counts 0 and 1 open at once.
    Arena::ArenaDataObject config;
    config.itemsToOpen = {{axe, 5}, {mail, 3}, {cap, 0}};
    // The axe is already owned, so wins count toward the mail: 1, 2, then the third reaches its 3,
    // opens it and resets the progress to 0. The fourth win opens the cap, whose count is 0, and
    // leaves the progress at 0.
    const int expectProgress[] = {1, 2, 0, 0};
    const std::size_t expectOwned[] = {1, 1, 2, 3};
    for (int win = 0; win < 4; ++win) {
        d.AddItemProgress(config);
        EXPECT_EQ(d.itemProgress, expectProgress[win]) << "win " << win;
        EXPECT_EQ(d.openedItemsIds.size(), expectOwned[win]) << "win " << win;
    }
    EXPECT_TRUE(d.hasNotViewedItems);
    d.AddItemProgress(config);  // all owned: nothing counts
    EXPECT_EQ(d.itemProgress, 0);

    for (int id : {3, 3, 5}) d.AddStreakReward(id);
    // Claiming 3 twice stores it once, and the ids stay in the order they were claimed.
    EXPECT_EQ(d.claimedChestsID, (std::vector<std::int32_t>{3, 5}));
    EXPECT_TRUE(d.IsClaimed(5));
    EXPECT_FALSE(d.IsAllRewardsClaimed(3));

    // Asking about an unknown league is not a pure read: it adds an unclaimed entry, which the
    // next line counts.
    EXPECT_FALSE(d.IsLegueChestClaimed(2));
    ASSERT_EQ(d.openedLeagues.size(), 1u);
    d.OpenLegueChest(2);
    d.OpenLegueChest(4);
    // Adding a league that is already listed neither duplicates it nor resets its claimed chest.
    d.AddLegue(2);
    EXPECT_TRUE(d.IsLegueChestClaimed(2));
    EXPECT_EQ(d.openedLeagues.size(), 2u);

    d.SetCountryID(-1);
    // A negative country id is stored as 0.
    EXPECT_EQ(d.playerCountry, 0);

    auto& p = d.playerData;
    p.SetItem(axe.get(), Kind::Weapon);
    p.SetItem(mail.get(), Kind::Body);
    p.SetItem(cap.get(), Kind::Helmet);
    p.SetItem(nullptr, Kind::Weapon);  // an empty hand keeps the weapon
    p.SetItem(nullptr, Kind::Helmet);  // an empty helmet takes it off
    p.SetItem(mail.get(), Kind::None);
    p.SetItem(cap.get(), static_cast<Kind>(7));
    EXPECT_EQ(p.itemHandID, "axe");
    EXPECT_EQ(p.itemBodyID, "mail");
    // Still empty after the last call, so the cap passed with kind 7 did not go back on.
    EXPECT_EQ(p.itemHelmetID, "");
    EXPECT_TRUE(world().log().Contains("no equipment slot"));
}

}  // namespace

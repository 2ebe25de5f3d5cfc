// The generated opponent: its rating near the player's, scripted first
// opponents, the look it shows beside the build it fights with, the skill
// with the hard bonus; and the matchmaking window's countdown and names.
#include <memory>
#include <string>
#include <vector>

#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_data_object.h"
#include "arena/data/fake_player_object.h"
#include "arena/data/legues_list_data.h"
#include "arena/items/arena_items_collection_object.h"
#include "arena/match/arena_accounts_builder_service.h"
#include "arena/match/flags_animated.h"
#include "arena/match/matchmaking_window.h"
#include "framework/config/game_data_object.h"
#include "framework/localization/localization_manager.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace {

using Arena::Arena_DataController;
using Arena::ArenaAccountsBuilderService;
using Arena::ArenaItemObject;
using Kind = ArenaItemObject::EItemType;
using League = Template::Scriptable::LegueDataObject;

// The guid doubles as the name. In the fixture weapons carry damage only and armour carries health
// only.
std::shared_ptr<const ArenaItemObject> Item(const std::string& guid, Kind kind, float health, float damage) {
    auto item = std::make_shared<ArenaItemObject>();
    item->guid = item->name = guid;
    item->itemType = kind;
    item->health = health;
    item->damage = damage;
    return item;
}

// Gives the tests a small arena: six items, two leagues, three names, one avatar group and one
// scripted build. A test calls Record for the player's progress and then Build, which generates
// the opponent from it. Both read config, so a test that wants other data has to replace it before
// calling them.
class ArenaAccountsBuilderTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    void SetUp() override {
        LoggedWorldTest::SetUp();
        auto config = std::make_shared<Arena::ArenaDataObject>();
        config->arenaItems = std::make_shared<Arena::ArenaItemsCollectionObject>();
        auto& items = *config->arenaItems;
        // Each armour slot has one piece with "null" in its guid, in lower case for the helmet and
        // upper case for the body, which leaves cap_a and vest_a as the only pieces a drawn look
        // may show.
        items.itemsDataBase = {Item("bow_a", Kind::Weapon, 0, 4),   Item("bow_b", Kind::Weapon, 0, 20),
                               Item("cap_a", Kind::Helmet, 4, 0),   Item("helm_null", Kind::Helmet, 1, 0),
                               Item("vest_a", Kind::Body, 6, 0),    Item("robe_NULL", Kind::Body, 1, 0)};
        config->baseBow = items.itemsDataBase[0];
        items.legues = std::make_shared<LeguesListData>();
        // The ranges meet at 100, and the last one ends at 1500, the number the skill check below
        // divides a rating by.
        for (auto [low, high, strengthLow, strengthHigh, reward] :
             {std::tuple{0.f, 100.f, 0.f, 6.f, 2}, std::tuple{100.f, 1500.f, 6.f, 30.f, 8}}) {
            auto legue = std::make_shared<League>();
            legue->legueName = "L" + std::to_string(reward);
            legue->ratingsRange = {low, high};
            legue->legueStrengthRange = {strengthLow, strengthHigh};
            legue->reward = reward;
            items.legues->legues.push_back(legue);
        }
        (void)items.BuildStrengthMap();
        config->fakePlayers = std::make_shared<Template::Scriptable::FakePlayerObject>();
        config->fakePlayers->fakePlayers = {"Ash", "Birch", "Cedar"};
        config->fakePlayers->avatarGroups = {{1, {"a1", "a2"}}};
        config->botsDatas = {{"bow_b", "vest_a", ""}};
        // Filled through a non-const local, then kept as const, so a test that varies the data has
        // to work on a copy.
        this->config = config;
    }
    // The progress is written after Init, so nothing Init sets up can replace it. All four values
    // are written on each call, so a repeated draw does not inherit progress from the one before.
    Arena_DataController& Record(int rating, int streak, int looses, int rounds) {
        auto* c = world().CreateObject("Arena").AddComponent<Arena_DataController>();
        c->saveData = Template::Scriptable::GameDataObject::GetData()->main.saves.get();
        c->arenaDataObject = config;
        c->Init();
        c->Data().ratingScores = rating;
        c->Data().winStreak = streak;
        c->Data().hardLevelLooses = looses;
        c->Data().roundsPlayed = rounds;
        return *c;
    }
    // The record needs its final rating, streak and rounds by now, because the opponent is read
    // straight after Init.
    ArenaAccountsBuilderService& Build(Arena_DataController& record) {
        auto* b = world().CreateObject("Accounts").AddComponent<ArenaAccountsBuilderService>();
        b->Init(record, config);
        return *b;
    }
    std::shared_ptr<const Arena::ArenaDataObject> config;
};

// The opponent is random, so each case is drawn 30 times and checked against bounds and relations
// instead of fixed values. Rating 40 allows 25 to 54; 0 tests the floor, where -15 becomes 0, and
// 9995 the ceiling, where 10009 becomes 9999.
TEST_F(ArenaAccountsBuilderTest, TheOpponentsRatingLooksAndSkill) {
    struct Case {
        int rating, streak, looses, rounds;
        // What the skill gets on top of the rating's share: a streak of 4 gives 0.4 and one of 9
        // gives 1, while 5 losses bring the streak of 4 down to 0.
        float bonus;
        // Set for the player with no rounds played, who meets the authored build instead of a
        // drawn one.
        bool scripted;
    } cases[] = {
        {0, 0, 0, 1, 0, false},     {9995, 0, 0, 1, 0, false},  {40, 4, 0, 1, 0.4f, false},
        {40, 9, 0, 1, 1, false},    {40, 4, 5, 1, 0, false},    {40, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rating << " streak " << c.streak << " lost " << c.looses << " rounds "
                                        << c.rounds);
        for (int draw = 0; draw < 30; ++draw) {
            Arena_DataController& record = Record(c.rating, c.streak, c.looses, c.rounds);
            const ArenaAccountsBuilderService& b = Build(record);
            const auto& enemy = b.LeguePlayerEnemy();
            EXPECT_GE(enemy.rating, std::max(c.rating - 15, 0));
            EXPECT_LE(enemy.rating, std::min(c.rating + 14, 9999));
            // An opponent rated 45 facing a streak of 4 gives 45 / 1500 + 0.4 = 0.43. The rating's
            // share is not capped at 1: a rating of 9990 is expected to give 6.66.
            EXPECT_NEAR(b.EnemySkill(), enemy.rating / 1500.0f + c.bonus, 1e-5f);
            // Power follows the look, RandomEquipment, and not the build the opponent fights with,
            // EnemyEquipmentData.
            EXPECT_EQ(enemy.power, record.CalcualtePower(b.RandomEquipment()));
            EXPECT_EQ(enemy.legue, config->Legues()->CalcualteLegue(enemy.rating));
            EXPECT_EQ(b.PlayerLegue(), config->Legues()->CalcualteLegue(c.rating));
            if (c.scripted) {
                EXPECT_EQ(b.EnemyEquipmentData().itemHandID, "bow_b");
                EXPECT_EQ(b.RandomEquipment().itemBodyID, "vest_a");
                EXPECT_EQ(b.RandomEquipment().itemHelmetID, "");
            } else {
                // The look never holds a "null" piece, whatever its case.
                EXPECT_EQ(b.RandomEquipment().itemHelmetID, "cap_a");
                EXPECT_EQ(b.RandomEquipment().itemBodyID, "vest_a");
                // Either bow may be drawn for the fight, so the check is only that there is one.
                EXPECT_FALSE(b.EnemyEquipmentData().itemHandID.empty());
            }
            EXPECT_EQ(b.LeguePlayerLocal().rating, c.rating);
        }
    }
}

TEST_F(ArenaAccountsBuilderTest, TheSameSeedGivesTheSameOpponent) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        // Reset before the record and the builder are made; otherwise the second run would go on
        // from where the first left the generator.
        world().random().InitState(7);
        const auto& b = Build(Record(300, 3, 0, 5));
        const auto& e = b.LeguePlayerEnemy();
        // The drawn parts are joined into one string, so a difference in any of them fails the
        // comparison. The first run compares with itself; the second does the real check.
        const std::string seen = e.nickname + e.avatar + std::to_string(e.countryID) + std::to_string(e.rating) +
                                 b.RandomEquipment().itemHandID + b.EnemyEquipmentData().itemHandID;
        if (run == 0) first = seen;
        EXPECT_EQ(seen, first);
    }
}

TEST_F(ArenaAccountsBuilderTest, AuthoredZerosGiveAWeakOpponentNotANaN) {
    // Copying the config copies its shared pointers, not what they point to. The item collection
    // is therefore copied as well before its league list is swapped, or the change would reach the
    // original config too.
    auto broken = std::make_shared<Arena::ArenaDataObject>(*config);
    broken->arenaItems = std::make_shared<Arena::ArenaItemsCollectionObject>(*config->arenaItems);
    broken->arenaItems->legues = std::make_shared<LeguesListData>();
    auto flat = std::make_shared<League>();
    // A range of 0 to 0 leaves no upper bound to divide by: 50 / 0 would be infinite and 0 / 0 a
    // NaN, while the skill expected is 0.
    flat->ratingsRange = {0, 0};
    broken->arenaItems->legues->legues = {flat};
    config = broken;
    const auto& b = Build(Record(50, 0, 0, 3));
    EXPECT_EQ(b.EnemySkill(), 0);
    EXPECT_EQ(b.EnemyEquipmentData().itemHandID, "");
}

TEST_F(ArenaAccountsBuilderTest, TheWindowCountsDownInRealSecondsAndShowsDistinctNames) {
    Arena_DataController& record = Record(0, 0, 0, 1);
    auto& accounts = Build(record);
    auto& canvas = platform::ui::CreateCanvas("Canvas", 0);
    auto* window = canvas.gameObject().AddComponent<Arena::MatchmakingWindow>();
    window->canvas = &canvas.gameObject();
    auto& label = world().CreateObject("Countdown").AddComponent<platform::Text>()->gameObject();
    window->waitToStart = label.GetComponent<platform::Text>();
    // Only the opponent's name is wired up; Init also has to get through the cards' other, unset
    // references.
    window->enemyPreview.nickname = world().CreateObject("EnemyName").AddComponent<platform::Text>();
    // More pictures than names: the names repeat instead of the window drawing forever.
    for (int i = 0; i < 5; ++i)
        window->randomPlayersAvatars.emplace_back(world().CreateObject("Avatar").AddComponent<platform::Image>());
    int closed = 0;
    window->OnPreviewClosed.Add([&] { ++closed; });
    // At 1.5 times speed a countdown in scaled seconds would end after 2 real seconds, around
    // frame 120, and fail the check at frame 175.
    world().time().timeScale = 1.5f;
    window->Init(accounts, record);
    // Five pictures share three names, and the map is keyed by name, so three entries are all it
    // can hold.
    EXPECT_EQ(window->Players().size(), 3u);
    EXPECT_EQ(window->enemyPreview.nickname->text(), accounts.LeguePlayerEnemy().nickname);
    std::vector<std::string> shown;
    // Runs for four seconds, one more than the countdown, so an event raised twice would show in
    // the count.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        world().Step(1 / 60.0f);
        const std::string text = window->waitToStart->text();
        // Only changes are kept, so a text that stays for sixty frames is one entry.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        if (frame == 60 * 3 - 5) EXPECT_EQ(closed, 0);
    }
    EXPECT_EQ(closed, 1);
    // A word without a translation falls back to its key.
    const auto word = [](const char* key) { return Localization::LocalizationManager::Word(key).value_or(key); };
    std::vector<std::string> expected;
    // Zero is included: the label reads 3, 2, 1 and then 0 before the window closes.
    for (int n = 3; n >= 0; --n)
        expected.push_back(word("arenamode_matchstartsin") + " " + std::to_string(n) + " " + word("arenamode_sec"));
    EXPECT_EQ(shown, expected);
    // The event comes before the fade ends, so the root gets more time before it is expected to be
    // hidden.
    world().StepSeconds(1.5f);
    EXPECT_FALSE(canvas.gameObject().activeSelf());
}

TEST_F(ArenaAccountsBuilderTest, AFlagWavesThroughItsPicturesAndOneWithoutPicturesStaysStill) {
    auto& object = world().CreateObject("Flag");
    auto* image = object.AddComponent<platform::Image>();
    auto* flag = object.AddComponent<Arena::FlagsAnimated>();
    flag->image = image;
    flag->sprite = {"f0", "f1", "f2"};
    flag->framesPerSeconds = 10;
    std::vector<std::string> seen;
    // Thirteen steps make 0.325 seconds. At 10 pictures a second that holds three changes, f1, f2
    // and back to f0, with one step to spare for rounding.
    for (int i = 0; i < 13; ++i) {
        world().Step(0.025f);
        if (seen.empty() || seen.back() != image->sprite) seen.push_back(image->sprite);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "f1", "f2", "f0"}));
    // With no pictures there is no index to advance to, so a whole second has to leave the frame
    // at 0.
    auto* still = world().CreateObject("Still").AddComponent<Arena::FlagsAnimated>();
    still->image = image;
    world().StepSeconds(1);
    EXPECT_EQ(still->frame, 0);
}

}  // namespace

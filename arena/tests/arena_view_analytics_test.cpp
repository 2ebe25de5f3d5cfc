// The arena page's reports: the level context, the player's league and place
// from the record, and the level type during a boss fight.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_data_object.h"
#include "arena/data/legue_data_object.h"
#include "arena/data/legues_list_data.h"
#include "arena/view/arena_view_analytics.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/lobby_links.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "services/tests/ads_fixture.h"

namespace {

using ArenaView::ArenaViewAnalytics;

// Sets up an arena record on the game's own save store and a report component reading from it. The
// analytics recorder comes from the base fixture, and the tests read the logged events back by
// name.
class ArenaViewAnalyticsTest : public services_testing::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        auto root = Template::Scriptable::GameDataObject::GetData();
        // The report component gets no game data or store of its own here, so its level context
        // falls back to the running game's root, which must be set first.
        Template::Managers::GameManager::GameData = root;
        saves = root->main.saves.get();
        (void)saves->SetPref(Prefs::CompletedLevels, 21);
        (void)saves->SetPref(Prefs::Points, 450);
        platform::GameObject& o = world().CreateObject("ArenaView");
        record = o.AddComponent<Arena::Arena_DataController>();
        // The store is assigned before Init, which runs on it.
        record->saveData = saves;
        record->Init();
        reports = o.AddComponent<ArenaViewAnalytics>();
        reports->arenaDataController = record;
        // Drops whatever the setup logged, so the tests see only their own reports.
        analytics->Clear();
    }
    void TearDown() override {
        // The hook sits in a shared object that outlives the test. Left in place, it would make
        // later tests report a boss fight.
        Lobby::LobbyLinks::Get().bossFightPresent = nullptr;
        AdsTest::TearDown();
    }
    // Reads an integer parameter of the last event with that name. A missing event, a missing
    // parameter or another value type fails the test and gives -1, so the caller goes on without a
    // null access.
    std::int64_t Int(const char* event, const char* name) {
        const auto* logged = analytics->Last(event);
        const auto* value = logged ? logged->Find(name) : nullptr;
        EXPECT_TRUE(value && std::holds_alternative<std::int64_t>(*value)) << event << " " << name;
        return value && std::holds_alternative<std::int64_t>(*value) ? std::get<std::int64_t>(*value) : -1;
    }

    Template::Scriptable::AbstractSavesDataObject* saves = nullptr;
    Arena::Arena_DataController* record = nullptr;
    ArenaViewAnalytics* reports = nullptr;
};

TEST_F(ArenaViewAnalyticsTest, ReportsCarryTheLeagueAndPlaceOfTheRatingAndTheLevelContext) {
    ASSERT_TRUE(record->arenaDataObject && record->arenaDataObject->Legues());
    const LeguesListData& legues = *record->arenaDataObject->Legues();
    // A rating below every league's range counts in the first league.
    for (const std::int32_t rating : {-40, 0, 130, 262, 5000}) {
        SCOPED_TRACE(rating);
        // Written straight into the live record. Each report works out the league anew from it, so
        // no save is needed between ratings.
        record->Data().ratingScores = rating;
        record->Data().roundsPlayed = 6;
        // The expected values come from the league table itself, so the test checks that the
        // report passes them on and does not depend on the authored ranges.
        const auto* legue = legues.CalcualteLegue(rating);
        ASSERT_NE(legue, nullptr);
        reports->ArenaOpenedReport();
        EXPECT_EQ(Int("arena_opened", "arena_legue_index"), legue->LegueIndex());
        EXPECT_EQ(Int("arena_opened", "arena_legue_player_place"), legue->FindPlayerPlace(rating));
        reports->ArenaEquipChangedReport("empty");
        EXPECT_EQ(Int("arena_equip_changed", "arena_legue_games_count"), 6);
        EXPECT_EQ(Text("arena_equip_changed", "arena_equip_name"), "empty");
    }
    // These come from the prefs set in SetUp: 21 completed levels are reported as level 21, with
    // nothing added.
    EXPECT_EQ(Int("arena_opened", "level_number"), 21);
    EXPECT_EQ(Int("arena_opened", "level_coinsCount"), 450);
    EXPECT_EQ(Text("arena_opened", "level_type"), "normal");

    reports->ArenaLegueMoveReport(1, 2, 17, true);
    EXPECT_EQ(Int("arena_legue_move_up", "arena_old_legue_index"), 1);
    EXPECT_EQ(Int("arena_legue_move_up", "arena_legue_index"), 2);
    EXPECT_EQ(Int("arena_legue_move_up", "arena_legue_player_place"), 17);
    // The last argument alone chooses between the "up" and "down" event names.
    reports->ArenaLegueMoveReport(2, 1, 0, false);
    EXPECT_NE(analytics->Last("arena_legue_move_down"), nullptr);
}

TEST_F(ArenaViewAnalyticsTest, EveryReportDuringABossFightSaysBoss) {
    // The hook is asked when a report is built, so setting it after SetUp is enough.
    Lobby::LobbyLinks::Get().bossFightPresent = [] { return true; };
    reports->ArenaOpenedReport();
    reports->ArenaEquipChangedReport("Iron Helmet");
    reports->ArenaLegueMoveReport(0, 1, 3, true);
    reports->ArenaWinstreakChestOpened(5);
    reports->ArenaPlayerNameChanged("Robin");
    for (const char* event : {"arena_opened", "arena_equip_changed", "arena_legue_move_up",
                              "arena_streak_chest_opened", "arena_player_name_changed"}) {
        // Fatal, so a report that was never logged stops the test here.
        ASSERT_NE(analytics->Last(event), nullptr) << event;
        EXPECT_EQ(Text(event, "level_type"), "boss") << event;
    }
}

}  // namespace

// The arena tab's page over the lobby: the leaderboard after a match (the
// move, the tab bar locked meanwhile and given back), league changes, and
// the chests that pay once on every path.
#include "content/tests/fight_fixture.h"

#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_data_object.h"
#include "arena/data/legues_list_data.h"
#include "arena/items/arena_arrowman_builder.h"
#include "arena/items/arena_item_model.h"
#include "arena/view/arena_legue_chest_widget.h"
#include "arena/view/arena_view_character_builder.h"
#include "arena/view/arena_view_equpment_holder.h"
#include "arena/view/arena_view_get_random_button.h"
#include "arena/view/ui_equipment_button.h"
#include "arena/view/ui_equipment_drawer.h"
#include "arena/items/arena_item_choice.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "arena/view/arena_view_leaderboard.h"
#include "arena/view/arena_view_leaderboard_item.h"
#include "arena/view/arena_view_manager.h"
#include "arena/view/arena_view_next_legue_screen.h"
#include "arena/view/arena_view_stats.h"
#include "arena/view/arena_view_streak.h"
#include "arena/view/arena_view_tutorial_equip.h"
#include "arena/view/arena_view_ui_manager.h"
#include "arena/view/get_arena_item_chest_animate_window.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/transform.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace {

using fight_testing::FightTest;
using Keldrath_Game::UI::UIBottomPanel;
using ArenaData = Arena::Arena_DataController::ArenaData;
using ArenaView::ArenaViewLeaderboard;
using ArenaView::ArenaViewManager;

class ArenaPageTest : public FightTest {
protected:
    // A stored record, then the level with the lobby and the arena page loaded.
    void Open(int rating, int shownRating, int streak, int rounds = 3) {
        saves().SetPref(Prefs::CompletedLevels, 14);
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        ArenaData d;
        d.ratingScores = rating;
        d.oldRatingScores = shownRating;
        d.winStreak = streak;
        d.roundsPlayed = rounds;
        d.isTutorialViewed = true;
        saves().SetPref(Prefs::ArenaData, PrefValue(platform::ToJson(d)));
        world().scenes().LoadScene("Level 3");
        ASSERT_TRUE(StepUntil([] { return UIBottomPanel::Instance && UIBottomPanel::Instance->IsInited() &&
                                          ArenaViewManager::Instance && Lobby::Lobby_Manager::Instance; },
                              600));
        world().StepSeconds(0.5f);
        lobby_testing::TapThroughFeatureWindows(world(), fight_testing::kAnchor);
        bar = UIBottomPanel::Instance.get();
        ui = ArenaViewManager::UIManager();
        ASSERT_TRUE(ui && ui->leaderboard);
        board = ui->leaderboard.get();
    }
    void PressArenaTab() {
        bar->TabPressed(UIBottomPanel::ARENA_INDEX);
        world().Step(fight_testing::kFrame);
    }
    bool BarTakesTaps() { return platform::CanvasGroup::AllowsInteraction(bar->gameObject()); }
    ArenaData Stored() {
        ArenaData d;
        EXPECT_TRUE(platform::FromJson(saves().GetString(Prefs::ArenaData), d));
        return d;
    }
    ArenaView::ArenaViewLeaderboardItem* PlayerRow() {
        for (auto& items : {board->mainItems, board->topPlayersItems})
            for (const auto& item : items)
                if (item && item->gameObject().activeInHierarchy() && item->IsPlayer()) return item.get();
        return nullptr;
    }
    std::string RatingShown() {
        auto* row = PlayerRow();
        return row && row->ratingText ? row->ratingText->text() : std::string();
    }
    // The reveal taken away as a tap through its cards would.
    void CloseReveal() {
        if (auto* opener = Lobby::Lobby_ChestOpener::Instance.get(); opener && opener->IsShowing()) opener->Hide();
        world().StepSeconds(1.0f);
    }
    const LeguesListData& Legues() { return *Arena::ArenaDataObject::Load()->Legues(); }

    UIBottomPanel* bar = nullptr;
    ArenaView::ArenaViewUIManager* ui = nullptr;
    ArenaViewLeaderboard* board = nullptr;
};

TEST_F(ArenaPageTest, AWinMovesThePlayersRowWithTheBarLockedThenSavesWhatItShowed) {
    Open(40, 28, 2);
    PressArenaTab();
    ASSERT_TRUE(ui->IsOpened());
    EXPECT_EQ(board->text->text(), "Wood League");
    EXPECT_EQ(RatingShown(), "28");
    ASSERT_NE(PlayerRow(), nullptr);
    EXPECT_EQ(PlayerRow()->nicknameText->text(), "Player");
    EXPECT_TRUE(board->IsAnimated());
    ASSERT_TRUE(StepUntil([&] { return !BarTakesTaps(); }, 60));
    const int placeBefore = PlayerRow()->Place();
    ASSERT_TRUE(StepUntil([&] { return !board->IsAnimated(); }, 60 * 5));
    EXPECT_TRUE(BarTakesTaps());
    EXPECT_EQ(RatingShown(), "40");
    EXPECT_LT(PlayerRow()->Place(), placeBefore);
    const ArenaData d = Stored();
    EXPECT_EQ(d.oldRatingScores, 40);
    ASSERT_FALSE(d.openedLeagues.empty());
    // The ladder holds no copy of the player after any redraw.
    for (const auto& row : Legues().legues.front()->players) EXPECT_NE(row.nickname, "Player");
    // Opened again: nothing moves.
    bar->TabPressed(UIBottomPanel::BATTLE_INDEX);
    PressArenaTab();
    world().StepSeconds(0.7f);
    EXPECT_TRUE(BarTakesTaps());
    EXPECT_FALSE(board->IsAnimated());
}

TEST_F(ArenaPageTest, LeavingTheLeagueGoesThroughTheNextLeagueScreenAndPaysTheChestLeftOnce) {
    struct Case {
        int rating, shown;
        bool promotion;
        const char* after;  // the league shown once the screen is tapped away
    } cases[] = {{262, 245, true, "Bronze League"}, {240, 260, false, "Stone League"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.promotion ? "promotion" : "demotion");
        TearDown();
        SetUp();
        Open(k.rating, k.shown, 0);
        const int gemsBefore = saves().GetInt(Prefs::Gems);
        PressArenaTab();
        auto* next = ui->arenaViewNextLegueScreen.get();
        ASSERT_TRUE(StepUntil([&] { return next->IsShowing(); }, 60 * 5));
        // A tap before the hint does nothing.
        next->OnTap();
        EXPECT_TRUE(next->IsShowing());
        world().StepSeconds(ArenaView::ArenaViewNextLegueScreen::kHintAt + 0.1f);
        next->OnTap();
        next->OnTap();
        EXPECT_FALSE(next->IsShowing());
        ASSERT_TRUE(StepUntil([&] { return !board->IsAnimated(); }, 60 * 5));
        EXPECT_EQ(board->text->text(), k.after);
        EXPECT_TRUE(BarTakesTaps());
        const ArenaData d = Stored();
        EXPECT_EQ(d.oldRatingScores, k.rating);
        const int left = Legues().CalcualteLegue(k.shown)->LegueIndex();
        bool flag = false;
        for (const auto& l : d.openedLeagues)
            if (l.legueID == left) flag = l.isChestOpened;
        EXPECT_EQ(flag, k.promotion) << "the chest of the league left is paid by a promotion only";
        if (!k.promotion) EXPECT_EQ(saves().GetInt(Prefs::Gems), gemsBefore);
    }
}

TEST_F(ArenaPageTest, ChestsPayOnceOnEveryPath) {
    Open(130, 130, 5);
    PressArenaTab();
    world().StepSeconds(0.7f);
    const auto cardsPaid = [&] { return saves().GetInt(Prefs::Points) + saves().GetInt(Prefs::Gems) * 1000; };
    // The league chest: the widget twice, then the promotion path for the same league.
    auto* widget = board->arenaLegueChestWidget.get();
    ASSERT_TRUE(widget && widget->gameObject().activeInHierarchy());
    int before = cardsPaid();
    widget->ClaimChest();
    const int once = cardsPaid();
    EXPECT_GT(once, before);
    widget->ClaimChest();
    EXPECT_FALSE(ArenaView::ArenaLegueChestWidget::Claim(*ArenaViewManager::ArenaDataController(), *board->Legue(), *ui));
    EXPECT_EQ(cardsPaid(), once);
    EXPECT_FALSE(widget->gameObject().activeSelf());
    ArenaData d = Stored();
    ASSERT_FALSE(d.openedLeagues.empty());
    EXPECT_TRUE(d.IsLegueChestClaimed(board->Legue()->LegueIndex())) << "the flag is in the file with the grant";

    // A streak reward pressed again while its reveal is open pays once.
    auto* streak = ui->winstreak.get();
    CloseReveal();
    before = cardsPaid();
    streak->GetReward(2);
    streak->GetReward(2);
    streak->GetReward(1);
    d = Stored();
    EXPECT_TRUE(d.IsClaimed(2));
    EXPECT_EQ(d.claimedChestsID.size(), 1u);
    EXPECT_GT(cardsPaid(), before);
}

TEST_F(ArenaPageTest, StreakRewardsByStreak) {
    using State = ArenaView::ArenaViewStreak::RewardState;
    struct Case {
        int streak;
        bool claimed;
        State state;
    } cases[] = {{4, false, State::Idle}, {5, false, State::Claimable}, {5, true, State::Claimed},
                 {12, false, State::Claimable}, {0, true, State::Idle}};
    for (const Case& k : cases)
        EXPECT_EQ(ArenaView::ArenaViewStreak::StateOf(k.streak, k.claimed, 5), k.state) << k.streak;
    EXPECT_EQ(ArenaView::ArenaViewStreak::BarText(12), "Win streak\n10/10");
    EXPECT_FLOAT_EQ(ArenaView::ArenaViewStreak::BarFill(12), 1.0f);
    EXPECT_FLOAT_EQ(ArenaView::ArenaViewStreak::BarFill(-3), 0.0f);

    // The last claim starts the streak over.
    Open(30, 30, 10);
    PressArenaTab();
    world().StepSeconds(0.7f);
    auto* streak = ui->winstreak.get();
    for (int id : {1, 2, 3}) {
        // The reveal waits for a tap: the claim is in the file before it.
        streak->GetReward(id);
        EXPECT_TRUE(Stored().IsClaimed(id) || Stored().winStreak == 0) << id;
        CloseReveal();
    }
    const ArenaData d = Stored();
    EXPECT_EQ(d.winStreak, 0);
    EXPECT_TRUE(d.claimedChestsID.empty());
}

TEST_F(ArenaPageTest, TheBuilderEquipsFromThePickerAndATicketPaysOnlyForAnItemGiven) {
    using Slot = Arena::ArenaItemObject::EItemType;
    Open(30, 30, 0);
    PressArenaTab();
    world().StepSeconds(0.7f);
    ui->OpenCharacterBuilder();
    auto* builder = ui->arenaViewCharacterBuilder.get();
    ASSERT_TRUE(builder && builder->IsShowed());
    EXPECT_FALSE(ui->leaderboardWindow->activeSelf());
    ASSERT_EQ(builder->equpmentHolders.size(), 3u);
    auto& weapon = *builder->equpmentHolders[0];
    auto& helmet = *builder->equpmentHolders[1];
    auto* drawer = builder->drawer.get();
    helmet.Click();
    ASSERT_TRUE(builder->pickerParent->activeSelf());
    ASSERT_EQ(drawer->Slot(), Slot::Helmet);

    // The base helmet is owned and first: pressed it is worn, pressed again taken off.
    const auto& first = *drawer->cells[0];
    ASSERT_TRUE(first.GetItem());
    const std::string baseHelmet = first.GetItem()->guid;
    drawer->cells[0]->Select();
    EXPECT_EQ(Stored().playerData.itemHelmetID, baseHelmet);
    EXPECT_TRUE(drawer->cells[0]->IsSelected());
    drawer->cells[0]->Select();
    EXPECT_EQ(Stored().playerData.itemHelmetID, "");
    // Locked helmets take no press.
    EXPECT_FALSE(drawer->cells[1]->button->interactable());

    // Every press with a ticket gives the weakest helmet not owned, then the ticket is spent; once
    // none is left a press neither gives nor spends.
    auto* tickets = Template::Scriptable::TicketsRewardedData::Current();
    ASSERT_NE(tickets, nullptr);
    tickets->AddTickets(40);
    auto* get = drawer->rewardButton.get();
    const std::size_t givable = get->IsHaveAvailableItems().size();
    ASSERT_GT(givable, 0u);
    for (std::size_t i = 0; i < givable; ++i) {
        const std::string next = Arena::ArenaItemChoice::Weakest(get->IsHaveAvailableItems())->guid;
        const int before = tickets->TicketsCount();
        get->OnClick();
        EXPECT_EQ(tickets->TicketsCount(), before - 1);
        const ArenaData d = Stored();
        EXPECT_NE(std::find(d.openedItemsIds.begin(), d.openedItemsIds.end(), next), d.openedItemsIds.end()) << next;
    }
    const int left = tickets->TicketsCount();
    EXPECT_TRUE(get->IsHaveAvailableItems().empty());
    get->OnClick();
    EXPECT_EQ(tickets->TicketsCount(), left);
    EXPECT_FALSE(get->gameObject().activeSelf()) << "nothing to give: ten items a page";

    // The worn weapon pressed again stays worn; the same holder pressed twice closes the picker.
    weapon.Click();
    ASSERT_EQ(drawer->Slot(), Slot::Weapon);
    const std::string bow = Stored().playerData.itemHandID;
    for (const auto& cell : drawer->cells)
        if (cell->IsSelected()) cell->Select();
    EXPECT_EQ(Stored().playerData.itemHandID, bow);
    weapon.Click();
    EXPECT_FALSE(builder->pickerParent->activeSelf());

    // Leaving the tab closes the builder and gives the leaderboard back.
    ui->OpenArenaWindow(false);
    EXPECT_FALSE(builder->IsShowed());
    ui->OpenArenaWindow(true);
    EXPECT_TRUE(ui->leaderboardWindow->activeSelf());
}

// An item the get-item button gives is revealed over every screen, through a
// scene load too, and the reveal goes at its end: however many items are won,
// none is left behind.
TEST_F(ArenaPageTest, AGivenItemIsRevealedThenTheRevealGoes) {
    using Reveal = UI::GetArenaItemChestAnimateWindow;
    Open(30, 30, 0);
    PressArenaTab();
    world().StepSeconds(0.7f);
    ui->OpenCharacterBuilder();
    auto* builder = ui->arenaViewCharacterBuilder.get();
    builder->equpmentHolders[1]->Click();
    Template::Scriptable::TicketsRewardedData::Current()->AddTickets(2);
    auto* get = builder->drawer->rewardButton.get();
    const auto firstItem = Arena::ArenaItemChoice::Weakest(get->IsHaveAvailableItems());
    const std::string first = firstItem->itemName;
    get->OnClick();
    world().Step(fight_testing::kFrame);
    ASSERT_EQ(world().FindObjectsOfType<Reveal>().size(), 1u);
    EXPECT_TRUE(Reveal::IsAnimated());
    EXPECT_EQ(world().FindObjectOfType<Reveal>()->text->text(), first);
    const ArenaData stored = Stored();
    EXPECT_NE(std::find(stored.openedItemsIds.begin(), stored.openedItemsIds.end(), firstItem->guid),
              stored.openedItemsIds.end())
        << "owned and saved before it shows";
    get->OnClick();
    world().Step(fight_testing::kFrame);
    EXPECT_EQ(world().FindObjectsOfType<Reveal>().size(), 2u);
    // The level loaded again under them: they wait for its lobby, then end.
    world().scenes().LoadScene("Level 3");
    world().StepSeconds(0.5f);
    EXPECT_EQ(world().FindObjectsOfType<Reveal>().size(), 2u) << "a reveal outlives the load";
    ASSERT_TRUE(StepUntil([] { return UIBottomPanel::Instance && Lobby::Lobby_Manager::Instance; }, 600));
    world().StepSeconds(4.0f);
    EXPECT_FALSE(Reveal::IsAnimated());
    EXPECT_TRUE(world().FindObjectsOfType<Reveal>(true).empty()) << "the reveals went at their end";
}

// The builder's figure wears what is equipped, and only the builder shows it:
// its camera is on while the builder is, in place of the lobby's, backs away
// while a picker is open and comes back to where it stood.
TEST_F(ArenaPageTest, TheBuildersFigureWearsTheEquipmentInItsOwnCamera) {
    using Slot = Arena::ArenaItemObject::EItemType;
    Open(30, 30, 0);
    PressArenaTab();
    world().StepSeconds(0.7f);
    auto* builder = ui->arenaViewCharacterBuilder.get();
    ASSERT_TRUE(builder && builder->arrowmanbuilder);
    Arena::ArenaArrowmanBuilder& figure = *builder->arrowmanbuilder;
    platform::Camera* camera = ArenaViewManager::Instance->ArenaViewCamera();
    platform::Camera* lobby = Lobby::Lobby_Manager::LobbyCamera();
    ASSERT_TRUE(camera && lobby);
    EXPECT_FALSE(camera->enabled());
    const platform::Vector3 home = camera->transform().position();
    // On the layer its camera draws, and away while the builder is.
    EXPECT_EQ(figure.gameObject().layer, platform::LayerMask::NameToLayer("bossDragonBall"));
    EXPECT_FALSE(figure.gameObject().activeInHierarchy());

    ui->OpenCharacterBuilder();
    EXPECT_TRUE(camera->enabled());
    EXPECT_FALSE(lobby->enabled());
    EXPECT_TRUE(figure.gameObject().activeInHierarchy());
    ASSERT_NE(figure.ModelOf(Slot::Weapon), nullptr) << "the base bow at least";
    EXPECT_EQ(figure.ModelOf(Slot::Helmet), nullptr);

    auto& helmet = *builder->equpmentHolders[1];
    auto& body = *builder->equpmentHolders[2];
    helmet.Click();
    world().StepSeconds(1.2f);
    const float away = (camera->transform().position() - home).Magnitude();
    EXPECT_NEAR(away, 1.0f, 1e-3f);
    // The base helmet, worn from the picker, is on the figure's head at once.
    builder->drawer->cells[0]->Select();
    Arena::ArenaItemModel* worn = figure.ModelOf(Slot::Helmet);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->transform().parent(), figure.Bones()->Head());
    EXPECT_EQ(worn->gameObject().layer, figure.gameObject().layer);
    EXPECT_EQ(builder->arenaViewStats->health->text(), std::to_string(std::lround(figure.stats.maxHealth)));
    // Another holder keeps the camera where it is; the same one twice brings it back,
    // also when pressed before the move has ended.
    body.Click();
    world().StepSeconds(1.2f);
    EXPECT_NEAR((camera->transform().position() - home).Magnitude(), 1.0f, 1e-3f);
    body.Click();
    world().StepSeconds(0.3f);
    helmet.Click();
    world().StepSeconds(0.3f);
    helmet.Click();
    world().StepSeconds(1.2f);
    EXPECT_NEAR((camera->transform().position() - home).Magnitude(), 0.0f, 1e-3f);

    // Left with a picker open, the builder opens again with the camera at home.
    helmet.Click();
    ui->CloseCharacterBuilder();
    EXPECT_FALSE(camera->enabled());
    EXPECT_TRUE(lobby->enabled());
    ui->OpenCharacterBuilder();
    EXPECT_NEAR((camera->transform().position() - home).Magnitude(), 0.0f, 1e-3f);
    ui->OpenArenaWindow(false);
    EXPECT_FALSE(camera->enabled());
    EXPECT_TRUE(lobby->enabled());
    EXPECT_FALSE(figure.gameObject().activeInHierarchy());
}

TEST_F(ArenaPageTest, TheEquipmentLessonRunsOnceAfterAMatchUntilAHelmetIsWorn) {
    struct Case {
        const char* what;
        int rounds;
        bool helmet;
        bool runs;
    } cases[] = {{"before any match", 0, false, false}, {"a helmet worn", 3, true, false}, {"after a match", 3, false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TearDown();
        SetUp();
        Open(30, 30, 0, k.rounds);
        Arena::Arena_DataController& record = *ArenaViewManager::ArenaDataController();
        if (k.helmet) {
            record.Data().playerData.itemHelmetID = "cap_leather";
            record.Save();
        }
        PressArenaTab();
        world().StepSeconds(1.0f);
        // The tab may have loaded the page again meanwhile: ask for it now.
        ui = ArenaViewManager::UIManager();
        auto* lesson = ui ? ui->tutorialEquip.get() : nullptr;
        if (!k.runs && !lesson) continue;
        ASSERT_NE(lesson, nullptr);
        EXPECT_EQ(lesson->IsRunning(), k.runs);
        if (!k.runs) continue;
        EXPECT_TRUE(bar->PanelInClosed()) << "the tab bar takes no presses meanwhile";
        EXPECT_TRUE(lesson->tapToHelmet->gameObject().activeSelf());
        for (const auto& off : lesson->lockedButtons) EXPECT_FALSE(off->interactable()) << off->gameObject().name;
        auto* builder = ui->arenaViewCharacterBuilder.get();
        // A finger follows the hand where it rests, as a person would: onto
        // the equipment button, the helmets, then the helmet to wear.
        const auto tapHand = [&] {
            world().StepSeconds(1.2f);
            platform::Vector2 corners[4];
            ASSERT_TRUE(platform::RectTransformUtility::ScreenCorners(*lesson->tapToHelmet, nullptr, corners));
            Tap((corners[0] + corners[2]) * 0.5f);
        };
        tapHand();
        ASSERT_TRUE(builder->IsShowed());
        tapHand();
        world().StepSeconds(0.2f);
        EXPECT_FALSE(lesson->helmetsButton->interactable()) << "the helmets stay open";
        EXPECT_TRUE(builder->pickerParent->activeSelf());
        tapHand();
        world().StepSeconds(0.2f);
        EXPECT_FALSE(lesson->IsRunning());
        EXPECT_FALSE(bar->PanelInClosed());
        EXPECT_FALSE(lesson->tapToHelmet->gameObject().activeSelf());
        for (const auto& off : lesson->lockedButtons) EXPECT_TRUE(off->interactable()) << off->gameObject().name;
        EXPECT_TRUE(Stored().isTutorialEquipViewed);
        EXPECT_FALSE(Stored().playerData.itemHelmetID.empty());
        // Taken off again and the page opened again: never a second time.
        builder->drawer->cells[0]->Select();
        ui->CloseCharacterBuilder();
        ui->OpenArenaWindow(false);
        ui->OpenArenaWindow(true);
        world().StepSeconds(1.0f);
        EXPECT_FALSE(lesson->IsRunning());
    }
}

}  // namespace

// The nations page and the nation window over the game's authored nations:
// which buttons open, the level and nation steps, and a nation nothing is
// authored for.
#include <string>
#include <vector>

#include "battle/merge/merger.h"
#include "content/scenes/nation_screens.h"
#include "content/tests/lobby_content_fixture.h"
#include "lobby/nations/ui_character_button.h"
#include "lobby/nations/ui_characters_window.h"
#include "lobby/nations/ui_nation_info_window.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace {

using N = EUnitNation;
using UI::UINationInfoWindow;

// Puts a board with a chosen set of unlocked nations beside a nations page built by the game's own
// content code, then drives the page and its window through their methods and fields. The board is
// the input and the window's target nation, target level and labels are the output. The raw
// pointers below belong to objects of the test world, so they hold just as long as those objects
// live.
class NationScreensTest : public content_testing::LobbyContentTest {
protected:
    void SetUp() override {
        LobbyContentTest::SetUp();
        board = world().CreateObject("Board").AddComponent<Keldrath_Game::Merger>();
        platform::Canvas& canvas = platform::ui::CreateCanvas("Lobby", 5);
        // The order matters: BuildNationsPage puts the page component on this rect's object, so
        // the lookup of the page comes after it, and the window is then taken from the page.
        pageRect = &platform::ui::CreateRect("NationsPage", canvas.rectTransform(), {}, {1000, 1500});
        content::BuildNationsPage(*pageRect, *world().scenes().GetActiveScene());
        page = pageRect->gameObject().GetComponent<SuperWeapons::UICharactersWindow>();
        window = page->nationWindow.get();
    }
    // Replaces the whole unlocked list instead of adding to it, and redraws nothing. A test that
    // wants the change on screen has to show the window or switch the page off and on afterwards.
    void Open(std::vector<N> nations) { board->openedNations = std::move(nations); }
    // An unset label reads as "-", so a check against "" passes just when the label exists and is
    // empty.
    static std::string Text(const platform::Ref<platform::Text>& t) { return t ? t->text() : "-"; }
    // Gives null when no button carries the nation. The callers dereference the result at once, so
    // ask for nations the page has a button for.
    UI::UICharacterButton* ButtonOf(N nation) {
        for (auto& b : page->buttons)
            if (b && b->nation == nation) return b.get();
        return nullptr;
    }

    Keldrath_Game::Merger* board = nullptr;
    platform::RectTransform* pageRect = nullptr;
    SuperWeapons::UICharactersWindow* page = nullptr;
    UINationInfoWindow* window = nullptr;
};

TEST_F(NationScreensTest, TheNationStepsGoOnlyToUnlockedNations) {
    // One step per row: next picks NextNation, otherwise PrevNation. Forward, the walk falls back
    // to NoNation even where that is not in the list, as from Barbarian with Barbarian and Viking
    // unlocked. Backward, it skips a missing NoNation and wraps to the end, as from Barbarian to
    // Amazon.
    struct Row {
        std::vector<N> opened;
        N from;
        bool next;
        N to;
    };
    const Row rows[] = {
        {{N::NoNation, N::Barbarian, N::Amazon, N::Viking, N::Georgia}, N::Georgia, true, N::NoNation},
        {{N::NoNation, N::Barbarian, N::Amazon, N::Viking, N::Georgia}, N::NoNation, false, N::Georgia},
        {{N::NoNation, N::Barbarian, N::Amazon, N::Viking, N::Georgia}, N::Amazon, true, N::Viking},
        {{N::NoNation, N::Barbarian, N::Amazon, N::Viking, N::Georgia}, N::Barbarian, false, N::NoNation},
        // A hole in the unlocked ids ends the forward walk.
        {{N::Barbarian, N::Viking}, N::Barbarian, true, N::NoNation},
        {{N::Barbarian, N::Amazon}, N::Barbarian, false, N::Amazon},
        // The list's last id is reached only backwards.
        {{N::Arab, N::France}, N::Arab, true, N::NoNation},
        {{N::Arab, N::France}, N::NoNation, false, N::France},
        // Nothing unlocked: the window stays where it is.
        {{}, N::Viking, false, N::Viking},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.from)) + (row.next ? " next" : " previous"));
        Open(row.opened);
        // Set directly, without showing the window, so each row starts from its own state and the
        // rows do not depend on their order.
        window->targetNation = row.from;
        if (row.next) window->NextNation();
        else window->PrevNation();
        EXPECT_EQ(window->targetNation, row.to);
    }
}

TEST_F(NationScreensTest, TheLevelStepsWrapAtTheNationsLastUnitAndANationSwitchKeepsItInRange) {
    // The barbarians' units stop at level 6.
    for (auto& holder : root->units)
        if (holder.nation == N::Barbarian) holder.units.resize(6);
    // Amazon has to be unlocked too, or the nation step further down would have nowhere to go.
    Open({N::NoNation, N::Barbarian, N::Amazon});
    window->Show(N::Barbarian);
    EXPECT_EQ(window->targetLevel, 1);
    // From level 1 the step would reach 0, so it wraps to 6, the size the barbarians' list was cut
    // to above.
    window->Prev();
    EXPECT_EQ(window->targetLevel, 6) << "below 1: the last level";
    EXPECT_EQ(Text(window->levelText), "6");
    window->Next();
    EXPECT_EQ(window->targetLevel, 1) << "past the last level: back to 1";
    // Level 8 of the amazons, then back to the barbarians: their level 6.
    window->NextNation();
    // Stops the test here if the switch failed: among the barbarians' six levels the seven steps
    // below would wrap and end on 2 instead of 8.
    ASSERT_EQ(window->targetNation, N::Amazon);
    for (int i = 1; i < 8; ++i) window->Next();
    EXPECT_EQ(window->targetLevel, 8);
    // Level 8 lies outside the barbarians' 1 to 6. The switch pulls it down to the nearest valid
    // level, 6, where a level step past the end would have gone to 1.
    window->PrevNation();
    EXPECT_EQ(window->targetNation, N::Barbarian);
    EXPECT_EQ(window->targetLevel, 6);
    EXPECT_EQ(Text(window->nationText), "Highlands");
}

TEST_F(NationScreensTest, AShownNationDrawsItsUnitAndFigureAndANationWithoutDataShowsNothing) {
    Open({N::NoNation, N::Viking});
    window->Show(N::Viking);
    EXPECT_EQ(Text(window->nationText), "Fjords");
    EXPECT_EQ(Text(window->levelText), "1");
    EXPECT_FALSE(Text(window->powerText).empty());
    // Searching backwards from position 0 can match at the very start alone, so this checks the
    // prefix and leaves the number after it open.
    EXPECT_EQ(Text(window->weaponText).rfind("Projectiles: ", 0), 0u) << Text(window->weaponText);
    ASSERT_TRUE(window->spawnedUnit);
    // Keeps its own reference to the first figure, because the window's reference moves on. It
    // turns false once that object is destroyed, which is how the test sees that the old figure is
    // gone.
    const platform::Ref<platform::GameObject> first(window->spawnedUnit.get());
    EXPECT_EQ(first->transform().parent(), window->unitHolder.get());
    for (auto& b : window->buttons) EXPECT_TRUE(b->activeSelf()) << "two nations unlocked: the nation arrows show";
    // The amazons' id and a nation nothing is authored for: no region, no units.
    window->targetNation = N::China;
    // Writing the target nation draws nothing by itself, so the figure and the labels are
    // refreshed by hand.
    window->Redraw();
    window->SetName();
    world().Step(1.0f / 60);
    EXPECT_EQ(Text(window->nationText), "");
    EXPECT_EQ(Text(window->powerText), "");
    EXPECT_FALSE(window->spawnedUnit) << "no figure";
    EXPECT_FALSE(first) << "the last figure went";
    window->Hide();
    // NoNation counts as an entry of the list: with it and Viking the arrows showed, with Viking
    // alone they must hide. The window is hidden and shown again so that it looks at the new list.
    Open({N::Viking});
    window->Show(N::Viking);
    for (auto& b : window->buttons) EXPECT_FALSE(b->activeSelf()) << "one nation: no nation arrows";
}

TEST_F(NationScreensTest, LockedNationsTakeNoPressAndThePageRedrawsWhenItShowsAgain) {
    Open({N::NoNation, N::Barbarian});
    // Switching the page off and on makes it read the board again; the list set above does not
    // reach the buttons by itself.
    pageRect->gameObject().SetActive(false);
    pageRect->gameObject().SetActive(true);
    ASSERT_EQ(page->buttons.size(), 5u);
    // This reference is used again after the page has been switched off and on below, so the page
    // has to keep its button objects and update them in place.
    UI::UICharacterButton& viking = *ButtonOf(N::Viking);
    EXPECT_EQ(Text(viking.text), "Fjords");
    EXPECT_FALSE(viking.isOpened);
    EXPECT_TRUE(viking.darker->activeSelf());
    EXPECT_FALSE(viking.button->interactable());
    // Calls the handler directly, past the button's interactable flag, so the handler itself must
    // refuse a locked nation.
    viking.Click();
    EXPECT_FALSE(window->IsShown()) << "a locked nation opens nothing";
    UI::UICharacterButton& barbarian = *ButtonOf(N::Barbarian);
    EXPECT_TRUE(barbarian.isOpened && !barbarian.darker->activeSelf());
    // Unlocked on the board meanwhile: the next showing of the page opens it.
    Open({N::NoNation, N::Barbarian, N::Viking});
    pageRect->gameObject().SetActive(false);
    pageRect->gameObject().SetActive(true);
    EXPECT_TRUE(viking.isOpened && viking.button->interactable() && !viking.darker->activeSelf());
    viking.Click();
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->targetNation, N::Viking);
    // The page going (the bar pressed elsewhere) takes the window with it.
    pageRect->gameObject().SetActive(false);
    EXPECT_FALSE(window->IsShown());
}

}  // namespace

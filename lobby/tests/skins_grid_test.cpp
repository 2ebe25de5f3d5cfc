// The skins grid and the skin ad: pages of nine with their arrows, hidden
// skins passed over, the card's press, mark and built share; the ad's
// tower given for a ticket only while there is one to give.
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/skins_screens.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "lobby/skins/skins_ad.h"
#include "lobby/skins/ui_change_skin_button.h"
#include "lobby/skins/ui_skins_dawer.h"
#include "lobby/tests/skins_view_fixture.h"
#include "platform/ui/button.h"

namespace {

using namespace skins_testing;
using Keldrath_Game::UI::Skins::SkinsAd;
using Keldrath_Game::UI::Skins::UIChangeSkinButton;
using Keldrath_Game::UI::Skins::UISkinsDawer;

// Puts a grid and its cards, made from the registered screen templates, over the base fixture's
// save store. Each test stores its record first, then makes the manager and the grid, and calls
// Redraw before it looks at any card.
class SkinsGridTest : public SkinsViewTest {
protected:
    void SetUp() override {
        SkinsViewTest::SetUp();
        // Grid() looks its page and card templates up by name in this world, so they have to be
        // registered before the first call.
        content::RegisterSkinsScreens(world());
    }
    UISkinsDawer& Grid() {
        platform::RectTransform& ui = platform::ui::CreateCanvas("GridCanvas").rectTransform();
        // The canvas is off while the component is added and its references filled in, and on
        // again once they are complete, so nothing that runs on activation meets a half-linked
        // grid.
        ui.gameObject().SetActive(false);
        auto* grid = ui.gameObject().AddComponent<UISkinsDawer>();
        grid->page = world().templates().Find(content::kSkinsGridPageTemplate);
        grid->spawnButton = world().templates().Find(content::kSkinCardTemplate);
        grid->pageHolder = &platform::ui::CreateRect("Strip", ui);
        grid->leftBtn = &platform::ui::CreateRect("Left", ui).transform();
        grid->rightBtn = &platform::ui::CreateRect("Right", ui).transform();
        ui.gameObject().SetActive(true);
        return *grid;
    }
    // The ids come in the grid's own order, so comparing them with a list checks the order of the
    // cards as well as which are there.
    static std::vector<int> Ids(const UISkinsDawer& grid) {
        std::vector<int> ids;
        for (const auto& item : grid.items) ids.push_back(item->ID);
        return ids;
    }
    // Null when the id has no card. The cast is unchecked and holds only as long as every item of
    // the grid is a UIChangeSkinButton.
    static UIChangeSkinButton* Card(const UISkinsDawer& grid, int id) {
        for (const auto& item : grid.items)
            if (item->ID == id) return static_cast<UIChangeSkinButton*>(item.get());
        return nullptr;
    }
    // Walks the pages rather than the items, because the filler slots are not among the items: 20
    // skins give 20 items and still 7 of these. The argument true takes in inactive children, so a
    // card is counted by its own marker alone.
    static int ComingSoon(const UISkinsDawer& grid) {
        int n = 0;
        for (const auto& page : grid.pages)
            for (auto* card : page->GetComponentsInChildren<UIChangeSkinButton>(true))
                if (card->comingSoon->activeSelf()) ++n;
        return n;
    }
};

// Pages are filled up to nine: 20 skins need 3 pages, 27 slots, of which 7 stay over; 9 fill one
// page exactly and must not start an empty second one; 5 leave 4 slots.
TEST_F(SkinsGridTest, PagesOfNineEndInComingSoonSlotsBetweenTheirArrows) {
    struct Case {
        int skins;
        int pages;
        int soon;
    } cases[] = {{20, 3, 7}, {9, 1, 0}, {5, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skins);
        Store("[0]", "");
        BastionSkinsManager& m = Skins(c.skins);
        UISkinsDawer& grid = Grid();
        grid.Redraw();
        EXPECT_EQ(static_cast<int>(grid.pages.size()), c.pages);
        EXPECT_EQ(static_cast<int>(grid.items.size()), c.skins);
        EXPECT_EQ(ComingSoon(grid), c.soon);
        if (c.pages == 1) {
            EXPECT_FALSE(grid.leftBtn->gameObject().activeSelf());
            EXPECT_FALSE(grid.rightBtn->gameObject().activeSelf());
            EXPECT_FLOAT_EQ(grid.pageHolder->anchoredPosition().x, grid.PageX(0)) << "the one page in view";
        } else {
            // With several pages an arrow without a target is shrunk towards zero instead of being
            // switched off, so its scale is read, and only after 0.3 s for the change to run.
            Frames(0.3f);
            EXPECT_LT(grid.leftBtn->localScale().x, 0.01f);
            EXPECT_FLOAT_EQ(grid.rightBtn->localScale().x, 1);
            // Pages count from zero: with 20 skins this opens page 2, the last, and the two arrows
            // change roles.
            grid.OpenPage(c.pages - 1);
            Frames(0.3f);
            EXPECT_FLOAT_EQ(grid.leftBtn->localScale().x, 1);
            EXPECT_LT(grid.rightBtn->localScale().x, 0.01f);
        }
        // The next case makes its own manager and grid; the frame stepped here lets the old pair
        // go first.
        platform::Destroy(&m.gameObject());
        platform::Destroy(&grid.gameObject());
        world().Step(kFrame);
    }
}

// A hidden skin not opened gives its slot to the next; so do two in a row.
TEST_F(SkinsGridTest, HiddenSkinsNotOpenedTakeNoSlot) {
    // Eleven skins, ids 0 to 10. Hiding 4 makes 5 follow 3; hiding 4 and 5 makes 6 follow 3, which
    // passing over a single skin would miss. A hidden skin that is opened keeps its place, and a
    // hidden last one leaves the list ending at 9 with nothing to replace it.
    struct Case {
        const char* name;
        std::vector<int> hidden;
        const char* opened;
        std::vector<int> ids;
    } cases[] = {
        {"one hidden", {4}, "[0]", {0, 1, 2, 3, 5, 6, 7, 8, 9, 10}},
        {"two hidden in a row", {4, 5}, "[0]", {0, 1, 2, 3, 6, 7, 8, 9, 10}},
        {"hidden and opened", {4}, "[0,4]", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"the last hidden", {10}, "[0]", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.opened, "");
        BastionSkinsManager& m = Skins(11, 100, c.hidden);
        UISkinsDawer& grid = Grid();
        grid.Redraw();
        EXPECT_EQ(Ids(grid), c.ids);
        m.LoadSkins();
        EXPECT_NE(m.buildData.lastBuildSkin, 5) << "the second hidden skin is no target either";
        platform::Destroy(&m.gameObject());
        platform::Destroy(&grid.gameObject());
        world().Step(kFrame);
    }
}

// Skin 11 is the third card of page 1, as 11 / 9 is 1 with 2 left over. The grid still stands on
// page 0 after the redraw, so Select has to turn the page itself.
TEST_F(SkinsGridTest, SelectingASkinOnTheSecondPageOpensItAndMarksOnlyIt) {
    Store("[0,11]", "");
    Skins(15);
    UISkinsDawer& grid = Grid();
    grid.Redraw();
    grid.Select(11);
    EXPECT_EQ(grid.currentPage, 1);
    // Every card is looked at, not just 11, so a mark left behind on an earlier choice fails too.
    for (const auto& item : grid.items) EXPECT_EQ(item->select->activeSelf(), item->ID == 11) << item->ID;
}

// Pressed, an opened skin goes on the bastion (written at once) and any
// other becomes the tower to build, its card marked; the mask shows the
// share built.
TEST_F(SkinsGridTest, ACardsPressPutsOnOrPicksTheTowerToBuild) {
    // Skins 0 and 2 are opened, 1 is the target with nothing laid, and 3 is half done with 250 of
    // the 500 bricks given below.
    Store("[0,2]", R"({"lastBuildSkin":1,"bricksCount":0,"builds":[{"towerID":1,"bricks":0},{"towerID":3,"bricks":250}]})");
    BastionSkinsManager& m = Skins(4, 500);
    SkinsView::SkinViewManager& v = View();
    UISkinsDawer& grid = Grid();
    grid.Redraw();
    UIChangeSkinButton* card3 = Card(grid, 3);
    ASSERT_NE(card3, nullptr);
    // 250 of 500 laid leaves the mask at half its full height. The check on the full size after it
    // rules out a pass by 0 being half of 0.
    EXPECT_FLOAT_EQ(card3->mask->sizeDelta().y, card3->fullMaskSize / 2);
    EXPECT_GT(card3->fullMaskSize, 0);
    EXPECT_TRUE(Card(grid, 1)->buildSelection->activeSelf());

    // Skin 3 is not among the opened ones, so the press picks it as the target. The store is read
    // right after, with no frame between: the choice must be recorded before the press returns.
    card3->ActiveSkin();
    EXPECT_EQ(m.buildData.lastBuildSkin, 3);
    EXPECT_NE(saves->GetString(Prefs::PlayerBuildSkins).find(R"("lastBuildSkin":3)"), std::string::npos);
    ASSERT_TRUE(v.Tower());
    EXPECT_EQ(v.Tower()->gameObject().name, "Tower3 (Clone)");
    // The mark stood on card 1 before the press; it has to leave there as well as appear on 3.
    for (const auto& item : grid.items)
        EXPECT_EQ(static_cast<UIChangeSkinButton*>(item.get())->buildSelection->activeSelf(), item->ID == 3) << item->ID;

    // The counter is shared with the callback, which the save store may keep longer than this
    // scope lasts. It is hooked up after the first press, so it counts from here on.
    const auto writes = std::make_shared<int>(0);
    saves->WhenWritten([writes](bool) { ++*writes; });
    Card(grid, 2)->ActiveSkin();
    world().Step(kFrame);
    EXPECT_EQ(m.CurrentSkin, 2);
    EXPECT_EQ(saves->GetInt(Prefs::BastionSkin), 2);
    EXPECT_EQ(*writes, 1);
}

// The ad's tower is the one being built, given whole for a ticket; nothing
// is offered or taken while that tower is finished.
TEST_F(SkinsGridTest, TheSkinAdGivesTheTowerBeingBuiltOnlyWhileThereIsOne) {
    auto* tickets = Template::Scriptable::TicketsRewardedData::Current();
    ASSERT_NE(tickets, nullptr);
    struct Case {
        const char* name;
        int laid;  // of 100 on the target, skin 1
        bool given;
    } cases[] = {{"half built", 50, true}, {"finished", 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Adds the difference, which brings the count to exactly one whatever the case before
        // left: from 0 it adds 1, from 1 it adds 0.
        tickets->AddTickets(1 - tickets->TicketsCount());
        Store("[0]", Record(1, 0, c.laid));
        BastionSkinsManager& m = Skins(3);
        m.LoadSkins();
        // Set after the load, so both cases aim at skin 1 whichever target the load settled on.
        m.buildData.lastBuildSkin = 1;
        platform::GameObject& holder = world().CreateObject("Offer");
        holder.SetActive(false);
        auto* ad = holder.AddComponent<SkinsAd>();
        ad->rewardedButton.button = holder.AddComponent<platform::Button>();
        holder.SetActive(true);
        world().Step(kFrame);
        EXPECT_EQ(ad->Offered(), c.given);
        // Called even when nothing is offered: the refusal must lie in AddSkin itself and not only
        // in a button that cannot be pressed. For the finished tower the ticket stays and the skin
        // remains unopened.
        ad->AddSkin();
        EXPECT_EQ(m.IsOpened(1), c.given);
        EXPECT_EQ(m.CurrentSkin, c.given ? 1 : 0);
        EXPECT_EQ(tickets->TicketsCount(), c.given ? 0 : 1) << "a ticket pays only for a tower given";
        if (c.given) {
            EXPECT_EQ(saves->GetString(Prefs::OpenedSkins), "[0,1]");
            // With 0 and 1 opened, 2 is the first skin left to build.
            EXPECT_EQ(m.buildData.lastBuildSkin, 2) << "the next tower to build";
        }
        platform::Destroy(&m.gameObject());
        platform::Destroy(&holder);
        world().Step(kFrame);
    }
}

}  // namespace

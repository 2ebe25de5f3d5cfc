// The heroes page and the hero viewer over a catalogue of our own: the
// buttons it makes, what each draws by the roster, the viewer's upgrade and
// choose presses, and the hub's viewer before its scene has loaded.
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/hero_screens.h"
#include "content/tests/lobby_content_fixture.h"
#include "framework/config/config_assets.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/heroes/lobby_hero_viewer.h"
#include "lobby/heroes/lobby_hero_viewer_ui.h"
#include "lobby/heroes/ui_hero_button.h"
#include "lobby/heroes/ui_heroes_window.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/ui_tabs_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace {

using Heroes::HeroesManager;

// Puts a small catalogue of four heroes in place of the game's own, so the expected texts follow
// from numbers written here. A test first makes the roster from saved text, then builds the page
// or loads the viewer that reads it.
class HeroScreensTest : public content_testing::LobbyContentTest {
protected:
    void SetUp() override {
        LobbyContentTest::SetUp();
        catalogue = std::make_shared<HeroesListObject>();
        // The ids are out of numeric order on purpose: a page that sorted its buttons by id would
        // fail the order check.
        for (int id : {4, 1, 7, 2}) {
            auto hero = std::make_shared<Heroes::HeroData>();
            hero->id = id;
            hero->heroName = "Hero " + std::to_string(id);
            hero->prefab = "Hero Hammer";
            // Experience totals, indexed by level and counted from zero, not from the last level.
            // Going from level 1 to 2 needs a total of 5, which is 3 more than level 1's 2; index
            // 3 is the last level.
            hero->levels = {0, 2, 5, 9};
            hero->stats = {{0, 0}, {5, 2}, {10, 4}, {15, 6}};
            catalogue->heroDatas.push_back(hero);
        }
        (void)ConfigAssets::Put(HeroesListObject::kAssetName, catalogue);
    }
    // Writes the saved roster before the manager exists, and keeps its object inactive until
    // allHeroes is set, so that when the manager wakes it finds both. Call it before Page() or
    // showing the viewer, which draw from this roster.
    HeroesManager& Roster(const std::string& text) {
        (void)root->main.saves->SetPref(Prefs::HeroesData, PrefValue(text));
        platform::GameObject& o = world().CreateObject("Heroes");
        o.SetActive(false);
        auto* heroes = o.AddComponent<HeroesManager>();
        heroes->allHeroes = catalogue;
        o.SetActive(true);
        return *heroes;
    }
    // The window is looked up on the page object itself and dereferenced unchecked, so
    // BuildHeroesPage has to put it there.
    SuperWeapons::UIHeroesWindow& Page() {
        platform::Canvas& canvas = platform::ui::CreateCanvas("Lobby", 5);
        platform::RectTransform& page = platform::ui::CreateRect("HeroesPage", canvas.rectTransform(), {}, {1000, 1500});
        auto* tabs = canvas.gameObject().AddComponent<UI::UITabsController>();
        content::BuildHeroesPage(page, *tabs, 0);
        return *page.gameObject().GetComponent<SuperWeapons::UIHeroesWindow>();
    }
    // A missing text gives "-", which keeps it distinct from a text that is present but empty.
    static std::string Text(const platform::Ref<platform::Text>& t) { return t ? t->text() : "-"; }

    std::shared_ptr<HeroesListObject> catalogue;
};

TEST_F(HeroScreensTest, OneButtonPerHeroInCatalogueOrderDrawnByTheRoster) {
    // Hero 1 owned at xp 3, level 0: 3 of 2 gathered, it may go up; hero 7 at
    // its last level; hero 4 and 2 not owned; hero 7 selected.
    Roster(R"({"playerHeroes":[{"id":1,"have":true,"xp":3,"level":0},{"id":7,"have":true,"xp":12,"level":3}],)"
           R"("selectedHeroID":7})");
    SuperWeapons::UIHeroesWindow& page = Page();
    ASSERT_EQ(page.heroButtons.size(), 4u);
    struct Row {
        const char* name;
        bool owned, upgrade, selected;
        const char* level;
        const char* bar;
    };
    // Level texts count from one, so saved level 0 reads "1" and level 3 reads "4". The empty
    // level and bar texts of heroes not owned are placeholders: the loop compares those two only
    // for owned heroes.
    const Row rows[] = {{"Hero 4", false, false, false, "", ""},
                        {"Hero 1", true, true, false, "1", "3/2"},
                        {"Hero 7", true, false, true, "4", "Max"},
                        {"Hero 2", false, false, false, "", ""}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        UI::UIHeroButton& b = *page.heroButtons[i];
        EXPECT_EQ(Text(b.heroName), row.name);
        EXPECT_EQ(b.Owned(), row.owned);
        EXPECT_EQ(b.darker->activeSelf(), !row.owned);
        EXPECT_EQ(b.button->interactable(), row.owned);
        EXPECT_EQ(b.IsCanUpgrade(), row.upgrade);
        EXPECT_EQ(b.isActive->activeSelf(), row.selected);
        if (row.owned) {
            EXPECT_EQ(Text(b.levelText), row.level);
            EXPECT_EQ(Text(b.bar.text), row.bar);
            EXPECT_LE(b.bar.value->sizeDelta().x, b.bar.bar->sizeDelta().x) << "more than the need fills the bar, no further";
        }
    }
    // The upgrade lesson's target: the one button that can, the others closed.
    EXPECT_EQ(page.GetHeroesItemForUpgrade(), page.heroButtons[1]->gameObject().GetComponent<platform::RectTransform>());
    // Hero 7 is owned and the loop above found its button interactable, so it is the lookup of the
    // upgrade target that closed it.
    EXPECT_FALSE(page.heroButtons[2]->button->interactable());
    page.EnableButtons();
    EXPECT_TRUE(page.heroButtons[2]->button->interactable());
}

TEST_F(HeroScreensTest, TheViewerUpgradesOnlyWithTheExperienceAndChoosingToggles) {
    // A selectedHeroID of -1 means no hero is chosen, the same value the second choose press must
    // bring back.
    HeroesManager& heroes = Roster(R"({"playerHeroes":[{"id":1,"have":true,"xp":5,"level":1}],"selectedHeroID":-1})");
    world().scenes().LoadScene(content::kHeroPreviewScene, platform::LoadSceneMode::Additive);
    // The viewer's Instance is read only after a frame has run on the newly loaded scene.
    world().Step(1.0f / 60);
    auto* viewer = HeroesView::Lobby_HeroViewer::Instance.get();
    ASSERT_NE(viewer, nullptr);
    viewer->Show(catalogue->GetHeroShared(1));
    world().Step(1.0f / 60);
    HeroesView::Lobby_HeroViewerUI& ui = *viewer->UI();
    EXPECT_TRUE(viewer->IsHeroViewActive());
    EXPECT_EQ(Text(ui.levelText), "2");
    // Both numbers count from the current level's total: 5 - 2 = 3 gathered, of 5 - 2 = 3 needed
    // for the next level.
    EXPECT_EQ(Text(ui.bar.text), "3/3");
    ASSERT_TRUE(ui.upgradeButton->gameObject().activeSelf());
    int levelUps = 0;
    ui.OnLevelUpPressed.Add([&] { ++levelUps; });
    ui.UpgradeButton();
    EXPECT_EQ(heroes.GetSavedHeroData(1).level, 2);
    EXPECT_EQ(Text(ui.levelText), "3");
    // The total stays 5, which level 2 uses up: 5 - 5 = 0 gathered, of 9 - 5 = 4 needed. That is
    // too little for another upgrade, so the button hides.
    EXPECT_EQ(Text(ui.bar.text), "0/4");
    EXPECT_FALSE(ui.upgradeButton->gameObject().activeSelf());
    // A press the hidden button should not take changes nothing.
    ui.UpgradeButton();
    EXPECT_EQ(heroes.GetSavedHeroData(1).level, 2);
    // Counted after both presses, so the refused one must not raise the event either.
    EXPECT_EQ(levelUps, 1);
    // The round trip through stoi fails on trailing characters, and text that starts with no
    // number throws.
    EXPECT_EQ(Text(ui.powerText), std::to_string(std::stoi(Text(ui.powerText)))) << "a number";

    ui.ChooseButton();
    EXPECT_EQ(heroes.playerHeroesData.selectedHeroID, 1);
    EXPECT_EQ(Text(ui.chooseText), "Selected");
    EXPECT_TRUE(ui.checkMark->activeSelf());
    ui.ChooseButton();
    EXPECT_EQ(heroes.playerHeroesData.selectedHeroID, -1);
    EXPECT_EQ(Text(ui.chooseText), "Choose");
    EXPECT_FALSE(ui.checkMark->activeSelf());

    int hides = 0;
    viewer->OnHide.Add([&] { ++hides; });
    viewer->Hide();
    // The second call comes while the first hide is still under way; OnHide must still fire just
    // once.
    viewer->Hide();
    world().StepSeconds(0.4f);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(viewer->IsHeroViewActive());
    // Listeners last for one showing only, so whoever shows the viewer again has to add theirs
    // again.
    EXPECT_EQ(viewer->OnHide.Count(), 0u) << "emptied after the hide";
}

TEST_F(HeroScreensTest, TheHubOpensNoViewerBeforeItsSceneHasLoaded) {
    (void)Roster(R"({"playerHeroes":[{"id":1,"have":true,"xp":1}]})");
    auto* hub = world().CreateObject("Hub").AddComponent<Lobby::Lobby_UIManager>();
    bool after = false;
    // The preview scene is never loaded in this test, so the hub has no viewer to open: it logs
    // that, keeps no opener and leaves the callback uncalled.
    hub->OpenHeroView(catalogue->GetHeroShared(1), nullptr, [&] { after = true; });
    EXPECT_EQ(hub->HeroOpener(), nullptr);
    EXPECT_TRUE(world().log().Contains("the hero viewer is not loaded yet"));
    EXPECT_FALSE(after);
}

}  // namespace

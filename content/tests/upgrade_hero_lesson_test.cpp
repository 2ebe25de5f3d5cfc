// The upgrade lesson over a whole level with its lobby: started by a reveal's
// close once a hero can go up, led through the magic tab, the heroes page,
// the hero and the viewer's upgrade, not shown again after a restart; left
// half way it gives back what it changed.
#include <string>

#include "content/templates/upgrade_hero_lesson.h"
#include "content/testing/scripted_player.h"
#include "content/tests/fight_fixture.h"
#include "level_ui/counters/ui_counters_widget.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/heroes/lobby_hero_viewer.h"
#include "lobby/heroes/lobby_hero_viewer_ui.h"
#include "lobby/heroes/ui_hero_button.h"
#include "lobby/heroes/ui_heroes_window.h"
#include "lobby/heroes/upgrade_hero_tutorial.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using fight_testing::FightTest;
using fight_testing::GameManager;
using fight_testing::GameStage;
using Keldrath_Game::UI::UIBottomPanel;

// Hero 1 owned, one experience point short of its second level.
constexpr const char* kRoster =
    R"({"playerHeroes":[{"id":1,"have":true,"offerSaw":false,"xp":1,"level":0}],"selectedHeroID":-1,)"
    R"("oneTryHero":{"level":0,"id":0},"levelsHeroOwned":[],"tutorial":false})";

class UpgradeHeroLessonTest : public FightTest {
protected:
    void ToLobby() {
        world().scenes().LoadScene("Level 3");
        ASSERT_TRUE(StepUntil(
            [] {
                auto* hub = Lobby::Lobby_Manager::LobbyUIManager();
                return GameManager::GameStage == GameStage::Lobby && hub && hub->ChestOpener() &&
                       Heroes::HeroesManager::Instance && HeroesView::Lobby_HeroViewer::Instance;
            },
            900));
        world().StepSeconds(0.5f);
    }
    UI::UpgradeHeroTutorial& Lesson() { return *world().FindObjectOfType<UI::UpgradeHeroTutorial>(true); }
    UIBottomPanel& Bar() { return *UIBottomPanel::Instance; }
    Heroes::HeroesManager& Heroes() { return *Heroes::HeroesManager::Instance; }
    // The reveal closes after a chest whose card brought the missing point.
    void RevealBringsTheSecondCard() {
        Heroes().AddXPtoHero(1, 1);
        Lobby::Lobby_Manager::LobbyUIManager()->ChestOpener()->OnChestOpenerClosed.Raise();
    }
    bool HandOn(const platform::RectTransform* target) {
        platform::GameObject* hand = Lesson().hand.get();
        return target && hand && hand->activeInHierarchy() &&
               (hand->transform().position() - target->transform().position()).Magnitude() < 1;
    }
    void Press(const platform::RectTransform& rect) { content::testing::ScriptedPlayer(world()).Tap(rect); }
    platform::RectTransform* Rect(const char* name) {
        platform::GameObject* o = world().Find(name);
        return o ? o->GetComponent<platform::RectTransform>() : nullptr;
    }
    void Start() {
        saves().SetPref(Prefs::CompletedLevels, 7);
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        saves().SetPref(Prefs::HeroesData, std::string(kRoster));
        ToLobby();
        ASSERT_NE(world().FindObjectOfType<UI::UpgradeHeroTutorial>(true), nullptr);
        ASSERT_TRUE(UIBottomPanel::Instance && Bar().canvas);
        // Nothing can go up yet: a closing reveal changes nothing.
        Lobby::Lobby_Manager::LobbyUIManager()->ChestOpener()->OnChestOpenerClosed.Raise();
        ASSERT_FALSE(Lesson().IsRunning());
        barOrder = Bar().canvas->sortingOrder;
        plus = world().Find("Plus");
        ASSERT_TRUE(plus);
        RevealBringsTheSecondCard();
        ASSERT_TRUE(Lesson().IsRunning());
    }
    // The lesson has let go of everything it changed.
    void ExpectGivenBack() {
        EXPECT_FALSE(Lesson().IsRunning());
        EXPECT_EQ(Bar().canvas->sortingOrder, barOrder);
        EXPECT_FALSE(Lesson().hand->activeSelf());
        EXPECT_FALSE(Lesson().background->gameObject().activeSelf());
        for (auto& b : Lesson().bottomPanelButtons) EXPECT_EQ(b->GetComponent<platform::Canvas>(), nullptr);
        for (auto& b : Lesson().heroesWindow->heroButtons)
            if (b->Owned()) EXPECT_TRUE(b->button->interactable());
        if (auto* ui = HeroesView::Lobby_HeroViewer::Instance->UI()) EXPECT_TRUE(ui->backButton->interactable());
        EXPECT_TRUE(plus && plus->activeInHierarchy()) << "the counters' + shows again";
    }

    int barOrder = 0;
    platform::Ref<platform::GameObject> plus;
};

TEST_F(UpgradeHeroLessonTest, ARevealsSecondCardLeadsThroughTheUpgradeAndItIsNotShownAgain) {
    Start();
    EXPECT_EQ(Bar().ActiveTabIndex(), UIBottomPanel::BATTLE_INDEX);
    EXPECT_TRUE(Heroes().IsTutorialViewed()) << "marked as it starts";
    world().StepSeconds(UI::UpgradeHeroTutorial::kPause + UI::UpgradeHeroTutorial::kDimIn + 0.1f);
    EXPECT_NEAR(Lesson().background->color.a, UI::UpgradeHeroTutorial::kDimAlpha, 0.01f);
    EXPECT_EQ(Bar().canvas->sortingOrder, barOrder + UI::UpgradeHeroTutorial::kLift);
    EXPECT_FALSE(plus->activeInHierarchy()) << "the counters' + hidden";
    ASSERT_TRUE(HandOn(Lesson().magicButton.get()));

    // The lifted tab bar takes the press through the dimming.
    Press(*Lesson().magicButton);
    EXPECT_EQ(Bar().ActiveTabIndex(), UIBottomPanel::MAGIC_INDEX);
    world().StepSeconds(UI::UpgradeHeroTutorial::kDimOut + UI::UpgradeHeroTutorial::kPause + 0.1f);
    EXPECT_FALSE(Lesson().background->gameObject().activeSelf());
    ASSERT_TRUE(Lesson().heroesButton);
    Press(*Lesson().heroesButton);
    world().StepSeconds(0.2f);
    SuperWeapons::UIHeroesWindow& page = *Lesson().heroesWindow;
    platform::RectTransform* hero = page.heroButtons[0]->gameObject().GetComponent<platform::RectTransform>();
    ASSERT_TRUE(HandOn(hero)) << "the hero that can go up";
    for (std::size_t i = 1; i < page.heroButtons.size(); ++i) EXPECT_FALSE(page.heroButtons[i]->button->interactable());

    Press(*hero);
    world().StepSeconds(0.2f);
    HeroesView::Lobby_HeroViewer& viewer = *HeroesView::Lobby_HeroViewer::Instance;
    ASSERT_TRUE(viewer.IsHeroViewActive());
    ASSERT_TRUE(HandOn(viewer.UI()->UpgradeButtonRect()));
    EXPECT_FALSE(viewer.UI()->backButton->interactable()) << "no way back before the upgrade";
    Press(*viewer.UI()->UpgradeButtonRect());
    world().StepSeconds(0.2f);
    EXPECT_EQ(Heroes().GetSavedHeroData(1).level, 1);
    ExpectGivenBack();
    EXPECT_NE(saves().GetString(Prefs::HeroesData).find(R"("tutorial":true)"), std::string::npos);

    // A later start with another upgrade possible: the lesson was seen.
    Heroes().AddXPtoHero(1, 10);
    Restart();
    ToLobby();
    world().StepSeconds(1);
    EXPECT_FALSE(Lesson().IsRunning());
}

// Left half way, on the heroes page or in the viewer with nothing left to
// upgrade: the bar comes down, the + and the buttons come back.
TEST_F(UpgradeHeroLessonTest, LeftHalfWayItGivesBackWhatItChanged) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "the upgrade taken before the viewer opened" : "the bar pressed away");
        if (inViewer) Restart();
        Start();
        world().StepSeconds(1.3f);
        Press(*Lesson().magicButton);
        world().StepSeconds(1);
        if (!inViewer) {
            Press(*Rect("BattleTab"));
            world().StepSeconds(0.2f);
        } else {
            Heroes().AddLevelToHero(1);
            Press(*Lesson().heroesWindow->heroButtons[0]->gameObject().GetComponent<platform::RectTransform>());
            world().StepSeconds(0.3f);
            EXPECT_TRUE(HeroesView::Lobby_HeroViewer::Instance->IsHeroViewActive());
        }
        ExpectGivenBack();
    }
}

// At a later start (not the launch's first) an upgrade already possible
// starts the lesson once the lobby and its reveal are there.
TEST_F(UpgradeHeroLessonTest, ALaterStartWithAnUpgradePossibleRunsItAtOnce) {
    UI::UpgradeHeroTutorial::isFirstEnter = true;
    saves().SetPref(Prefs::CompletedLevels, 7);
    saves().SetPref(Prefs::MapOpenTutorShowed, true);
    saves().SetPref(Prefs::HeroesData, std::string(kRoster).replace(std::string(kRoster).find("\"xp\":1"), 6, "\"xp\":2"));
    ToLobby();
    EXPECT_TRUE(Lesson().IsRunning());
}

}  // namespace

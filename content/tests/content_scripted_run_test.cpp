// A whole first level driven only through the screen: boot, the start button
// pressed by a pointer, the battle, the win and the next level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/merge/merger.h"
#include "battle/units/arrowman.h"
#include "content/game_content.h"
#include "content/templates/level_canvas.h"
#include "content/tests/win_screen.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/controls/ui_buttons.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "services/consent/gdpr_window_controller.h"
#include "services/consent/user_consent_manager.h"

namespace {

using Template::CameraFollow;
using Template::Managers::GameManager;
using Template::Managers::GameStage;
using Template::Managers::LevelManager;

constexpr float kFrame = 1.0f / 60;

class ContentScriptedRunTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::RegisterGameContent(world());
    }

    std::string ActiveScene() {
        auto* s = world().scenes().GetActiveScene();
        return s ? s->name() : std::string();
    }
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames && !pred(); ++i) world().Step(kFrame);
        return pred();
    }
    // A tap at the centre of `rect`: pressed one frame, released the next.
    void Tap(const platform::RectTransform& rect) {
        platform::Input& input = world().input();
        input.SetPointer(platform::ui::ScreenCenter(rect));
        input.PressPointer();
        world().Step(kFrame);
        input.ReleasePointer();
        world().Step(kFrame);
    }
    platform::GameObject* StartButton() {
        platform::Canvas* canvas = GameManager::Canvas.get();
        if (!canvas) return nullptr;
        platform::Transform* t = canvas->transform().Find(content::kStartButtonName);
        return t ? &t->gameObject() : nullptr;
    }
};

TEST_F(ContentScriptedRunTest, BootStartWinAndNextLevelThroughTheScreen) {
    // Past the first level's lessons, so its board is on.
    Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::TutorEnd, true);
    world().scenes().LoadScene(content::kBootScene);
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Level 1"; }, 600));
    // A first start: the consent window is accepted through the screen.
    ASSERT_TRUE(StepUntil([] { return UCM::UserConsentManager::Instance().Window() != nullptr; }, 120));
    Tap(*UCM::UserConsentManager::Instance().Window()->acceptButton->gameObject().GetComponent<platform::RectTransform>());
    ASSERT_TRUE(StepUntil([] { return UCM::UserConsentManager::Instance().FlowFinished(); }, 120));
    EXPECT_TRUE(UCM::UserConsentManager::Instance().GdprConsent());
    // The merge phase waits for the start button.
    ASSERT_TRUE(StepUntil([] { return GameManager::GameStage == GameStage::StartWait; }, 120));
    world().StepSeconds(1.0f);
    EXPECT_EQ(GameManager::GameStage, GameStage::StartWait);

    LevelManager* level = GameManager::CurrentLevel.get();
    ASSERT_NE(level, nullptr);
    platform::GameObject* start = StartButton();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->activeInHierarchy());
    auto* board = Keldrath_Game::Merger::Instance.get();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->enabled());

    // The buy and storage buttons belong to the merge phase: they go with the
    // start button (the storage button shows once the storage holds archers).
    std::vector<platform::GameObject*> mergeButtons;
    for (const char* name : {content::kBuyButtonName, content::kStorageButtonName}) {
        platform::Transform* t = GameManager::Canvas->transform().Find(name);
        ASSERT_NE(t, nullptr) << name;
        mergeButtons.push_back(&t->gameObject());
    }
    EXPECT_TRUE(mergeButtons.front()->activeInHierarchy());

    Tap(*start->GetComponent<platform::RectTransform>());
    for (platform::GameObject* button : mergeButtons) EXPECT_FALSE(button->activeInHierarchy()) << button->name;
    // The release frame took the click: the stage moves at once, the level's own stage a frame later.
    EXPECT_EQ(GameManager::GameStage, GameStage::Game);
    EXPECT_EQ(level->gameStage, LevelManager::GameStage::Merge);
    world().Step(kFrame);
    EXPECT_EQ(level->gameStage, LevelManager::GameStage::Game);
    EXPECT_FALSE(board->enabled());
    EXPECT_FALSE(start->activeSelf());
    auto& enemies = *Keldrath_Game::Gameplay::Bastion::Of(level->Enemy())->GetMans();
    const std::size_t enemyCount = enemies.Arrowmans.size();
    EXPECT_GT(enemyCount, 0u);
    EXPECT_FALSE(
        Keldrath_Game::Gameplay::Bastion::Of(level->Player())->GetMans()->Arrowmans.empty());
    ASSERT_NE(CameraFollow::Instance.get(), nullptr);
    EXPECT_EQ(CameraFollow::Instance->GetMode(), CameraFollow::CameraMode::PlayerGlobalView);
    world().StepSeconds(1.1f);
    EXPECT_EQ(CameraFollow::Instance->GetMode(), CameraFollow::CameraMode::Player);

    // Pressed again (a tutorial or a double tap): the armies are not collected twice.
    auto* controls = GameManager::Canvas->GetComponent<Keldrath_Game::UI::UIButtons>();
    ASSERT_NE(controls, nullptr);
    controls->StartGame();
    EXPECT_EQ(enemies.Arrowmans.size(), enemyCount);

    // The volleys come with the battle; the enemy side falls by script.
    while (!enemies.Arrowmans.empty()) enemies.RemoveMan(enemies.Arrowmans.back().get());
    auto* screens = Template::Managers::UIManager::Instance.get();
    ASSERT_NE(screens, nullptr);
    ASSERT_TRUE(content_testing::StepToNext(
        world(), *screens, [&](const platform::RectTransform& r) { Tap(r); }, 900));
    EXPECT_EQ(GameManager::GameStage, GameStage::EndWait);
    EXPECT_TRUE(GameManager::Instance->lastSendedData.Result());

    Tap(*screens->nextBtn->gameObject().GetComponent<platform::RectTransform>());
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Level 2"; }, 600));
    auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
    EXPECT_EQ(saves.GetInt(Prefs::CompletedLevels), 2);
    EXPECT_EQ(GameManager::currentLevelNumber, 2);
    // The new level waits at its own start button again.
    ASSERT_TRUE(StepUntil([] { return GameManager::GameStage == GameStage::StartWait; }, 120));
    ASSERT_NE(StartButton(), nullptr);
    EXPECT_TRUE(StartButton()->activeInHierarchy());
}

}  // namespace

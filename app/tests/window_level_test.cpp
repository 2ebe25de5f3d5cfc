// The real first level in a window: it is drawn, and a click sent through the
// window system presses the start button as a finger would.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/game_content.h"
#include "content/templates/level_canvas.h"
#include "framework/flow/game_manager.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/window/tests/window_fixture.h"

namespace {

using Template::Managers::GameManager;
using Template::Managers::GameStage;

class WindowLevelTest : public platform::testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        content::RegisterGameContent(world());
    }
    template <class Pred>
    bool FramesUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames && !pred(); ++i) Frame();
        return pred();
    }
    std::string ActiveScene() {
        auto* s = world().scenes().GetActiveScene();
        return s ? s->name() : std::string();
    }
};

TEST_F(WindowLevelTest, FirstLevelIsDrawnAndAClickOnStartBeginsTheFight) {
    OpenWindow(540, 960);
    world().scenes().LoadScene(content::kBootScene);
    ASSERT_TRUE(FramesUntil([&] { return ActiveScene() == "Level 1"; }, 600));
    ASSERT_TRUE(FramesUntil([] { return GameManager::GameStage == GameStage::StartWait; }, 120));
    for (int i = 0; i < 10; ++i) Frame();

    // Not one flat colour: the board, the armies and the UI show.
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < picture_.rgba.size() && colours.size() < 50; i += 4 * 97)
        colours.insert(picture_.rgba[i] | picture_.rgba[i + 1] << 8 | picture_.rgba[i + 2] << 16);
    EXPECT_GE(colours.size(), 8u);

    platform::Canvas* canvas = GameManager::Canvas.get();
    ASSERT_NE(canvas, nullptr);
    platform::Transform* start = canvas->transform().Find(content::kStartButtonName);
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->gameObject().activeInHierarchy());
    const platform::Vector2 at = platform::ui::ScreenCenter(*start->gameObject().GetComponent<platform::RectTransform>());
    PushClick(at, true);
    Frame();
    EXPECT_EQ(GameManager::GameStage, GameStage::StartWait);
    PushClick(at, false);
    ASSERT_TRUE(FramesUntil([] { return GameManager::GameStage == GameStage::Game; }, 3));
    Frame();
    EXPECT_FALSE(start->gameObject().activeSelf());
}

}  // namespace

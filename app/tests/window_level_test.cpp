// The real first level in a window: it is drawn, and a click sent through the
// window system presses the start button as a finger would.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "content/game_content.h"
#include "app/tests/window_saves.h"
#include "content/templates/level_canvas.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/window/png_file.h"
#include "platform/window/tests/window_fixture.h"

namespace {

using Template::Managers::GameManager;
using Template::Managers::GameStage;

class WindowLevelTest : public platform::testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A returning player: the first start's consent window is not in the
        // way, and the first level waits for its start button (no lesson).
        window_testing::BootFromSave(world_, dataDir_, "returning");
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
    // The fader lifts from the screen.
    for (int i = 0; i < 120; ++i) Frame();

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

namespace {

// Runs a command; its exit status and what it wrote to stderr.
int RunExe(const std::string& command, std::string& err) {
    const auto errFile = std::filesystem::temp_directory_path() / ("keldrath_window_err_" + std::to_string(::getpid()));
    const std::string cmd = command + " >/dev/null 2>" + errFile.string();
    const int status = std::system(cmd.c_str());
    std::ifstream in(errFile);
    std::ostringstream text;
    text << in.rdbuf();
    err = text.str();
    std::filesystem::remove(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WindowExecutableTest, NoDisplayIsOneLineAndStatusOne) {
    const auto data = std::filesystem::temp_directory_path() / ("keldrath_window_exe_" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    std::string err;
    // SDL's off-screen driver stands in for a machine without a display. The
    // statuses are what is tested here: the leak checker stays out of the child.
    const int status = RunExe("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " + std::string(KELDRATH_EXE) +
                                  " --window --frames 5 --quiet --data-dir " + data.string(),
                              err);
    EXPECT_EQ(status, 1) << err;
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    // A picture needs no display: the off-screen surface takes it.
    const auto shot = data / "shot.png";
    const int shotStatus = RunExe("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " +
                                      std::string(KELDRATH_EXE) + " --screenshot " + shot.string() +
                                      " --frames 30 --quiet --data-dir " + data.string(),
                                  err);
    if (shotStatus == 1 && err.find("cannot open the window") != std::string::npos)
        GTEST_SKIP() << "no off-screen GL here: " << err;
    EXPECT_EQ(shotStatus, 0) << err;
    platform::Picture picture;
    std::string error;
    EXPECT_TRUE(platform::ReadPng(shot, picture, error)) << error;
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);
    std::filesystem::remove_all(data);
}

}  // namespace

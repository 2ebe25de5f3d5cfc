// Every screen a person meets, drawn in the window at an upright phone's
// size, on its side and at the smallest window: each visible text reads on
// what is drawn under it and is 12 px or more, each control shows a caption
// or an icon, and nothing lies outside the window. With KELDRATH_SCREENS_DIR
// set, the upright picture of each screen is written there (scripts/screens).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "content/game_content.h"
#include "content/scenes/dev_panel.h"
#include "content/templates/level_canvas.h"
#include "content/ui_look.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/controls/ui_back_key.h"
#include "level_ui/level_end/ui_roulette_chance.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/level_manager.h"
#include "content/templates/tap_tutors.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/math/contrast.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/window/png_file.h"
#include "platform/window/tests/window_fixture.h"
#include "services/tests/consent_answers.h"

namespace {

using Template::Managers::GameManager;
using Template::Managers::GameStage;

struct Box {
    float x0, y0, x1, y1;
};

class WindowScreensTest : public platform::testing::WindowTest {
protected:
    void Boot(bool returning) {
        if (returning) services_testing::StoreConsentAnswers(world());
        content::RegisterGameContent(world());
        auto data = Template::Scriptable::GameDataObject::GetData();
        if (returning) data->main.saves->SetPref(Prefs::TutorEnd, true);
        data->devBuild = dev_;
    }
    template <class Pred>
    bool FramesUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames && !pred(); ++i) Frame();
        return pred();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The first level, past the fader, waiting for its start button.
    void ToMergePhase() {
        world().scenes().LoadScene(content::kBootScene);
        ASSERT_TRUE(FramesUntil([] { return GameManager::GameStage == GameStage::StartWait; }, 900));
        Frames(120);
    }
    void StartFight() {
        platform::Transform* start = Find(content::kStartButtonName);
        ASSERT_NE(start, nullptr);
        Click(*start);
        ASSERT_TRUE(FramesUntil([] { return GameManager::GameStage == GameStage::Game; }, 10));
        Frames(150);
    }
    platform::Transform* Find(const char* path) {
        platform::Canvas* canvas = GameManager::Canvas.get();
        return canvas ? canvas->transform().Find(path) : nullptr;
    }
    void Click(platform::Transform& t) {
        const platform::Vector2 at = platform::ui::ScreenCenter(*t.gameObject().GetComponent<platform::RectTransform>());
        PushClick(at, true);
        Frame();
        PushClick(at, false);
        Frame();
    }
    void Key(SDL_Keycode key) {
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.windowID = SDL_GetWindowID(window_->handle());
            e.key.keysym.sym = key;
            e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
            Frame();
        }
    }
    // The pointer moved with the left button held, as the window system sends it.
    void PushDrag(platform::Vector2 p) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_->handle(), &ww, &wh);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window_->handle());
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = static_cast<int>(p.x * static_cast<float>(ww) / static_cast<float>(window_->width()));
        e.motion.y = static_cast<int>((static_cast<float>(window_->height()) - p.y) * static_cast<float>(wh) /
                                      static_cast<float>(window_->height()));
        SDL_PushEvent(&e);
    }
    void Resize(int w, int h) {
        SDL_SetWindowSize(window_->handle(), w, h);
        Frames(3);
    }

    static Box ScreenBox(const platform::RectTransform& rt) {
        const auto c = rt.GetWorldCorners();
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& p : c) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
        return b;
    }
    static bool Shown(const platform::Graphic& g) {
        return g.gameObject().activeInHierarchy() && g.enabled() && g.displayedColor().a > 0.05f && g.canvas() &&
               g.canvas()->enabled();
    }
    // The colour most of the rectangle shows: what the text is written on.
    platform::Color Under(const Box& b) const {
        std::map<std::uint32_t, int> counts;
        const int x0 = std::max(0, static_cast<int>(b.x0)), x1 = std::min(picture_.width - 1, static_cast<int>(b.x1));
        const int y0 = std::max(0, static_cast<int>(b.y0)), y1 = std::min(picture_.height - 1, static_cast<int>(b.y1));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const std::uint8_t* p = Pixel(static_cast<float>(x), static_cast<float>(y));
                ++counts[p[0] | p[1] << 8 | p[2] << 16];
            }
        std::uint32_t best = 0;
        int most = -1;
        for (const auto& [c, n] : counts)
            if (n > most) best = c, most = n;
        return {(best & 0xFF) / 255.0f, (best >> 8 & 0xFF) / 255.0f, (best >> 16 & 0xFF) / 255.0f, 1};
    }
    bool ShowsColour(const Box& b, const platform::Color& c) const {
        const int x0 = std::max(0, static_cast<int>(b.x0)), x1 = std::min(picture_.width - 1, static_cast<int>(b.x1));
        const int y0 = std::max(0, static_cast<int>(b.y0)), y1 = std::min(picture_.height - 1, static_cast<int>(b.y1));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const std::uint8_t* p = Pixel(static_cast<float>(x), static_cast<float>(y));
                if (std::abs(p[0] - c.r * 255) < 24 && std::abs(p[1] - c.g * 255) < 24 && std::abs(p[2] - c.b * 255) < 24)
                    return true;
            }
        return false;
    }

    static int Order(const platform::Graphic& g) {
        // The nearest canvas that sorts on its own, else the root canvas.
        int order = 0;
        for (const platform::Transform* t = &g.transform(); t; t = t->parent())
            if (const auto* c = t->gameObject().GetComponent<platform::Canvas>(); c && c->enabled()) {
                order = c->sortingOrder;
                if (c->overrideSorting) break;
            }
        return order;
    }
    // An image of a higher canvas lies over the text's middle.
    bool Covered(const platform::Text& t, const Box& b) {
        const float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
        for (platform::Image* i : world().FindObjectsOfType<platform::Image>()) {
            if (!Shown(*i) || i->displayedColor().a < 0.3f || Order(*i) <= Order(t) || !i->rectTransform()) continue;
            const Box o = ScreenBox(*i->rectTransform());
            if (cx >= o.x0 && cx <= o.x1 && cy >= o.y0 && cy <= o.y1) return true;
        }
        return false;
    }

    // The checks of one screen at the window's present size.
    void CheckScreen(const std::string& screen) {
        const float w = static_cast<float>(window_->width()), h = static_cast<float>(window_->height());
        const std::string at = screen + " at " + std::to_string(window_->width()) + "x" + std::to_string(window_->height());
        int texts = 0;
        for (platform::Text* t : world().FindObjectsOfType<platform::Text>()) {
            if (!Shown(*t) || t->text().empty() || !t->rectTransform()) continue;
            const Box b = ScreenBox(*t->rectTransform());
            const float scale = t->rectTransform()->rect().width > 0 ? (b.x1 - b.x0) / t->rectTransform()->rect().width : 1;
            const std::string name = at + ": text \"" + t->text() + "\" (" + t->gameObject().name + ")";
            EXPECT_GE(t->fontSize * scale, 11.5f) << name;
            EXPECT_TRUE(b.x0 >= -1 && b.y0 >= -1 && b.x1 <= w + 1 && b.y1 <= h + 1) << name << " leaves the window";
            const platform::Color colour = platform::Over(t->displayedColor(), platform::Color::Black());
            // A text drawn under another screen (a popup's shade) is not what the player reads now.
            if (!ShowsColour(b, colour) || Covered(*t, b)) continue;
            ++texts;
            EXPECT_GE(platform::ContrastRatio(colour, Under(b)), platform::kReadableContrast)
                << name << " colour " << colour.ToHexRGB() << " on " << Under(b).ToHexRGB();
        }
        EXPECT_GT(texts, 0) << at;
        for (platform::Button* button : world().FindObjectsOfType<platform::Button>()) {
            const auto* g = button->targetGraphic.get();
            if (!g || !Shown(*g)) continue;
            const std::string name = at + ": button " + button->gameObject().name;
            bool marked = false;
            for (const auto* t : button->gameObject().GetComponentsInChildren<platform::Text>())
                marked = marked || (Shown(*t) && !t->text().empty());
            for (const auto* i : button->gameObject().GetComponentsInChildren<platform::Image>())
                marked = marked || (i != g && Shown(*i));
            EXPECT_TRUE(marked) << name << " shows no caption or icon";
            const Box b = ScreenBox(*button->gameObject().GetComponent<platform::RectTransform>());
            EXPECT_TRUE(b.x0 >= -1 && b.y0 >= -1 && b.x1 <= w + 1 && b.y1 <= h + 1) << name << " leaves the window";
        }
    }
    // The checks at the three sizes, and the upright picture when asked for.
    void CheckAllSizes(const std::string& screen) {
        for (const auto& [w, h] : {std::pair{960, 540}, std::pair{content::look::kMinWindowWidth, content::look::kMinWindowHeight},
                                   std::pair{540, 960}}) {
            Resize(w, h);
            CheckScreen(screen);
        }
        if (const char* dir = std::getenv("KELDRATH_SCREENS_DIR")) {
            std::string error;
            EXPECT_TRUE(platform::WritePng(std::filesystem::path(dir) / (screen + ".png"), picture_, error)) << error;
        }
    }

    bool dev_ = false;
};

TEST_F(WindowScreensTest, Consent) {
    OpenWindow(540, 960);
    Boot(false);
    world().scenes().LoadScene(content::kBootScene);
    Frames(150);
    CheckAllSizes("consent");
}

TEST_F(WindowScreensTest, MergePhase) {
    OpenWindow(540, 960);
    Boot(true);
    ToMergePhase();
    CheckAllSizes("merge");
}

TEST_F(WindowScreensTest, WinWithRoulette) {
    OpenWindow(540, 960);
    Boot(true);
    ToMergePhase();
    StartFight();
    Template::Managers::UIManager::Instance->Win();
    Frames(300);
    CheckAllSizes("win");
}

TEST_F(WindowScreensTest, Lose) {
    OpenWindow(540, 960);
    Boot(true);
    ToMergePhase();
    StartFight();
    Template::Managers::UIManager::Instance->Loose();
    Frames(180);
    CheckAllSizes("lose");
}

TEST_F(WindowScreensTest, OptionsOpenAndCloseWithEscape) {
    OpenWindow(540, 960);
    Boot(true);
    ToMergePhase();
    platform::Transform* options = Find("OptionsWindow");
    ASSERT_NE(options, nullptr);
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(options->gameObject().activeSelf());
    EXPECT_EQ(world().time().timeScale, 0);
    CheckAllSizes("options");
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(options->gameObject().activeSelf());
    EXPECT_EQ(world().time().timeScale, 1);
}

TEST_F(WindowScreensTest, DeveloperPanel) {
    dev_ = true;
    OpenWindow(540, 960);
    Boot(true);
    ToMergePhase();
    platform::GameObject* canvas = world().Find(content::kDevCanvasName);
    ASSERT_NE(canvas, nullptr);
    platform::Transform* open = canvas->transform().Find(content::kDevButtonName);
    ASSERT_NE(open, nullptr);
    Click(*open);
    platform::Transform* panel = canvas->transform().Find(content::kDevPanelName);
    ASSERT_TRUE(panel && panel->gameObject().activeSelf());
    CheckAllSizes("dev_panel");
}

TEST_F(WindowScreensTest, Aiming) {
    OpenWindow(540, 960);
    Boot(true);
    ToMergePhase();
    StartFight();
    ASSERT_TRUE(FramesUntil([] {
        auto* level = GameManager::CurrentLevel.get();
        auto* follow = Template::CameraFollow::Instance.get();
        return level && follow && level->turn == Template::Managers::LevelManager::Turn::Player &&
               follow->GetMode() == Template::CameraFollow::CameraMode::Player;
    }, 60 * 20));
    // Pulled back down and away from the enemy, from the screen's middle.
    const platform::Vector2 from{300, 500};
    PushClick(from, true);
    Frame();
    PushDrag(from + platform::Vector2{-130, -100});
    Frames(60);
    CheckAllSizes("aiming");
    PushClick(from + platform::Vector2{-130, -100}, false);
    Frame();
}

TEST_F(WindowScreensTest, KeyRoom) {
    OpenWindow(540, 960);
    Boot(true);
    (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::KeysCount, 3);
    ToMergePhase();
    StartFight();
    auto* ui = Template::Managers::UIManager::Instance.get();
    ui->winUI->GetComponentInChildren<Keldrath_Game::UI::UIRouletteChance>(true)->chance = 0;
    ui->Win();
    ASSERT_TRUE(FramesUntil([&] { return ui->nextBtn && ui->nextBtn->gameObject().activeInHierarchy(); }, 600));
    Frames(30);
    ui->nextBtn->onClick.Invoke();
    ASSERT_TRUE(ui->chestWindow && ui->chestWindow->activeSelf());
    Frames(90);
    CheckAllSizes("key_room");
}

// The window a lesson opens over the level when a feature unlocks.
TEST_F(WindowScreensTest, LessonWindow) {
    OpenWindow(540, 960);
    Boot(true);
    ToMergePhase();
    platform::Transform* lesson = Find(content::kMapOpenWindowName);
    ASSERT_NE(lesson, nullptr);
    lesson->gameObject().SetActive(true);
    Frames(60);
    CheckAllSizes("lesson");
}

}  // namespace

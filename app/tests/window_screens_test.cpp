// Every screen a person meets, drawn in the window at an upright phone's
// size, on its side and at the smallest window: each visible text reads on
// what is drawn under it and is 12 px or more, each control shows a caption
// or an icon, and nothing lies outside the window. With KELDRATH_SCREENS_DIR
// set, the upright picture of each screen is written there (scripts/screens).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "arena/match/arena_game_manager.h"
#include "arena/match/matchmaking_window.h"
#include "arena/data/arena_data_controller.h"
#include "arena/match/arena_match_launch.h"
#include "arena/match/ui_arena_cross_scene_move.h"
#include "arena/view/arena_view_manager.h"
#include "arena/view/get_arena_item_chest_animate_window.h"
#include "arena/view/arena_view_next_legue_screen.h"
#include "arena/board/on_merge_arena_equip_overlay.h"
#include "arena/view/arena_view_enter_name.h"
#include "arena/view/arena_view_tutorial_equip.h"
#include "arena/view/arena_view_ui_manager.h"
#include "platform/json/json.h"
#include "battle/bastion/aim_drag.h"
#include "battle/bastion/battle_time_out.h"
#include "battle/bastion/player_bastion.h"
#include "app/tests/window_saves.h"
#include "battle/merge/board_cells.h"
#include "battle/merge/merger.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_boss_dragon.h"
#include "boss/boss_gameplay_boss_dragon_ball.h"
#include "boss/boss_gameplay_boss_hp_bar.h"
#include "boss/boss_gameplay_boss_laser_man.h"
#include "boss/boss_gameplay_camera_controller.h"
#include "boss/boss_gameplay_laser.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_player.h"
#include "boss/boss_gameplay_ui_manager.h"
#include "content/scenes/boss_scene.h"
#include "framework/config/e_unit_nation.h"
#include "content/game_content.h"
#include "content/palette.h"
#include "content/templates/board_look.h"
#include "content/testing/scripted_player.h"
#include "content/scenes/battle_pass_window.h"
#include "content/scenes/glory_road_window.h"
#include "lobby/tracks/lobby_buy_battle_pass_window.h"
#include "lobby/tracks/lobby_ui_battle_pass_window.h"
#include "lobby/ui/ui_tabs_controller.h"
#include "content/scenes/income_chest_window.h"
#include "content/scenes/quests_window.h"
#include "content/templates/missions_window.h"
#include "content/scenes/time_chests_window.h"
#include "lobby/tracks/lobby_ui_glory_road_window.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/chest/lobby_ui_time_chests_window.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/income/lobby_coins_manager.h"
#include "lobby/income/lobby_ui_chest_window.h"
#include "lobby/lobby_manager.h"
#include "lobby/missions/daily_missions.h"
#include "lobby/missions/ui_chest.h"
#include "lobby/missions/ui_daily_missions.h"
#include "lobby/quests/lobby_quest_item.h"
#include "lobby/quests/lobby_quests_window.h"
#include "lobby/quests/ui_quests_popups.h"
#include "lobby/quests/quest_events_service.h"
#include "lobby/quests/quests_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "shop/offers/ui_launch_offer_pack_chest.h"
#include "shop/preview/ui_shop_offer_preview_window.h"
#include "shop/offers/ui_launch_offer_vip_sub.h"
#include "shop/window/ui_shop_congrats_window.h"
#include "shop/window/ui_shop_containers.h"
#include "shop/window/ui_shop_get_reward_window.h"
#include "shop/window/ui_shop_heroes_container.h"
#include "shop/window/ui_shop_no_ads_container.h"
#include "shop/window/ui_shop_premium_pack_container.h"
#include "shop/window/ui_shop_vip_subscription_container.h"
#include "shop/window/ui_shop_vip_subscription_detail_window.h"
#include "shop/window/ui_shop_window.h"
#include "shop/lobby_buttons/vip_chest_button.h"
#include "shop/lobby_buttons/lobby_offer_buttons.h"
#include "shop/offers/ui_launch_offer.h"
#include "platform/io/clock.h"
#include "platform/ui/canvas_scaler.h"
#include "lobby/chest/lobby_ui_chest_opener_reward_spawner.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "content/scenes/dev_panel.h"
#include "content/templates/level_canvas.h"
#include "content/ui_look.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/controls/ui_back_key.h"
#include "level_ui/level_end/ui_roulette_chance.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/level_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "content/templates/tap_tutors.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/math/contrast.h"
#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/window/png_file.h"
#include "platform/window/tests/window_fixture.h"
#include "lobby/heroes/heroes_manager.h"
#include "framework/tests/lobby_pass.h"
#include "shop/offers/ui_hero_window.h"
#include "lobby/heroes/lobby_hero_viewer.h"
#include "lobby/skins/skin_view_manager.h"
#include "lobby/heroes/upgrade_hero_tutorial.h"
#include "shop/store/in_app_products_list.h"
#include "world_map/input/map_interactive.h"
#include "world_map/manager/map_manager.h"
#include "world_map/screens/map_attack_region_button_ui.h"
#include "world_map/screens/map_ui_manager.h"

namespace {

using Template::Managers::GameManager;
using Template::Managers::GameStage;

struct Box {
    float x0, y0, x1, y1;
};

class WindowScreensTest : public platform::testing::WindowTest {
protected:
    // The game in a window over a data folder holding the saves kept under
    // tests/saves/<save> (none: a new player's first start).
    void Open(const char* save) {
        if (save) window_testing::BootFromSave(world_, dataDir_, save);
        OpenWindow(540, 960);
        content::RegisterGameContent(world());
        Template::Scriptable::GameDataObject::GetData()->devBuild = dev_;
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
    // The same from six completed levels on, where the level opens in the
    // lobby; from seven on, the run's launch offer covers it and is closed
    // unless the test looks at it.
    void ToLobby(bool closeLaunchOffer = true) {
        world().scenes().LoadScene(content::kBootScene);
        ASSERT_TRUE(FramesUntil([] { return GameManager::GameStage == GameStage::Lobby && Lobby::Lobby_Manager::Instance; }, 900));
        Frames(120);
        if (closeLaunchOffer) CloseLaunchOffer();
    }
    UI_LaunchOffer_PackUI* ShownLaunchOffer() {
        for (auto* o : world().FindObjectsOfType<UI_LaunchOffer_PackUI>())
            if (o->gameObject().activeInHierarchy()) return o;
        return nullptr;
    }
    void CloseLaunchOffer() {
        if (UI_LaunchOffer_PackUI* offer = ShownLaunchOffer()) {
            Click(offer->_closeButton->transform());
            Frames(30);
            EXPECT_FALSE(offer->gameObject().activeSelf());
        }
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

    // Where the rectangle lies in the window's pixels; a world-space canvas's
    // as the main camera sees it (an empty box when it cannot).
    static Box ScreenBox(const platform::RectTransform& rt) {
        platform::Vector2 c[4];
        if (!platform::RectTransformUtility::ScreenCorners(rt, platform::Camera::main(), c)) return {0, 0, 0, 0};
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& p : c) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
        return b;
    }
    static bool Shown(const platform::Graphic& g) {
        return g.gameObject().activeInHierarchy() && g.enabled() && g.displayedColor().a > 0.05f && g.canvas() &&
               g.canvas()->enabled() && !UnderCanvasOff(g.gameObject()) && !ClippedAway(g.gameObject());
    }
    // A nested canvas switched off (the tab bar moved away) draws nothing of what it holds.
    static bool UnderCanvasOff(const platform::GameObject& o) {
        for (const platform::Transform* t = &o.transform(); t; t = t->parent())
            if (const auto* c = t->gameObject().GetComponent<platform::Canvas>(); c && !c->enabled()) return true;
        return false;
    }
    // Wholly outside a scroll view's viewport: the drawer clips it, nobody sees it.
    static bool ClippedAway(const platform::GameObject& o) {
        const auto* own = o.GetComponent<platform::RectTransform>();
        if (!own) return false;
        const Box b = ScreenBox(*own);
        for (const platform::Transform* t = o.transform().parent(); t; t = t->parent()) {
            if (!t->gameObject().GetComponent<platform::RectMask2D>()) continue;
            const auto* rect = t->gameObject().GetComponent<platform::RectTransform>();
            if (!rect) continue;
            const Box v = ScreenBox(*rect);
            if (b.x1 <= v.x0 || b.x0 >= v.x1 || b.y1 <= v.y0 || b.y0 >= v.y1) return true;
        }
        return false;
    }
    // The part of a box its scroll views' viewports leave in sight.
    static Box InSight(const platform::GameObject& o, Box b) {
        for (const platform::Transform* t = o.transform().parent(); t; t = t->parent()) {
            if (!t->gameObject().GetComponent<platform::RectMask2D>()) continue;
            const auto* rect = t->gameObject().GetComponent<platform::RectTransform>();
            if (!rect) continue;
            const Box v = ScreenBox(*rect);
            b = {std::max(b.x0, v.x0), std::max(b.y0, v.y0), std::min(b.x1, v.x1), std::min(b.y1, v.y1)};
        }
        return b;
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

    // One text's checks; false when it is not what the player reads now.
    bool CheckText(platform::Text& text, const std::string& at) {
        platform::Text* t = &text;
        const float w = static_cast<float>(window_->width()), h = static_cast<float>(window_->height());
        const Box b = ScreenBox(*t->rectTransform());
        // A badge over a figure out of the camera's view is not on the screen.
        if (platform::RectTransformUtility::OnWorldSpaceCanvas(*t->rectTransform()) &&
            (b.x1 <= 0 || b.y1 <= 0 || b.x0 >= w || b.y0 >= h))
            return false;
        const float scale = t->rectTransform()->rect().width > 0 ? (b.x1 - b.x0) / t->rectTransform()->rect().width : 1;
        const std::string name = at + ": text \"" + t->text() + "\" (" + t->gameObject().name + ")";
        EXPECT_GE(t->fontSize * scale, 11.5f) << name;
        EXPECT_TRUE(b.x0 >= -1 && b.y0 >= -1 && b.x1 <= w + 1 && b.y1 <= h + 1) << name << " leaves the window";
        const platform::Color colour = platform::Over(t->displayedColor(), platform::Color::Black());
        // A text half scrolled out of its viewport is read by the part in sight.
        const Box seen = InSight(t->gameObject(), b);
        // A text drawn under another screen (a popup's shade) is not what the player reads now.
        if (!ShowsColour(seen, colour) || Covered(*t, seen)) return false;
        EXPECT_GE(platform::ContrastRatio(colour, Under(seen)), platform::kReadableContrast)
            << name << " colour " << colour.ToHexRGB() << " on " << Under(seen).ToHexRGB();
        return true;
    }
    // The checks of one screen at the window's present size.
    void CheckScreen(const std::string& screen) {
        const float w = static_cast<float>(window_->width()), h = static_cast<float>(window_->height());
        const std::string at = screen + " at " + std::to_string(window_->width()) + "x" + std::to_string(window_->height());
        int texts = 0;
        for (platform::Text* t : world().FindObjectsOfType<platform::Text>()) {
            if (!Shown(*t) || t->text().empty() || !t->rectTransform()) continue;
            if (CheckText(*t, at)) ++texts;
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

    // The first text on the screen that reads `text`.
    platform::Text* ShownText(const std::string& text) {
        for (platform::Text* t : world().FindObjectsOfType<platform::Text>())
            if (Shown(*t) && t->text() == text) return t;
        return nullptr;
    }
    // A new-feature window waits for a tap after its pause.
    void TapThroughFeatureWindows() {
        for (int shown = 0; shown < 3 && lobby_testing::FeatureWindowShows(world()); ++shown) {
            Frames(static_cast<int>((Tutorials::TapTutor::kTapDelay + 0.2f) * 60));
            const platform::Vector2 at{static_cast<float>(window_->width()) / 2, static_cast<float>(window_->height()) / 2};
            PushClick(at, true);
            Frame();
            PushClick(at, false);
            Frames(90);
        }
    }
    // The kept returning player after fourteen levels with this arena record,
    // in the lobby once the arena page is loaded.
    void ToArenaLobby(const Arena::Arena_DataController::ArenaData& record) {
        Open("returning");
        auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
        (void)saves.SetPref(Prefs::CompletedLevels, 14);
        (void)saves.SetPref(Prefs::ArenaData, PrefValue(platform::ToJson(record)));
        ToLobby();
        TapThroughFeatureWindows();
        ASSERT_TRUE(FramesUntil([] { return ArenaView::ArenaViewManager::Instance; }, 300));
    }
    // The lobby at `completed` levels, its pages reached by clicks: the
    // battle page with the level's caption, Play and the tab names; the magic
    // tab's weapons page with the weapon's header; the shop's titled page.
    void VisitLobby(int completed) {
        Open("returning");
        (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::CompletedLevels, completed);
        ToLobby();
        TapThroughFeatureWindows();
        const std::string tag = "lobby_" + std::to_string(completed);
        EXPECT_NE(ShownText("Level " + std::to_string(completed)), nullptr) << tag;
        EXPECT_NE(ShownText("Play"), nullptr) << tag;
        for (const char* tab : {"Shop", "Magic", "Battle", "Skins", "Map", "Arena"})
            EXPECT_NE(ShownText(tab), nullptr) << tag << ": the tab " << tab;
        CheckAllSizes(tag + "_battle");

        platform::Transform* magic = Find("BottomPanel/Grid/MagicTab");
        ASSERT_NE(magic, nullptr);
        Click(*magic);
        Frames(40);
        platform::GameObject* weapons = world().Find("WeaponsTab");
        ASSERT_NE(weapons, nullptr);
        Click(weapons->transform());
        Frames(60);
        platform::GameObject* header = world().Find("WeaponsPage");
        ASSERT_TRUE(header && header->activeInHierarchy()) << tag;
        platform::Transform* name = header->transform().Find("WeaponPage/Header/Name");
        if (!name)
            for (platform::Text* t : header->GetComponentsInChildren<platform::Text>())
                if (t->gameObject().name == "Name" && t->transform().parent()->gameObject().name == "Header") name = &t->transform();
        ASSERT_NE(name, nullptr) << tag;
        const auto* nameText = name->gameObject().GetComponent<platform::Text>();
        EXPECT_TRUE(Shown(*nameText) && !nameText->text().empty()) << tag << ": the weapon's header names it";
        // The strip's other pages lie beside the window under its mask: the
        // header is what is checked here.
        for (const auto& [w, h] : {std::pair{960, 540}, std::pair{content::look::kMinWindowWidth, content::look::kMinWindowHeight},
                                   std::pair{540, 960}}) {
            Resize(w, h);
            EXPECT_TRUE(CheckText(*name->gameObject().GetComponent<platform::Text>(),
                                  tag + "_weapons at " + std::to_string(w) + "x" + std::to_string(h)));
        }
        if (const char* dir = std::getenv("KELDRATH_SCREENS_DIR")) {
            std::string error;
            EXPECT_TRUE(platform::WritePng(std::filesystem::path(dir) / (tag + "_weapons.png"), picture_, error)) << error;
        }

        platform::Transform* shop = Find("BottomPanel/Grid/ShopTab");
        ASSERT_NE(shop, nullptr);
        Click(*shop);
        Frames(40);
        platform::GameObject* page = world().Find("ShopPage");
        ASSERT_TRUE(page && page->activeInHierarchy()) << tag;
        CheckAllSizes(tag + "_shop");
    }

    bool dev_ = false;
};

TEST_F(WindowScreensTest, Consent) {
    Open(nullptr);
    world().scenes().LoadScene(content::kBootScene);
    Frames(150);
    CheckAllSizes("consent");
}

// The merge phase with an archer held over an equal one: the cells show
// which are free and which taken, and the marker under the held archer shows
// the cell it would drop on.
TEST_F(WindowScreensTest, MergePhaseWithAnArcherHeldOverADropTarget) {
    Open("returning");
    ToMergePhase();
    Keldrath_Game::Merger& board = *Keldrath_Game::Merger::Instance;
    platform::GameObject* holder = world().Find(content::kBoardCellsName);
    ASSERT_NE(holder, nullptr);
    const auto& cells = *holder->GetComponent<Keldrath_Game::BoardCells>();
    const auto tileColour = [&](int x, int z) {
        const platform::Renderer* tile = cells.TileAt(x, z);
        return tile ? tile->ShownColor() : platform::Color::Black();
    };
    // The saved board: three archers on the first row, the second row free.
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(tileColour(x, 0), content::Palette::cellTaken) << x;
        EXPECT_EQ(tileColour(x, 1), content::Palette::cellFree) << x;
    }
    const platform::Vector2 from = content::testing::ScriptedPlayer::CellToScreen({0, 0});
    const platform::Vector2 over = content::testing::ScriptedPlayer::CellToScreen({1, 0}, 0);
    PushClick(from, true);
    Frames(6);
    PushDrag(over);
    Frames(60);
    ASSERT_NE(board.SelectedUnit(), nullptr);
    EXPECT_EQ(board.GetRoundedPos(), (platform::Vector2Int{1, 0}));
    // The held archer has left its cell; the marker has turned to the drop colour.
    EXPECT_EQ(tileColour(0, 0), content::Palette::cellFree);
    const platform::Color marker = board.cellSelect->ShownColor();
    EXPECT_NEAR(marker.g, content::Palette::dropTarget.g, 0.05f);
    EXPECT_NEAR(marker.a, 1, 0.05f);
    CheckAllSizes("merge");
    PushClick(over, false);
    Frames(2);
}

// From the arena's opening on, an arena item won by a merge rises over the
// archer as a card and flies into the arena tab.
TEST_F(WindowScreensTest, ArenaItemCardOverTheBoard) {
    Open("returning");
    ToMergePhase();
    (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::CompletedLevels, 14);
    auto* overlay = world().FindObjectOfType<UI::OnMergeArenaEquipOverlay>();
    ASSERT_NE(overlay, nullptr);
    // The card starts at the pointer for a merge in the storage: the middle of the window.
    PushDrag({static_cast<float>(window_->width()) / 2, static_cast<float>(window_->height()) / 2});
    overlay->TryToCreateACardOfArenaArmor({EUnitNation::NoNation, 3, {}});
    // Risen, before the tab bar comes up to take it.
    Frames(50);
    ASSERT_EQ(overlay->CardsShown(), 1);
    EXPECT_NE(ShownText("Cloth Vest"), nullptr);
    CheckAllSizes("arena_item_card");
    ASSERT_TRUE(FramesUntil([&] { return overlay->corountines == 0; }, 60 * 6));
}

// A board without a free cell: Buy is greyed and says why; a merge frees a
// cell, and Buy sells again.
TEST_F(WindowScreensTest, FullBoardSaysSoOnBuy) {
    Open("full_board");
    ToMergePhase();
    platform::Transform* buy = Find(content::kBuyButtonName);
    ASSERT_NE(buy, nullptr);
    platform::Transform* note = buy->Find(content::kBoardFullName);
    ASSERT_NE(note, nullptr);
    const auto* button = buy->gameObject().GetComponent<platform::Button>();
    EXPECT_TRUE(note->gameObject().activeInHierarchy());
    EXPECT_FALSE(button->IsInteractable());
    const auto* caption = note->gameObject().GetComponentInChildren<platform::Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Board full");
    CheckAllSizes("full_board");

    // The two level-1 archers of the saved board merge.
    const platform::Vector2 from = content::testing::ScriptedPlayer::CellToScreen({0, 0});
    const platform::Vector2 onto = content::testing::ScriptedPlayer::CellToScreen({2, 1}, 0);
    PushClick(from, true);
    Frames(6);
    PushDrag(onto);
    Frames(40);
    PushClick(onto, false);
    Frames(10);
    EXPECT_FALSE(note->gameObject().activeInHierarchy());
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(WindowScreensTest, WinWithRoulette) {
    Open("returning");
    ToMergePhase();
    StartFight();
    Template::Managers::UIManager::Instance->Win();
    Frames(300);
    CheckAllSizes("win");
}

// Lost as a person loses it: every volley pulled a tenth of the way, until the
// enemy's volleys have felled the player's archers.
TEST_F(WindowScreensTest, Lose) {
    Open("returning");
    ToMergePhase();
    StartFight();
    auto* level = GameManager::CurrentLevel.get();
    auto* player = dynamic_cast<Keldrath_Game::Gameplay::Player_Bastion*>(level->Player());
    ASSERT_NE(player, nullptr);
    const auto fighting = [] { return GameManager::GameStage == GameStage::Game; };
    const auto playersTurn = [&] {
        return level->turn == Template::Managers::LevelManager::Turn::Player && !player->IsThrowed;
    };
    const float r = 40 * platform::Mathf::Deg2Rad;
    const platform::Vector2 weak{0.1f * player->maxForce.x * player->XOrt * std::cos(r),
                                 0.1f * player->maxForce.y * player->YOrt * std::sin(r)};
    const platform::Vector2 from{300, 500};
    for (int turn = 0; turn < 40 && fighting(); ++turn) {
        // The enemy's turns need no pictures.
        for (int i = 0; i < 60 * 60 && fighting() && !playersTurn(); ++i) world().Step(1.0f / 60);
        if (!fighting()) break;
        const platform::Vector2 to =
            from + Keldrath_Game::Gameplay::AimDrag::DragFor(weak, player->forceSence, player->XOrt, player->YOrt,
                                                             player->maxForce);
        PushClick(from, true);
        Frame();
        PushDrag(to);
        Frames(60);
        PushClick(to, false);
        Frames(2);
    }
    ASSERT_TRUE(FramesUntil([] { return GameManager::GameStage == GameStage::EndWait; }, 60 * 30));
    ASSERT_FALSE(GameManager::Instance->lastSendedData.Result());
    EXPECT_FALSE(level->GetComponent<Keldrath_Game::Gameplay::BattleTimeOut>()->timedOut());
    Frames(180);
    CheckAllSizes("lose");
}

TEST_F(WindowScreensTest, OptionsOpenAndCloseWithEscape) {
    Open("returning");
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
    Open("returning");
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

TEST_F(WindowScreensTest, DeveloperPanelHeroReveal) {
    dev_ = true;
    Open("returning");
    ToMergePhase();
    platform::GameObject* canvas = world().Find(content::kDevCanvasName);
    ASSERT_NE(canvas, nullptr);
    Click(*canvas->transform().Find(content::kDevButtonName));
    platform::Transform* buy = canvas->transform().Find(std::string(content::kDevPanelName) + "/Buy Hero");
    ASSERT_NE(buy, nullptr);
    Click(*buy);
    ASSERT_TRUE(FramesUntil([] { return Lobby::Lobby_ChestOpener::Instance && Lobby::Lobby_ChestOpener::Instance->IsShowing(); }, 30));
    Frames(60);
    CheckAllSizes("hero_reveal");
}

TEST_F(WindowScreensTest, ChestReveal) {
    Open("returning");
    ToMergePhase();
    auto lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    ASSERT_FALSE(lobbyData->allChests.empty());
    Lobby::ProgressionReward chest(lobbyData->allChests.back());
    Lobby::Lobby_ChestOpener::Reveal(world(), Lobby::Lobby_ChestOpener::PrepareChest(chest, lobbyData.get()));
    ASSERT_TRUE(FramesUntil([] { return Lobby::Lobby_ChestOpener::Instance && Lobby::Lobby_ChestOpener::Instance->IsShowing(); }, 30));
    Frames(150);
    CheckAllSizes("chest_waiting");
    // A click opens it; the cards and the close button follow.
    PushClick({270, 480}, true);
    Frame();
    PushClick({270, 480}, false);
    const std::size_t cards = chest.ChestRewards().size();
    Frames(static_cast<int>(60 * (2.5 + static_cast<double>(cards))));
    ASSERT_TRUE(Lobby::Lobby_ChestOpener::Instance->uiRewardSpawner->closeButton->activeInHierarchy());
    CheckAllSizes("chest_cards");
}

TEST_F(WindowScreensTest, TimedChests) {
    Open("returning");
    ToMergePhase();
    auto lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    platform::GameObject& lobby = world().CreateObject("Lobby");
    auto* controller = lobby.AddComponent<Lobby::Lobby_DataController>();
    controller->Init(Template::Scriptable::GameDataObject::GetData()->main.saves.get(), lobbyData.get(), nullptr);
    auto* hub = lobby.AddComponent<Lobby::Lobby_UIManager>();
    auto& inventory = controller->Data().inventoryData;
    // A waiting wood chest and a ready bronze one; no silver.
    for (const auto& chest : lobbyData->allChests)
        if (chest->chestType != Lobby::ProgressionReward::EChestType::Silver &&
            chest->chestType != Lobby::ProgressionReward::EChestType::Gold &&
            chest->chestType != Lobby::ProgressionReward::EChestType::Legendary)
            ASSERT_TRUE(inventory.AddChest(*chest, *lobbyData));
    for (auto& c : inventory.chestsTime)
        if (c.chestType == Lobby::ProgressionReward::EChestType::Bronze)
            c.SetNewEndTime(world().clock().UtcNow().ToString("G"));
    platform::Canvas& canvas = platform::ui::CreateCanvas("LobbyCanvas", 100);
    content::look::FitWindow(*canvas.GetComponent<platform::CanvasScaler>());
    Lobby::Lobby_UITimeChestsWindow& window = content::AddTimeChestsWindow(canvas.rectTransform());
    window.Init(*controller, *hub);
    (void)window.Show();
    Frames(90);
    CheckAllSizes("time_chests");
}

// The quests window from the lobby's button: both lists under their
// countdowns, a quest ready to claim and the others with their "go".
TEST_F(WindowScreensTest, Quests) {
    Open("returning");
    (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::CompletedLevels, 12);
    ToLobby();
    TapThroughFeatureWindows();
    ASSERT_TRUE(QuestsSystem::QuestsManager::Instance && QuestsSystem::QuestsManager::Instance->HasSets());
    QuestsSystem::QuestEventsService::Instance->KillEnemy(10);
    platform::GameObject* button = world().Find("QuestsButton");
    ASSERT_TRUE(button && button->activeInHierarchy());
    Click(button->transform());
    Frames(90);
    platform::GameObject* window = world().Find(content::kQuestsWindowName);
    ASSERT_TRUE(window && window->activeInHierarchy());
    const auto* quests = window->GetComponent<Lobby::Lobby_QuestsWindow>();
    EXPECT_EQ(quests->rows.size(), QuestsSystem::QuestsManager::Instance->DailyQuests().size() +
                                       QuestsSystem::QuestsManager::Instance->SpecialQuests().size());
    ASSERT_TRUE(quests->dailyTimer && quests->specialTimer);
    EXPECT_NE(quests->dailyTimer->text().find('h'), std::string::npos);
    EXPECT_NE(quests->specialTimer->text().find('d'), std::string::npos);
    EXPECT_NE(ShownText("Claim"), nullptr);
    EXPECT_NE(ShownText("Go"), nullptr);
    CheckAllSizes("quests");
}

// The missions window from the lobby's button: a mission reached meanwhile is
// paid as the window opens, flies into the chest, and the chest's bar drops.
TEST_F(WindowScreensTest, DailyMissions) {
    Open("returning");
    auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
    (void)saves.SetPref(Prefs::CompletedLevels, 12);
    ToLobby();
    TapThroughFeatureWindows();
    platform::GameObject* button = world().Find(content::kMissionsButtonName);
    ASSERT_TRUE(button && button->activeInHierarchy());
    auto* missions = world().FindObjectOfType<Keldrath_Game::DailyMissions>();
    ASSERT_TRUE(missions && missions->hasSet && missions->quests.quests.size() == 3);
    // The first mission reached: the dot lights.
    const auto& first = missions->quests.quests[0];
    (void)saves.SetPref(first.prefs, PrefValue(first.startValue + first.value));
    Frames(40);
    platform::GameObject* dot = world().Find("MissionsDot");
    ASSERT_TRUE(dot && dot->activeInHierarchy());
    const int coins = saves.GetInt(Prefs::Points);
    Click(button->transform());
    Frames(30);
    platform::GameObject* window = world().Find(content::kMissionsWindowName);
    ASSERT_TRUE(window && window->activeInHierarchy());
    const auto* ui = window->GetComponent<Keldrath_Game::UI::UIDailyMissions>();
    EXPECT_EQ(ui->items.size(), 3u);
    EXPECT_EQ(saves.GetInt(Prefs::Points), coins + first.reward);
    EXPECT_NE(ShownText("Daily missions"), nullptr);
    CheckAllSizes("missions");
    // The row flies into the chest: a third of the bar goes; the close button comes back.
    Frames(240);
    ASSERT_TRUE(ui->uiChest);
    EXPECT_NEAR(ui->uiChest->Fill(), 2.0f / 3.0f, 0.01f);
    EXPECT_TRUE(ui->closeBtn->IsInteractable());
    EXPECT_EQ(saves.GetInt(Prefs::Points), coins + first.reward);
}

// The lobby's world behind the battle tab (the income chest with coins, the
// obelisk, the totem), and the income chest's window its figure opens.
TEST_F(WindowScreensTest, LobbyWorldAndIncomeChest) {
    Open("returning");
    auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
    (void)saves.SetPref(Prefs::CompletedLevels, 12);
    ToLobby();
    TapThroughFeatureWindows();
    Lobby::Lobby_CoinsManager* coins = Lobby::Lobby_Manager::CoinsManager();
    ASSERT_TRUE(coins && coins->IsInited());
    // An hour's income waits.
    coins->startLobbyTime = world().clock().UtcNow().AddHours(-1);
    Frames(30);
    ASSERT_GT(coins->CalculatedCoins(), 0);
    platform::Camera* camera = platform::Camera::main();
    ASSERT_TRUE(camera && camera == Lobby::Lobby_Manager::LobbyCamera());
    for (const char* name : {"LobbyChest", "LobbyChestCoins", "LobbyObelisk", "LobbyTotem"}) {
        platform::GameObject* figure = world().Find(name);
        ASSERT_TRUE(figure && figure->activeInHierarchy()) << name;
        const platform::Vector3 at = camera->WorldToScreenPoint(figure->transform().position());
        EXPECT_TRUE(at.x > 0 && at.x < 540 && at.y > 0 && at.y < 960) << name;
    }
    CheckAllSizes("lobby_world");
    Frames(3);
    platform::GameObject* chest = world().Find("LobbyChest");
    const platform::Vector3 at = camera->WorldToScreenPoint(chest->transform().position() + platform::Vector3{0, 0.5f, 0});
    PushClick({at.x, at.y}, true);
    Frame();
    PushClick({at.x, at.y}, false);
    Frames(60);
    platform::GameObject* window = world().Find(content::kIncomeChestWindowName);
    ASSERT_TRUE(window && window->activeInHierarchy());
    const auto* income = window->GetComponent<Lobby::Lobby_UIChestWindow>();
    ASSERT_TRUE(income->goldBar.text && income->gemsBar.text);
    EXPECT_EQ(income->goldBar.text->text(),
              std::to_string(coins->CalculatedCoins()) + "/" + std::to_string(coins->MaxMoney()));
    EXPECT_TRUE(income->button->IsInteractable());
    CheckAllSizes("income_chest");
    const int before = saves.GetInt(Prefs::Points), content = coins->CalculatedCoins();
    Click(income->button->transform());
    Frames(10);
    EXPECT_EQ(saves.GetInt(Prefs::Points), before + content);
    EXPECT_EQ(coins->CalculatedCoins(), 0);
}

// After a battle that advanced a quest, its pop-up slides in over the lobby and counts up.
TEST_F(WindowScreensTest, QuestProgressPopup) {
    Open("returning");
    (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::CompletedLevels, 12);
    ToLobby();
    TapThroughFeatureWindows();
    ASSERT_TRUE(QuestsSystem::QuestsManager::Instance && QuestsSystem::QuestsManager::Instance->HasSets());
    auto* popups = world().FindObjectOfType<QuestsSystem::UI::UIQuestsPopups>();
    ASSERT_NE(popups, nullptr);
    QuestsSystem::UI::UIQuestsPopups::CacheActualData();
    QuestsSystem::QuestEventsService::Instance->KillEnemy(3);
    popups->StartPopupsLogic();
    ASSERT_FALSE(QuestsSystem::UI::UIQuestsPopups::Queue().empty());
    Frames(150);
    ASSERT_TRUE(popups->popupUI.rect);
    EXPECT_NEAR(popups->popupUI.rect->anchoredPosition().x, 0, 1);
    EXPECT_EQ(popups->popupUI.valueText->text().front(), '(');
    CheckAllSizes("quest_popup");
}

TEST_F(WindowScreensTest, GloryRoad) {
    Open("returning");
    (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::CompletedLevels, 20);
    ToLobby();
    auto lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    platform::GameObject& lobby = world().CreateObject("Lobby");
    auto* controller = lobby.AddComponent<Lobby::Lobby_DataController>();
    controller->Init(Template::Scriptable::GameDataObject::GetData()->main.saves.get(), lobbyData.get(), nullptr);
    auto* hub = lobby.AddComponent<Lobby::Lobby_UIManager>();
    platform::Canvas& canvas = platform::ui::CreateCanvas("LobbyCanvas", 100);
    content::look::FitWindow(*canvas.GetComponent<platform::CanvasScaler>());
    Lobby::Lobby_UIGloryRoadWindow& window = content::AddGloryRoadWindow(canvas.rectTransform());
    window.Init(*hub, *controller, Template::Scriptable::GameDataObject::GetData());
    (void)window.Show();
    Frames(90);
    ASSERT_FALSE(window.items.empty());
    CheckAllSizes("glory_road");
}

// The lobby from six completed levels (the map's unlock) and from thirteen
// (the arena's), its pages reached by clicks.
TEST_F(WindowScreensTest, LobbyAtSixCompletedLevels) { VisitLobby(6); }
TEST_F(WindowScreensTest, LobbyAtThirteenCompletedLevels) { VisitLobby(13); }

// The magic tab's heroes page with one hero owned, the viewer it opens with
// the hero's level, bar, stats and buttons, and the way back to the page.
TEST_F(WindowScreensTest, HeroesPageAndViewer) {
    Open("returning");
    auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
    (void)saves.SetPref(Prefs::CompletedLevels, 7);
    (void)saves.SetPref(Prefs::HeroesData,
                        std::string(R"({"playerHeroes":[{"id":1,"have":true,"offerSaw":false,"xp":3,"level":0}],)"
                                    R"("selectedHeroID":-1,"oneTryHero":{"level":0,"id":0},"levelsHeroOwned":[],"tutorial":true})"));
    ToLobby();
    TapThroughFeatureWindows();
    platform::Transform* magic = Find("BottomPanel/Grid/MagicTab");
    ASSERT_NE(magic, nullptr);
    Click(*magic);
    Frames(40);
    platform::GameObject* owned = world().Find("HeroButton 0");
    ASSERT_TRUE(owned && owned->activeInHierarchy());
    for (const char* text : {"Torus", "Ilvara", "1", "3/2", "Locked"})
        EXPECT_NE(ShownText(text), nullptr) << "the heroes page shows " << text;
    CheckAllSizes("heroes_page");

    Click(owned->transform());
    ASSERT_TRUE(FramesUntil([] { return HeroesView::Lobby_HeroViewer::Instance && HeroesView::Lobby_HeroViewer::Instance->IsHeroViewActive(); }, 60));
    Frames(30);
    for (const char* text : {"Torus", "3/2", "Choose", "Upgrade", "Back", "Power", "Health"})
        EXPECT_NE(ShownText(text), nullptr) << "the viewer shows " << text;
    EXPECT_EQ(ShownText("Missions"), nullptr) << "the lobby's buttons stay under the viewer";
    CheckAllSizes("hero_viewer");
    platform::GameObject* upgrade = world().Find("UpgradeButton");
    ASSERT_NE(upgrade, nullptr);
    Click(upgrade->transform());
    Frames(10);
    EXPECT_NE(ShownText("2"), nullptr) << "the second level";
    EXPECT_FALSE(upgrade->activeInHierarchy()) << "3 of 5 is not the next level yet";
    platform::GameObject* back = world().Find("BackButton");
    ASSERT_NE(back, nullptr);
    Click(back->transform());
    Frames(60);
    EXPECT_FALSE(HeroesView::Lobby_HeroViewer::Instance->IsHeroViewActive());
    EXPECT_TRUE(owned->activeInHierarchy()) << "back on the heroes page";
}

// The magic tab's nations page (one nation locked), a nation's window with
// its figure, level and stats, a step to the next level and to the next
// nation, and the way back to the page.
TEST_F(WindowScreensTest, NationsPageAndNationWindow) {
    Open("returning");
    (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::CompletedLevels, 7);
    ToLobby();
    TapThroughFeatureWindows();
    auto* board = Keldrath_Game::Merger::Instance.get();
    ASSERT_NE(board, nullptr);
    board->openedNations = {EUnitNation::NoNation, EUnitNation::Barbarian, EUnitNation::Viking, EUnitNation::Amazon,
                            EUnitNation::Georgia};
    Click(*Find("BottomPanel/Grid/MagicTab"));
    Frames(40);
    platform::GameObject* nationsTab = world().Find("NationsTab");
    ASSERT_NE(nationsTab, nullptr);
    Click(nationsTab->transform());
    Frames(40);
    for (const char* text : {"Highlands", "Fjords", "Desert", "Locked"})
        EXPECT_NE(ShownText(text), nullptr) << "the nations page shows " << text;
    CheckAllSizes("nations_page");

    platform::GameObject* locked = world().Find("NationButton 5");
    ASSERT_NE(locked, nullptr);
    Click(locked->transform());
    Frames(30);
    EXPECT_EQ(ShownText("Level"), nullptr) << "a locked nation opens nothing";

    platform::GameObject* fjords = world().Find("NationButton 3");
    ASSERT_NE(fjords, nullptr);
    Click(fjords->transform());
    Frames(60);
    for (const char* text : {"Fjords", "Level", "1", "Power", "Health", "Arrows", "Close", "< Nation", "Nation >"})
        EXPECT_NE(ShownText(text), nullptr) << "the nation window shows " << text;
    const auto* weapon = world().Find("NationWeapon")->GetComponent<platform::Text>();
    EXPECT_EQ(weapon->text().rfind("Projectiles: ", 0), 0u) << weapon->text();
    EXPECT_EQ(ShownText("Highlands"), nullptr) << "the page gives way to the window";
    CheckAllSizes("nation_window");
    Click(world().Find("LevelAhead")->transform());
    Frames(10);
    EXPECT_NE(ShownText("2"), nullptr) << "the second level";
    Click(world().Find("NationAhead")->transform());
    Frames(10);
    EXPECT_NE(ShownText("Caucasus"), nullptr) << "the next unlocked nation";
    EXPECT_FALSE(Find("BottomPanel")->gameObject().GetComponent<platform::GraphicRaycaster>()->enabled())
        << "the tab bar takes no press while the window shows";
    Click(world().Find("NationClose")->transform());
    Frames(40);
    EXPECT_NE(ShownText("Highlands"), nullptr) << "back on the nations page";
    EXPECT_TRUE(Find("BottomPanel")->gameObject().GetComponent<platform::GraphicRaycaster>()->enabled());
}

// The skins tab: the tower being built in its view with the bricks in hand,
// what it still needs, the build button and the skin ad; then the grid of
// cards slid in over it with the names, the tower being built and the skin in use.
TEST_F(WindowScreensTest, SkinsWindowBuildAndGrid) {
    Open("returning");
    auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
    (void)saves.SetPref(Prefs::CompletedLevels, 7);
    (void)saves.SetPref(Prefs::OpenedSkins, std::string("[0]"));
    (void)saves.SetPref(Prefs::PlayerBuildSkins,
                        std::string(R"({"lastBuildSkin":1,"bricksCount":120,"builds":[{"towerID":1,"bricks":100},)"
                                    R"({"towerID":2,"bricks":0},{"towerID":3,"bricks":0},{"towerID":4,"bricks":0}]})"));
    ToLobby();
    TapThroughFeatureWindows();
    auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
    ASSERT_NE(bar, nullptr);
    if (bar->ActiveTabIndex() != Keldrath_Game::UI::UIBottomPanel::SKINS_INDEX) {
        platform::Transform* tab = Find("BottomPanel/Grid/SkinsTab");
        ASSERT_NE(tab, nullptr);
        Click(*tab);
    }
    ASSERT_TRUE(FramesUntil([] {
        auto* view = SkinsView::SkinViewManager::Instance.get();
        return view && view->IsWindowActive() && view->Tower();
    }, 180));
    Frames(40);
    for (const char* text : {"Skins", "Bricks", "120", "To build", "150", "Hold to build", "AD", "All skins"})
        EXPECT_NE(ShownText(text), nullptr) << "the skins window shows " << text;
    CheckAllSizes("skins_build");

    platform::GameObject* toggle = world().Find("SkinsToggle");
    ASSERT_NE(toggle, nullptr);
    Click(toggle->transform());
    Frames(40);
    for (const char* text : {"Stone", "Wood", "Archer", "Building", "In use"})
        EXPECT_NE(ShownText(text), nullptr) << "the grid shows " << text;
    CheckAllSizes("skins_grid");
}

// The upgrade lesson at a level start with an upgrade possible: the screen
// dimmed but for the tab bar, the hand on the magic tab; then its hand on the
// viewer's upgrade button.
TEST_F(WindowScreensTest, UpgradeLessonHandOverTheDimming) {
    Open("returning");
    auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
    (void)saves.SetPref(Prefs::CompletedLevels, 7);
    (void)saves.SetPref(Prefs::HeroesData,
                        std::string(R"({"playerHeroes":[{"id":1,"have":true,"offerSaw":false,"xp":3,"level":0}],)"
                                    R"("selectedHeroID":-1,"oneTryHero":{"level":0,"id":0},"levelsHeroOwned":[],"tutorial":false})"));
    UI::UpgradeHeroTutorial::isFirstEnter = true;
    ToLobby();
    auto* lesson = world().FindObjectOfType<UI::UpgradeHeroTutorial>(true);
    ASSERT_NE(lesson, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return lesson->hand && lesson->hand->activeInHierarchy(); }, 240));
    Frames(30);
    EXPECT_TRUE(lesson->background->gameObject().activeInHierarchy());
    EXPECT_NE(ShownText("Magic"), nullptr) << "the tab bar reads over the dimming";
    CheckAllSizes("upgrade_lesson");
    Click(*Find("BottomPanel/Grid/MagicTab"));
    ASSERT_TRUE(FramesUntil([&] { return lesson->hand->activeInHierarchy() && !lesson->background->gameObject().activeInHierarchy(); }, 120));
    platform::GameObject* heroes = world().Find("HeroesTab");
    ASSERT_NE(heroes, nullptr);
    Click(heroes->transform());
    Frames(20);
    platform::GameObject* owned = world().Find("HeroButton 0");
    ASSERT_NE(owned, nullptr);
    Click(owned->transform());
    ASSERT_TRUE(FramesUntil([] { return HeroesView::Lobby_HeroViewer::Instance && HeroesView::Lobby_HeroViewer::Instance->IsHeroViewActive(); }, 60));
    Frames(30);
    EXPECT_TRUE(lesson->hand->activeInHierarchy()) << "the hand on the upgrade button";
    CheckAllSizes("upgrade_lesson_viewer");
    Click(world().Find("UpgradeButton")->transform());
    Frames(20);
    EXPECT_FALSE(lesson->IsRunning());
    EXPECT_NE(ShownText("2"), nullptr) << "the second level";
}

TEST_F(WindowScreensTest, BattlePassAndItsBuyWindow) {
    Open("returning");
    (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::CompletedLevels, 12);
    ToLobby();
    auto lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    platform::GameObject& lobby = world().CreateObject("Lobby");
    auto* controller = lobby.AddComponent<Lobby::Lobby_DataController>();
    controller->Init(Template::Scriptable::GameDataObject::GetData()->main.saves.get(), lobbyData.get(), nullptr);
    // Past the first two steps; the first one's free reward taken.
    auto& pass = controller->Data().battlePassRoadData;
    const auto* season = lobbyData->GetSeasonByID(pass.ActualSeason());
    ASSERT_TRUE(season && season->normal.size() > 2);
    pass.scores = season->normal[1].scores + 5;
    pass.TakePass(season->normal[0].scores, false);
    auto* hub = lobby.AddComponent<Lobby::Lobby_UIManager>();
    platform::Canvas& canvas = platform::ui::CreateCanvas("LobbyCanvas", 100);
    content::look::FitWindow(*canvas.GetComponent<platform::CanvasScaler>());
    Lobby::Lobby_UIBattlePassWindow& window = content::AddBattlePassWindow(canvas.rectTransform());
    window.Init(*hub, *controller, Template::Scriptable::GameDataObject::GetData());
    ASSERT_TRUE(window.Show());
    Frames(90);
    ASSERT_FALSE(window.items.empty());
    CheckAllSizes("battle_pass");
    // The strip's second page, and back to the track.
    ASSERT_TRUE(window.tabsController);
    Click(world().Find("InfoTab")->transform());
    Frames(10);
    ASSERT_EQ(window.tabsController->selectedTab, 1);
    CheckAllSizes("battle_pass_info");
    Click(world().Find("PassTab")->transform());
    Frames(10);
    ASSERT_EQ(window.tabsController->selectedTab, 0);
    Click(window.buyBattlePassButton->transform());
    Frames(60);
    ASSERT_TRUE(window.buyBattlePassWindow->gameObject().activeSelf());
    CheckAllSizes("battle_pass_buy");
}

// The shop tab opened from the coins counter's "+": scrolled to the coins,
// then the first coin lot bought from the local store, with its pop-up.
TEST_F(WindowScreensTest, ShopAndItsRewardPopup) {
    Open("returning");
    (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::CompletedLevels, 8);
    ToLobby();
    auto* hub = Lobby::Lobby_Manager::LobbyUIManager();
    auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
    ASSERT_TRUE(hub && bar);
    hub->OpenShop(0);
    bar->TabPressed(Keldrath_Game::UI::UIBottomPanel::SHOP_INDEX);
    Frames(120);
    auto* shop = UI::Shop::UIShopWindow::Instance.get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(hub->ShopOpenPlacement, -1);
    EXPECT_NEAR(shop->content->anchoredPosition().y, shop->_goldContainer->AnchorYPosition(), 1.0f);
    CheckAllSizes("shop");

    // Under the pack: ad removal and the set's two heroes, each with its price.
    ASSERT_TRUE(shop->_noAdsContainer && shop->_heroesContainer);
    EXPECT_TRUE(shop->_noAdsContainer->gameObject().activeSelf());
    ASSERT_TRUE(shop->_heroesContainer->gameObject().activeSelf());
    const float back = shop->content->anchoredPosition().y;
    shop->content->SetAnchoredPosition({0, -shop->_noAdsContainer->GetComponent<platform::RectTransform>()->anchoredPosition().y});
    Frames(5);
    for (const auto& item : shop->_heroesContainer->_heroesItems) {
        ASSERT_TRUE(item && item->gameObject().activeSelf());
        EXPECT_FALSE(item->_nameText->text().empty());
        EXPECT_NE(item->_costText->text().find('$'), std::string::npos);
    }
    CheckAllSizes("shop_heroes");
    shop->content->SetAnchoredPosition({0, back});
    Frames(5);
    platform::Transform* lot = shop->transform().Find("Viewport/Content/GoldContainer/GoldItemRow/GoldItem 0/Buy");
    ASSERT_NE(lot, nullptr);
    Click(*lot);
    ASSERT_TRUE(FramesUntil([shop] { return shop->_getRewardWindow->IsShowing(); }, 300));
    Frames(90);
    CheckAllSizes("shop_reward");

    // From the gems counter's "+": the chests for gems, the first one free
    // today under its translated caption, the others priced with the gem.
    shop->_getRewardWindow->Hide();
    hub->OpenShop(1);
    shop->OnShow();
    Frames(120);
    // As far as the page goes: the gems container is the last.
    const float end = shop->content->rect().height -
                      shop->content->transform().parent()->gameObject().GetComponent<platform::RectTransform>()->rect().height;
    EXPECT_NEAR(shop->content->anchoredPosition().y, std::min(shop->_gemsContainer->AnchorYPosition(), end), 1.0f);
    const auto caption = [shop](int lot) {
        platform::Transform* t = shop->transform().Find("Viewport/Content/GemsContainer/ChestItemRow/ChestItem " +
                                                       std::to_string(lot) + "/Buy/Caption");
        return t ? t->gameObject().GetComponent<platform::Text>()->text() : std::string("(none)");
    };
    EXPECT_EQ(caption(0), "Free<sprite=0>");
    EXPECT_EQ(caption(1), "400 <sprite=5>");
    CheckAllSizes("shop_gems");
}

// The VIP block of the shop page from the sets with a VIP chest, its detail
// window with the three terms, the chest's contents and the terms text, and
// after a month bought there the lobby's VIP chest button, then its countdown.
TEST_F(WindowScreensTest, VipBlockDetailWindowAndChestButton) {
    Open("returning");
    auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
    (void)saves.SetPref(Prefs::CompletedLevels, 8);
    ToLobby();
    (void)saves.SetPref(Prefs::CompletedLevels, 62);
    auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
    ASSERT_NE(bar, nullptr);
    bar->TabPressed(Keldrath_Game::UI::UIBottomPanel::SHOP_INDEX);
    Frames(120);
    auto* shop = UI::Shop::UIShopWindow::Instance.get();
    ASSERT_TRUE(shop && shop->_vipSubsriptionContainer);
    ASSERT_TRUE(shop->_vipSubsriptionContainer->gameObject().activeSelf());
    CheckAllSizes("shop_vip");
    Click(shop->_vipSubsriptionContainer->_mainButton->transform());
    auto& detail = *shop->_vipSubsriptionContainer->_detailWindow;
    ASSERT_TRUE(detail.IsOpen());
    Frames(30);
    EXPECT_NE(detail._termsText->text().find("gold"), std::string::npos) << detail._termsText->text();
    CheckAllSizes("vip_detail");
    Click(detail._vipMonthButton->transform());
    ASSERT_TRUE(FramesUntil([&] { return !detail.IsOpen(); }, 300));
    bar->TabPressed(Keldrath_Game::UI::UIBottomPanel::BATTLE_INDEX);
    Frames(60);
    auto* hub = Lobby::Lobby_Manager::LobbyUIManager();
    auto* vip = hub->vipChestButton->GetComponent<VIP_ChestButton>();
    ASSERT_TRUE(vip && vip->_button->gameObject().activeInHierarchy());
    CheckAllSizes("lobby_vip_chest");
    Click(vip->_button->transform());
    ASSERT_TRUE(FramesUntil([&] { return hub->ChestOpener() && hub->ChestOpener()->IsShowing(); }, 120));
    hub->ChestOpener()->Hide();
    Frames(120);
    ASSERT_TRUE(vip->_timerText->gameObject().activeInHierarchy());
    CheckAllSizes("lobby_vip_countdown");
}

// The run's first lobby from seven levels on shows the launch offer, here
// the pack as a chest: its slots burst out over the ray, then Buy. Closed,
// the lobby's pack button opens the pack offer over the battle page: the
// header and art, then the reward grid, then Buy with the price under the
// old one. From 61 levels the VIP offer lists the VIP chest with the terms.
TEST_F(WindowScreensTest, TheLaunchOffers) {
    Open("returning");
    auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
    (void)saves.SetPref(Prefs::CompletedLevels, 8);
    ToLobby(false);
    auto* chest = dynamic_cast<UI::Shop::UI_LaunchOffer_PackChest*>(ShownLaunchOffer());
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return chest->_purchaseButtonObject->activeInHierarchy(); }, 60 * 4));
    Frames(30);
    CheckAllSizes("launch_offer_chest");
    CloseLaunchOffer();

    auto* hub = Lobby::Lobby_Manager::LobbyUIManager();
    auto* pack = hub->specialOfferButton->GetComponent<UI_SpecialOfferButton>();
    ASSERT_TRUE(FramesUntil([&] { return pack && pack->_button->gameObject().activeInHierarchy(); }, 120));
    Click(pack->_button->transform());
    Frames(60 * 4);
    UI_LaunchOffer_PackUI* offer = ShownLaunchOffer();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->_purchaseButtonObject->activeInHierarchy());
    CheckAllSizes("launch_offer_pack");
    CloseLaunchOffer();

    (void)saves.SetPref(Prefs::CompletedLevels, 62);
    auto* shop = UI::Shop::UIShopWindow::Instance.get();
    ASSERT_NE(shop, nullptr);
    shop->CreateOfferWindow({shop->_uiLaunchOffers.at(3)}, false);
    auto* vip = dynamic_cast<UI_LaunchOffer_VIPSubUI*>(ShownLaunchOffer());
    ASSERT_NE(vip, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return vip->_purchaseButtonObject->activeInHierarchy(); }, 60 * 4));
    Frames(30);
    EXPECT_NE(vip->_costText->text().find("1 month / "), std::string::npos) << vip->_costText->text();
    CheckAllSizes("launch_offer_vip");
    CloseLaunchOffer();
}

// A pack with the laser tower opens its video from the shop's pack block:
// the frames over the page, the price with the old one on Buy, and Close.
TEST_F(WindowScreensTest, TheLaserTowerPacksVideo) {
    Open("returning");
    (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::CompletedLevels, 8);
    ToLobby();
    const auto settings = ShopSettingsSO::OfGame();
    auto& pack = const_cast<ShopSettingsSO::ShopSet*>(settings->GetCurrentPremiumPackShopSet())->_specialOfferSettings;
    if (!UI::Shop::UI_Shop_PremiumPackContainer::RewardsHaveLaserTower(pack._rewards)) {
        pack._rewards.emplace_back();
        pack._rewards.back()._rewardType = ShopSettingsSO::ShopSet::SpecialOfferSettings::Reward::RewardType::LaserTower;
    }
    auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
    ASSERT_NE(bar, nullptr);
    bar->TabPressed(Keldrath_Game::UI::UIBottomPanel::SHOP_INDEX);
    Frames(120);
    auto* shop = UI::Shop::UIShopWindow::Instance.get();
    ASSERT_TRUE(shop && shop->_premiumPackContainer);
    shop->_premiumPackContainer->UpdateContainer();
    Frames(2);
    platform::Transform* buy = shop->_premiumPackContainer->transform().Find("PackBuyButton");
    ASSERT_NE(buy, nullptr);
    Click(*buy);
    auto& preview = *shop->_premiumPackContainer->_offerPreviewWindow;
    ASSERT_TRUE(preview.IsShowed());
    Frames(90);
    EXPECT_FALSE(preview._costText->text().empty());
    CheckAllSizes("shop_offer_preview");
    Click(preview._closeButton->transform());
    Frames(60);
    EXPECT_FALSE(preview.IsShowed());
}

// The starter pack bought from the shop's pack block: the congrats window
// pops its slots in, brings the archer's card to the middle and offers "Open
// now" once the sequence has run (1.2 s, two frames, 1 s, 2 s for the coins'
// and gems' counters, then 1 s, the card's move and 1 s); "Open now" reveals
// the archer the grant has already placed, and places no second one.
TEST_F(WindowScreensTest, PackBoughtThroughTheCongratsWindow) {
    Open("returning");
    (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::CompletedLevels, 8);
    ToLobby();
    auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
    ASSERT_TRUE(bar && Keldrath_Game::Merger::Instance);
    bar->TabPressed(Keldrath_Game::UI::UIBottomPanel::SHOP_INDEX);
    Frames(120);
    auto* shop = UI::Shop::UIShopWindow::Instance.get();
    ASSERT_TRUE(shop && shop->_premiumPackContainer);
    Keldrath_Game::Merger& board = *Keldrath_Game::Merger::Instance;
    const std::size_t archers = board.GetUnitsCount() + board.UnitStorage().Units().size();
    platform::Transform* buy = shop->_premiumPackContainer->transform().Find("PackBuyButton");
    ASSERT_NE(buy, nullptr);
    Click(*buy);
    UI::Shop::UI_Shop_CongratsWindow* congrats = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        const auto shown = world().FindObjectsOfType<UI::Shop::UI_Shop_CongratsWindow>();
        congrats = shown.empty() ? nullptr : shown.front();
        return congrats != nullptr;
    }, 60));
    EXPECT_FALSE(shop->_premiumPackContainer->gameObject().activeSelf()) << "a bought pack leaves the page";
    EXPECT_EQ(board.GetUnitsCount() + board.UnitStorage().Units().size(), archers + 1) << "the grant placed the archer";
    // The slots in place, the counters paid.
    Frames(60 * 4);
    CheckAllSizes("shop_congrats_slots");
    Frames(60 * 2 - 20);
    EXPECT_FALSE(congrats->_openNowButton->gameObject().activeSelf()) << "still bringing the card in";
    ASSERT_TRUE(FramesUntil([&] { return congrats->_openNowButton->gameObject().activeInHierarchy(); }, 60));
    EXPECT_FALSE(congrats->_continueButton->gameObject().activeSelf());
    CheckAllSizes("shop_congrats");
    const platform::Ref<UI::Shop::UI_Shop_CongratsWindow> held(congrats);
    Click(congrats->_openNowButton->transform());
    auto* lobby = Lobby::Lobby_Manager::LobbyUIManager();
    ASSERT_TRUE(FramesUntil([&] { return lobby->ChestOpener() && lobby->ChestOpener()->IsShowing(); }, 300));
    Frames(30);
    EXPECT_FALSE(held) << "the closed window is gone";
    EXPECT_EQ(board.GetUnitsCount() + board.UnitStorage().Units().size(), archers + 1) << "the reveal only shows";
}

// Aiming: the enemy's archers stand in the view at every window size, so the
// first volley is not blind; a hit flashes on the figure that took it.
TEST_F(WindowScreensTest, AimingKeepsTheEnemyInViewAndAHitFlashesOnTheFigure) {
    Open("returning");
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
    using Keldrath_Game::Gameplay::Bastion;
    ASSERT_TRUE(Bastion::EnemySide() && Bastion::EnemySide()->GetMans());
    const auto& foes = Bastion::EnemySide()->GetMans()->Arrowmans;
    ASSERT_FALSE(foes.empty());
    for (const auto& [w, h] : {std::pair{960, 540}, std::pair{content::look::kMinWindowWidth, content::look::kMinWindowHeight},
                               std::pair{540, 960}}) {
        Resize(w, h);
        Frames(30);
        platform::Camera* camera = GameManager::Camera.get();
        ASSERT_NE(camera, nullptr);
        for (const auto& foe : foes) {
            if (!foe) continue;
            const platform::Vector3 at = camera->WorldToScreenPoint(foe->transform().position());
            EXPECT_TRUE(at.z > 0 && at.x >= 0 && at.y >= 0 && at.x <= static_cast<float>(w) && at.y <= static_cast<float>(h))
                << foe->gameObject().name << " at " << w << "x" << h << " shows at " << at.x << "," << at.y << "," << at.z;
        }
    }
    CheckAllSizes("aiming");

    // A hit on the enemy's archers: the nearest figure takes the enemy's flash and then its own colour again.
    platform::Camera& camera = *GameManager::Camera;
    platform::Vector3 middle{0, 0, 1e9f};
    for (const auto& foe : foes)
        if (const auto* model = foe ? foe->gameObject().GetComponentInChildren<platform::Renderer>() : nullptr) {
            const platform::Vector3 at =
                camera.WorldToScreenPoint(model->transform().TransformPoint(model->localBounds.center));
            if (at.z > 0 && at.z < middle.z) middle = at;
        }
    ASSERT_LT(middle.z, 1e9f);
    const auto drawn = [&] {
        const std::uint8_t* p = Pixel(middle.x, middle.y);
        return platform::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    };
    // The enemy's flash is red: red over green tells it on a lit face and a shaded one alike.
    const auto redness = [](const platform::Color& c) { return c.r - c.g; };
    const platform::Color before = drawn();
    for (const auto& foe : foes)
        if (foe) EXPECT_FALSE(foe->GetData()->TakeDamage(0.01f, false));
    Frame();
    const platform::Color hit = drawn();
    EXPECT_GT(redness(hit), redness(before) + 0.15f) << before.ToHexRGB() << " -> " << hit.ToHexRGB();
    Frames(30);
    EXPECT_NEAR(redness(drawn()), redness(before), 0.03f) << "the flash ends";
    PushClick(from + platform::Vector2{-130, -100}, false);
    Frame();
}

TEST_F(WindowScreensTest, KeyRoom) {
    Open("three_keys");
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

// The lobby's button for a hero whose buy offer was seen and not taken: the
// hero's name on it, in the battle page's free middle.
TEST_F(WindowScreensTest, LobbyOffersTheSeenHeroAgain) {
    Open("returning");
    auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
    (void)saves.SetPref(Prefs::CompletedLevels, 7);
    (void)saves.SetPref(Prefs::HeroesData,
                        std::string(R"({"playerHeroes":[{"id":2,"have":false,"offerSaw":true,"xp":0,"level":0}],)"
                                    R"("selectedHeroID":-1,"oneTryHero":{"level":0,"id":0},"levelsHeroOwned":[],"tutorial":true})"));
    ToLobby();
    TapThroughFeatureWindows();
    if (platform::Transform* battle = Find("BottomPanel/Grid/BattleTab")) Click(*battle);
    Frames(40);
    platform::GameObject* button = world().Find("SeenHeroButton");
    ASSERT_TRUE(button && button->activeInHierarchy());
    EXPECT_NE(ShownText("Ilvara"), nullptr);
    CheckAllSizes("lobby_seen_hero");
}

// Each boss level's chase view: the boss's health bar, carried over its head,
// stays clear of the tower counter at the top of the screen while the player aims.
TEST_F(WindowScreensTest, BossChase) {
    Open("returning");
    for (const char* level : {"Level Boss 1", "Level Boss 2", "Level Boss 3", "Level Boss 4", "Level Boss 5"}) {
        SCOPED_TRACE(level);
        world().scenes().LoadScene(level);
        ASSERT_TRUE(FramesUntil([&] { return world().Find(content::kStartButtonName) && Keldrath_Game::Merger::Instance; }, 900));
        for (int i = 0; i < 4; ++i) Keldrath_Game::Merger::Instance->AddUnit(true, 3, EUnitNation::NoNation);
        Frames(10);
        ASSERT_TRUE(platform::ui::Click(*world().Find(content::kStartButtonName)));
        ASSERT_TRUE(FramesUntil([&] { return world().Find("FightButton") != nullptr; }, 600));
        Frames(30);
        ASSERT_TRUE(platform::ui::Click(*world().Find("FightButton")));
        ASSERT_TRUE(FramesUntil([&] { return world().Find("AimButton") && world().Find("BossHealthBar"); }, 900));
        platform::GameObject* counter = world().Find("TowerCounter");
        ASSERT_NE(counter, nullptr);
        const auto* bar = world().Find("BossHealthBar")->GetComponent<platform::RectTransform>();
        const auto apart = [&](const std::string& at) {
            const Box a = ScreenBox(*bar), b = ScreenBox(*counter->GetComponent<platform::RectTransform>());
            EXPECT_TRUE(a.x1 <= b.x0 || a.x0 >= b.x1 || a.y1 <= b.y0 || a.y0 >= b.y1)
                << at << ": the health bar lies over the tower counter";
        };
        for (int i = 0; i < 120; ++i) {
            Frame();
            apart("frame " + std::to_string(i));
        }
    }
}

// The window a lesson opens over the level when a feature unlocks.
TEST_F(WindowScreensTest, LessonWindow) {
    Open("returning");
    ToMergePhase();
    platform::Transform* lesson = Find(content::kMapOpenWindowName);
    ASSERT_NE(lesson, nullptr);
    lesson->gameObject().SetActive(true);
    Frames(60);
    CheckAllSizes("lesson");
}

// A hero offered on sale: its name, the sale price and the old one beside it, and the close button once it
// shows.
TEST_F(WindowScreensTest, HeroOfferOnSale) {
    Open("returning");
    ToMergePhase();
    auto* window = UI::UIHeroWindow::Instance.get();
    auto* heroes = Heroes::HeroesManager::Instance.get();
    ASSERT_TRUE(window && heroes);
    window->Show(heroes->GetHeroByID(1), true, InAppProductsList::heroItem1Sale._productID, nullptr, nullptr, true);
    Frames(60 * 3);
    ASSERT_TRUE(window->buyButtonText && window->buyButtonTextSale);
    EXPECT_EQ(window->buyButtonText->text(), "$4.99");
    // The old price: 4.99 x 1.5 in the number format, two decimals.
    EXPECT_EQ(window->buyButtonTextSale->text(), "7.49");
    EXPECT_TRUE(window->closeButton && window->closeButton->activeInHierarchy());
    CheckAllSizes("hero_sale");
}

// The world map over the level after the first region's boss: the won
// region coloured, the neighbours outlined under the prompt; then the chosen
// region's name and phrase with "Attack".
TEST_F(WindowScreensTest, MapRegionChoiceAndAttack) {
    Open("returning");
    auto root = Template::Scriptable::GameDataObject::GetData();
    auto& plan = *root->main.levelsData;
    mapData record;
    const auto& first = plan.regions.front();
    record.curLevelNumber = first.HaveBoss() ? first.LevelsCount() + 2 : first.LevelsCount() - 1;
    record.finishRegion = true;
    plan.SetMapData(record);
    (void)root->main.saves->SetPref(Prefs::CompletedLevels, 14);
    ASSERT_TRUE(plan.IsRegionSelect());
    world().scenes().LoadScene(plan.GetCurrentLevel());
    const auto map = [] { return mapManager::MapManager.get(); };
    ASSERT_TRUE(FramesUntil([&] { return map() && map()->myState == mapManager::State::chooseRegion; }, 900));
    Frames(60);
    CheckAllSizes("map_choice");
    const std::vector<int> choices = map()->RegionsToChoose();
    ASSERT_FALSE(choices.empty());
    // A finger going down on the first outlined region's land.
    regionSerialize* target = map()->RegionAt(choices.front());
    ASSERT_TRUE(target && target->regionMesh);
    const platform::Vector3 p = map()->camParent->GetCamera()->WorldToScreenPoint(target->regionMesh->bounds().center);
    map()->interactive->SendRaycastToRegion({p.x, p.y});
    Frames(90);
    ASSERT_TRUE(map()->uiManager->attackButton->gameObject().activeInHierarchy());
    CheckAllSizes("map_attack");
}

// The arena tab's page from a kept save with arena progress: the league's
// name and colours, the top three, the player's row with name, rating, flag
// and power, the streak bar and a claimable reward; then a promotion's screen.
TEST_F(WindowScreensTest, ArenaLeaderboardAndNextLeague) {
    Arena::Arena_DataController::ArenaData record;
    record.ratingScores = record.oldRatingScores = 45;
    record.winStreak = 3;
    record.roundsPlayed = 4;
    record.isTutorialViewed = true;
    record.isTutorialEquipViewed = true;
    // Dressed in a weapon, a helmet and plate armour, which the figure wears.
    record.openedItemsIds = {"bow_wood", "cap_leather", "bow_long", "helm_horned", "plate_steel"};
    record.playerData.itemHandID = "bow_long";
    record.playerData.itemHelmetID = "helm_horned";
    record.playerData.itemBodyID = "plate_steel";
    ASSERT_NO_FATAL_FAILURE(ToArenaLobby(record));
    platform::Transform* tab = Find("BottomPanel/Grid/ArenaTab");
    ASSERT_NE(tab, nullptr);
    Click(*tab);
    Frames(120);
    ASSERT_TRUE(ArenaView::ArenaViewManager::IsActive());
    for (const char* text : {"Wood League", "Player", "45", "Top players", "Fight", "Claim", "You"})
        EXPECT_NE(ShownText(text), nullptr) << text;
    CheckAllSizes("arena_leaderboard");

    // The equipment screen with the helmets' picker: holders with damage and
    // health, the fighter's totals, the get-item button paid by a ticket.
    Template::Scriptable::TicketsRewardedData::Current()->AddTickets(1);
    Click(*world().Find("ArenaEquip")->GetComponent<platform::Transform>());
    Frames(10);
    ASSERT_TRUE(ArenaView::ArenaViewManager::UIManager()->IsCharacterWindowShowed());
    Click(*world().Find("HolderHelmet")->GetComponent<platform::Transform>());
    Frames(10);
    for (const char* text : {"Equipment", "Weapon", "Helmet", "Body", "Health", "Damage", "Longbow", "Horned Helm",
                             "Steel Plate", "Get",
                             "TICKET", "Locked", "1/1", "Back"})
        EXPECT_NE(ShownText(text), nullptr) << text;
    CheckAllSizes("arena_builder");
    // The ticket pays for the weakest helmet not owned, revealed over the page.
    Click(*world().Find("GetItem")->GetComponent<platform::Transform>());
    Frames(5);
    ASSERT_TRUE(UI::GetArenaItemChestAnimateWindow::IsAnimated());
    EXPECT_NE(ShownText("Wool Hood"), nullptr);
    CheckAllSizes("arena_item_reveal");
    ASSERT_TRUE(FramesUntil([] { return !UI::GetArenaItemChestAnimateWindow::IsAnimated(); }, 400));
    Frames(30);
    Click(*world().Find("BuilderBack")->GetComponent<platform::Transform>());
    Frames(10);
    EXPECT_TRUE(ArenaView::ArenaViewManager::IsActive());

    // The player's "You" opens the name window, whose field takes the typing.
    platform::Transform* you = nullptr;
    for (platform::Text* t : world().FindObjectsOfType<platform::Text>())
        if (t->text() == "You" && Shown(*t)) you = t->transform().parent();
    ASSERT_NE(you, nullptr);
    Click(*you);
    Frames(10);
    auto* name = ArenaView::ArenaViewManager::UIManager()->enterNameWindow.get();
    ASSERT_TRUE(name && name->IsShown());
    name->inputField->AppendText("pher");
    Frames(2);
    for (const char* text : {"Your name", "Playerpher", "Save", "Close", "Change avatar", "2 to 16 letters"})
        EXPECT_NE(ShownText(text), nullptr) << text;
    CheckAllSizes("arena_name");
    Click(*world().Find("NameSave")->GetComponent<platform::Transform>());
    Frames(10);
    EXPECT_FALSE(name->IsShown());
    EXPECT_NE(ShownText("Playerpher"), nullptr) << "the rows show the new name";

    // A won match past the league's top: the next-league screen over the tab bar.
    record.ratingScores = 105;
    record.oldRatingScores = 95;
    (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::ArenaData,
                                                                                PrefValue(platform::ToJson(record)));
    Click(*Find("BottomPanel/Grid/BattleTab"));
    Frames(30);
    Click(*tab);
    auto* next = ArenaView::ArenaViewManager::UIManager()->arenaViewNextLegueScreen.get();
    ASSERT_TRUE(FramesUntil([&] { return next->IsShowing(); }, 60 * 5));
    Frames(static_cast<int>(ArenaView::ArenaViewNextLegueScreen::kHintAt * 60) + 10);
    EXPECT_NE(ShownText("Stone League"), nullptr);
    EXPECT_NE(ShownText("Tap to continue"), nullptr);
    CheckAllSizes("arena_next_league");
}

// The equipment lesson after the first match: its hand leads from the
// Equipment button to the helmets' holder, the other controls switched off.
TEST_F(WindowScreensTest, ArenaEquipmentLessonHand) {
    Arena::Arena_DataController::ArenaData record;
    record.ratingScores = record.oldRatingScores = 12;
    record.winStreak = 1;
    record.roundsPlayed = 1;
    record.isTutorialViewed = true;
    ASSERT_NO_FATAL_FAILURE(ToArenaLobby(record));
    Click(*Find("BottomPanel/Grid/ArenaTab"));
    ASSERT_TRUE(FramesUntil(
        [] {
            auto* ui = ArenaView::ArenaViewManager::UIManager();
            return ui && ui->tutorialEquip && ui->tutorialEquip->IsRunning();
        },
        400));
    Frames(30);
    platform::RectTransform* hand = ArenaView::ArenaViewManager::UIManager()->tutorialEquip->tapToHelmet.get();
    ASSERT_NE(hand, nullptr);
    Click(*world().Find("ArenaEquip")->GetComponent<platform::Transform>());
    Frames(90);  // the hand's way onto the helmets takes a second
    const Box at = ScreenBox(*hand);
    const Box helmets = ScreenBox(*world().Find("HolderHelmet")->GetComponent<platform::RectTransform>());
    const float cx = (at.x0 + at.x1) / 2, cy = (at.y0 + at.y1) / 2;
    EXPECT_TRUE(cx > helmets.x0 && cx < helmets.x1 && cy > helmets.y0 && cy < helmets.y1)
        << "the hand rests on the helmets";
    EXPECT_NE(ShownText("Tap"), nullptr);
    CheckAllSizes("arena_lesson");
}

// The arena duel: the matchmaking window with both names and the
// countdown, a turn with the arc, the gauge, both health bars and a damage
// label, and the end screen with its exit.
TEST_F(WindowScreensTest, ArenaMatch) {
    Open("returning");
    // The arena tab the star flies into is open.
    (void)Template::Scriptable::GameDataObject::GetData()->main.saves->SetPref(Prefs::CompletedLevels, 13);
    world().scenes().LoadScene(Arena::ArenaMatchLaunch::kScene);
    // The emblem has grown and the countdown has ticked once.
    Frames(100);
    auto* match = world().FindObjectOfType<Arena::ArenaGameManager>();
    ASSERT_NE(match, nullptr);
    const auto& accounts = *match->accountsBuilderService;
    for (const auto* row : {&accounts.LeguePlayerLocal(), &accounts.LeguePlayerEnemy()}) {
        EXPECT_NE(ShownText(row->nickname), nullptr) << row->nickname;
        EXPECT_NE(ShownText("Power " + std::to_string(row->power)), nullptr) << row->power;
    }
    EXPECT_NE(ShownText(match->matchmakingWindow->waitToStart->text()), nullptr);
    CheckAllSizes("arena_matchmaking");
    using State = Arena::ArenaGameManager::State;
    const auto aimed = [&] { return match->enemyBody->material()->color().g > 0.6f; };
    // Presses in the field and drags down until the arc meets the opponent.
    const auto shoot = [&](bool check) {
        // The camera pans back from the last arrow to the player's view.
        Frames(45);
        platform::Vector2 at{270, 400};
        PushClick(at, true);
        Frame();
        for (int i = 0; i < 200 && !aimed(); ++i) {
            at.y -= 3;
            PushDrag(at);
            Frame();
        }
        if (check) CheckAllSizes("arena_turn");
        PushClick(at, false);
        Frame();
    };
    bool checked = false;
    for (int turn = 0; turn < 12 && match->state() != State::End; ++turn) {
        ASSERT_TRUE(FramesUntil(
            [&] {
                return (match->state() == State::PlayerAim && !match->playerFighter()->isRagdolled()) ||
                       match->state() == State::End;
            },
            60 * 20));
        if (match->state() == State::End) break;
        // The turn is drawn once a hit has left its label on both bars.
        shoot(!checked && match->enemyHealth().hitsTaken > 0 && match->playerHealth().hitsTaken > 0);
        checked = checked || (match->enemyHealth().hitsTaken > 0 && match->playerHealth().hitsTaken > 0);
    }
    ASSERT_TRUE(FramesUntil([&] { return match->state() == State::End; }, 60 * 20));
    Frames(30);
    CheckAllSizes("arena_end");
    // After a win the star goes on into the level, which opens on its arena tab.
    if (!match->won()) return;
    const platform::Ref<Arena::UIArenaCrossSceneMove> star(world().FindObjectOfType<Arena::UIArenaCrossSceneMove>());
    ASSERT_TRUE(star);
    match->ExitFromMode();
    ASSERT_TRUE(FramesUntil([&] { return !star || star->phase() == Arena::UIArenaCrossSceneMove::Phase::Flight; },
                            60 * 20));
    ASSERT_TRUE(star);
    Frames(90);
    CheckAllSizes("arena_star");
}

// A boss level in the window: its start with a few archers on the board, the
// fight's start, until the main figure is ready to aim.
class WindowBossScreensTest : public WindowScreensTest {
protected:
    BossGameplay_Manager& Manager() { return *BossGameplay_Manager::Instance.get(); }
    platform::GameObject* Active(const char* name) {
        platform::GameObject* o = world().Find(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    void ToAim(const char* level) {
        world().scenes().LoadScene(level);
        ASSERT_TRUE(FramesUntil([&] { return Active(content::kStartButtonName) != nullptr; }, 900));
        auto* board = Keldrath_Game::Merger::Instance.get();
        ASSERT_NE(board, nullptr);
        for (int i = 0; i < 4; ++i) board->AddUnit(true, 3, EUnitNation::NoNation);
        Frames(10);
        ASSERT_TRUE(platform::ui::Click(*Active(content::kStartButtonName)));
        ASSERT_TRUE(FramesUntil([&] { return Active("FightButton") != nullptr; }, 600))
            << level << " stage " << static_cast<int>(GameManager::GameStage);
        Frames(30);
        Click(Active("FightButton")->transform());
        ASSERT_TRUE(FramesUntil([&] { return Manager()._aimingPhaze && Active("Crosshair"); }, 60 * 10)) << level;
        Frames(30);
    }
};

// The aim view: the crosshair, AIM, the tower counter "3/3" and the boss's
// health bar; then a volley that kills it and the win screen's NEXT.
TEST_F(WindowBossScreensTest, AimViewAndWin) {
    Open("returning");
    ToAim("Level Boss 1");
    BossGameplay_Manager& m = Manager();
    EXPECT_NE(ShownText("3/3"), nullptr);
    EXPECT_NE(ShownText("AIM"), nullptr);
    BossGameplay_Boss& boss = *m._bossGameplayBosses.front();
    ASSERT_TRUE(boss.HPBar() && boss.HPBar()->shown());
    CheckAllSizes("boss_aim");

    BossGameplay_UIManager::Instance->_winObject->GetComponent<Keldrath_Game::UI::UIRouletteChance>()->chance = 0;
    boss._currentHealthPoints = 0.5f;
    m.StartAimButtonPointerDown();
    platform::Transform* parent = m._bossGameplayCameraController->mainCameraParentTransform();
    parent->SetRotation(platform::Quaternion::LookRotation(boss.GetMiddleSpineTransform()->position() -
                                                           m._MainPlayer->transform().position()));
    m.StartAimButtonPointerUp();
    ASSERT_TRUE(FramesUntil([&] { return m._levelIsFinished; }, 60 * 30));
    ASSERT_TRUE(m._playerWin);
    ASSERT_TRUE(FramesUntil([&] { return Active("NextButton") != nullptr; }, 60 * 10));
    Frames(30);
    EXPECT_NE(ShownText("VICTORY"), nullptr);
    CheckAllSizes("boss_win");
}

// The dragon's fire ball on its way to a tower; the laser man's beam on a
// tower; the fight left alone to its loss, the camera circling the boss that
// wrecked the last tower over the lose screen's RESTART.
TEST_F(WindowBossScreensTest, FireBallLaserBeamAndLossOrbit) {
    Open("returning");
    ToAim(content::kDragonLevel);
    auto* dragon = dynamic_cast<BossGameplay_Boss_Dragon*>(Manager()._bossGameplayBosses.front().get());
    ASSERT_NE(dragon, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return dragon->_currentBall && dragon->_currentBall->gameObject().activeInHierarchy(); },
                            60 * 30));
    Frames(40);
    ASSERT_TRUE(dragon->_currentBall) << "still on its way";
    CheckAllSizes("boss_fire_ball");

    ToAim(content::kLaserManLevel);
    BossGameplay_Manager& m = Manager();
    BossGameplay_Boss_LaserMan* man = nullptr;
    for (auto& b : m._bossGameplayBosses)
        if (auto* found = dynamic_cast<BossGameplay_Boss_LaserMan*>(b.get())) man = found;
    ASSERT_NE(man, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return man->_bossGameplayLaser->_active; }, 60 * 60));
    Frames(20);
    ASSERT_TRUE(man->_bossGameplayLaser->_active) << "the beam still burns";
    CheckAllSizes("boss_laser");

    ASSERT_TRUE(FramesUntil([&] { return m._levelIsFinished; }, 60 * 120)) << "the towers fall";
    ASSERT_FALSE(m._playerWin);
    ASSERT_TRUE(FramesUntil([&] { return Active("RestartButton") != nullptr; }, 60 * 10));
    Frames(120);
    EXPECT_NE(ShownText("DEFEAT"), nullptr);
    EXPECT_NE(ShownText("RESTART"), nullptr);
    CheckAllSizes("boss_orbit");
}

}  // namespace

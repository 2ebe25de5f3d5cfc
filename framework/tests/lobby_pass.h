#pragma once

// From six completed levels on a level opens in the lobby, and the merge
// phase begins only once its Play button is pressed. Tests that start a
// level from any save pass the lobby here, through the screen, as a player
// does: a new-feature window over it is tapped through first.
#include <algorithm>

#include "content/scenes/lobby_scene.h"
#include "framework/flow/game_manager.h"
#include "level_ui/tutorials/tap_tutor.h"
#include "level_ui/tutorials/tap_tutor_data.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace lobby_testing {

inline constexpr float kFrame = 1.0f / 60;

inline void Tap(platform::World& world, platform::Vector2 at) {
    platform::Input& input = world.input();
    input.SetPointer(at);
    input.PressPointer();
    world.Step(kFrame);
    input.ReleasePointer();
    world.Step(kFrame);
}

[[nodiscard]] inline bool FeatureWindowShows(platform::World& world) {
    const auto windows = world.FindObjectsOfType<Tutorials::TapTutorData>();
    return std::any_of(windows.begin(), windows.end(), [](auto* w) { return w->gameObject().activeInHierarchy(); });
}

// A new-feature window (a nation, the map, the arena) takes every press
// until a tap after its pause.
inline void TapThroughFeatureWindows(platform::World& world, platform::Vector2 at) {
    for (int shown = 0; shown < 4 && FeatureWindowShows(world); ++shown) {
        world.StepSeconds(Tutorials::TapTutor::kTapDelay + 0.1f);
        Tap(world, at);
        world.StepSeconds(1.2f);
    }
}

// The lobby's Play button while a person could press it.
inline platform::Button* PlayButton(platform::World& world) {
    platform::GameObject* play = world.Find(content::kLobbyPlayButton);
    if (!play || !play->activeInHierarchy()) return nullptr;
    if (auto* canvas = play->GetComponentInParent<platform::Canvas>(); !canvas || !canvas->enabled()) return nullptr;
    auto* button = play->GetComponent<platform::Button>();
    return button && button->IsInteractable() ? button : nullptr;
}

// The tab bar's battle tab while a person could press it.
inline platform::Button* BattleTab(platform::World& world) {
    platform::GameObject* tab = world.Find("BattleTab");
    if (!tab || !tab->activeInHierarchy()) return nullptr;
    if (auto* canvas = tab->GetComponentInParent<platform::Canvas>(); !canvas || !canvas->enabled()) return nullptr;
    auto* button = tab->GetComponent<platform::Button>();
    return button && button->IsInteractable() ? button : nullptr;
}

// Steps until the loaded level waits in its merge phase; when the lobby
// opens first, taps its Play button, and when the lobby opens on another
// tab (the skins page, once bricks are held from seven levels on), the
// battle tab first. False when the merge phase does not come within `maxFrames`.
inline bool PassLobby(platform::World& world, int maxFrames = 300) {
    using Template::Managers::GameManager;
    using Template::Managers::GameStage;
    int battleTaps = 0;
    for (int i = 0; i < maxFrames; ++i) {
        if (GameManager::GameStage == GameStage::StartWait) return true;
        if (GameManager::GameStage == GameStage::Lobby) {
            if (platform::Button* play = PlayButton(world)) {
                const platform::Vector2 at = platform::ui::ScreenCenter(*play->GetComponent<platform::RectTransform>());
                TapThroughFeatureWindows(world, at);
                Tap(world, at);
                continue;
            }
            // Once the first tab is set (a few frames in), and not over and over.
            if (i >= 30 && battleTaps < 3)
                if (platform::Button* battle = BattleTab(world)) {
                    ++battleTaps;
                    Tap(world, platform::ui::ScreenCenter(*battle->GetComponent<platform::RectTransform>()));
                    world.StepSeconds(0.5f);
                    continue;
                }
        }
        world.Step(kFrame);
    }
    return GameManager::GameStage == GameStage::StartWait;
}

}  // namespace lobby_testing

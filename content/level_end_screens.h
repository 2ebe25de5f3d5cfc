#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace Template::Managers {
class UIManager;
}

// Builders of the level-end screens that the level canvas carries besides
// its win and lose screens: the rate-us window, the save-reset window with
// its check, and the key-chest room's opener. Each is built inactive under
// `canvas` (an object with a RectTransform).
namespace content {

// All of the below on the level canvas of `ui`; call it from the canvas
// builder after the chest room (`ui.chestWindow`) exists.
void AddLevelEndExtras(platform::GameObject& canvas, Template::Managers::UIManager& ui);

platform::GameObject& BuildRateUsWindow(platform::GameObject& canvas);
// The reset window opens `chestRoom` in its compensation mode.
platform::GameObject& BuildResetWindow(platform::GameObject& canvas, platform::GameObject& chestRoom);
// Gives the key-chest room its chest opener when it has none.
void AddChestOpener(platform::GameObject& chestRoom);

// The persistent services of the level end (the quest event channel and the
// shared particle pool with its hit effects), unless an earlier scene left them.
void AddLevelEndServices(platform::Scene& scene);

}  // namespace content

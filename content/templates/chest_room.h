#pragma once

#include <vector>

namespace platform {
class Camera;
class GameObject;
class RectTransform;
class World;
}  // namespace platform

namespace Template::Managers {
class UIManager;
}

namespace content {

inline constexpr const char* kChestItemTemplate = "ChestItem";
inline constexpr const char* kChestBurstTemplate = "ChestOpenBurst";

// The reward pop of an opened chest and the opening burst.
void RegisterChestRoomTemplates(platform::World& world);
// The key-chest room under the level canvas: its interface, and the nine
// chests with their camera, shown when the room opens.
platform::GameObject& BuildChestRoom(platform::RectTransform& root, Template::Managers::UIManager& screens);
// The same room where no level screens stand (a bonus scene): it hides
// `hide` and `sceneCamera` when it opens, and holds `slots` keys.
struct ChestRoomSetup {
    std::vector<platform::GameObject*> hide;
    platform::Camera* sceneCamera = nullptr;
    int slots = 3;
};
platform::GameObject& BuildChestRoom(platform::RectTransform& root, const ChestRoomSetup& setup);
// Key slots: a "Forward" row of fronts and a "Backward" row of keys.
void BuildKeySlots(platform::RectTransform& counter, int slots);

}  // namespace content

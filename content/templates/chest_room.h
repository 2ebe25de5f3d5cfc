#pragma once

namespace platform {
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
// Key slots: a "Forward" row of fronts and a "Backward" row of keys.
void BuildKeySlots(platform::RectTransform& counter, int slots);

}  // namespace content

#pragma once

namespace platform {
class RectTransform;
class World;
}  // namespace platform
namespace Lobby {
class Lobby_UITimeChestsWindow;
}

namespace content {

// The timed-chests window of the lobby: a slot per chest type the first
// region's levels award and the next one up, each drawn from the slot template.
inline constexpr const char* kTimeChestSlotTemplate = "TimeChestSlot";
inline constexpr const char* kTimeChestsWindowName = "TimeChestsWindow";

void RegisterTimeChestSlot(platform::World& world);
// Built hidden on `parent`; the lobby's hub initialises it.
Lobby::Lobby_UITimeChestsWindow& AddTimeChestsWindow(platform::RectTransform& parent);

}  // namespace content

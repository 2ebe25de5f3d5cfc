#pragma once

namespace platform {
class RectTransform;
}
namespace Lobby {
class Lobby_UIChestWindow;
}

namespace content {

// The income chest's window: the coins bar and the gems bar, each with its
// content over its capacity, and the take button.
inline constexpr const char* kIncomeChestWindowName = "IncomeChestWindow";

// Built hidden on `parent`; the lobby's root initialises it with the chest.
Lobby::Lobby_UIChestWindow& AddIncomeChestWindow(platform::RectTransform& parent);

}  // namespace content

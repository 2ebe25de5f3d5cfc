#pragma once

namespace platform {
class RectTransform;
}
namespace Lobby {
class Lobby_UIManager;
class Lobby_ProgressWindows;
}  // namespace Lobby

namespace content {

// The lobby's timed-chests, battle-pass and glory-road windows on its canvas,
// and on its main screen their buttons (each with its badge and level gate)
// and the next-reward widget. The timed-chests button is the marker a won
// chest flies into.
Lobby::Lobby_ProgressWindows& AddProgressWindows(platform::RectTransform& canvas, platform::RectTransform& mainScreen,
                                                 Lobby::Lobby_UIManager& hub);

}  // namespace content

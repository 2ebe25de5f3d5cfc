#pragma once

namespace platform {
class World;
}

namespace content {

// "LobbyTab": the lobby over the level, added by the tab bar from six
// completed levels on. Its main screen (the battle tab) shows the level
// caption, the level strip and "Play"; the other tabs' pages hang beside it
// and are shown by the tab bar.
inline constexpr const char* kLobbyMainScreen = "MainScreen";
inline constexpr const char* kLobbyPlayButton = "PlayButton";

void RegisterLobbyScene(platform::World& world);

}  // namespace content

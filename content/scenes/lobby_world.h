#pragma once

namespace platform {
class Camera;
class Scene;
}  // namespace platform
namespace Lobby {
class Lobby_Manager;
}

namespace content {

// The small world behind the lobby's battle tab, seen by the lobby camera:
// the income chest, the obelisk and the totem, each a box figure named
// "Lobby…"; the chest and the obelisk take taps.
void BuildLobbyWorld(platform::Scene& scene, Lobby::Lobby_Manager& manager, platform::Camera& camera);

}  // namespace content

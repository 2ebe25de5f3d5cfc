#pragma once

namespace platform {
class RectTransform;
class World;
}  // namespace platform
namespace Lobby {
class Lobby_UIGloryRoadWindow;
}

namespace content {

// The glory road's window of the lobby: a scrolled track of steps drawn from
// the step template, the marker with the army's power, the locked text.
inline constexpr const char* kGloryRoadStepTemplate = "GloryRoadStep";
inline constexpr const char* kGloryRoadWindowName = "GloryRoadWindow";

void RegisterGloryRoadStep(platform::World& world);
// Built hidden on `parent`; the lobby's hub initialises it.
Lobby::Lobby_UIGloryRoadWindow& AddGloryRoadWindow(platform::RectTransform& parent);

}  // namespace content

#pragma once

#include <string>

namespace platform {
class Scene;
}
namespace UI {
class CrossSceneFader;
}

namespace content {

// Pieces every scene of the level flow carries.
namespace scene_parts {

// The log gate, the sound service, the texts, the ad and analytics service,
// the quest channel and the hit-effect pool, unless an earlier scene left them.
void AddPersistentServices(platform::Scene& scene);
// A full-screen fader whose canvas is off until a fade starts.
UI::CrossSceneFader& AddFader(const std::string& name = "CrossSceneFader");

}  // namespace scene_parts

}  // namespace content

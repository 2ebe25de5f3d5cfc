#pragma once

namespace platform {
class Scene;
}

namespace content {

inline constexpr const char* kDevCanvasName = "DevCanvas";
inline constexpr const char* kDevButtonName = "DevButton";
inline constexpr const char* kDevPanelName = "DevPanel";

// The developer button and the developer panel it opens, for developer
// builds (the root asset's devBuild); the level builder adds them only then.
void AddDevPanel(platform::Scene& scene);

}  // namespace content

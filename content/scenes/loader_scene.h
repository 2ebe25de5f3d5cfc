#pragma once

namespace platform {
class Scene;
}

namespace content {

inline constexpr const char* kLoaderSceneName = "Loader";

// The boot scene: the persistent services, the loader with its load bar and
// the fader that covers the change to the first level.
void BuildLoaderScene(platform::Scene& scene);

}  // namespace content

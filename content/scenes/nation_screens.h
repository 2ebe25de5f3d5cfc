#pragma once

namespace platform {
class RectTransform;
class Scene;
}  // namespace platform

namespace content {

// The magic tab's nations page on `page`: a button per regional nation, and
// the nation window with its stage, a root object of the lobby's `scene`.
void BuildNationsPage(platform::RectTransform& page, platform::Scene& scene);

}  // namespace content

#pragma once

namespace platform {
class RectTransform;
class World;
}  // namespace platform
namespace Keldrath_Game::UI::Skins {
class SkinsWindow;
}

namespace content {

// The skins tab's pieces: "SkinsView" (the tower being built under its own
// camera), the grid's page and card templates, the view's hammer.
inline constexpr const char* kSkinsViewScene = "SkinsView";
inline constexpr const char* kSkinCardTemplate = "SkinCard";
inline constexpr const char* kSkinsGridPageTemplate = "SkinsGridPage";
inline constexpr const char* kSkinHammerTemplate = "SkinHammer";

void RegisterSkinsScreens(platform::World& world);

// The skins window on the skins tab's page: the bricks in hand, the skin ad,
// the build and apply buttons over the tower view, the grid below.
Keldrath_Game::UI::Skins::SkinsWindow& BuildSkinsWindow(platform::RectTransform& page);

}  // namespace content

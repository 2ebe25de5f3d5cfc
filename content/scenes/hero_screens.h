#pragma once

namespace platform {
class RectTransform;
class World;
}  // namespace platform
namespace UI {
class UITabsController;
}

namespace content {

// The heroes page's button template and "HeroPreview", the hero viewer's
// stage the lobby loads beside itself.
inline constexpr const char* kHeroButtonTemplate = "HeroButton";
inline constexpr const char* kHeroPreviewScene = "HeroPreview";

void RegisterHeroScreens(platform::World& world);
// The magic tab's heroes page on `page`, page `pageIndex` of `tabs`.
void BuildHeroesPage(platform::RectTransform& page, UI::UITabsController& tabs, int pageIndex);

}  // namespace content

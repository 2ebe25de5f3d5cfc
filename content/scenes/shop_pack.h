#pragma once

#include <string>

#include "platform/math/vector2.h"

namespace platform {
class RectTransform;
class World;
}  // namespace platform

namespace UI::Shop {
class UI_Shop_PremiumPackContainer;
class UI_Shop_RewardsGridContainer;
}  // namespace UI::Shop

namespace content {

// A special pack's reward grid: one slot a reward kind (no ads, coins, gems,
// archer, laser tower, super bomb, chest, tickets), laid out in one row.
UI::Shop::UI_Shop_RewardsGridContainer& BuildPackGrid(platform::RectTransform& parent, const std::string& name,
                                                      platform::Vector2 at, platform::Vector2 size);

// The shop page's pack block (title, rewards, price with the old one beside it, Buy), hung `top` below the
// content's top edge.
UI::Shop::UI_Shop_PremiumPackContainer& BuildPremiumPackContainer(platform::RectTransform& content, float top,
                                                                 float height);

// The congrats window after a pack purchase (UI_Shop_CongratsWindow::kTemplate), over the lobby.
void RegisterCongratsWindow(platform::World& world);

}  // namespace content

#pragma once

namespace Shop {

// Fills the registrations that the shop answers: whether a VIP subscription
// is active (no interstitials then) and the hero offer after a hard level's
// intro. Called by whoever boots the world.
void InstallShopLinks();

}  // namespace Shop

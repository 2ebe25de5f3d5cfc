#pragma once

// Fills the level flow's registrations that the outside services answer: the
// level reports (gathered here and sent to analytics), the consent buttons,
// and the rate-us and interstitial steps of the level-end chain. The ad
// calls are installed by AnalyticsManager itself. Called by whoever boots the world.
void InstallServicesLinks();

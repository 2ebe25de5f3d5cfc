#pragma once

// Fills the lobby's world-map slots: the map tab shows and hides the "MAP"
// scene loaded beside the level (its input, screens and camera); without a
// map loaded the tab does nothing. Called by whoever boots the world.
void InstallMapLinks();

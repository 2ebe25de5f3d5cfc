#pragma once

// Fills the level flow's registrations that the arena answers: whether the
// arena view is open and its window. Called by whoever boots the world.
void InstallArenaLinks();

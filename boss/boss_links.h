#pragma once

// Fills the level flow's registrations that the boss fight answers: its
// camera and its level reward for the shared screens, its pause while the
// battle input is held, and its stage and camera for the merge board.
// Called by whoever boots the world.
void InstallBossLinks();

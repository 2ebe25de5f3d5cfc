#pragma once

// Fills the level flow's registrations that the bonus levels answer: the
// bonus-level step of the level-end chain, the bonus offer's figure in the
// level report and its counter after the payment, and the key-chest room's
// bonus-game road. Called by whoever boots the world.
void InstallBonusLinks();

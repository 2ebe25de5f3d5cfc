#pragma once

namespace platform {
class World;
}

namespace content {

// Stands in for the mount controls of a moving-bastion level until the level
// interface brings its panel: at the start of each player turn it keeps the
// mount where it is, so the turn passes after the player's volley. The
// executable installs it; tests drive the mode themselves.
void InstallMountControlsStandIn(platform::World& world);

}  // namespace content

#pragma once

namespace platform {
class World;
}

namespace content {

// Stands in for the player at the consent window of a first start in runs
// nobody plays (the idle headless run): one second of real time after the
// GDPR window shows, its accept button is tapped through the input system,
// as a finger would. A run that brings its own player (the demo player) does
// not install it and taps the window itself.
void InstallConsentAutoAccept(platform::World& world);

}  // namespace content

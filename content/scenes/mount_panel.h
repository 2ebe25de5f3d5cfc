#pragma once

class Initer;

namespace platform {
class Scene;
}

namespace content {

// The mount controls of a level whose bastions ride mounts, moved onto the
// level canvas at the scene's start: a button that opens the step controls
// (forward, back, stay) and a button that ends the player's turn after the volley.
void AddMountPanel(platform::Scene& scene, Initer& initer);

}  // namespace content

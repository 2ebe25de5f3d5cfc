#pragma once

class Initer;

namespace platform {
class Scene;
}
namespace Keldrath_Game {
class Trajectory;
}
namespace Keldrath_Game::Gameplay {
class Player_Bastion;
class Enemy_Bastion;
}  // namespace Keldrath_Game::Gameplay

namespace content {

// How a level's fight is set up: the enemy's temper and the player's drag.
struct FightLayout {
    // Enemy turns that miss by force at the level's start.
    int missingCount = 0;
    // The enemy's hit chance in percent once the forced misses are spent.
    int hitChange = 40;
    // The enemy sits its turns out until one of its archers is hurt.
    bool neutral = false;
    // The player's drag: direction weights and the drag length of full pull
    // (percent of the reference width). Full pull reaches about 33 m at 45 degrees.
    float xOrt = 0.9f;
    float yOrt = 0.45f;
    float forceSence = 20;
};

// The name of the aim-dot template, and of its dots (the demo player finds arcs by it).
inline constexpr const char* kAimDotTemplate = "AimDot";

// The dots of the lessons' guide arcs hang under an object of this name.
inline constexpr const char* kGuideDotsName = "GuideDots";
// Where an arrow leaves an archer above its origin, and where it must come
// down on one.
inline constexpr float kLaunchHeight = 1.0f;
inline constexpr float kHitHeight = 0.0f;

// Registers the aim-dot template once per world.
void RegisterAimDot(platform::Scene& scene);

// A guide arc of the aiming lessons on the player's bastion, apart from its
// aiming arc.
Keldrath_Game::Trajectory& AddGuideArc(platform::Scene& scene, Keldrath_Game::Gameplay::Player_Bastion& player);

// The fight's parts of a level scene: both sides' arcs (the player's last-shot
// arc too), the player's drag settings, the enemy's hitting ranges and miss
// boxes computed from where the archers stand, the difficulty and last-life
// managers, and the 2D gravity of the arcs kept equal to the 3D gravity.
// Call once both sides' archers stand in place.
void AddFight(platform::Scene& scene, Keldrath_Game::Gameplay::Player_Bastion& player,
              Keldrath_Game::Gameplay::Enemy_Bastion& enemy, const FightLayout& layout, Initer& initer);

}  // namespace content

#pragma once

#include <functional>

class Initer;

namespace Heroes {
class HeroesManager;
}
namespace platform {
class Scene;
}
namespace Template::Managers {
class GameManager;
class LevelManager;
}  // namespace Template::Managers
namespace Keldrath_Game::Gameplay {
class Player_Bastion;
class Enemy_Bastion;
}  // namespace Keldrath_Game::Gameplay

namespace content {

// A level scene's parts that its scripted pieces attach to.
struct LevelParts {
    platform::Scene& scene;
    Template::Managers::GameManager& driver;
    Template::Managers::LevelManager& level;
    Keldrath_Game::Gameplay::Player_Bastion& player;
    Keldrath_Game::Gameplay::Enemy_Bastion& enemy;
    Initer& initer;
    // The scene's roster and catalogue: a scripted hero is the catalogue's.
    Heroes::HeroesManager& heroes;
};

// The scripted pieces a level may carry. Each binds the operations its
// scene's authored events would call: turn checks at each turn change, an
// intro's start with the battle, a cut-scene's timeline signals.
namespace level_scripts {

// Legacy waves: one at the enemy's second turn, one once the enemy's first
// archer has fallen (with its own entrance cut-scene).
void LegacyWaves(LevelParts& parts);
// A group waiting behind the enemy that marches in at the enemy's first turn.
void FrenchMarch(LevelParts& parts);
// A group that marches in at the turn change after the enemy's first archer fell.
void UkrainianMarch(LevelParts& parts);
// A rocket launcher rises from under a house once the enemy's first archer
// fell, unless the house was hit first.
void UkrainianLauncher(LevelParts& parts);
// A rider flies in on a carpet at the enemy's second turn.
void FlyingCarpet(LevelParts& parts);
// The queen walks out at the enemy's first turn and buffs the archers that can be.
void EnglandQueen(LevelParts& parts);
// The first hard-level intro as the fight opens, then the hero offer.
void HardIntroLanding(LevelParts& parts, int heroId);
// The second hard-level intro: the featured unit walks in through bursting doors.
void HardIntroDoors(LevelParts& parts, int heroId);
// The bomb level: its rules and the intro that plays the demo scene as the
// fight opens, then hands over to the ability-button lesson.
void BombLesson(LevelParts& parts);
// The additive scene of the bomb's demo: its timeline, camera and cut-scene lock.
void BuildBombDemoScene(platform::Scene& scene);
// A stone giant joins the enemy at the battle start with its cut-scene.
void StoneGiant(LevelParts& parts);
// Both bastions ride mounts; the player passes its turns by hand.
void MovingBastions(LevelParts& parts);

}  // namespace level_scripts

}  // namespace content

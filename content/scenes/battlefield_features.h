#pragma once

namespace platform {
class Scene;
}

namespace Keldrath_Game::Gameplay {
class Enemy_Bastion;
class Player_Bastion;
}  // namespace Keldrath_Game::Gameplay

namespace content {

struct LevelLayout;

// What stands on a level's field besides the two rows of archers.
struct BattlefieldFeatures {
    // The enemy stands on a tower of breakable layers.
    bool enemyTower = false;
    int towerLayers = 3;
    // A laser tower on the player's bastion.
    bool laserTower = false;
    // The enemy's riders ride out of a gate at the level's opening.
    bool castle = false;
    // Balloons carrying enemy archers.
    int balloons = 0;
    // Points where the level's key may hang.
    bool keyPoints = false;
};

// Raises the enemy's archers onto its tower, before anything reads where they stand.
void RaiseEnemyOntoTower(platform::Scene& scene, Keldrath_Game::Gameplay::Enemy_Bastion& enemy, const LevelLayout& layout);

// The rest: the laser tower, the gate, the balloons, the key points, and the
// enemy's replay bonus given at the level's first frame.
void AddBattlefieldFeatures(platform::Scene& scene, Keldrath_Game::Gameplay::Player_Bastion& player,
                            Keldrath_Game::Gameplay::Enemy_Bastion& enemy, const LevelLayout& layout);

}  // namespace content

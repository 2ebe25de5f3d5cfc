#pragma once

#include <functional>
#include <string>

#include "content/scenes/level_fight.h"

namespace platform {
class Scene;
}

namespace content {

struct LevelParts;

// What differs between the level scenes of a region.
struct LevelLayout {
    int playerArchers = 3;
    int enemyArchers = 3;
    // Level of the strongest archer of each side.
    int playerLevel = 1;
    int enemyLevel = 1;
    float bastionDistance = 26;
    // Magic chests behind the enemy's row; each grants a card.
    int magicChests = 0;
    FightLayout fight;
    // The level's scripted pieces (reinforcements, intros, demos, mounts),
    // added once the fight stands.
    std::function<void(LevelParts&)> script;
};

// A level scene: the level driver with its ability charge, the turn keeper
// with both bastions and their archers, the merge board's save, the battle
// camera, the scene starter and the fader.
void BuildLevelScene(platform::Scene& scene, const LevelLayout& layout);

}  // namespace content

#pragma once

#include <functional>
#include <string>

#include <vector>

#include "content/scenes/battlefield_features.h"
#include "content/scenes/level_fight.h"

namespace platform {
class Scene;
}

namespace content {

struct LevelParts;

// What differs between the level scenes of a region.
struct LevelLayout {
    // Archers standing in a row on the player's side besides the merge board's (test armies).
    int playerArchers = 0;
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
    BattlefieldFeatures features;
    // Unit templates of the enemy's row in place of its plain archers, in order.
    std::vector<std::string> enemyUnits;
    // The unit template balloons carry.
    std::string balloonRider = "Archer 1";
    // The aiming lessons' guide arc on the player's bastion ("Level 1", "Level 2").
    bool aimGuide = false;
    // The group lesson: each enemy archer a group of its own, nearest first,
    // with the force that reaches it from the fresh board ("Level 4").
    bool groupGuide = false;
    // A boss level: the merge board and its canvas beside the boss fight, no
    // enemy bastion and no turn keeper.
    bool bossFight = false;
    // The boss level's name: which fight it builds.
    std::string bossLevel;
};

// A level scene: the level driver with its ability charge, the turn keeper
// with both bastions, the enemy's archers, the merge board on the player's
// bastion with its save, the battle
// camera, the scene starter and the fader.
void BuildLevelScene(platform::Scene& scene, const LevelLayout& layout);


}  // namespace content

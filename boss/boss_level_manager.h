#pragma once

#include "framework/flow/level_manager_logic.h"

// The boss scene's level logic, where an ordinary level has its LevelManager.
// A boss scene has no LevelManager, so the level flow's current level stays
// empty there and the flow takes its boss branches on that sign.
class BossLevelManager : public Template::Managers::LevelManagerLogic {
public:
    // The level camera steps aside for the boss camera.
    void Start() override;
};

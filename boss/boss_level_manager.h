#pragma once

#include "framework/flow/level_manager_logic.h"

// The boss scene's level manager. The level flow knows it only as a
// LevelManagerLogic; the boss fight brings its behaviour.
class BossLevelManager : public Template::Managers::LevelManagerLogic {};

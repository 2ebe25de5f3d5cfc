/*
 * Hands the whole load, fader included, to GameManager and drops the returned operation.
 */
#include "framework/flow/loader_manager_base.h"

#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/game_manager.h"

namespace Loader {

void LoaderManagerBase::LoadSync() { (void)Template::Managers::GameManager::LoadLevel(gameData, false, fader.get()); }

}  // namespace Loader

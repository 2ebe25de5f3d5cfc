/*
 * Leaves for the match scene in a fixed order: check that the scene exists, save, then switch
 * through the game manager's fader, or directly when there is no manager or fader.
 */
#include "arena/match/arena_match_launch.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/world.h"

namespace Arena {

bool ArenaMatchLaunch::Open(platform::World& world) {
    using Template::Managers::GameManager;
    if (!world.scenes().Exists(kScene)) return false;
    // The result of the save is dropped, so a reported failure does not hold up the launch.
    if (auto& data = GameManager::GameData; data && data->main.saves) (void)data->main.saves->Save();
    GameManager* gm = GameManager::Instance.get();
    if (UI::CrossSceneFader* fader = gm ? gm->Fader() : nullptr)
        fader->MoveToSceneSync(kScene);
    else
        world.scenes().LoadScene(kScene);
    return true;
}

}  // namespace Arena

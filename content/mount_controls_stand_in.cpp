/*
 * On each Update of a running game, tells the current level's ElephantModeManager not to move the
 * mount while it is the player's turn, and does nothing when there is no level or no such
 * component.
 */
#include "content/mount_controls_stand_in.h"

#include "battle/bastion/elephant_mode_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/core/world_module.h"

namespace content {

namespace {

class MountControlsStandIn final : public platform::WorldModule {
public:
    using WorldModule::WorldModule;
    void OnPhase(platform::FramePhase phase) override {
        using Template::Managers::GameManager;
        using Template::Managers::LevelManager;
        if (phase != platform::FramePhase::Update || GameManager::GameStage != Template::Managers::GameStage::Game)
            return;
        LevelManager* level = GameManager::CurrentLevel.get();
        if (!level || level->turn != LevelManager::Turn::Player) return;
        auto* mode = level->GetComponent<Template::Managers::ElephantModeManager>();
        // Update comes every frame, so this test keeps DontMove from being repeated once the mode
        // reports its move done.
        if (mode && !mode->IsElephantMoved()) mode->DontMove();
    }
};

}  // namespace

void InstallMountControlsStandIn(platform::World& world) { (void)world.Module<MountControlsStandIn>(); }

}  // namespace content
